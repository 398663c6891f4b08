/*
 * Measures how many seconds of stepped frames pass before a late step of a screen shows, and
 * checks that such a step stays away once its screen has been left. Both tests are tables whose
 * rows run through test::InChildProcess, so what one row does to the game is not there for the
 * next. A row first brings the game to the moment the wait begins; only then are frames stepped
 * and the outcome read.
 */
#include <functional>
#include <optional>

#include "engine/ui/canvas.h"
#include "game/flow/events.h"
#include "game/ui/hud/progress.h"
#include "game/ui/popups/gift.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/revive.h"
#include "tests/game/ui/results_fixture.h"

// When the late steps of the results, the revive and the gift come.
namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using Velora::Entities::Button;

using test::Shown;

bool IsPressable(const Button& button) { return Shown(button) && button.IsInteractable(); }

class Timings : public test::ResultsFlowTest {
 protected:
  // Seconds until `happened`, looked at after every frame, within `limit`.
  std::optional<float> SecondsUntil(const std::function<bool()>& happened, float limit) {
    // The predicate is read before the first step, so something already true gives 0 seconds, as
    // the row without flying coins expects.
    for (float seconds = 0; seconds <= limit; seconds += engine::Harness::kFrameSeconds) {
      if (happened()) return seconds;
      harness.Step();
    }
    return std::nullopt;
  }
};

TEST_F(Timings, EachLateStepComesAfterItsWait) {
  const auto growing = [](const Velora::Entities::Node& node) { return node.GetScaleX() > 0; };
  // Being hidden or having an alpha under 1 is enough, so this catches the start of the fade and
  // not its end.
  const auto fading = [](const Screen& screen) { return !Shown(screen) || screen.group->alpha < 1; };
  const struct {
    const char* name;
    std::function<void()> start;  // the clock starts when it returns
    std::function<bool()> happened;
    float seconds;
  } cases[] = {
      {"a crash's loss shows its social buttons",
       [this] {
         sdk.rewardedVideoLoaded = false;  // no revive
         StartRace();
         PlayerManager::RequirePlayer().SetState(Rider::Crash);
         ASSERT_TRUE(Shown(test::FindOne<Lose>()));
       },
       [&growing] { return growing(*test::FindOne<Lose>().socialButtonsGroup); }, 0.45f},
      {"a loss at the line shows its social buttons", [this] { FinishRace(false, 0); },
       [&growing] { return growing(*test::FindOne<Lose>().socialButtonsGroup); }, 0.7f},
      {"the race progress goes once the collected coins fly",
       [this] {
         FinishRace(true, 10);
         Tap(*test::FindOne<Complete>().collectButton);
       },
       [&fading] { return fading(test::FindOne<Progress>()); }, 1},
      {"the race progress goes at once when no coins fly",
       [this] {
         FinishRace(true, 0);
         Tap(*test::FindOne<Complete>().collectButton);
       },
       [&fading] { return fading(test::FindOne<Progress>()); }, 0},
      {"the gift's no-thanks takes presses",
       [this] {
         ChangeState(State::Gift);
         auto& gift = test::FindOne<Gift>();
         Tap(*gift.buttons.open);
         // The clock must start when the reward appears and not at the tap, so up to 180 frames
         // are stepped here first.
         ASSERT_TRUE(harness.StepUntil([&gift] { return Shown(*gift.rewardParent); }, 3 * 60));
       },
       [] { return IsPressable(*test::FindOne<Gift>().buttons.noThanks); }, 2.5f + 0.2f},
  };
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(row.name);
      row.start();
      // A failed ASSERT inside start returns from that lambda alone; without this check the
      // measuring would go on from the wrong state.
      if (HasFatalFailure()) return;
      // Looking two seconds past the expected time lets a late step be reported with its real
      // time: the 0.45 s row gives up only after 2.45 s.
      const std::optional<float> seconds = SecondsUntil(row.happened, row.seconds + 2);
      ASSERT_TRUE(seconds.has_value());
      EXPECT_NEAR(*seconds, row.seconds, 0.05f);
    });
  }
}

TEST_F(Timings, ReviveStateLoadedIsNotRaisedOnceTheReviveIsLeftDuringItsLastWait) {
  const struct {
    const char* name;
    std::function<void()> leave;
    int raised;
  } cases[] = {
      {"stays", [] {}, 1},
      {"revives for free", [this] { Tap(*test::FindOne<Revive>().freeReviveButton); }, 0},
      {"opens the settings", [this] { ChangeState(State::Settings); }, 0},
      {"the state alone", [] { StatesManager::currentState() = State::Game; }, 0},
  };
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(row.name);
      PlayerManager::reviveCounter() = 1;
      ChangeState(State::Revive);
      harness.StepSeconds(Revive::buttonsDelay + 0.1f);
      ASSERT_EQ(Count("Pause"), 1) << "the wait has begun";
      Record({"ReviveStateLoaded"});
      // The last row assigns currentState() without ChangeState, so it passes only if the state by
      // itself is enough to hold the event back.
      row.leave();
      harness.StepSeconds(3);
      EXPECT_EQ(Count("ReviveStateLoaded"), row.raised);
    });
  }
}

}  // namespace
}  // namespace Velora::Application::Screens
