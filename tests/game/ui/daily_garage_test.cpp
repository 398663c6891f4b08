/*
 * Drives the daily garage, its prize panel and the map scene in a booted game and checks what they
 * show, pay and raise. The garage tests show the daily state, then either walk the strip, which
 * moves the camera and the window of bays with it, or raise the fill-finished event by hand to
 * open today's bay. Where events are checked, recording starts before the trigger and the result
 * is read after simulated time has passed, so that order has to stay. The map tests use the plain
 * game fixture and look their scene up on demand.
 */
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "framework/entities/text.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/daily_bike.h"
#include "game/progression/locations_manager.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/map_scene.h"
#include "tests/game/ui/daily_fixture.h"

namespace Velora::Application::Entities {
namespace {

using Managers::BikesManager;
using Managers::CounterManager;
using Managers::Location;
using Velora::Managers::PoolsManager;
using Days = std::vector<int>;

// Length of one frame in seconds; timing checks allow 1.5 of them, that is 25 ms.
constexpr double kFrame = 1.0 / 60;

class DailyGarage : public DailyTest {};

// The window reaches two days either side of the page and is cut at the ends of the calendar:
// today 6 starts with 4 to 8, today 0 with 0 to 2. It grows to five bays first and only then drops
// one for each it adds. Walking back to an end drops nothing, as no new day comes in: from page 2
// to page 0 it stays at 0 to 4.
TEST_F(DailyGarage, TheWindowSlidesWithTheCameraBothWays) {
  const struct {
    int today;
    Days start;
    std::vector<std::pair<int, Days>> walk;  // a page, and the days of the window once the camera is there
  } cases[] = {
      {0,
       {0, 1, 2},
       {{1, {0, 1, 2, 3}},
        {2, {0, 1, 2, 3, 4}},
        {3, {1, 2, 3, 4, 5}},
        {4, {2, 3, 4, 5, 6}},
        {3, {1, 2, 3, 4, 5}},
        {2, {0, 1, 2, 3, 4}},
        {0, {0, 1, 2, 3, 4}},
        {3, {1, 2, 3, 4, 5}}}},
      {13,
       {11, 12, 13},
       {{12, {10, 11, 12, 13}},
        {11, {9, 10, 11, 12, 13}},
        {10, {8, 9, 10, 11, 12}},
        {11, {9, 10, 11, 12, 13}},
        {13, {9, 10, 11, 12, 13}}}},
      {6, {4, 5, 6, 7, 8}, {{7, {5, 6, 7, 8, 9}}, {5, {3, 4, 5, 6, 7}}}},
  };
  for (const auto& c : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << "today " << c.today);
      SaveStep(c.today);
      ShowDaily();
      EXPECT_EQ(WindowDays(), c.start);
      // Compares addresses, so the selected item has to be the very bay that stands in the window,
      // not another one with the same day.
      EXPECT_EQ(garage->currentItem, &Bay(c.today));
      for (const auto& [page, days] : c.walk) {
        SCOPED_TRACE(testing::Message() << "at page " << page);
        WalkTo(page);
        EXPECT_EQ(WindowDays(), days);
        EXPECT_EQ(garage->currentItem, &Bay(page));
        for (const int day : days) {
          const DailyRewardGarageItem& bay = Bay(day);
          // Bays stand 4 units apart towards negative x, so day 3 is at -12. The camera checks of
          // the strip tests rely on the same spacing.
          EXPECT_FLOAT_EQ(bay.transform().position().x, -4.0f * static_cast<float>(day));
          EXPECT_EQ(bay.rewardType, Daily::GetRewardType(day));
          EXPECT_TRUE(bay.currentModel && bay.currentModel->gameObject().activeSelf());
          // Holds in both directions: day 0 must use the special first model, and no other day
          // may.
          EXPECT_EQ(bay.currentModel == bay.firstGarageItemModel, day == 0);
        }
        // Days that leave the window must go back to the pool; otherwise the long walks would push
        // the active count above five.
        EXPECT_LE(PoolsManager::GetPool<DailyRewardGarageItem>().GetActiveElements().size(), 5u);
      }
      EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
    });
  }
}

