/*
 * Defines the reward events from the list in the header.
 */
#include "game/progression/rewards_events.h"

namespace Velora::Rewards {

VELORA_DEFINE_CATALOGUE(Events, "Velora.Rewards.Events", VELORA_REWARDS_EVENTS)

}  // namespace Velora::Rewards
