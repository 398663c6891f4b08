/*
 * Checks that a newly placed toggle already has the look of the switch behind it, and that a click
 * changes the switch at once while the look follows by animation. Each row sets the switch, places
 * the widget, taps it, and reads the switch and the event one frame later. It then samples the
 * squash on the way and the look at rest.
 */
#include "game/ui/widgets/toggles.h"

#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/services/develop.h"
#include "framework/services/vibration.h"
#include "tests/game/ui/widget_fixture.h"

namespace Velora::Application::Entities {
namespace {

class Toggles : public WidgetTest {
 protected:
  // At rest the moving part sits at x 30 for on and -30 for off, at full scale, so a slide or
  // squash left unfinished fails here.
  static void ExpectShows(const ButtonToggle& toggle, bool on) {
    EXPECT_THAT(toggle.action->GetPosition(), test::Near({on ? 30.0f : -30.0f, 0, 0}));
    EXPECT_THAT(toggle.action->GetScale(), test::Near({1, 1, 1}));
    EXPECT_EQ(toggle.background->GetColor(),
              on ? toggle.colorBackgroundEnabled : toggle.colorBackgroundDisabled);
  }
};

TEST_F(Toggles, ShowTheSwitchAtOnceAndAnimateToItsRealStateAfterAClick) {
  const struct {
    const char* widget;
    std::function<void()> set;
    bool shownOn;
    std::function<bool()> switchedOn;  // the switch after the click
    bool animatesOn;
  } cases[] = {
      {"ToggleMusic", [] { Music::SetState(Music::State::Enabled); }, true,
       [] { return Music::state() == Music::State::Enabled; }, false},
      {"ToggleMusic", [] { Music::SetState(Music::State::Disabled); }, false,
       [] { return Music::state() == Music::State::Enabled; }, true},
      // Paused reads as off, and the switch's own rule resumes it.
      {"ToggleMusic", [] { Music::SetState(Music::State::Paused); }, false,
       [] { return Music::state() == Music::State::Enabled; }, true},
      {"ToggleSound", [] { Sound::SetState(Sound::State::Enabled); }, true,
       [] { return Sound::state() == Sound::State::Enabled; }, false},
      {"ToggleVibration", [] { Vibration::state() = Vibration::State::Disabled; }, false,
       [] { return Vibration::state() == Vibration::State::Enabled; }, true},
      // This build always reads the developer switch as off, whatever the click wrote.
      {"ToggleDevelop", [] {}, false, [] { return Develop::IsEnabled(); }, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.widget + std::string(row.shownOn ? " from on" : " from off"));
    row.set();
    auto& toggle = Place<ButtonToggle>(row.widget);
    ExpectShows(toggle, row.shownOn);

    Record({"ToggleSwitchedOn", "ToggleSwitchedOff"});
    harness.Tap(At(0));
    harness.Step();
    // For ToggleDevelop both sides are false, so the expected event is ToggleSwitchedOff although
    // the row started from off.
    EXPECT_EQ(row.switchedOn(), row.animatesOn);
    EXPECT_EQ(TakeEvents(), Names{row.animatesOn ? "ToggleSwitchedOn" : "ToggleSwitchedOff"});
    harness.StepSeconds(0.13f);
    EXPECT_LT(toggle.action->GetScaleY(), 0.75f) << "squashed on its way";
    EXPECT_FLOAT_EQ(toggle.action->GetScaleX(), 1);
    // This ends 0.38 s after the first frame of the click, by when the squash must be over.
    harness.StepSeconds(0.25f);
    ExpectShows(toggle, row.animatesOn);
    // The rows share one canvas and tap the same point, so this widget must be out of the way
    // before the next is placed.
    toggle.Deactivate();
  }
}

TEST_F(Toggles, ATogglePressedTwiceQuicklyEndsOnTheFinalState) {
  Sound::SetState(Sound::State::Enabled);
  auto& toggle = Place<ButtonToggle>("ToggleSound");
  harness.Tap(At(0));
  harness.StepSeconds(0.1f);
  // The second tap lands 0.1 s after the first, while the first animation is still running: on,
  // off, then on again.
  harness.Tap(At(0));
  harness.StepSeconds(0.5f);
  EXPECT_EQ(Sound::state(), Sound::State::Enabled);
  ExpectShows(toggle, true);
}

}  // namespace
}  // namespace Velora::Application::Entities