// With today at 0 the window holds days 0 to 2, so page 9 has no bay and the selection must stay
// as it was.
TEST_F(DailyGarage, APageThatHasNoBayYetChangesNothing) {
  SaveStep(0);
  ShowDaily();
  DailyRewardGarageItem* today = garage->currentItem;
  // The event carries no argument, so the page has to be stored before the event is raised.
  Daily::SetCurrentPage(9);
  Events::DailyRewardPageChanged.Call();
  EXPECT_EQ(garage->currentItem, today);
  EXPECT_EQ(garage->previousItem, nullptr);
  Daily::SetCurrentPage(1);
  Events::DailyRewardPageChanged.Call();
  EXPECT_EQ(garage->currentItem, &Bay(1));
  // After a successful change both pointers name the new bay; previousItem does not keep the bay
  // of day 0.
  EXPECT_EQ(garage->previousItem, &Bay(1));
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

// The daily screen pays a coin or gem day when the currency reaches the counter and holds the input over the
// prize; a bike day is paid by the garage, and the store holds the input while the bike's skin goes on.
TEST_F(DailyGarage, TodaysBayOpensWhenTheBarIsFilled) {
  const struct {
    int today;
    Names events;                                         // in the order they begin
    std::vector<std::pair<std::string, double>> firstAt;  // when each is first raised
  } cases[] = {
      {3,
       {"DailyRewardBoxOpened", "LockControlRequest", "DailyRewardCardBoxCoinOpened",
        "CoinsParticleNodeRequest", "RewardStateWaiting", "UnlockControlRequest"},
       {{"DailyRewardBoxOpened", 0},
        {"LockControlRequest", 0},
        {"DailyRewardCardBoxCoinOpened", 0.56},
        {"CoinsParticleNodeRequest", 1},
        {"UnlockControlRequest", 2.7}}},
      {1,
       {"DailyRewardBoxOpened", "LockControlRequest", "DailyRewardCardBoxGemOpened",
        "GemsParticleNodeRequest", "RewardStateWaiting", "UnlockControlRequest"},
       {{"DailyRewardBoxOpened", 0},
        {"LockControlRequest", 0},
        {"DailyRewardCardBoxGemOpened", 0.56},
        {"GemsParticleNodeRequest", 1},
        {"UnlockControlRequest", 2.7}}},
      {2,
       {"DailyRewardLuckyBoxOpened", "DailyRewardBoxOpened", "LockControlRequest", "RewardStateWaiting",
        "UnlockControlRequest"},
       {{"DailyRewardLuckyBoxOpened", 0},
        {"DailyRewardBoxOpened", 0},
        {"LockControlRequest", 0},
        {"UnlockControlRequest", 2.7}}},
      {6,
       {"LockControlRequest", "DailyRewardBikeTaken", "LockControlRequest", "RewardStateWaiting",
        "UnlockControlRequest", "UnlockControlRequest"},
       {{"LockControlRequest", 0},
        {"DailyRewardBikeTaken", 0},
        {"RewardStateWaiting", 0},
        {"UnlockControlRequest", 2}}},
  };
  for (const auto& c : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << "today " << c.today);
      SaveStep(c.today);
      ShowDaily();
      DailyRewardController& reward = *Bay(c.today).rewardController;
      // Null when the reward is of another type, which skips the box checks below.
      auto* box = dynamic_cast<DailyRewardCurrencyBox*>(reward.currentReward);
      const Kind paid = Daily::GetRewardTypeByDay(c.today);
      const int amount = Daily::GetItemRewardAmount(c.today);
      // Balances are read before the trigger, so the checks at the end measure only what this
      // opening paid.
      const int coins = CounterManager::values().coins;
      const int gems = CounterManager::values().gems;
      // Time subscribes once for each entry of its list, so repeated names are dropped first. Day
      // 6 expects six events but only four distinct names; the repeats still count in the
      // comparison with c.events.
      const std::set<std::string> unique(c.events.begin(), c.events.end());
      const Names names(unique.begin(), unique.end());
      Record(names);
      Time(names);

      DailyScreen().currentDay = c.today;  // as its take button sets it
      // Stands in for the strip, which raises this when its bar is full. Times are measured from
      // the Time call just above, so no frame may be stepped in between.
      Events::DailyRewardProgressFinishFilled.Call();
      if (box) {
        // Brackets the start of the opening: at 0.4 s the box is still at rest, and by 0.5 s the
        // particles play and the animator is in its open state.
        harness.StepSeconds(0.4f);
        EXPECT_FALSE(box->shaningParticle->isPlaying());
        EXPECT_TRUE(box->rigidbodies.front()->isKinematic());
        harness.StepSeconds(0.1f);
        EXPECT_TRUE(box->shaningParticle->isPlaying());
        EXPECT_EQ(box->fullBoxModel->gameObject().GetComponent<engine::Animator>()->state(), "Open");
      }
      // A currency box has now run for 2.7 s and the other rewards for 2.2 s. The last second
      // below takes them to 3.7 s and 3.2 s, both beyond the latest unlock at 2.7 s.
      harness.StepSeconds(2.2f);
      if (box) {
        // The pieces are handed over to physics during the opening; until then they are kinematic
        // and stay put.
        EXPECT_FALSE(box->rigidbodies.front()->isKinematic());
        EXPECT_FALSE(box->sparkingParticle->gameObject().activeSelf());
      }
      if (auto* gift = dynamic_cast<DailyRewardGiftBox*>(reward.currentReward)) {
        EXPECT_FALSE(gift->box->gameObject().activeSelf());
        EXPECT_TRUE(gift->boxBroken->gameObject().activeSelf());
        // The pieces flew 15 times as far from the middle.
        EXPECT_GT(gift->boxBroken->childrens.back()->GetPosition().Length(), 3);
      }
      harness.StepSeconds(1);  // past the screen's unlock

      // Compares the whole sequence, so an extra, missing or swapped event fails even when the
      // first times are right.
      EXPECT_EQ(TakeEvents(), c.events);
      for (const auto& [name, at] : c.firstAt) EXPECT_NEAR(TimeOf(name), at, 1.5 * kFrame) << name;
      // Paid once, whoever pays it.
      EXPECT_EQ(RewardsManager::GetState(), RewardsManager::State::Waiting);
      // Only a coin day may change the coins and only a gem day the gems; a bike day leaves both
      // as they were.
      EXPECT_EQ(CounterManager::values().coins, coins + (paid == Kind::Coin ? amount : 0));
      EXPECT_EQ(CounterManager::values().gems, gems + (paid == Kind::Gem ? amount : 0));
      EXPECT_EQ(BikesManager::GetDailyRewardBikeByDay(6).IsFilled(), c.today == 6);
      // No other bay opened.
      EXPECT_EQ(Bay(c.today + 1).rewardController->currentReward->GetTweens().size(), 0u);
    });
  }
}

