#pragma once

#include "framework/core/exceptions.h"
#include "framework/managers/dependencies_manager.h"

// How a facade calls a slot that only one kind of integration can fill.
namespace Velora {

template <class Slot, class... Args>
auto CallNative(const Slot& slot, const Args&... arguments) {
  Managers::DependenciesManager::ValidateDependency<Exceptions::NotSupportedNativeDependency>(slot);
  return slot(arguments...);
}

template <class Slot>
auto CallPublisher(const Slot& slot) {
  Managers::DependenciesManager::ValidateDependency<Exceptions::NotSupportedPublisherDependency>(slot);
  return slot();
}

}  // namespace Velora
