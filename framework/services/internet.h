/*
 * Answers whether the device is online, through a slot that is preset to the engine's own reading.
 */
#pragma once

#include "engine/platform/device.h"
#include "framework/core/static_class.h"
#include "framework/services/slot.h"

namespace Velora {

class Internet : public StaticClass<Internet> {
 public:
  VELORA_STATIC_FIELD(getType, Slot<engine::Reachability()>)

  static engine::Reachability GetReachability() { return getType()(); }
  static bool IsReachable() { return GetReachability() != engine::Reachability::NotReachable; }

 private:
  friend StaticClass;
  static void StaticInit() {
    // Reads the device at each call, so the answer follows changes of the connection.
    getType() = [] { return engine::Device::reachability; };
  }
};

}  // namespace Velora
