#include "game/progression/rewards_settings.h"

#include "framework/core/events.h"

namespace Velora::Rewards {

void Settings::OnEnable() {
  Velora::Events::RemoteParametersReceived += {this, &Settings::OnRemoteParametersReceived};
}

}  // namespace Velora::Rewards
