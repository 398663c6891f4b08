#pragma once

#include <vector>

#include "framework/core/event.h"
#include "framework/settings/base_settings.h"

namespace Velora::Rewards {

// Times are seconds.
class Settings : public Velora::Settings::BaseSettings {
 public:
  struct StepValue {
    int stepRewardCurrency = 0;
    VELORA_FIELDS(stepRewardCurrency)
  };

  struct RewardsData {
    bool shouldResetWhenStepMissed = false;
    int timeBetweenSteps = 0;
    int timeDelayWhenFirstLaunch = 0;
    int levelsCompletesAutoShow = 0;  // from this level on, the daily screen may open by itself
    int defaultStepRewardCurrency = 0;
    std::vector<StepValue> stepValues;  // one for each step of a circle
    VELORA_FIELDS(shouldResetWhenStepMissed, timeBetweenSteps, timeDelayWhenFirstLaunch,
                  levelsCompletesAutoShow, defaultStepRewardCurrency, stepValues)
  };

  static constexpr const char* assetFileName = "settings.rewards.asset";

  RewardsData rewardsData;
  VELORA_FIELDS(rewardsData)

  // Checks the fields; from then on, remote parameters overwrite them.
  void OnEnable() override;

 private:
  void OnRemoteParametersReceived(std::string parameters);

  Connection remoteParametersSubscription;  // ends with the asset
};

}  // namespace Velora::Rewards
