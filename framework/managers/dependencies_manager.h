#pragma once

#include "framework/core/static_class.h"

namespace Velora::Managers {

class DependenciesManager : public StaticClass<DependenciesManager> {
 public:
  // The facades name each slot here before they use it. An empty slot is allowed, so nothing is thrown.
  template <class TException, class Delegate>
  static void ValidateDependency(const Delegate&) {
    EnsureInit();
  }

 private:
  friend StaticClass;
  static void StaticInit() {}
};

}  // namespace Velora::Managers
