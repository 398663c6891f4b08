/*
 * Tests the daily strip: its glide to today, the progress bar, the labels, dragging, and what the
 * garage and camera do in response. A test sets up the calendar and the saved step first, since
 * ShowDaily boots the game from them, and then acts on the strip and steps the harness. The strip
 * stores its page in the daily manager and raises events, which the garage and the screen follow,
 * so many checks compare all of these with one expected day.
 */
#include <cmath>
#include <string>

#include "game/progression/bike_data.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/widgets/buttons.h"
#include "tests/game/ui/daily_fixture.h"

namespace Velora::Application::Entities {
namespace {

using Managers::BikesManager;
using Managers::CounterManager;

// One frame in seconds, the unit of the timing tolerances below.
constexpr double kFrame = 1.0 / 60;

class DailyStrip : public DailyTest {};

// In these rows the glide takes 0.2 s plus 0.2 s for each day travelled: from page 0 to day 3 it
// is 0.8 s, from 7 to 5 it is 0.6 s. The input is free after the glide and locked again while the
// bar fills.
TEST_F(DailyStrip, TakingGlidesToTodayWaitsThenFills) {
  const struct {
    int today, inView;
    double glide, wait, fill;
    bool fills;  // the bar has a way to go
  } cases[] = {
      {0, 0, 0.2, 0, 0, false},     // the first day: no wait, and a fill that takes no time
      {3, 0, 0.8, 0.1, 0.5, true},  // three days away
      {6, 6, 0.2, 0.6, 0.5, true},  // a bike day
      {5, 7, 0.6, 0.1, 0.5, true},  // a lucky box, looked at from a later day
  };
  for (const auto& c : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << "today " << c.today << ", in view " << c.inView);
      SaveStep(c.today);
      ShowDaily();
      strip->ChangeCurrentPage(c.inView);
      // The move to the starting page has to finish before recording begins, or its events would
      // mix with those of the take.
      Settle();
      Record({"UnlockControlRequest", "DailyContentMoveToItemFinished", "LockControlRequest",
              "DailyRewardProgressFillingStarted", "UnlockControlRequest",
              "DailyRewardProgressFinishFilled"});
      Time({"UnlockControlRequest", "LockControlRequest", "DailyRewardProgressFinishFilled"});

      strip->MoveContentForCurrentItem();
      // For day 3 this is 0.8 + 0.1 + 0.5 + 0.3 = 1.7 s. Only the last 0.3 s follow the fill, too
      // short for the opened prize to release the input, so the expected list ends with a lock.
      harness.StepSeconds(static_cast<float>(c.glide + c.wait + c.fill) + 0.3f);  // and the tick

      Names expected{"UnlockControlRequest", "DailyContentMoveToItemFinished", "LockControlRequest"};
      // On the first day the bar has no distance to cover, so the start event is not raised, while
      // the finish event still is.
      if (c.fills) expected.push_back("DailyRewardProgressFillingStarted");
      expected.insert(expected.end(), {"UnlockControlRequest", "DailyRewardProgressFinishFilled"});
      // The daily screen holds the input over an opened box; a bike rides off under the garage's lock and the
      // store's, which holds it while the bike unlocks.
      expected.push_back("LockControlRequest");
      if (c.today == 6) expected.push_back("LockControlRequest");
      EXPECT_EQ(TakeEvents(), expected);
      // TimeOf gives the first raise, so this is the unlock at the end of the glide, not the later
      // one after the fill.
      EXPECT_NEAR(TimeOf("UnlockControlRequest"), c.glide, 1.5 * kFrame);
      EXPECT_NEAR(TimeOf("LockControlRequest"), c.glide + c.wait, 1.5 * kFrame);
      // Adds up all three phases, with one frame more tolerance than the single steps above.
      EXPECT_NEAR(TimeOf("DailyRewardProgressFinishFilled"), c.glide + c.wait + c.fill, 2.5 * kFrame);

      EXPECT_EQ(strip->currentPage, c.today);
      EXPECT_EQ(Daily::GetCurrentPage(), c.today);
      // Fourteen items have 13 gaps, so day 3 lies at 3/13, about 0.231, and its bar is 3 * 500 =
      // 1500 wide.
      EXPECT_FLOAT_EQ(strip->scroll->normalizedPosition(), static_cast<float>(c.today) / 13.0f);
      EXPECT_FLOAT_EQ(strip->progressbar->fillingLine->GetWidth(), static_cast<float>(c.today) * 500.0f);
      DailyProgressItem& item = *strip->GetCurrentItem();
      EXPECT_TRUE(item.checkMark->gameObject().activeSelf());
      EXPECT_FLOAT_EQ(item.checkMark->GetScaleX(), 1);
    });
  }
}

