/*
 * Checks the menu's buttons on a harness that advances time by hand: the pulse, alert glow and
 * highlight, and the badge or footer that a button shows. Most tests write the managers' shared
 * state directly, place a button, call its update and read the result, often through ExpectBadge.
 * Countdown tests then step frames before reading the text, and where an event should change the
 * button, Subscribe() comes before the event is raised. Times are set backwards from a chosen
 * remainder, so the expected text doesn't depend on the real interval.
 */
#include "framework/entities/spine.h"
#include "framework/managers/storage_manager.h"
#include "framework/services/times.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/missions_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/progression/version_manager.h"
#include "game/ui/widgets/menu_buttons.h"
#include "tests/game/ui/widget_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application::Entities {
namespace {

using Managers::CounterManager;
using Managers::MissionsManager;
using Managers::StatesManager;
using Rewards::RewardsManager;

class MenuWidgets : public WidgetTest {
 protected:
  // Alert and footer are passed separately because buttons combine them differently: the daily
  // button swaps one for the other, maps and garage show both or neither, and missions can show
  // neither with work still open.
  static void ExpectBadge(const MenuButton& button, bool alert, bool footer) {
    EXPECT_EQ(button.menuAlert->gameObject().activeSelf(), alert);
    EXPECT_EQ(button.footerBackground->gameObject().activeSelf(), footer);
  }

