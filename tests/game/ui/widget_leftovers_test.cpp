/*
 * Starts a widget's next step before or after the last one has ended, then reads positions,
 * heights, colours or callback counts to see that nothing of the earlier step remains. The corner
 * button runs on a bare canvas, the daily strip on the daily fixture, and the store and currency
 * tests on a game booted to its menu. Each test takes the same object through more than one cycle,
 * because a remnant may show only from the second one on.
 */
#include <string>
#include <vector>

#include "engine/ui/scroll.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/daily_bike.h"
#include "game/ui/collection/store.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/screens/currency.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/currency_to_counter.h"
#include "tests/game/ui/daily_fixture.h"
#include "tests/game/ui/widget_fixture.h"

// What a widget leaves behind when a later step takes over from an earlier one.
namespace Velora::Application::Entities {
namespace {

using Managers::BikesManager;
using Velora::Managers::PoolsManager;

using test::FindOne;

using CornerButton = WidgetTest;

TEST_F(CornerButton, AHideStopsTheSlideInItCutsShort) {
  auto& corner = Place<ButtonCorner>("ButtonCorner");
  for (const float shown : {0.05f, 0.3f}) {  // still waiting to slide in; sliding in
    SCOPED_TRACE(shown);
    corner.Show();
    harness.StepSeconds(shown);
    corner.Hide();
    // One second gives a slide that outlived Hide the time to carry the button away from
    // positionStart again.
    harness.StepSeconds(1);
    EXPECT_FLOAT_EQ(corner.GetPositionX(), ButtonCorner::positionStart);
  }
}

// The daily strip

class DailyLeftovers : public DailyTest {};

TEST_F(DailyLeftovers, TheSeparatorsKeepTheirHeightsFromOneShowToTheNext) {
  ShowDaily();
  // The heights are copied out as values, since the strip is cleared and filled again before they
  // are compared.
  const auto heights = [this] {
    std::vector<float> all;
    for (const DailyProgressItem* item : strip->itemContainer->items)
      all.push_back(item->separator->GetHeight());
    return all;
  };
  const std::vector<float> first = heights();
  ASSERT_EQ(first.size(), 14u);
  EXPECT_FLOAT_EQ(first[0], first[1] + 10) << "the first day's is taller";
  // An extra 10 added to the height left by the show before would add up to 20 on the second show
  // and 30 on the third, so one repeat with equal heights is checked twice.
  for (int show = 2; show <= 3; ++show) {
    SCOPED_TRACE(show);
    strip->ClearContent();
    strip->FillContent(RewardsManager::GetStepsCount(), RewardsManager::GetCurrentIndex());
    EXPECT_EQ(heights(), first);
  }
}

// Day 6 is a bike, which stands up when its bay is selected and turns away when another is.
TEST_F(DailyLeftovers, TheBayThatLosesTheSelectionTurnsItsBikeAway) {
  SaveStep(5);
  ShowDaily();
  ASSERT_EQ(Daily::GetRewardType(6), Kind::Bike);
  const Node& frame = *Bay(6).rewardController->bikeReward->bike->frame;
  const struct {
    int page;
    float scale, yaw;
  } steps[] = {{6, 1, 0}, {7, 0.85f, 20}, {6, 1, 0}};
  // Returning to bay 6 at the end checks both directions: scale 0.85 and yaw 20 must go back to 1
  // and 0.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.page);
    WalkTo(step.page);
    harness.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(frame.GetScaleX(), step.scale);
    EXPECT_NEAR(frame.GetRotationY(), step.yaw, 1e-3f);
  }
}

// The booted game in the menu.
class Leftovers : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
  }
};

TEST_F(Leftovers, TheRarityLineTakesTheColourOfThePageDraggedTo) {
  ChangeState(State::Store);
  harness.StepSeconds(1);
  StorePagesController& pages = *FindOne<Screens::Store>().storePagesController;
  ASSERT_EQ(pages.currentPage, 0);
  const auto colourOf = [](int page) {
    return BikesManager::GetRarityColor(BikesManager::GetPageRarity(page));
  };
  // Pages 0 and 1 must differ in colour, or a line that never changed would pass the first drag.
  ASSERT_NE(colourOf(0), colourOf(1));
  const auto line = [&pages] { return pages.rarityLine->GetColor(); };
  EXPECT_EQ(line(), colourOf(0));
  for (const int to : {1, 2, 1}) {
    SCOPED_TRACE(to);
    engine::ScrollView& scroll = *pages.scrollRect;
    pages.OnBeginDrag();
    // A nudge of 0.05 between the begin and the end of the drag is enough to turn one page. Its
    // sign comes from the target: from page 2 to page 1 it is -0.05.
    scroll.SetNormalizedPosition(scroll.normalizedPosition() + (to > pages.currentPage ? 0.05f : -0.05f));
    harness.Step();
    pages.OnEndDrag();
    ASSERT_EQ(pages.currentPage, to);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(line(), colourOf(to));
  }
}

// An icon cut short goes back to its pool and out again for the next flight; the old flight's steps must not
// run on in it.
TEST_F(Leftovers, AnIconCutShortNeitherLandsNorReturnsTheNextFlightOfIt) {
  auto& currency = FindOne<Screens::Currency>();
  const float flight = Managers::SettingsManager::settings().coinToCounterTime;
  ChangeState(State::Store);
  harness.Step();
  int first = 0;
  Events::CoinsParticleNodeRequest.Call(currency.gemsIcon, [&first] { ++first; });
  const std::vector<CoinToCounter*> flying = PoolsManager::GetPoolActiveElements<CoinToCounter>();
  ASSERT_EQ(flying.size(), 1u);
  CoinToCounter& icon = *flying.front();
  harness.StepSeconds(flight * 0.8f);
  ChangeState(State::Gift);  // the counters go, with the icon in flight
  // The cut flight still makes its callback, once and before another frame is stepped, so the
  // requester is not left waiting.
  EXPECT_EQ(first, 1);
  harness.Step(2);
  ASSERT_FALSE(icon.isCreated);

  ChangeState(State::Store);
  harness.Step();
  int second = 0;
  Events::CoinsParticleNodeRequest.Call(currency.gemsIcon, [&second] { ++second; });
  // The rest of the test watches the old reference, which means something only if the pool has
  // given out this same object again.
  ASSERT_TRUE(icon.isCreated) << "the same icon flies again";
  // The first flight had 0.2 of its time left when it was cut, so a landing step of it that was
  // still alive would show within this half.
  harness.StepSeconds(flight * 0.5f);
  EXPECT_EQ(second, 0);
  harness.StepSeconds(flight * 0.5f + 0.05f);
  EXPECT_EQ(second, 1);
  // The landing was about 0.05 s ago, so this looks roughly 0.15 s before the disposal is due and
  // the next check about 0.15 s after it. A return left over from the first flight would come too
  // early.
  harness.StepSeconds(CurrencyToCounter::disposeDelay - 0.2f);
  EXPECT_TRUE(icon.isCreated);
  harness.StepSeconds(0.3f);
  EXPECT_FALSE(icon.isCreated);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Velora::Application::Entities