TEST_F(DailyStrip, TheBarReachesYesterdayWhileTodayWaits) {
  for (const bool taken : {false, true}) {
    test::InChildProcess([&] {
      SaveStep(4, 0, taken);
      ShowDaily();
      EXPECT_FLOAT_EQ(strip->progressbar->GetWidth(), 13 * 500.0f);
      // With day 4 still to be taken the bar ends at day 3, 1500 wide; once it is received the bar
      // reaches 2000. The check marks follow the same rule.
      EXPECT_FLOAT_EQ(strip->progressbar->fillingLine->GetWidth(), (taken ? 4 : 3) * 500.0f);
      for (int day = 0; day < 14; ++day) {
        SCOPED_TRACE(day);
        const bool received = day < 4 || (day == 4 && taken);
        EXPECT_EQ(strip->itemContainer->items[day]->checkMark->gameObject().activeSelf(), received);
      }
    });
  }
}

TEST_F(DailyStrip, LabelsShowAmountsBoxesBikesAndContinueTheDaysInLaterCircles) {
  // Has to come before the boot, as the fixture's settings edit reads data for the calendar.
  SetSteps(7);
  // The label counts on through the circles: circle * 7 + day + 1, so circle 1, day 5 reads DAY
  // 13. The current index, 2 in both circles, reads TODAY. An empty reward stands for the name of
  // that day's bike.
  const struct {
    int circle, day;
    std::string reward, dayText;
  } cases[] = {
      {0, 0, "500", "DAY 1"},       {0, 1, "100", "DAY 2"},        {0, 2, "LUCKY BOX", "TODAY"},
      {0, 4, "300", "DAY 5"},       {0, 6, "", "DAY 7"},           {1, 0, "2500", "DAY 8"},
      {1, 2, "LUCKY BOX", "TODAY"}, {1, 5, "LUCKY BOX", "DAY 13"}, {1, 6, "4000", "DAY 14"},
  };
  for (const int circle : {0, 1}) {
    test::InChildProcess([&] {
      SaveStep(2, circle);
      ShowDaily();
      for (const auto& c : cases) {
        // One boot serves all rows of its circle; the rows of the other circle are left to the
        // other child.
        if (c.circle != circle) continue;
        SCOPED_TRACE(testing::Message() << "circle " << c.circle << ", day " << c.day);
        const DailyProgressItem& item = *strip->itemContainer->items[c.day];
        EXPECT_EQ(item.dayText->GetText(), c.dayText);
        int shown = 0;
        for (const auto& description : item.descriptions) {
          if (!description.container->gameObject().activeSelf()) continue;
          ++shown;
          const std::string expected =
              c.reward.empty() ? BikesManager::GetDailyRewardBikeByDay(c.day).bikeData->GetName() : c.reward;
          EXPECT_EQ(description.rewardText->GetText(), expected);
          EXPECT_FALSE(expected.empty());
        }
        // Exactly one description may be visible, so a container left on beside the right one
        // fails here.
        EXPECT_EQ(shown, 1);
        // The bike is given in the first circle only; in circle 1 the same day shows the amount
        // 4000.
        const bool bike = c.circle == 0 && c.day == 6;
        EXPECT_EQ(item.descriptions[3].container->gameObject().activeSelf(), bike);
      }
      EXPECT_THAT([this] { strip->itemContainer->items[0]->GetItemRewardPrizeText(-1); },
                  test::ThrowsText("The day of the week is not correct"));
    });
  }
}

