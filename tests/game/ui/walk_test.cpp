#include <set>
#include <stdexcept>
#include <string>

#include "app/autopilot.h"
#include "engine/core/scene.h"
#include "engine/core/type_name.h"
#include "game/flow/settings_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/missions_manager.h"
#include "tests/game/game_fixture.h"
#include "tests/game/screen_buttons.h"

namespace Velora::Application {
namespace {

using namespace Managers;
using test::IsViewShown;
using test::PressButton;
using test::ShownViews;

constexpr int kMaxRaceFrames = 3 * 60 * 60;

// A player on a fresh save, who touches only what is on the screen.
class WalkTest : public test::GameTest {
 protected:
  void RunTo(State state, int maxFrames = 30 * 60) {
    if (!harness.StepUntil([state] { return CurrentState() == state; }, maxFrames)) {
      throw std::runtime_error("Stuck in state " + std::to_string(static_cast<int>(CurrentState())) +
                               " with [" + ShownViews() + "]");
    }
  }

  // Holds on the control surface and does what the hints show, until the race is over. Answers the hints.
  std::set<std::string> RideTheTutorial() {
    std::set<std::string> hints;
    bool held = true;
    harness.PointerDown(kTouchPoint);
    for (int frame = 0; frame < kMaxRaceFrames && CurrentState() == State::Game; ++frame) {
      const std::string hint = test::TutorialHintShown();
      if (!hint.empty()) hints.insert(hint);
      if (hint == "Release" && held) {
        harness.PointerUp();
        held = false;
      } else if ((hint == "Drag" || hint == "Press") && !held) {
        harness.PointerDown(kTouchPoint);
        held = true;
      }
      harness.Step();
    }
    if (held) harness.PointerUp();
    return hints;
  }

  // Every component of the scene whose class has that name, switched on or off.
  static int CountComponents(std::string_view className) {
    int count = 0;
    for (const engine::GameObject* object : engine::Scene::Objects(engine::Inactive::Include)) {
      for (const auto& component : object->components())
        count += engine::SimpleName(typeid(*component)) == className;
    }
    return count;
  }
};

TEST_F(WalkTest, AFreshSaveGoesThroughTheTutorialTheResultsAndTheMissionsByItsButtons) {
  Storage::Clear();
  EditSettings([] { SettingsManager::settings().botsSpeedModification = 0.5f; });
  Boot();
  ASSERT_TRUE(harness.StepUntil([] { return !IsViewShown("Preloader"); }, 5 * 60));
  EXPECT_EQ(CurrentState(), State::MenuTutorial);
  EXPECT_TRUE(IsViewShown("Tutorial")) << ShownViews();
  EXPECT_FALSE(IsViewShown("Menu")) << ShownViews();
  ASSERT_TRUE(test::IsControlSurfaceAt(kTouchPoint)) << ShownViews();

  // The tutorial race: a press starts it, and the hints say when to let go and when to hold again.
  harness.PointerDown(kTouchPoint);
  harness.Step();
  ASSERT_EQ(CurrentState(), State::Game);
  const std::set<std::string> hints = RideTheTutorial();
  EXPECT_TRUE(hints.contains("Release") && hints.contains("Press")) << testing::PrintToString(hints);
  RunTo(State::Finish);
  EXPECT_TRUE(IsViewShown("Complete")) << ShownViews();
  EXPECT_FALSE(IsViewShown("Tutorial")) << ShownViews();

  PressButton(harness, "Complete", "Collect");
  EXPECT_NE(test::WhyNotPressable("Complete", "Collect"), "") << "it collects once";
  RunTo(State::Menu);
  EXPECT_FALSE(LevelsManager::isTutorial());
  ASSERT_TRUE(harness.StepUntil([] { return !IsViewShown("Complete"); }, 5 * 60)) << ShownViews();
  EXPECT_TRUE(IsViewShown("Menu")) << ShownViews();
  const int coinsAfterTutorial = CounterManager::values().coins;
  EXPECT_GT(coinsAfterTutorial, 0);

  // A real race, in which a mission gets done.
  ASSERT_TRUE(MissionsManager::IsAnyMissionActive());
  ASSERT_TRUE(harness.StepUntil([] { return test::IsControlSurfaceAt(kTouchPoint); }, 5 * 60))
      << ShownViews();
  harness.PointerDown(kTouchPoint);
  harness.Step();
  ASSERT_EQ(CurrentState(), State::Game);
  harness.PointerUp();
  MissionsManager::Mission& mission = *MissionsManager::missions().front();
  mission.UpdateMission(mission.reachValue);
  App::Autopilot& autopilot = App::Autopilot::Install();
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() != State::Game; }, kMaxRaceFrames));
  autopilot.SetEnabled(false);  // the results are pressed by hand
  harness.PointerUp();

  // The missions screen comes first and pays before the results.
  RunTo(State::Missions);
  EXPECT_TRUE(IsViewShown("Missions")) << ShownViews();
  EXPECT_FALSE(IsViewShown("Complete")) << ShownViews();
  const int gems = CounterManager::values().gems;
  PressButton(harness, "Missions", "Continue", 10);
  RunTo(State::Finish);
  EXPECT_EQ(CounterManager::values().gems, gems + static_cast<int>(mission.reward));
  EXPECT_FALSE(MissionsManager::IsAnyMissionWaitingForReward());
  EXPECT_TRUE(IsViewShown("Complete")) << ShownViews();

  PressButton(harness, "Collect");  // wherever it is shown
  RunTo(State::Menu);
  ASSERT_TRUE(harness.StepUntil([] { return !IsViewShown("Complete"); }, 5 * 60)) << ShownViews();
  EXPECT_TRUE(IsViewShown("Menu")) << ShownViews();
  EXPECT_GT(CounterManager::values().coins, coinsAfterTutorial);
  EXPECT_EQ(CounterManager::values().level, 2);

  // From the menu the missions screen goes back to the menu.
  PressButton(harness, "Menu", "MissionsMenuButton");
  RunTo(State::Missions);
  EXPECT_TRUE(IsViewShown("Missions")) << ShownViews();
  PressButton(harness, "Missions", "Continue");
  RunTo(State::Menu);
  ASSERT_TRUE(harness.StepUntil([] { return !IsViewShown("Missions"); }, 5 * 60)) << ShownViews();
  EXPECT_TRUE(IsViewShown("Menu")) << ShownViews();

  EXPECT_EQ(CountComponents("ScreenStandIn"), 0);
}

}  // namespace
}  // namespace Velora::Application
