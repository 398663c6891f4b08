#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "framework/core/event.h"

namespace Velora {

class IStateMachine;

// A row of Module::stateMethods: a method that is bound to a state's notification by its name, as in
// "GlobalStateMenuEnter" or "UIStateStoreExit". Made by an attribute's `On`.
struct StateMethod {
  const std::type_info* attribute = nullptr;
  const std::type_info* type = nullptr;  // the exact class: a subclass lists the methods it inherits again
  std::string_view name;
  std::function<Subscriber<>(void* instance)> handler;
};

namespace Attributes {

class SubscribeToStateAttribute {
 protected:
  enum class Change { Add, Remove };

  // Allocates nothing for a class without such methods.
  static void Apply(Change change, IStateMachine& machine, const std::type_info& attribute,
                    std::string_view prefix, const std::type_info& type, void* instance);
  static void* RequireReceiver(void* instance);
};

// The operations of both attributes. Each throws when the attribute's machine was not built.
template <class Attribute>
class StateAttribute : public SubscribeToStateAttribute {
 public:
  // `instance` is the whole object, of exactly that type; null when only static methods are bound.
  static void Subscribe(const std::type_info& type, void* instance) { Apply(Change::Add, type, instance); }
  static void Unsubscribe(const std::type_info& type, void* instance) {
    Apply(Change::Remove, type, instance);
  }

  template <class T>
  static void Subscribe(T* instance) {
    Subscribe(typeid(*instance), WholeObject(instance));
  }
  template <class T>
  static void Unsubscribe(T* instance) {
    Unsubscribe(typeid(*instance), WholeObject(instance));
  }

  // Marks a method of T: SubscribeToUIStateAttribute::On<Hud, &Hud::UIStateMenuExit>("UIStateMenuExit").
  template <class T, auto Method>
  requires std::is_member_function_pointer_v<decltype(Method)>
  static StateMethod On(std::string_view name) {
    return {&typeid(Attribute), &typeid(T), name, [](void* instance) {
              return Subscriber<>(Bind<Method>(static_cast<T*>(RequireReceiver(instance))));
            }};
  }
  // Marks a static method of T: On<Hud>("UIStateMenuExit", &Hud::UIStateMenuExit).
  template <class T>
  static StateMethod On(std::string_view name, void (*function)()) {
    return {&typeid(Attribute), &typeid(T), name, [function](void*) { return Subscriber<>(function); }};
  }

 private:
  static void Apply(Change change, const std::type_info& type, void* instance) {
    SubscribeToStateAttribute::Apply(change, Attribute::Machine(), typeid(Attribute),
                                     Attribute::methodKeyPrefix, type, instance);
  }

  template <class T>
  static void* WholeObject(T* instance) {
    if constexpr (std::is_polymorphic_v<T>) {
      return dynamic_cast<void*>(instance);
    } else {
      return instance;
    }
  }
};

class SubscribeToGlobalStateAttribute : public StateAttribute<SubscribeToGlobalStateAttribute> {
 public:
  static constexpr std::string_view methodKeyPrefix = "GlobalState";
  static IStateMachine& Machine();
};

class SubscribeToUIStateAttribute : public StateAttribute<SubscribeToUIStateAttribute> {
 public:
  static constexpr std::string_view methodKeyPrefix = "UIState";
  static IStateMachine& Machine();
};

}  // namespace Attributes
}  // namespace Velora