  // Missions with these payouts done; a new set's flag as given.
  static void SetMissions(std::initializer_list<bool> paid, bool news) {
    // A fresh list replaces the old one whole, so table rows don't add up. {false, true, true}
    // gives one open mission and two that are both completed and paid; completed but unpaid never
    // arises here.
    MissionsManager::MissionList list;
    for (const bool done : paid) {
      auto mission = std::make_shared<MissionsManager::Mission>();
      mission->missionType = MissionsManager::MissionType::Coins;
      mission->reachValue = 10;
      mission->completed = done;
      mission->rewardReceived = done;
      list.push_back(mission);
    }
    MissionsManager::missions() = list;
    MissionsManager::isNewMissionsAvailable() = news;
  }
};

TEST_F(MenuWidgets, APulseBlinksTwiceAndComesBackToSize) {
  auto& button = Place<MenuButton>("MapsMenuButton");
  button.StartButtonPulseAnimation();
  const struct {
    float at;  // seconds since the pulse began
    int blinks;
  } marks[] = {{0.065f, 0}, {0.095f, 1}, {0.225f, 1}, {0.255f, 2}, {0.5f, 2}};  // a frame either side
  float elapsed = 0;
  Record({});
  for (const auto& mark : marks) {
    // StepSeconds takes the time to add, while the marks count from the start of the pulse: going
    // from 0.065 to 0.095 steps 0.03 s. The marks must therefore stay in ascending order.
    harness.StepSeconds(mark.at - elapsed);
    elapsed = mark.at;
    EXPECT_EQ(Count("MenuButtonAnimationBlinked"), mark.blinks) << mark.at;
  }
  EXPECT_FLOAT_EQ(button.GetScaleX(), 1);

  button.StartButtonPulseAnimation();
  // No blink has come by 0.05 s, as the 0.065 mark shows, so the interrupted pulse adds none and
  // the restarted one adds two. Count still includes the earlier two, hence 4.
  harness.StepSeconds(0.05f);
  button.StartButtonPulseAnimation();  // restarts: no blink is lost or doubled
  harness.StepSeconds(0.6f);
  EXPECT_EQ(Count("MenuButtonAnimationBlinked"), 4);
}

TEST_F(MenuWidgets, TheDailyBadgeShowsOnlyInTheMenu) {
  auto& button = Place<DailyMenuButton>("DailyMenuButton");
  // The badge needs both an available reward and the menu state; each row without a badge breaks
  // exactly one of the two.
  const struct {
    RewardsManager::State reward;
    StatesManager::State game;
    bool badge;
  } cases[] = {
      {RewardsManager::State::Available, StatesManager::State::Menu, true},
      {RewardsManager::State::Available, StatesManager::State::Game, false},
      {RewardsManager::State::Available, StatesManager::State::Store, false},
      {RewardsManager::State::Waiting, StatesManager::State::Menu, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(row.reward) << " in " << static_cast<int>(row.game));
    RewardsManager::currentState() = row.reward;
    StatesManager::currentState() = row.game;
    EXPECT_EQ(button.IsNotificationAvailable(), row.badge);
    button.UpdateButtonState();
    ExpectBadge(button, row.badge, !row.badge);
  }
}

TEST_F(MenuWidgets, TheDailyFooterCountsDownToTheNextStepUntilTheStepOpens) {
  auto& button = Place<DailyMenuButton>("DailyMenuButton");
  button.Subscribe();
  const int gap = RewardsManager::GetRewardsData().timeBetweenSteps;
  // The next step opens one gap after the stored time, so this leaves 3725 s: 3600 + 120 + 5,
  // shown as 01:02:05.
  Velora::Managers::StorageManager::SetInt(RewardsManager::latestTimeStorageKey,
                                           Times::NowSeconds() - gap + 3725);
  RewardsManager::currentState() = RewardsManager::State::Waiting;
  button.UpdateButtonState();
  harness.Step();
  EXPECT_EQ(button.footerText->GetValue(), "01:02:05");
  harness.StepSeconds(2);
  EXPECT_EQ(button.footerText->GetValue(), "01:02:03");

  // The test leaves currentState at Waiting, so the badge has to come from what the event sets
  // off. A countdown still running would read 01:02:01 two seconds later.
  Rewards::Events::RewardStateAvailable.Call();
  ExpectBadge(button, true, false);
  harness.StepSeconds(2);
  EXPECT_EQ(button.footerText->GetValue(), "01:02:03") << "the countdown stopped";
  button.Unsubscribe();
}

TEST_F(MenuWidgets, TheMissionsBadgeFollowsTheActiveMissionsAndTheNewSetFlag) {
  auto& button = Place<MissionsMenuButton>("MissionsMenuButton");
  // With all three missions paid the footer shows and the new-set flag changes nothing. Unpaid
  // missions without the flag show neither badge nor footer. The braces that initialize cases also
  // keep the arrays behind the paid lists alive as long as cases itself.
  const struct {
    std::initializer_list<bool> paid;
    bool news, badge, alert, footer;
  } cases[] = {
      {{false, true, true}, true, true, true, false},
      {{false, false, false}, false, false, false, false},
      {{true, true, true}, true, false, false, true},
      {{true, true, true}, false, false, false, true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(testing::Message() << "new " << row.news << ", alert " << row.alert);
    SetMissions(row.paid, row.news);
    EXPECT_EQ(button.IsNotificationAvailable(), row.badge);
    button.UpdateButtonState();
    ExpectBadge(button, row.alert, row.footer);
  }
}

TEST_F(MenuWidgets, TheMissionsFooterCountsDownToANewSetAndAResetRaisesTheBadge) {
  auto& button = Place<MissionsMenuButton>("MissionsMenuButton");
  button.Subscribe();
  SetMissions({true, true, true}, false);
  MissionsManager::lastUpdateTime() = Times::NowSeconds() - MissionsManager::timeInSeconds + 3725;
  button.UpdateButtonState();
  harness.Step();
  EXPECT_EQ(button.footerText->GetValue(), "01:02:05");

  // All missions are paid and the flag is false at this point, a state in which the table above
  // expects the footer. The badge therefore has to come from the reset.
  Events::MissionsReset.Call();
  ExpectBadge(button, true, false);
  button.Unsubscribe();
}

TEST_F(MenuWidgets, CountdownsAllocateNothingFromFrameToFrame) {
  SetMissions({true, true, true}, false);
  MissionsManager::lastUpdateTime() = Times::NowSeconds();
  auto& missions = Place<MissionsMenuButton>("MissionsMenuButton");
  missions.UpdateButtonState();
  RewardsManager::currentState() = RewardsManager::State::Waiting;
  auto& daily = Place<DailyMenuButton>("DailyMenuButton");
  daily.UpdateButtonState();
  Place<DailyRewardButton>("DailyRewardButton");
  // One second passes unmeasured so that first-time work stays out of the count. The two measured
  // seconds are long enough for the countdowns to reach new values, not just repeat the same text.
  harness.StepSeconds(1);
  EXPECT_EQ(test::CountAllocations([&] { harness.StepSeconds(2); }), 0);
}

TEST_F(MenuWidgets, TheMapsBadgeShowsNewLocations) {
  auto& button = Place<MapsMenuButton>("MapsMenuButton");
  for (const bool news : {true, false}) {
    Managers::VersionManager::isNewLocationsAdded() = news;
    button.UpdateButtonState();
    ExpectBadge(button, news, news);
  }
}

TEST_F(MenuWidgets, AnAlertShownTwiceKeepsItsGlowRunning) {
  auto& button = Place<MenuButton>("MapsMenuButton");
  button.ActivateAlert();
  harness.StepSeconds(0.5f);
  Node& glow = *button.menuAlert->glow;
  const float swelling = glow.GetScaleX();
  EXPECT_GT(swelling, 1.2f);
  EXPECT_LT(glow.GetFade(), 0.5f);
  button.ActivateAlert();
  EXPECT_FLOAT_EQ(glow.GetScaleX(), swelling) << "not restarted";
  // This is 1.05 s after the first call. A glow smaller than it was at 0.5 s means the swell has
  // begun again by itself, since the second call left the scale as it was.
  harness.StepSeconds(0.55f);
  EXPECT_LT(glow.GetScaleX(), swelling) << "the swell loops";
}

TEST_F(MenuWidgets, TheHighlightRunsItsActionWhenItHasPlayedOnce) {
  auto& button = Place<MenuButton>("GarageMenuButton");
  int done = 0;
  button.PlayHighlight([&] { ++done; });
  harness.StepSeconds(0.5f);
  EXPECT_EQ(done, 0);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(done, 1);
  harness.StepSeconds(1);
  EXPECT_EQ(done, 1) << "once";
  // An empty action must be accepted, and stopping must not run the earlier lambda again.
  button.PlayHighlight(nullptr);
  button.StopHighlight();
  harness.StepSeconds(1);
  EXPECT_EQ(done, 1);
}

// The garage's badge needs cells for sale; see the garage tests below for the grids.
class GarageBadge : public MenuWidgets {
 protected:
  // Page 0 sells its empty cells for gems, page 1 for gems at another rarity, page 2 not at all.
  void SellingGrid() {
    SetGrid(
        kBikes, 3,
        R"({"index": 0, "defaultLockedType": 1, "rarity": 3}, {"index": 1, "defaultLockedType": 1, "rarity": 1},
               {"index": 2, "defaultLockedType": 5, "rarity": 0})",
        R"({"index": 0, "defaultState": 1}, {"index": 1, "defaultState": 1})");
  }
  void NothingForSaleGrid() {
    SetGrid(
        kBikes, 2,
        R"({"index": 0, "defaultLockedType": 5, "rarity": 0}, {"index": 1, "defaultLockedType": 8, "rarity": 1})",
        R"({"index": 0, "defaultState": 1}, {"index": 8, "defaultState": 1})");
  }
};

TEST_F(GarageBadge, ShowsAsSoonAsTheGemsBuyTheCheapestCellForSale) {
  SellingGrid();
  auto& button = Place<GarageMenuButton>("GarageMenuButton");
  // Cells 2 and 8 stand for the two pages sold for gems. With equal prices the last two rows below
  // would test the same case, so the assertion ends the test first.
  const int pricier = Managers::BikesManager::GetUnlockCellPrice(2);
  const int cheapest = Managers::BikesManager::GetUnlockCellPrice(8);
  ASSERT_LT(cheapest, pricier) << "the grid must give the pages different prices";
  // One gem below the cheapest price gives no badge, the exact price does. Only the first row
  // names std::pair; the plain braces after it take their type from that row.
  for (const auto& [gems, badge] :
       {std::pair{0, false}, {cheapest - 1, false}, {cheapest, true}, {pricier, true}}) {
    SCOPED_TRACE(gems);
    CounterManager::values().gems = gems;
    button.UpdateButtonState();
    ExpectBadge(button, badge, badge);
  }
}

TEST_F(GarageBadge, NeverShowsWithNothingLeftToBuy) {
  NothingForSaleGrid();
  auto& button = Place<GarageMenuButton>("GarageMenuButton");
  // Far more gems than needed, so only the lack of a cell for sale can keep the badge off.
  CounterManager::values().gems = 1000000;
  EXPECT_FALSE(button.IsNotificationAvailable());
  button.UpdateButtonState();
  ExpectBadge(button, false, false);
}

TEST_F(MenuWidgets, TheDailyRewardButtonNamesTheDayOrShowsTheTime) {
  auto& button = Place<DailyRewardButton>("DailyRewardButton");
  RewardsManager::currentIndex() = 2;
  RewardsManager::currentCircle() = 1;
  const int gap = RewardsManager::GetRewardsData().timeBetweenSteps;
  Velora::Managers::StorageManager::SetInt(RewardsManager::latestTimeStorageKey,
                                           Times::NowSeconds() - gap + 61);

  button.SetAvailability(true);
  EXPECT_TRUE(button.IsAvailable());
  // Index and circle both count from zero: one full circle of steps, plus index 2, plus 1. With 7
  // steps in a circle that would be day 10.
  EXPECT_EQ(button.takeText->GetValue(),
            "TAKE " + std::to_string(RewardsManager::GetStepsCount() + 3) + " DAY");
  EXPECT_EQ(button.takeText->frontText->GetValue(), button.takeText->GetValue());
  EXPECT_TRUE(button.takeText->gameObject().activeSelf());
  EXPECT_FALSE(button.timerText->gameObject().activeSelf());
  EXPECT_EQ(button.mainImage->color, button.availableColor.mainColor);

  button.SetAvailability(false);
  harness.Step();
  EXPECT_FALSE(button.IsAvailable());
  EXPECT_TRUE(button.timerText->gameObject().activeSelf());
  EXPECT_EQ(button.backImage->color, button.unavailableColor.backColor);
  EXPECT_EQ(button.timerText->frontText->GetValue(), "00:01:01");
}

}  // namespace
}  // namespace Velora::Application::Entities
