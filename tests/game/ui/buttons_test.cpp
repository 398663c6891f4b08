/*
 * Presses, shakes, shows and hides the interface's buttons one widget at a time and checks the
 * events they send, where they come to rest and which of their parts are visible. The fixture
 * places a widget, moves the pointer relative to it and records named events, which TakeEvents
 * hands back for comparison. Several tests run a table of cases on one widget, so a row also
 * starts from the state the previous one left.
 */
#include "game/ui/widgets/buttons.h"

#include "engine/ui/graphic.h"
#include "framework/services/media.h"
#include "game/ui/widgets/menu_buttons.h"
#include "tests/game/ui/widget_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application::Entities {
namespace {

// Far enough from the pressed point to be off each of the widgets used below.
constexpr float kOutside = 400;
const std::vector<std::string> kPressEvents{"DefaultButtonPointerDown", "DefaultButtonPointerUp"};

class Buttons : public WidgetTest {};

// The up event comes from whichever happens first, the release or the pointer leaving the button,
// and the other one then adds nothing. Sliding back on does not start a new press.
TEST_F(Buttons, OneDownAndOneUpEventPerPressHoweverItEnds) {
  const struct {
    const char* name;
    std::function<void()> act;
    // What has been sent by the end of the act, and what the release adds to it. Together they
    // hold one down and one up in each row.
    Names afterAct, afterRelease;
  } cases[] = {
      {"released over it", [] {}, {"DefaultButtonPointerDown"}, {"DefaultButtonPointerUp"}},
      {"slid off", [this] { MoveTo(kOutside); }, kPressEvents, {}},
      {"slid off and back", [this] { MoveTo(kOutside), MoveTo(0); }, kPressEvents, {}},
      {"released outside after a wobble", [this] { MoveTo(20), MoveTo(kOutside); }, kPressEvents, {}},
  };
  // The plain button, a strip button and a menu button share the rule.
  for (const char* widget : {"Button", "StripButton", "GarageMenuButton"}) {
    auto& button = Place<ExtendedButton>(widget);
    for (const auto& row : cases) {
      SCOPED_TRACE(std::string(widget) + ", " + row.name);
      // Starts a new record for each row, so leftovers of the last press cannot be counted.
      Record(kPressEvents);
      Press(0);
      row.act();
      EXPECT_EQ(TakeEvents(), row.afterAct);
      Release();
      EXPECT_EQ(TakeEvents(), row.afterRelease);
      EXPECT_FALSE(button.isOverButton);
    }
    // Taken out of the way, so that it cannot receive the presses meant for the next widget.
    button.Deactivate();
  }
}

// A shake that starts while another is running finds the button off its place, and must not take
// that for the position to return to.
TEST_F(Buttons, ShakesEndAtTheRestPositionHoweverOftenTheyAreRepeated) {
  auto& button = Place<ExtendedButton>("Button");
  button.SetPosition(120, -40, 0);
  // Makes the place just set the one that shakes return to.
  button.ResetDefaultPosition();
  const Vector3 rest{120, -40, 0};
  const struct {
    int shakes;
    float gap;  // seconds between two shakes
  } cases[] = {{1, 0}, {2, 0}, {3, 1.0f / 60}, {3, 0.05f}, {4, 0.15f}, {2, 0.25f}, {2, 0.5f}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.shakes << " shakes " << row.gap << " s apart");
    Record({"DeniedPurchase"});
    for (int i = 0; i < row.shakes; ++i) {
      button.Shake();
      harness.StepSeconds(row.gap);
      // The shake is sideways only; the height never changes.
      EXPECT_NEAR(button.GetPositionY(), rest.y, 1e-4f);
    }
    harness.StepSeconds(0.2f);
    EXPECT_NE(button.GetPositionX(), rest.x) << "it is still shaking";
    harness.StepSeconds(0.3f);
    EXPECT_THAT(button.GetPosition(), test::Near(rest));
    // Each call announces the refusal, even one that interrupts a running shake.
    EXPECT_EQ(Count("DeniedPurchase"), row.shakes);
  }
}

