/*
 * Plays pointer input, static events and simulated time against a sensitivity bar, a share button,
 * a rating star and a bike offer, then checks sizes, sprites, counters and the events raised. A
 * test places a widget, names the events whose order matters with Record, and alternates input
 * with harness steps, since animations and timers advance with those steps. Events, counters and
 * the previous state are reached through static members, so tests set the values they depend on
 * before acting.
 */
#include "game/ui/widgets/small_widgets.h"

#include "engine/core/loop.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll.h"
#include "framework/entities/spine.h"
#include "framework/services/share.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/race/player_manager.h"
#include "tests/game/ui/widget_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application::Entities {
namespace {

using Managers::CounterManager;
using Managers::StatesManager;

constexpr float kBarHalfWidth = 330;  // of the template's bar

// BarX measures from the middle of the bar: 0 gives -330, 0.4 gives -66, 0.5 gives 0 and 1 gives
// 330.
class SmallWidgets : public WidgetTest {
 protected:
  // Where the pointer puts the bar's value.
  static float BarX(float value) { return -kBarHalfWidth + 2 * kBarHalfWidth * value; }
};

// Every row starts on the left at 0 and presses below 0.5, so the press itself crosses nothing.
// The expected counts put exactly 0.5 on the left side: 0.46 snapping up to 0.5 adds no crossing,
// while 0.4 to 0.52 counts one and the snap down to 0.5 a second. A release at 0.56 is too far
// from the centre to snap.
TEST_F(SmallWidgets, TheSensitivityBarTicksCrossesTheCentreOnceAndSnapsToIt) {
  const struct {
    const char* name;
    std::vector<float> drag;  // values the pointer passes, from the press to the release
    int crossings;
    float released;  // the value once the release has played
  } cases[] = {
      {"0.40 to 0.60", {0.4f, 0.45f, 0.5f, 0.55f, 0.6f}, 1, 0.6f},
      {"released at 0.52 snaps back over the centre", {0.4f, 0.52f}, 2, 0.5f},
      {"released at 0.46 snaps", {0.3f, 0.46f}, 0, 0.5f},
      {"released at 0.56 stays", {0.4f, 0.56f}, 1, 0.56f},
      {"back and forth", {0.2f, 0.8f, 0.2f, 0.8f}, 3, 0.8f},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    auto& bar = Place<SensitivityScrollbar>("SensitivityScrollbar");
    // The starting value goes in silently, so the side the bar remembers is set by hand to agree
    // with it.
    bar.scrollbar->SetValueWithoutNotify(0);
    bar.dotPosition = SensitivityScrollbar::DotPosition::Left;
    Record({"SettingsSensitivityChanged"});
    Press(BarX(row.drag.front()));
    // The growth must be over within 0.2 seconds, because the sizes are compared as end values.
    harness.StepSeconds(0.2f);
    EXPECT_NEAR(bar.dot->GetScaleX(), 1.4f, 1e-4f);
    EXPECT_NEAR(bar.outline->GetScaleX(), 1.65f, 1e-4f);
    for (size_t i = 1; i < row.drag.size(); ++i) MoveTo(BarX(row.drag[i]));
    Release();
    harness.StepSeconds(0.2f);
    EXPECT_NEAR(bar.scrollbar->value(), row.released, 1e-4f);
    EXPECT_EQ(Count("SensitivityPointerCenterCrossed"), row.crossings);
    // A whole drag reports one settings change, however many values it passed. Crossings are not
    // named in Record and are checked through Count instead.
    EXPECT_EQ(TakeEvents(), Names{"SettingsSensitivityChanged"});
    EXPECT_FLOAT_EQ(bar.dot->GetScaleX(), 1);
    EXPECT_FLOAT_EQ(bar.outline->GetScaleX(), 1);
    // The next row places a bar of its own, so this one is switched off first.
    bar.gameObject().SetActive(false);
  }
}

TEST_F(SmallWidgets, TheSensitivityBarTicksOncePerStepAndMarksItsEnds) {
  auto& bar = Place<SensitivityScrollbar>("SensitivityScrollbar");
  bar.scrollbar->SetValueWithoutNotify(0.5f);
  bar.previousValue = 0.5f;
  std::vector<float> ticks;
  Events::SensitivityScrollbarValueChanged += [&](float value) { ticks.push_back(value); };
  Record({});
  // Steps of 0.04 against ticks of more than 0.1 (ten steps).
  for (int step = 1; step <= 12; ++step) bar.scrollbar->SetValue(0.5f + 0.04f * static_cast<float>(step));
  // 1 is just 0.02 past the tick at 0.98, so it marks the maximum without a tick. The jump to 0
  // gives both a tick and the minimum.
  bar.scrollbar->SetValue(1);
  bar.scrollbar->SetValue(0);
  EXPECT_THAT(ticks, testing::Pointwise(testing::FloatNear(1e-4f),
                                        std::vector<float>{0.62f, 0.74f, 0.86f, 0.98f, 0}));
  EXPECT_EQ(Count("SensitivityPointerReachedMaximum"), 1);
  EXPECT_EQ(Count("SensitivityPointerReachedMinimum"), 1);
}

// The pointer is never released here, so the loss of focus alone has to undo the enlargement, and
// within a single frame rather than through an animation.
TEST_F(SmallWidgets, LosingFocusPutsTheDotBackAtItsSize) {
  auto& bar = Place<SensitivityScrollbar>("SensitivityScrollbar");
  Press(0);
  harness.StepSeconds(0.2f);
  engine::Loop::SetFocus(false);
  harness.Step();
  EXPECT_FLOAT_EQ(bar.dot->GetScaleX(), 1);
  EXPECT_FLOAT_EQ(bar.outline->GetScaleX(), 1);
}

// The press and the first two moves run outside the count, so one-time allocations do not show up
// in it. The counted moves include a crossing of the centre, from 0.4 to 0.6.
TEST_F(SmallWidgets, DraggingTheBarAllocatesNothing) {
  Place<SensitivityScrollbar>("SensitivityScrollbar");
  Press(BarX(0.2f));
  MoveTo(BarX(0.5f));
  MoveTo(BarX(0.3f));
  EXPECT_EQ(test::CountAllocations([&] {
              for (const float value : {0.4f, 0.6f, 0.8f, 0.55f}) MoveTo(BarX(value));
            }),
            0);
}

// In the running game the bar shows the saved multiplier and stores the new one when the popup closes.
class BootedBar : public test::GameTest {};

TEST_F(BootedBar, ShowsAndStoresTheSensitivityAroundTheCentre) {
  BootToMenu();
  Managers::PlayerManager::SetSensitivity(1.3f);
  engine::GameObject& canvas =
      engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>().gameObject();
  auto& bar = PlaceWidget<SensitivityScrollbar>(harness, canvas, "SensitivityScrollbar");
  EXPECT_NEAR(bar.scrollbar->value(), 0.8f, 1e-5f);
  EXPECT_EQ(bar.dotPosition, SensitivityScrollbar::DotPosition::Right);
  Record({"SensitivityPointerCenterCrossed"});
  bar.scrollbar->SetValue(0.25f);
  EXPECT_EQ(TakeEvents(), Names{"SensitivityPointerCenterCrossed"});
  // Switching the bar off is what stores the value, so the multiplier is read after this.
  bar.gameObject().SetActive(false);
  EXPECT_NEAR(Managers::PlayerManager::sensitivity(), 0.75f, 1e-5f);
}

class Sharing : public SmallWidgets {
 protected:
  // The handler takes the place of the gem animation. Calling arrived at once completes the
  // payment inside the request, so no flight time has to be stepped.
  Sharing() {
    engine::Device::SetDataFolder(test::TempPath("data"));
    Events::GemsParticleNodeRequest += [this](Node* from, std::function<void()> arrived) {
      EXPECT_EQ(from, button);
      arrived();
    };
    CounterManager::values().gems = 0;
  }

