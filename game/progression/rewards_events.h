/*
 * One list names the reward state events, and the class is generated from it.
 */
#pragma once

#include "framework/core/catalogue.h"

namespace Velora::Rewards {

#define VELORA_REWARDS_EVENTS(X) \
  X(RewardStateWaiting)          \
  X(RewardStateAvailable)        \
  X(RewardStateChanged)

class Events {
 public:
  VELORA_CATALOGUE(VELORA_REWARDS_EVENTS)
};

}  // namespace Velora::Rewards