TEST_F(DailyStrip, ANewStepTurnsTheNextItemIntoToday) {
  SaveStep(2, 0, true);
  ShowDaily();
  EXPECT_EQ(strip->itemContainer->items[2]->dayText->GetText(), "TODAY");
  // One whole timeBetweenSteps after the saved step, so the next one opens; the frame that follows
  // lets the game notice it.
  harness.clock.Advance(kDay);
  harness.Step();
  EXPECT_EQ(RewardsManager::GetCurrentIndex(), 3);
  // The old item must be relabelled too, or two items would read TODAY.
  EXPECT_EQ(strip->itemContainer->items[2]->dayText->GetText(), "DAY 3");
  EXPECT_EQ(strip->itemContainer->items[3]->dayText->GetText(), "TODAY");
}

// The size of a drag does not matter, only its direction: 40 pixels are enough to turn the page,
// and 1800, or 3.6 items of 500, still turn just one. At either end a drag outwards changes
// nothing.
TEST_F(DailyStrip, ADragMovesOneItemAndStopsAtTheEnds) {
  const struct {
    int from;
    float pixels;
    int to;
  } cases[] = {
      {0, -300, 0}, {0, 120, 1}, {0, 1800, 1}, {13, 300, 13}, {13, -40, 12}, {6, -1800, 5},
  };
  for (const auto& c : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.pixels);
      SaveStep(c.from);
      ShowDaily();
      Settle();
      Record({"DailyRewardPageChanged", "DailyScrollMoved"});
      Drag(c.pixels);
      Settle();
      EXPECT_EQ(strip->currentPage, c.to);
      EXPECT_EQ(Daily::GetCurrentPage(), c.to);
      // A drag that stays on its item must raise neither event, so listeners do not react to a
      // page that did not change.
      EXPECT_EQ(TakeEvents(),
                c.to == c.from ? Names{} : (Names{"DailyRewardPageChanged", "DailyScrollMoved"}));
      // It snaps back onto the item, and the camera stands in front of its bay.
      EXPECT_NEAR(strip->scroll->normalizedPosition(), static_cast<float>(c.to) / 13.0f, 1e-4);
      EXPECT_NEAR(CameraX(), -4.0f * static_cast<float>(c.to), 1e-3);
      // A long drag takes the camera past the bays of the window before the page changes: the new page
      // then has no bay to select.
      const bool selects = c.to != c.from && std::abs(c.pixels) < 500;
      if (selects) {
        ASSERT_NE(garage->currentItem, nullptr);
        EXPECT_EQ(garage->currentItem->day, c.to);
      }
    });
  }
}

// The drags fall between the glide and the end of the fill, when the player can look at other
// days. The payment has to go to today, not to the page in view.
TEST_F(DailyStrip, ADragDuringTheTakeStillPaysTodayOnce) {
  const struct { int today, drags; } cases[] = {{3, 1}, {6, 1}, {6, 3}, {5, 2}};
  for (const auto& c : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << "today " << c.today << ", " << c.drags << " drags");
      SaveStep(c.today);
      ShowDaily();
      // The screen's part: it pays a box once it has shown it.
      int boxes = 0;
      // Bike days do not come through here; the count therefore also shows which path paid.
      Velora::EventRegistry::events().at("DailyRewardBoxOpened")->Subscribe([&boxes] {
        ++boxes;
        Daily::ReceiveReward();
      });
      // Copied by value, so the payment cannot alter the baseline.
      const auto before = CounterManager::values();
      strip->MoveContentForCurrentItem();
      // Today is already in view, so the glide takes 0.2 s and is over by now.
      harness.StepSeconds(0.25f);  // the glide; the input is free again until the fill
      ASSERT_EQ(strip->currentPage, c.today);
      for (int drag = 0; drag < c.drags; ++drag) {
        Drag(200);
        harness.Step(5);  // most of the way to the next item
      }
      // Each drag moves the page on by one even though the take is still running.
      EXPECT_EQ(Daily::GetCurrentPage(), c.today + c.drags);
      // Three drags of six frames and these 15 make 0.55 s, so about 0.8 s have passed since the
      // start. A bike day's bar is full only at 0.2 + 0.6 + 0.5 = 1.3 s.
      harness.Step(15);
      // Three days on, today's bay has left the window before the bar is full.
      EXPECT_EQ(garage->itemsContainer.GetItemByDay(c.today) == nullptr, c.drags >= 3);
      harness.StepSeconds(3);

      EXPECT_EQ(RewardsManager::GetState(), RewardsManager::State::Waiting);
      const auto& after = CounterManager::values();
      const Kind kind = Daily::GetRewardTypeByDay(c.today);
      const int amount = Daily::GetItemRewardAmount(c.today);
      EXPECT_EQ(after.coins - before.coins, kind == Kind::Coin ? amount : 0);
      EXPECT_EQ(after.gems - before.gems, kind == Kind::Gem ? amount : 0);
      const bool bike = Daily::GetRewardType(c.today) == Kind::Bike;
      EXPECT_EQ(BikesManager::GetDailyRewardBikeByDay(6).IsFilled(), bike);
      EXPECT_EQ(boxes, bike ? 0 : 1);
      EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
    });
  }
}