  // Tests set this before pressing; the handler compares it with the node that asks for the gems.
  ShareButton* button = nullptr;
};

// Every outcome pays exactly once, including a cancelled, failed or unanswered share. An answer
// before the timer must keep the timer from paying again, and a late answer must find the share
// already paid.
TEST_F(Sharing, AShareIsPaidOnceWhicheverOfTheSuccessAndTheTimerComesFirst) {
  const struct {
    const char* name;
    float successAfter;  // seconds after the press; negative: never
    Share::Result result;
  } cases[] = {
      {"success first", 0.3f, Share::Result::Succeed}, {"timer first", 1.5f, Share::Result::Succeed},
      {"no answer", -1, Share::Result::None},          {"cancelled", 0.3f, Share::Result::Cancelled},
      {"failed", 0.3f, Share::Result::Failed},
  };
  int paid = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    button = &Place<ShareButton>("ShareButton");
    EXPECT_EQ(button->rewardText->GetValue(), "+20");
    Record({"GemsParticleNodeRequest"});
    Press(0);
    Release();
    const auto answer = [&] {
      if (row.result == Share::Result::Succeed) Events::ShareSucceed.Call();
      if (row.result == Share::Result::Cancelled) Events::ShareCancelled.Call();
      if (row.result == Share::Result::Failed) Events::ShareFailed.Call();
    };
    // Answers due within a second come exactly at their time. Later ones come after the 1.2 second
    // wait below, when the timer has already paid, and a negative time matches neither branch.
    if (row.successAfter >= 0 && row.successAfter < 1) {
      harness.StepSeconds(row.successAfter);
      answer();
    }
    harness.StepSeconds(1.2f);
    if (row.successAfter >= 1) answer();
    harness.StepSeconds(0.5f);
    EXPECT_EQ(TakeEvents(), Names{"GemsParticleNodeRequest"});
    // Gems are not reset between rows, so the expected total grows by one reward per row.
    EXPECT_EQ(CounterManager::values().gems, (paid += ShareButton::rewardAmount));
    EXPECT_FALSE(button->gameObject().activeSelf()) << "hidden after paying";
    EXPECT_FALSE(button->IsInteractable());
  }
}