// Bays are pooled, so one that was opened comes back later for some day. This opens day 3, leaves
// the screen and returns, then looks for traces of the opening.
TEST_F(DailyGarage, ReturnedBaysCarryNothingOver) {
  SaveStep(3);
  ShowDaily();
  Events::DailyRewardProgressFinishFilled.Call();
  // One second is in the middle of the opening, since the input is released only at 2.7 s; the bay
  // is therefore returned while its animation is still under way.
  harness.StepSeconds(1);
  ChangeState(State::Menu);
  EXPECT_EQ(WindowDays(), Days{});
  EXPECT_EQ(garage->currentItem, nullptr);
  EXPECT_TRUE(PoolsManager::GetPool<DailyRewardGarageItem>().GetActiveElements().empty());

  ChangeState(State::DailyReward);
  harness.Step();
  // The window is built afresh around today: day 3 with two days on either side.
  EXPECT_EQ(WindowDays(), (Days{1, 2, 3, 4, 5}));
  for (const int day : WindowDays()) {
    const DailyRewardGarageItem& bay = Bay(day);
    int models = 0;
    // Each active flag adds 0 or 1. The first-day model is counted separately, so a model left on
    // from an earlier use gives 2 and fails.
    for (const Node* model : bay.garageItemModels) models += model->gameObject().activeSelf();
    models += bay.firstGarageItemModel->gameObject().activeSelf();
    EXPECT_EQ(models, 1) << day;
    if (auto* box = dynamic_cast<DailyRewardCurrencyBox*>(bay.rewardController->currentReward)) {
      // A finished opening leaves the pieces non-kinematic and the sparks off, so both must have
      // been set back before reuse.
      EXPECT_TRUE(box->rigidbodies.front()->isKinematic()) << day;
      EXPECT_TRUE(box->sparkingParticle->gameObject().activeSelf()) << day;
    }
  }
}

