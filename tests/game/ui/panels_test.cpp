/*
 * Checks the upgrade buttons, mission rows and location bar, and the pooled effects that fly to a
 * counter or report a lack of gems. Panels places a widget, feeds it wallet values, missions or
 * progress, and steps time past its animations, comparing recorded events and visible state.
 * Videos and gem flights are answered by hand, so a test can change a row between request and
 * answer. CurrencyFlight boots the game for the pools and follows elements from creation through
 * parenting and arrival to their return.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/render/particles.h"
#include "engine/ui/rect_transform.h"
#include "framework/managers/pools_manager.h"
#include "framework/presentations/presentation.h"
#include "framework/services/ads.h"
#include "game/progression/counter_manager.h"
#include "game/ui/widgets/currency_to_counter.h"
#include "game/ui/widgets/location_progress_panel.h"
#include "game/ui/widgets/mission_panel.h"
#include "game/ui/widgets/not_enough_text_effect.h"
#include "game/ui/widgets/upgrade_buttons.h"
#include "tests/game/ui/widget_fixture.h"

namespace Velora::Application::Entities {
namespace {

using Managers::CounterManager;
using Mission = Managers::MissionsManager::Mission;
using Velora::Managers::PoolsManager;

// The foreground's top edge relative to its anchor: 0 at rest, and negative while the button is
// pressed down, as with -15 in the press test.
float TopOffset(const StripButton& button) {
  return button.foreground->gameObject().GetComponent<engine::RectTransform>()->offsetMax().y;
}

class Panels : public WidgetTest {
 protected:
  // Fixes the gem threshold that the button table relies on: 9 gems are too few to exchange, 10
  // are enough.
  Panels() { Managers::SettingsManager::settings().minimumGemsQuantityForExchange = 10; }

  static void SetWallet(int coins, int gems) {
    CounterManager::values().coins = coins;
    CounterManager::values().gems = gems;
  }

  // Scripted rewarded videos: each Show waits here for its answer.
  void ScriptVideos() {
    Incentivized::isAvailable = [](std::string_view) { return true; };
    Incentivized::show = [this](std::string_view tag, const Incentivized::Callback& callback) {
      // The tag arrives as a view that may not outlive the call, so it is kept as a string of its
      // own. The callback is stored and not run, which leaves the video open until AnswerVideo.
      videoTag = tag;
      pendingVideo = callback;
    };
  }
  // The stored callback is taken out before it runs, so a request made from inside it could be
  // stored without being wiped afterwards. There must be a pending video: a second answer has
  // nothing to call.
  void AnswerVideo(bool rewarded) { std::exchange(pendingVideo, nullptr)(rewarded); }

  static std::shared_ptr<Mission> MakeMission(float shown, float current, float reach) {
    auto mission = std::make_shared<Mission>();
    mission->missionType = Managers::MissionType::Win;
    mission->description = "WIN {0} RACES";
    mission->reward = 5;
    mission->lastShownValue = shown;
    mission->currentValue = current;
    mission->reachValue = reach;
    // Reaching the goal exactly counts as completed. Tests that animate a completion set this back
    // to false before showing the mission.
    mission->completed = current >= reach;
    return mission;
  }

  std::string videoTag;
  Incentivized::Callback pendingVideo;
};

TEST_F(Panels, TheUpgradeButtonsShowWhatThePlayerCanPayWith) {
  auto& container = Place<UpgradeButtonContainer>("UpgradeButtonContainer");
  const struct {
    int coins, gems, price;
    bool coinShown, coinAvailable;
    const char* priceText;
  } cases[] = {
      {0, 0, 0, true, true, "FREE"},        // free even without a coin
      {99, 9, 100, false, false, "100"},    // too poor for both: the video
      {99, 10, 100, true, false, "100"},    // enough gems to exchange: the coin button, unavailable
      {100, 0, 100, true, true, "100"},     // exactly enough coins
      {5000, 0, 1500, true, true, "1.5K"},  // buttons' number format
      {0, 0, 125000, false, false, "125K"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.coins << " coins, " << row.gems << " gems, price " << row.price);
    SetWallet(row.coins, row.gems);
    // Price, percentage and label go in together; 10 and "COINS" become "COINS 10%" on both
    // buttons. The hidden coin button is checked too, so its price and availability must be
    // updated even when the video button takes its place.
    container.ShowNecessaryButtons(row.price, 10, "COINS");
    EXPECT_EQ(container.upgradeButton->gameObject().activeSelf(), row.coinShown);
    EXPECT_EQ(container.upgradeRewardButton->gameObject().activeSelf(), !row.coinShown);
    EXPECT_EQ(container.upgradeButton->isAvailability, row.coinAvailable);
    EXPECT_EQ(container.upgradeButton->priceText->GetValue(), row.priceText);
    EXPECT_EQ(container.upgradeButton->priceText->frontText->GetValue(), row.priceText);
    EXPECT_EQ(container.upgradeButton->descriptionText->GetValue(), "COINS 10%");
    EXPECT_EQ(container.upgradeRewardButton->descriptionText->GetValue(), "COINS 10%");
    EXPECT_EQ(container.upgradeButton->descriptionText->GetColor(),
              row.coinAvailable ? container.upgradeButton->activeDescriptionColor
                                : container.upgradeButton->unactiveDescriptionColor);
    harness.StepSeconds(0.3f);  // the pop of a newly shown button
  }
}

TEST_F(Panels, OnlyAnAvailableCoinButtonSinksAndBouncesTheVideoButtonAlways) {
  auto& container = Place<UpgradeButtonContainer>("UpgradeButtonContainer");
  // The price is 100 in all rows. 500 coins pay it, 50 gems only keep the coin button in view, and
  // an empty wallet brings the video button.
  const struct {
    const char* name;
    int coins, gems;
    float pressedTop;
    bool bounces;
  } cases[] = {
      {"affordable", 500, 0, -15, true},
      {"unaffordable, gems to exchange", 0, 50, 0, false},
      {"the video button", 0, 0, -15, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    SetWallet(row.coins, row.gems);
    container.ShowNecessaryButtons(100, 5, "FLIP");
    // The pop of a newly shown button must be over before the press, or it would disturb the scale
    // measured below.
    harness.StepSeconds(0.3f);
    // The two buttons have different types, so one operand is cast to the common base to give the
    // conditional a single type.
    StripButton& button = container.upgradeButton->gameObject().activeSelf()
                              ? static_cast<StripButton&>(*container.upgradeButton)
                              : *container.upgradeRewardButton;
    Record({"DefaultButtonPointerDown", "DefaultButtonPointerUp"});
    Press(0);
    harness.StepSeconds(0.15f);
    EXPECT_NEAR(button.GetScaleX(), 0.9f, 1e-4f);
    EXPECT_NEAR(TopOffset(button), row.pressedTop, 1e-3f);
    Release();
    harness.StepSeconds(0.18f);
    if (row.bounces) {
      EXPECT_GT(button.GetScaleX(), 1.05f) << "the click bounce";
    } else {
      EXPECT_NEAR(button.GetScaleX(), 1, 1e-4f);
    }
    harness.StepSeconds(0.6f);
    EXPECT_NEAR(button.GetScaleX(), 1, 1e-4f);
    EXPECT_NEAR(TopOffset(button), 0, 1e-3f);
    // Both pointer events are expected in every row, so an unaffordable button still reports the
    // press though it neither sinks nor bounces.
    EXPECT_EQ(TakeEvents(), (Names{"DefaultButtonPointerDown", "DefaultButtonPointerUp"}));
  }
}

TEST_F(Panels, AMissionAnimatesItsProgressAndSaysHowLongItTakes) {
  auto& panel = Place<MissionPanel>("MissionPanel");
  // The bar takes the share it gains, in seconds: from 2 to 7 of 10 is 0.5 s. A pause of 0.2 s
  // follows, and a completion adds 0.5 s, so 5 to 10 of 10 answers 0.5 + 0.2 + 0.5 = 1.2.
  const struct {
    float shown, current, reach;
    float expected;                // what UpdateProgressInfo answers
    std::optional<float> started;  // the MissionProgressbarStarted duration
  } cases[] = {
      {2, 7, 10, 0.7f, 0.5f},  {5, 10, 10, 1.2f, 0.5f},  // 0.5 + 0.2 and the completion's 0.5
      {0, 10, 10, 1.7f, 1.0f},                           // a whole bar takes a second
      {4, 4, 10, 0.2f, {}},                              // nothing new: only the pause
      {3, 3, 3, 0.7f, {}},                               // complete without progress to show
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.shown << " -> " << row.current << " of " << row.reach);
    auto mission = MakeMission(row.shown, row.current, row.reach);
    mission->completed = false;  // the screen shows it before its completion is animated
    panel.UpdateMission(mission);
    EXPECT_EQ(panel.progressText->GetValue(), std::to_string(static_cast<int>(row.shown)) + "/" +
                                                  std::to_string(static_cast<int>(row.reach)));
    EXPECT_FLOAT_EQ(panel.progressBarCurrent->GetProgress(), row.shown / row.reach);

    Record({"MissionProgressbarStarted", "MissionComplete", "GemsParticleNodeRequest"});
    // The delay of 0.3 s isn't part of the answer: the first row still gives 0.7. A caller that
    // lines up several rows has to add it.
    const float took = panel.UpdateProgressInfo(0.3f, row.current == row.reach, true);
    EXPECT_NEAR(took, row.expected, 1e-5f);
    // The shown value is moved forward at once, before the bar has started, so the mission already
    // counts as shown while the animation runs.
    EXPECT_FLOAT_EQ(mission->lastShownValue, row.current);
    // Delay, bar time and a small margin: 0.85 s for the first row. Rows without new progress wait
    // only 0.35 s.
    harness.StepSeconds(0.3f + row.started.value_or(0) + 0.05f);
    EXPECT_NEAR(panel.progressBarCurrent->GetProgress(), row.current / row.reach, 1e-4f);
    EXPECT_EQ(panel.progressText->GetValue(), std::to_string(static_cast<int>(row.current)) + "/" +
                                                  std::to_string(static_cast<int>(row.reach)));
    harness.StepSeconds(1.5f);
    Names expected;
    if (row.started) expected.push_back("MissionProgressbarStarted");
    if (row.current == row.reach)
      expected.insert(expected.end(), {"GemsParticleNodeRequest", "MissionComplete"});
    EXPECT_EQ(TakeEvents(), expected);
    SCOPED_TRACE("the next row");
    // The next row uses the same panel, so tweens left running would write into its bar and text.
    panel.StopTweens();
  }
}

TEST_F(Panels, TheMissionGemsArePaidOnceWhenTheyArrive) {
  auto& panel = Place<MissionPanel>("MissionPanel");
  SetWallet(0, 3);
  auto mission = MakeMission(5, 10, 10);
  mission->completed = false;
  panel.UpdateMission(mission);
  std::vector<std::function<void()>> arrivals;
  Node* from = nullptr;
  Events::GemsParticleNodeRequest +=
      [&](Velora::Entities::Node* start, const std::function<void()>& arrived) {
        from = start;
        // Keeping the callback instead of calling it holds the gems in the air for as long as the
        // test wants.
        arrivals.push_back(arrived);
      };
  panel.UpdateProgressInfo(0, true, true);
  // Half a bar takes 0.5 s and the pause 0.2 s, so the request has been made by 0.8 s.
  harness.StepSeconds(0.8f);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(from, panel.gemIcon);
  EXPECT_EQ(CounterManager::values().gems, 3) << "nothing before the gems land";
  EXPECT_FALSE(mission->rewardReceived);

  panel.UpdateMission(MakeMission(0, 1, 4));  // the row is reused before they land
  // The callback must pay the mission it was created for, not the one the row shows by now: 3 + 5
  // = 8 gems, while the new mission stays unpaid. Calling it again must add nothing.
  arrivals[0]();
  EXPECT_EQ(CounterManager::values().gems, 8);
  EXPECT_TRUE(mission->rewardReceived);
  arrivals[0]();
  EXPECT_EQ(CounterManager::values().gems, 8) << "paid once";
  EXPECT_FALSE(panel.currentMission->rewardReceived);
}

TEST_F(Panels, AMissionShownWithoutAnimationIsPaidAtOnce) {
  auto& panel = Place<MissionPanel>("MissionPanel");
  SetWallet(0, 0);
  auto mission = MakeMission(2, 10, 10);
  panel.UpdateMission(mission);
  EXPECT_EQ(panel.UpdateProgressInfo(0, true, false), 0);
  EXPECT_TRUE(mission->rewardReceived);
  EXPECT_EQ(CounterManager::values().gems, 5);
  EXPECT_FALSE(panel.gemIcon->gameObject().activeSelf());
  EXPECT_TRUE(panel.checkIcon->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(panel.description->GetPositionY(), -2);
  // A second update of a paid mission must leave the wallet at 5; rewardReceived is already set by
  // then.
  panel.UpdateProgressInfo(0, true, false);
  EXPECT_EQ(CounterManager::values().gems, 5);
}

// A skip counts only while the row still shows the mission of the click.
TEST_F(Panels, ASkipVideoCountsOnlyWhileTheRowShowsTheMissionOfTheClick) {
  ScriptVideos();
  auto& panel = Place<MissionPanel>("MissionPanel");
  // All four combinations of answer and reuse; only a watched video on an unchanged row completes
  // the mission.
  const struct {
    const char* name;
    bool rewarded, reused;
  } cases[] = {{"watched", true, false},
               {"refused", false, false},
               {"watched after reuse", true, true},
               {"refused after reuse", false, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    auto clicked = MakeMission(1, 1, 5);
    panel.UpdateMission(clicked);
    harness.Step();
    panel.skipButton->pointerClick.Invoke();
    EXPECT_EQ(videoTag, "incentivized_missions_sip");
    auto other = MakeMission(0, 0, 3);
    if (row.reused) panel.UpdateMission(other);
    // Recording begins after the click, so what is collected comes from the answer and the
    // animation after it.
    Record({"DeniedPurchase", "MissionProgressbarStarted"});
    AnswerVideo(row.rewarded);
    const bool skipped = row.rewarded && !row.reused;
    EXPECT_EQ(clicked->completed, skipped);
    // A skip lifts the current value from 1 to the goal of 5. Otherwise the clicked mission keeps
    // its 1, even if the video was watched.
    EXPECT_FLOAT_EQ(clicked->currentValue, skipped ? 5 : 1);
    EXPECT_FALSE(other->completed);
    harness.StepSeconds(0.5f);
    // Only the row that still shows the mission reacts: a shake, or the progress and the skip button leaving.
    Names expected;
    if (!row.reused) expected.push_back(row.rewarded ? "MissionProgressbarStarted" : "DeniedPurchase");
    EXPECT_EQ(TakeEvents(), expected);
    EXPECT_EQ(panel.skipButton->gameObject().activeSelf(), row.reused || !row.rewarded);
    // Lets the shake or the progress animation run out before the next row reuses the panel.
    harness.StepSeconds(2);
  }
}

TEST_F(Panels, TheLocationBarRaisesFilledOnlyWhenItEndsFull) {
  auto& panel = Place<LocationProgressPanel>("LocationProgressPanel");
  // The duration in seconds equals the distance: 0.4 to 1 takes 0.6 s. The 1 to 1 row covers no
  // distance, yet still has to raise the start event and the filled event.
  const struct {
    float from, to;
    bool filled;
  } cases[] = {{0.4f, 1, true}, {0.4f, 0.99f, false}, {0, 1, true}, {0.25f, 0.5f, false}, {1, 1, true}};
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << row.from << " -> " << row.to);
    panel.SetProgress(row.from, false);
    std::vector<float> started;
    Record({"LocationProgressbarFilled"});
    // A named subscriber is needed so that the same object can be removed again. It is removed
    // right after SetProgress, so the start event must be raised inside that call.
    const Subscriber<float> listener([&](float duration) { started.push_back(duration); });
    Events::LocationProgressbarStarted += listener;
    panel.SetProgress(row.to, true);
    Events::LocationProgressbarStarted -= listener;
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NEAR(started[0], row.to - row.from, 1e-5f);
    // Stops 0.05 s before the end, 0.55 s for a way of 0.6. For 1 to 1 the result would be
    // negative, hence the lower bound of 0; the check below is skipped for so short a way.
    harness.StepSeconds(std::max(0.0f, row.to - row.from - 0.05f));
    if (row.to - row.from > 0.1f) {
      EXPECT_LT(panel.progressLine->GetProgress(), row.to);
      EXPECT_EQ(Count("LocationProgressbarFilled"), 0);
    }
    harness.StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(panel.progressLine->GetProgress(), row.to);
    // The percentage is cut off, not rounded up, so 0.99 reads 99% and doesn't look full.
    EXPECT_EQ(panel.progressPercentageText->GetValue(), std::to_string(static_cast<int>(row.to * 100)) + "%");
    EXPECT_EQ(Count("LocationProgressbarFilled"), row.filled ? 1 : 0);
  }
}

TEST_F(Panels, AShrinkingLocationBarIsSetAtOnce) {
  auto& panel = Place<LocationProgressPanel>("LocationProgressPanel");
  panel.SetProgress(0.8f, false);
  Record({"LocationProgressbarStarted", "LocationProgressbarFilled"});
  // Animation is requested, but going backwards sets bar and text directly and raises neither
  // event, not even the start.
  panel.SetProgress(0.3f, true);
  EXPECT_FLOAT_EQ(panel.progressLine->GetProgress(), 0.3f);
  EXPECT_EQ(panel.progressPercentageText->GetValue(), "30%");
  harness.StepSeconds(1);
  EXPECT_EQ(TakeEvents(), Names{});
}

// Pools need the whole boot.
class CurrencyFlight : public test::GameTest {
 protected:
  // The canvas is a member with an initializer, so it exists before this body runs and the counter
  // can be added to it here. The flight time of 0.6 s is what the waits in the flight tests are
  // measured against.
  CurrencyFlight() {
    Boot();
    Managers::SettingsManager::settings().coinToCounterTime = 0.6f;
    finish =
        &engine::AddRect(canvas, "Counter", {.position = {300, 800}, .size = {80, 80}}).AddComponent<Node>();
  }

  static CoinToCounter& Take() { return PoolsManager::CreateElement<CoinToCounter>(); }

  engine::GameObject& canvas =
      engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>().gameObject();
  Node* finish = nullptr;
};

TEST_F(CurrencyFlight, StartsFromTheNodesPlaceInItsScreen) {
  // The 1000 of the outer object and the -7 and 11 of the screen are chosen to stand out: if the
  // walk went too far up, they would show in the sum.
  engine::GameObject& outer = engine::AddRect(canvas, "Outer", {.position = {1000, 1000}});
  engine::GameObject& screen = engine::AddRect(outer, "Screen", {.position = {-7, 11}});
  screen.AddComponent<Presentations::Presentation>();
  engine::GameObject& group = engine::AddRect(screen, "Group", {.position = {10, 20}});
  engine::GameObject& row = engine::AddRect(group, "Row", {.position = {5, -3}});
  engine::GameObject& icon = engine::AddRect(row, "Icon", {.position = {1, 2}});
  engine::GameObject& loose = engine::AddRect(outer, "Loose", {.position = {4, 4}});
  for (engine::GameObject* object : {&group, &row, &icon, &loose}) object->AddComponent<Node>();

  CoinToCounter& coin = Take();
  // Offsets add up along the parents: the icon gives 1 + 5 + 10 = 16 and 2 - 3 + 20 = 19. The
  // loose object adds the outer one: 4 + 1000 = 1004.
  const struct {
    engine::GameObject* start;
    Vector3 expected;
  } cases[] = {
      {&icon, {16, 19, 0}},  // up to the screen, which is left out
      {&row, {15, 17, 0}},
      {&group, {10, 20, 0}},
      {&loose, {1004, 1004, 0}},  // no screen above: up to the root
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start->name());
    Node& start = c.start->RequireComponent<Node>();
    EXPECT_THAT(coin.GetStartPosition(start), test::Near(c.expected));
  }
}

TEST_F(CurrencyFlight, FliesIntoTheCounterAndGoesBackToItsPool) {
  Node& start = engine::AddRect(canvas, "Start", {.position = {-200, -300}}).AddComponent<Node>();
  CoinToCounter& coin = Take();
  coin.SetParent(nullptr, false);
  int arrived = 0;
  Record({"CoinToCounterStart", "CoinToCounterFinish"});
  coin.StartMove(start, *finish, [&] { ++arrived; });
  EXPECT_EQ(coin.GetParent(), finish);
  EXPECT_EQ(TakeEvents(), Names{"CoinToCounterStart"});
  // Checked at 0.55 and 0.65 s, either side of the 0.6 s flight.
  harness.StepSeconds(0.55f);
  EXPECT_EQ(arrived, 0);
  harness.StepSeconds(0.1f);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(TakeEvents(), Names{"CoinToCounterFinish"});
  EXPECT_THAT(coin.transform().localPosition(), test::Near({0, 0, 0}));
  EXPECT_TRUE(coin.bangParticle->isPlaying());
  // The coin outlives its arrival so that the burst can play: still in use at 1.55 s after the
  // start, back in the pool by 1.7 s.
  harness.StepSeconds(0.9f);
  EXPECT_TRUE(coin.isCreated);
  harness.StepSeconds(0.15f);
  EXPECT_FALSE(coin.isCreated);
  EXPECT_EQ(coin.GetParent(), nullptr);
  EXPECT_EQ(arrived, 1);
}

TEST_F(CurrencyFlight, HidingTheCounterMidFlightPaysOnceAndReturnsItAfterTheDeactivation) {
  Node& start = engine::AddRect(canvas, "Start", {.position = {-200, -300}}).AddComponent<Node>();
  CoinToCounter& coin = Take();
  int arrived = 0;
  coin.StartMove(start, *finish, [&] { ++arrived; });
  harness.StepSeconds(0.2f);
  Record({"CoinToCounterFinish"});

  // The coin hears its disable hook from inside the counter's deactivation: it must not re-parent there.
  std::optional<engine::Transform*> parentInHook;
  struct Spy : engine::Component {
    std::function<void()> onDisable;
    void OnDisable() override { onDisable(); }
  };
  auto& spy = coin.gameObject().AddComponent<Spy>();
  spy.onDisable = [&] { parentInHook = coin.transform().parent(); };
  finish->Deactivate();
  ASSERT_TRUE(parentInHook.has_value());
  EXPECT_EQ(*parentInHook, &finish->transform());
  EXPECT_EQ(coin.transform().parent(), &finish->transform())
      << "still under the counter during the deactivation";
  EXPECT_TRUE(coin.isCreated);
  EXPECT_EQ(arrived, 1) << "cut short, the flight still pays";
  // The hook may run again when the coin is put away. It gets an empty lambda, not an empty
  // function, because OnDisable calls it without a check.
  spy.onDisable = [] {};

  // One frame later, outside the deactivation, the coin can be detached and returned to its pool.
  harness.Step();
  EXPECT_FALSE(coin.isCreated);
  EXPECT_EQ(coin.GetParent(), nullptr);
  EXPECT_TRUE(PoolsManager::GetPool<CoinToCounter>().GetActiveElements().empty());
  harness.StepSeconds(2);
  EXPECT_EQ(arrived, 1) << "once";
  EXPECT_EQ(TakeEvents(), Names{}) << "no burst at the counter";

  // The counter is active again before the second flight, which shows that a coin cut short comes
  // back able to fly and to raise its finish event.
  finish->Activate();
  CoinToCounter& next = Take();
  EXPECT_EQ(&next, &coin) << "the pool hands it out again";
  next.StartMove(start, *finish, nullptr);
  harness.StepSeconds(0.7f);
  EXPECT_EQ(TakeEvents(), Names{"CoinToCounterFinish"});
}

TEST_F(CurrencyFlight, TheLackOfGemsTextRisesFadesAndLeavesOnAnyStateChange) {
  engine::GameObject& screen = engine::AddRect(canvas, "Screen", {.position = {0, 0}, .size = {1080, 1920}});
  Node& button = engine::AddRect(screen, "Button", {.position = {100, 100}}).AddComponent<Node>();
  const struct {
    const char* name;
    bool stateChange;
  } cases[] = {{"left alone", false}, {"state changed", true}, {"reused", false}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    auto& effect = PoolsManager::CreateElement<NotEnoughTextEffect>();
    // Fade and position are checked before StartMove, so an element must come out of the pool
    // already reset. The last row follows a flight that was cut short while faded and raised.
    EXPECT_FLOAT_EQ(effect.notEnoughText->GetFade(), 1);
    EXPECT_FLOAT_EQ(effect.notEnoughText->frontText->GetFade(), 1);
    EXPECT_THAT(effect.notEnoughText->GetPosition(), test::Near({0, 0, 0}));
    effect.StartMove(button, {120, -40}, "NOT ENOUGH GEMS");
    // The effect becomes a sibling of the button, and the offset is its position there: 120, -40,
    // without the button's own 100, 100.
    EXPECT_EQ(effect.transform().parent(), &screen.transform());
    EXPECT_THAT(effect.GetPosition(), test::Near({120, -40, 0}));
    EXPECT_EQ(effect.notEnoughText->frontText->GetValue(), "NOT ENOUGH GEMS");
    harness.StepSeconds(0.35f);
    ASSERT_TRUE(effect.isCreated);
    EXPECT_GT(effect.notEnoughText->GetPositionY(), 25);
    EXPECT_LT(effect.notEnoughText->frontText->GetFade(), 1);
    if (row.stateChange) {
      Events::StateChanged.Call();
      EXPECT_FALSE(effect.isCreated) << "at once";
      continue;
    }
    // Left alone, the text is still in use at 0.45 s and gone by 0.55 s.
    harness.StepSeconds(0.1f);
    EXPECT_TRUE(effect.isCreated);
    harness.StepSeconds(0.1f);
    EXPECT_FALSE(effect.isCreated);
    EXPECT_EQ(effect.GetParent(), nullptr);
  }
}

}  // namespace
}  // namespace Velora::Application::Entities