// The timer pays the first share, then the button is shown again without a new press. The late
// success belongs to the finished share, so it must neither pay nor hide the button.
TEST_F(Sharing, AShareAnsweredAfterTheButtonWasShownAgainPaysNothingMore) {
  button = &Place<ShareButton>("ShareButton");
  Press(0);
  Release();
  harness.StepSeconds(1.5f);
  EXPECT_EQ(CounterManager::values().gems, ShareButton::rewardAmount);
  button->Activate();  // the next results screen
  harness.Step();
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_FLOAT_EQ(button->GetScaleX(), 1);
  Events::ShareSucceed.Call();
  harness.StepSeconds(1.5f);
  EXPECT_EQ(CounterManager::values().gems, ShareButton::rewardAmount);
  EXPECT_TRUE(button->gameObject().activeSelf());
}

// The flash changes the sprite but not the rating: it is still visible after 0.1 seconds, gone
// after 0.2, and GetActivation stays false. Spine events with another name, such as "taptic", are
// ignored.
TEST_F(SmallWidgets, AStarFlashesOnThePressEventOfTheHint) {
  auto& star = Place<RateStarButton>("RateStarButton");
  star.Subscribe();
  const auto& image = star.gameObject().RequireComponent<engine::Image>();
  const auto shown = [&] { return image.shownSprite() == star.activeSprite ? "active" : "inactive"; };
  EXPECT_STREQ(shown(), "inactive");
  Packages::Spine::Events::SpineEvent.Call("taptic");
  EXPECT_STREQ(shown(), "inactive");
  Packages::Spine::Events::SpineEvent.Call("Press");
  EXPECT_STREQ(shown(), "active");
  harness.StepSeconds(0.1f);
  EXPECT_STREQ(shown(), "active");
  harness.StepSeconds(0.1f);
  EXPECT_STREQ(shown(), "inactive");
  EXPECT_FALSE(star.GetActivation());

  // A real rating shares the sprite with the flash but stays until the star is hidden and shown
  // again.
  star.SetButtonActivation(true);
  EXPECT_STREQ(shown(), "active");
  star.Deactivate();
  star.Activate();
  EXPECT_FALSE(star.GetActivation()) << "every showing starts unrated";
  EXPECT_STREQ(shown(), "inactive");
  star.Unsubscribe();
}

// Coming back from the settings must show the same bike without rendering it again, while coming
// from the game draws a new one and renders it.
TEST_F(SmallWidgets, TheBikeOfferIsKeptOnlyOnTheWayBackFromTheSettings) {
  // Set before placing, because the first showing already reads it to choose between keeping and
  // drawing.
  StatesManager::previousState() = StatesManager::State::Game;
  auto& offer = Place<BikeForAdButton>("BikeForAdButton");
  const auto& texture = dynamic_cast<const engine::RenderTexture&>(*offer.bikeImg->texture);
  EXPECT_EQ(texture.width(), 512);
  EXPECT_EQ(texture.depthBits(), 24);
  EXPECT_EQ(texture.renderCount(), 1);

  const struct {
    StatesManager::State previous;
    bool kept;
  } cases[] = {{StatesManager::State::Settings, true}, {StatesManager::State::Game, false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.previous));
    // A fresh bike is drawn until it differs, so that keeping it shows.
    Managers::BikeData before = offer.currentBikeData;
    offer.Deactivate();
    StatesManager::previousState() = row.previous;
    const int renders = texture.renderCount();
    for (int tries = 0; tries < 20; ++tries) {
      offer.Activate();
      // A new draw may repeat the old bike, so that row hides and shows the offer up to 20 times.
      // The kept row has to hold on its first showing.
      if (row.kept || !(offer.currentBikeData == before)) break;
      offer.Deactivate();
    }
    EXPECT_EQ(offer.currentBikeData == before, row.kept);
    EXPECT_EQ(texture.renderCount() > renders, !row.kept);
  }
}

}  // namespace
}  // namespace Velora::Application::Entities
