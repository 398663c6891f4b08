/*
 * Declares a slot for each forwarded event. An integration fills the slots, and StaticInit
 * connects them to the events.
 */
#pragma once

#include "framework/core/events.h"
#include "framework/core/static_class.h"
#include "framework/services/slot.h"

namespace Velora {

// Passes the level, stage and item events on to the slots of the same names.
class Analytics : public StaticClass<Analytics> {
 public:
  // The parameters of each slot have to accept what its event carries, because the payload is
  // passed on unchanged: a level number alone here, a level and a score for the succeed and fail
  // pair below.
  VELORA_STATIC_FIELD(levelStarted, Slot<void(int level)>)
  VELORA_STATIC_FIELD(levelFinished, Slot<void(int level)>)
  VELORA_STATIC_FIELD(levelSucceed, Slot<void(int level, int score)>)
  VELORA_STATIC_FIELD(levelFailed, Slot<void(int level, int score)>)
  VELORA_STATIC_FIELD(stageStarted, Slot<void(int level, int stage)>)
  VELORA_STATIC_FIELD(stageFinished, Slot<void(int level, int stage)>)
  VELORA_STATIC_FIELD(stageSucceed, Slot<void(int level, int stage)>)
  VELORA_STATIC_FIELD(stageFailed, Slot<void(int level, int stage)>)
  VELORA_STATIC_FIELD(itemUnlocked, Slot<void(const ItemData&)>)
  VELORA_STATIC_FIELD(itemRejected, Slot<void(const ItemData&)>)

 private:
  // Gives the base class access to the private StaticInit.
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora
