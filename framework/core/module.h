#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/core/catalogue.h"
#include "framework/helpers/record.h"
#include "framework/states/state_binding.h"
#include "framework/states/ui_type.h"

namespace Velora {

// A type as the boot director sees it. Enumerations and records have no initializer but still take a step.
struct TypeInfo {
  std::string_view space;  // the namespace; for a nested type, that of its outermost class
  std::string_view name;   // "Outer.Inner" for a nested type
  void (*initialize)() = nullptr;
  const std::type_info* type = nullptr;  // set together with `initialize`: finds its state-bound methods
  bool runtimeInitialization = false;    // booted although its namespace is not a managers namespace

  std::string_view SimpleName() const { return name.substr(name.rfind('.') + 1); }
};

// The row of a StaticClass.
template <class T>
TypeInfo StaticType(std::string_view space, std::string_view name) {
  return {space, name, &T::EnsureInit, &typeid(T)};
}

inline TypeInfo RuntimeInitialization(TypeInfo type) {
  type.runtimeInitialization = true;
  return type;
}

// What a body of code declares to the framework, each list in declaration order.
struct Module {
  std::vector<Catalogue> catalogues;
  std::vector<TypeInfo> types;
  std::vector<UIType> uiTypes;  // a screen or popup that is not listed cannot link to the UI machine
  std::vector<StateMethod> stateMethods;
  std::vector<Records::AssetClass> settingsClasses;  // what a settings file's `class:` line may name
};

class Modules {
 public:
  // In load order. Must come before the first use of any event; the default is the framework's own modules.
  static void Load(std::vector<Module> modules);
  static const std::vector<Module>& Loaded();
};

Module SpineModule();
Module FrameworkModule();

}  // namespace Velora