// Each animation is cut off by hiding the button, which must neither freeze it off its place nor
// leave a movement to go on later.
TEST_F(Buttons, AShakeOrSlideCutShortByHidingEndsAtRestWhenShownAgain) {
  auto& corner = Place<ButtonCorner>("ButtonCorner");
  const Vector3 rest = corner.defaultPosition;
  for (const auto& start : std::initializer_list<std::function<void()>>{
           [&] { corner.Shake(); }, [&] { corner.Show(); }, [&] { corner.Hide(); }}) {
    start();
    harness.StepSeconds(0.17f);
    corner.Deactivate();
    harness.StepSeconds(1);
    corner.Activate();
    EXPECT_THAT(corner.GetPosition(), test::Near(rest));
    // A second more shows that nothing left over from before the hiding moves the button once it
    // is active.
    harness.StepSeconds(1);
    EXPECT_THAT(corner.GetPosition(), test::Near(rest));
  }
}

TEST_F(Buttons, TheCornerButtonSlidesInAfterAPauseAndOutAtOnce) {
  auto& corner = Place<ButtonCorner>("ButtonCorner");
  corner.Show();
  EXPECT_FLOAT_EQ(corner.GetPositionX(), ButtonCorner::positionStart);
  // The button is still at its start after 0.14 s and has arrived by 0.69 s. Hiding has no such
  // pause and is done within 0.17 s.
  harness.StepSeconds(0.14f);
  EXPECT_FLOAT_EQ(corner.GetPositionX(), ButtonCorner::positionStart);
  harness.StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(corner.GetPositionX(), ButtonCorner::positionFinish);
  corner.Hide();
  harness.StepSeconds(0.17f);
  EXPECT_FLOAT_EQ(corner.GetPositionX(), ButtonCorner::positionStart);
}

TEST_F(Buttons, TheTimerButtonCountsDownAndTurnsAvailableAtZero) {
  auto& button = Place<TimerButton>("TimerButton");
  const struct {
    int time;
    const char* shown;  // null: the button is available
  } cases[] = {{3725, "01:02:05"}, {59, "00:00:59"}, {86399, "23:59:59"}, {360000, "100:00:00"},
               {0, nullptr},       {100, nullptr},   {-5, nullptr}};
  // The order of the rows matters. 3725 is 1 x 3600 + 2 x 60 + 5, shown as 01:02:05, and 100 hours
  // simply take a third digit. The 0 makes the button available, and the 100 after it does not
  // bring the countdown back.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.time);
    button.UpdateTime(row.time);
    EXPECT_EQ(button.isAvailability, row.shown == nullptr);
    EXPECT_EQ(button.timerText->gameObject().activeSelf(), row.shown != nullptr);
    EXPECT_EQ(button.activeText->gameObject().activeSelf(), row.shown == nullptr);
    if (row.shown) {
      EXPECT_EQ(button.timerText->GetValue(), row.shown);
    }
  }
  // Counting resumes only when the button is made unavailable again. A time that jumps past zero
  // to -1 must end it just as 0 does.
  button.SetAvailability(false);
  button.UpdateTime(-1);
  EXPECT_TRUE(button.isAvailability);
}

// The duel offer counts down every frame.
TEST_F(Buttons, TheTimerButtonCountsDownWithoutAllocatingOnceWarm) {
  auto& button = Place<TimerButton>("TimerButton");
  button.SetAvailability(false);
  // The longest text comes first: 100:00:00 has nine characters, so the eight of the counted loop
  // need no more room.
  button.UpdateTime(360000);
  button.UpdateTime(3725);
  const int64_t allocations = test::CountAllocations([&] {
    for (int time = 3725; time > 3000; --time) {
      // Each second is passed three times, as frames repeat it, so both a changed and an unchanged
      // time are measured.
      for (int frame = 0; frame < 3; ++frame) button.UpdateTime(time);
    }
  });
  EXPECT_EQ(allocations, 0);
  // The last value of the loop is 3001, which is 50 x 60 + 1.
  EXPECT_EQ(button.timerText->GetValue(), "00:50:01");
}