TEST_F(DailyGarage, ThePrizePanelPopsInWithTheAmount) {
  BootToMenu();
  auto* reference = engine::Templates::Load<DailyRewardPrizePanel>(std::string(Content::kDailyFolder) +
                                                                   "DailyRewardPrizePanel");
  // Ends the test here when the template is missing, before the pointer is dereferenced.
  ASSERT_NE(reference, nullptr);
  DailyRewardPrizePanel& panel = engine::Templates::Instantiate(*reference);
  panel.transform().SetParent(&Velora::Managers::CanvasManager::canvas()->transform(), false);
  harness.Step();
  panel.Hide();
  EXPECT_EQ(panel.GetScaleX(), 0);
  // Any kind but a gem is shown with the coin image, as the Box row expects; exactly one of the
  // two images is on.
  const struct {
    Kind kind;
    int prize;
    bool coin, gem;
  } cases[] = {{Kind::Gem, 400, false, true}, {Kind::Coin, 1500, true, false}, {Kind::Box, 7, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prize);
    panel.Show(c.kind, c.prize);
    // Half of the 0.3 s pop, so the scale should be 0.5 cubed, or 0.125. The tolerance covers
    // about a frame of movement on this steep part of the curve.
    harness.StepSeconds(0.15f);
    // In-cubic: an eighth of the way at half the time.
    EXPECT_NEAR(panel.GetScaleX(), 0.125f, 0.03f);
    panel.Show(c.kind, c.prize);  // a second show starts over from where the first one is
    // Slightly longer than a full pop of 0.3 s, so the restarted one has reached exactly 1.
    harness.StepSeconds(0.32f);
    EXPECT_FLOAT_EQ(panel.GetScaleX(), 1);
    EXPECT_EQ(panel.prizeText->GetText(), "+" + std::to_string(c.prize));
    EXPECT_EQ(panel.coinImage->gameObject().activeSelf(), c.coin);
    EXPECT_EQ(panel.gemImage->gameObject().activeSelf(), c.gem);
    panel.Hide();
    // The frame after Hide would reveal a tween that still writes the scale.
    harness.Step();
    EXPECT_EQ(panel.GetScaleX(), 0);
  }
}

// Gives the map tests access to the one map scene and to its current background colour.
class MapSceneTest : public test::GameTest {
 protected:
  // Inactive objects are searched too, because the map is switched off outside the map state.
  // Throws unless there is exactly one, so the reference is never ambiguous.
  MapScene& Scene() {
    const auto scenes = engine::Scene::FindAll<MapScene>(engine::Inactive::Include);
    if (scenes.size() != 1) throw std::runtime_error("Not one map scene");
    return *scenes.front();
  }
  // Reads the colour from the renderer's own property block, which is where a blend in progress
  // can be seen.
  Rgba Background() { return Scene().backgroundRenderer->propertyBlock.GetColor("_BaseColor"); }
};

