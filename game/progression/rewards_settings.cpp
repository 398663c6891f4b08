#include "game/progression/rewards_settings.h"

#include <stdexcept>
#include <utility>

#include "framework/core/events.h"

namespace Velora::Rewards {

namespace {

// The calendar indexes the steps long after the file was read.
void Check(const Settings::RewardsData& data) {
  if (data.stepValues.empty()) throw std::runtime_error("rewardsData.stepValues: the calendar has no step");
}

}  // namespace

void Settings::OnEnable() {
  Check(rewardsData);
  remoteParametersSubscription =
      Velora::Events::RemoteParametersReceived.Connect(Bind<&Settings::OnRemoteParametersReceived>(this));
}

void Settings::OnRemoteParametersReceived(std::string parameters) {
  // Like a text that does not fit, one that leaves the calendar without steps changes nothing.
  RewardsData before = rewardsData;
  FromJsonOverwrite(parameters);
  try {
    Check(rewardsData);
  } catch (...) {
    rewardsData = std::move(before);
    throw;
  }
}

}  // namespace Velora::Rewards
