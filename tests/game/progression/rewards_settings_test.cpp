/*
 * Checks the reward calendar as a settings object: it must have a step when enabled, and it takes
 * remote parameters while it is alive. The fixture puts a seven-step calendar into the game's
 * settings, which the last test reads back through RewardsManager.
 */
#include "game/progression/rewards_settings.h"

#include "framework/core/events.h"
#include "framework/managers/settings_manager.h"
#include "game/progression/rewards_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora;
using Rewards::RewardsManager;

Rewards::Settings::RewardsData Calendar(int steps) {
  return {.timeBetweenSteps = 86400, .stepValues = std::vector<Rewards::Settings::StepValue>(steps)};
}

TEST(RewardsSettings, ACalendarWithoutStepsFailsWhenEnabled) {
  Rewards::Settings settings;
  EXPECT_THAT([&] { settings.OnEnable(); },
              test::ThrowsText("rewardsData.stepValues: the calendar has no step"));
}

class RewardsSettingsTest : public test::GameTest {
 protected:
  RewardsSettingsTest() {
    EditSettings([] {
      Velora::Managers::SettingsManager::GetSettings<Rewards::Settings>().rewardsData = Calendar(7);
    });
  }
};

TEST_F(RewardsSettingsTest, HearRemoteParametersOnlyWhileTheyLive) {
  BootToMenu();
  auto& event = Velora::Events::RemoteParametersReceived.event();
  const size_t before = event.size();
  {
    Rewards::Settings settings;
    settings.rewardsData = Calendar(7);
    settings.OnEnable();
    // OnEnable has subscribed this local object, so the call changes it; its destructor must
    // unsubscribe it, which the size check after the block confirms.
    event.Call(R"({"rewardsData": {"timeBetweenSteps": 60}})");
    EXPECT_EQ(settings.rewardsData.timeBetweenSteps, 60);
  }
  EXPECT_EQ(event.size(), before);
  event.Call(R"({"rewardsData": {"timeBetweenSteps": 30}})");  // reaches no freed asset
}

TEST_F(RewardsSettingsTest, RemoteParametersThatEmptyTheCalendarChangeNothing) {
  BootToMenu();
  // An update is taken whole or not at all: the 60 is valid by itself, but the empty list beside
  // it is refused, so the old 86400 stays too.
  EXPECT_THAT(
      [] {
        Velora::Events::RemoteParametersReceived.Call(
            R"({"rewardsData": {"timeBetweenSteps": 60, "stepValues": []}})");
      },
      test::ThrowsText("the calendar has no step"));
  EXPECT_EQ(RewardsManager::GetStepsCount(), 7);
  EXPECT_EQ(RewardsManager::GetRewardsData().timeBetweenSteps, 86400);
  EXPECT_EQ(RewardsManager::GetStepValues(6), 0);
}

}  // namespace