TEST_F(MapSceneTest, EveryLocationHasItsPlaceAndColour) {
  BootToMenu();
  const MapScene& map = Scene();
  EXPECT_FALSE(PoolsManager::HasPool<MapScene>());
  // Expected values come from the scene's own fields, so the rows check which field each type
  // selects, not the numbers themselves.
  const struct {
    Location::Type type;
    float z;
    Rgba color;
  } cases[] = {
      {Location::Type::NewYork, map.positions.newyork, map.colors.newyork},
      {Location::Type::Beach, map.positions.beach, map.colors.beach},
      {Location::Type::Bridge, map.positions.bridge, map.colors.bridge},
      {Location::Type::Forest, map.positions.forest, map.colors.forest},
      {Location::Type::WildWest, map.positions.wildwest, map.colors.wildwest},
      {Location::Type::Egypt, map.positions.egypt, map.colors.egypt},
      {Location::Type::Moon, map.positions.moon, map.colors.moon},
      {Location::Type::Cave, map.positions.cave, map.colors.cave},
      {Location::Type::UnderConstruction, map.positions.underconstruction, map.colors.underconstruction},
  };
  // Sets drop duplicates, so nine entries at the end prove that no two locations share a place or
  // a colour.
  std::set<float> places;
  std::set<std::tuple<float, float, float>> colours;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(map.GetTargetPosition(c.type), c.z);
    EXPECT_EQ(map.GetTargetColor(c.type), c.color);
    places.insert(c.z);
    colours.insert({c.color.r, c.color.g, c.color.b});
  }
  EXPECT_EQ(places.size(), 9u);
  EXPECT_EQ(colours.size(), 9u);
  // None and a value outside the table must both throw instead of falling back to some location.
  for (const auto type : {Location::Type::None, static_cast<Location::Type>(10)}) {
    EXPECT_THAT([&] { map.GetTargetPosition(type); },
                test::ThrowsText("It seems you have pass unknown location"));
    EXPECT_THAT([&] { map.GetTargetColor(type); },
                test::ThrowsText("It seems you have pass unknown location"));
  }
}

TEST_F(MapSceneTest, AScrollMovesTheWorldAndBlendsTheBackground) {
  BootToMenu();
  MapScene& map = Scene();
  ChangeState(State::Map);
  Location& current = Managers::LocationsManager::GetCurrentLocation();
  EXPECT_TRUE(map.gameObject().activeSelf());
  EXPECT_EQ(map.world->GetPositionZ(), map.GetTargetPosition(current.GetType()));
  EXPECT_EQ(Background(), map.GetTargetColor(current.GetType()));

  // The request takes a pointer, so this local has to outlive the steps that run the scroll.
  Location moon(Location::Type::Moon);
  // Scrolls to the place already shown, then to the moon, then back. The first scroll normally
  // changes no colour but still has to finish and raise its event.
  for (Location* target : {&current, &moon, &current}) {
    SCOPED_TRACE(static_cast<int>(target->GetType()));
    const Rgba from = Background();
    const Rgba to = map.GetTargetColor(target->GetType());
    Record({"LocationScrollFinished"});
    Events::LocationScrollRequest.Call(target);
    // The scroll ends between 0.15 s and 0.35 s: at the first check nothing has been raised, and
    // after 0.2 s more the event has come exactly once.
    harness.StepSeconds(0.15f);
    if (from != to) {
      EXPECT_NE(Background(), from);
    }
    EXPECT_EQ(TakeEvents(), Names{});
    harness.StepSeconds(0.2f);
    EXPECT_EQ(TakeEvents(), Names{"LocationScrollFinished"});
    EXPECT_FLOAT_EQ(map.world->GetPositionZ(), map.GetTargetPosition(target->GetType()));
    const Rgba now = Background();
    // A blended colour may miss the target by rounding, so the channels are compared with a small
    // tolerance.
    EXPECT_NEAR(now.r, to.r, 1e-5);
    EXPECT_NEAR(now.g, to.g, 1e-5);
    EXPECT_NEAR(now.b, to.b, 1e-5);
  }
  ChangeState(State::Menu);
  EXPECT_FALSE(map.gameObject().activeSelf());
}

}  // namespace
}  // namespace Velora::Application::Entities