TEST_F(Buttons, AStripButtonPopsInOnlyWhenItWasHidden) {
  auto& button = Place<StripButton>("StripButton");
  button.ShowButton();
  EXPECT_FLOAT_EQ(button.GetScaleX(), 1) << "already shown: no pop";
  button.HideButton();
  EXPECT_FALSE(button.gameObject().activeSelf());
  button.ShowButton();
  // The pop starts at a tenth of the size within the call, so the button is never seen at full
  // size first.
  EXPECT_FLOAT_EQ(button.GetScaleX(), 0.1f);
  harness.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(button.GetScaleX(), 1);

  button.SetAvailability(false);
  EXPECT_EQ(button.foreground->GetColor(), button.unactiveColors.foregroundColor);
  EXPECT_EQ(button.shadow->GetColor(), button.unactiveColors.shadowColor);
  EXPECT_FALSE(button.highlightSpine->gameObject().activeSelf());
  button.SetAvailability(true);
  EXPECT_EQ(button.strick->GetColor(), button.activeColors.strickColor);
  EXPECT_TRUE(button.highlightSpine->gameObject().activeSelf());
}

TEST_F(Buttons, TheMapButtonShowsPlayOrALock) {
  auto& button = Place<ButtonMap>("ButtonMap");
  // Available comes twice, so the change back from locked is checked as well.
  for (const bool available : {true, false, true}) {
    button.SetAvailability(available);
    EXPECT_EQ(button.IsAvailable(), available);
    EXPECT_EQ(button.playText->gameObject().activeSelf(), available);
    EXPECT_EQ(button.lockImage->gameObject().activeSelf(), !available);
    EXPECT_EQ(button.background->GetColor(),
              available ? button.backgroundAvailableColor : button.backgroundUnavailableColor);
    EXPECT_EQ(button.foreground->GetColor(),
              available ? button.foregroundAvailableColor : button.foregroundUnavailableColor);
  }
}

TEST_F(Buttons, ASocialButtonOnlyOpensItsPage) {
  std::string opened;
  // The hooks are replaced by ones that note the call, so no page is opened during the test.
  Media::openFacebook = [&](std::string_view) { opened += "facebook "; };
  Media::openInstagram = [&](std::string_view) { opened += "instagram "; };
  auto& button = Place<ButtonSocial>("ButtonSocialInstagram");
  int bound = 0;
  // A handler bound to the click must stay silent: the tap goes to the network's page and nowhere
  // else.
  button.pointerClick.Add([&] { ++bound; });
  using Network = ButtonSocial::SocialNetwork;
  for (const Network network : {Network::VeloraInstagram, Network::VeloraFacebook, Network::PublisherFacebook,
                                Network::PublisherInstagram, static_cast<Network>(7)}) {
    button.network = network;
    harness.Tap(At(0));
    harness.Step();
  }
  // Five taps give four words: the value 7 opens nothing, and the two accounts of a network share
  // one hook.
  EXPECT_EQ(opened, "instagram facebook facebook instagram ");
  EXPECT_EQ(bound, 0);
}

TEST_F(Buttons, AShadowTextWritesBothLayers) {
  auto& text = Place<ShadowText>("ShadowText");
  text.SetText("FREE");
  text.SetFontSize(30);
  // The widget is itself the rear text and points to the front one, so both are checked as plain
  // texts.
  for (Text* layer : {static_cast<Text*>(&text), text.frontText}) {
    EXPECT_EQ(layer->GetValue(), "FREE");
    EXPECT_EQ(layer->gameObject().GetComponent<engine::UIText>()->fontSize, 30);
  }
}

}  // namespace
}  // namespace Velora::Application::Entities