// With one step there are no gaps between items, so any position computed as a share of the range
// would divide by zero. Each value has to come out as 0 instead.
TEST_F(DailyStrip, ACalendarOfOneStepStaysAtItsOnlyItem) {
  SetSteps(1);
  SaveStep(0);
  ShowDaily();
  EXPECT_EQ(Daily::GetStartScrollPosition(), 0);
  Drag(300);
  Settle();
  EXPECT_EQ(strip->currentPage, 0);
  EXPECT_EQ(strip->GetPagePosition(0), 0);
  EXPECT_EQ(strip->scroll->normalizedPosition(), 0);
  EXPECT_EQ(CameraX(), 0);
  EXPECT_FLOAT_EQ(strip->progressbar->GetWidth(), 0);
  strip->CheckContentMovement();
  strip->MoveContentForCurrentItem();
  harness.StepSeconds(1);
  // Catches a NaN or infinity that a zero range could pass on to the camera during the take.
  EXPECT_TRUE(std::isfinite(CameraX()));
  EXPECT_EQ(WindowDays(), std::vector<int>{0});
  EXPECT_TRUE(strip->GetCurrentItem()->checkMark->gameObject().activeSelf());
}

TEST_F(DailyStrip, BeforeTheFirstStepTheScreenShowsTheFirstDay) {
  // The first step opens only 600 s after the first launch. No step is saved here, so the index is
  // -1, and the screen has to treat that as day 0.
  data.timeDelayWhenFirstLaunch = 600;
  ShowDaily();
  ASSERT_EQ(RewardsManager::GetCurrentIndex(), -1);
  EXPECT_EQ(Daily::GetCurrentPage(), 0);
  EXPECT_EQ(strip->currentPage, 0);
  EXPECT_EQ(strip->content->GetPositionX(), 0);
  EXPECT_EQ(strip->GetCurrentItem(), strip->itemContainer->items[0]);
  EXPECT_EQ(WindowDays(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(garage->currentItem->day, 0);
  EXPECT_EQ(Daily::dailyRewardScene()->GetCameraStartedXPosition(), 0);
  EXPECT_EQ(CameraX(), 0);
  EXPECT_FALSE(strip->itemContainer->items[0]->checkMark->gameObject().activeSelf());
  // Day 0 is displayed but not yet open, so taking it must throw instead of paying.
  EXPECT_THAT(Daily::ReceiveReward, test::ThrowsText("is not State.Available"));
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST_F(DailyStrip, HidingReturnsTheItems) {
  ShowDaily();
  // Read again after the clear, so the item has to be switched off and kept, not destroyed.
  const auto* item = strip->itemContainer->items[3];
  strip->ClearContent();
  EXPECT_TRUE(strip->itemContainer->items.empty());
  EXPECT_FALSE(item->gameObject().activeSelf());
  for (const auto& description : item->descriptions)
    EXPECT_FALSE(description.container->gameObject().activeSelf());
  // A refill must give 14 items again, with nothing left over from the first fill.
  strip->FillContent(14, 0);
  EXPECT_EQ(strip->itemContainer->items.size(), 14u);
}

}  // namespace
}  // namespace Velora::Application::Entities
