/*
 * Walks the daily reward calendar by moving a fake clock and checks the step, the circle, the
 * state and what each day pays. A step goes from Available to Waiting when its reward is taken,
 * and the next one opens when its time comes. The fixture keeps the calendar in a member that
 * tests may change until the boot, and SaveStep prepares a save that also has to be written before
 * it.
 */
#include "engine/prefs/prefs.h"
#include "framework/core/events.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/times.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora;
using namespace Velora::Application::Managers;
using Rewards::RewardsManager;
using Daily = DailyRewardManager;
using Kind = Daily::RewardType;
using RewardState = RewardsManager::State;
using Step = std::tuple<int, int, RewardState>;  // index, circle, state

constexpr int kDay = 86400;
constexpr auto kAvailable = RewardState::Available;
constexpr auto kWaiting = RewardState::Waiting;

class RewardsTest : public test::GameTest {
 protected:
  RewardsTest() {
    // The lambda captures this and reads the member when the settings are loaded, so a test can
    // still change data in its body as long as it does so before booting.
    EditSettings(
        [this] { Velora::Managers::SettingsManager::GetSettings<Rewards::Settings>().rewardsData = data; });
  }

  static Step Current() {
    return {RewardsManager::GetCurrentIndex(), RewardsManager::GetCurrentCircle(),
            RewardsManager::GetState()};
  }

  // A save whose current step opened just now.
  void SaveStep(int index, int circle = 0) {
    Storage::SetInt("rewards.time", Times::NowSeconds());
    Storage::SetInt("rewards.index", index);
    Storage::SetInt("rewards.circle", circle);
  }

  void Wait(int seconds) {
    // Moving the clock isn't enough: the state changes when a frame runs after it.
    harness.clock.Advance(seconds);
    harness.Step();
  }

  Rewards::Settings::RewardsData data{.timeBetweenSteps = kDay,
                                      .levelsCompletesAutoShow = 3,
                                      .stepValues = std::vector<Rewards::Settings::StepValue>(7)};
};

TEST_F(RewardsTest, WalksOneStepADayAndWrapsIntoTheNextCircle) {
  BootToMenu();
  EXPECT_EQ(Current(), Step(0, 0, kAvailable));

  Record({"RewardStateWaiting", "RewardStateAvailable", "RewardStateChanged"});
  RewardsManager::ReceiveReward();
  EXPECT_EQ(TakeEvents(), (Names{"RewardStateWaiting", "RewardStateChanged"}));
  EXPECT_THAT(RewardsManager::ReceiveReward, test::ThrowsText("is not State.Available 😓"));

  const int next = RewardsManager::GetNextStepTime();
  for (const int now : {next - 30 * kDay, next - 1}) {  // setting the clock back opens nothing either
    harness.clock.SetUtcSeconds(now);
    harness.Step();
    EXPECT_EQ(Current(), Step(0, 0, kWaiting));
  }
  // One second after next - 1 is the opening time itself, which already counts as reached.
  Wait(1);
  EXPECT_EQ(Current(), Step(1, 0, kAvailable));
  EXPECT_EQ(TakeEvents(), (Names{"RewardStateAvailable", "RewardStateChanged"}));

  // Six more rewards take the walk through steps 1 to 6, and the wait after the last one wraps it
  // to step 0 of circle 1.
  for (int day = 1; day < 7; ++day) {
    RewardsManager::ReceiveReward();
    Wait(3 * kDay);  // a long absence is still one step
  }
  EXPECT_EQ(Current(), Step(0, 1, kAvailable));
}

TEST_F(RewardsTest, AMissedStepStaysOrRestartsTheWalk) {
  for (const bool reset : {false, true}) {
    test::InChildProcess([&] {
      data.shouldResetWhenStepMissed = reset;
      SaveStep(3, 2);
      BootToMenu();
      Wait(kDay);
      // The reward of step 3 was left untaken for its whole day. A restart clears the circle as
      // well as the index, and in both cases a full new day begins now.
      EXPECT_EQ(Current(), reset ? Step(0, 0, kAvailable) : Step(3, 2, kAvailable));
      EXPECT_EQ(RewardsManager::GetNextStepTime(), Times::NowSeconds() + kDay);
    });
  }
}

TEST_F(RewardsTest, TheFirstDelayAndTheWalkSurviveRestarts) {
  data.timeDelayWhenFirstLaunch = 600;
  const std::string file = test::TempPath("prefs.db");
  // Each launch is a new process on the same prefs file, and its seconds are counted from one
  // common start, not from the launch before.
  const auto launch = [&](int secondsLater, const std::function<void()>& play) {
    test::InChildProcess([&] {
      engine::Prefs::Open(file);
      harness.clock.Advance(secondsLater);
      BootToMenu();
      play();
    });
  };
  launch(0, [&] { EXPECT_EQ(Current(), Step(-1, 0, RewardState::None)); });
  // Index -1 means that no step has opened yet. 300 seconds here complete the first delay of 600,
  // even though the game was closed in between.
  launch(300, [&] {
    EXPECT_EQ(Current(), Step(-1, 0, kWaiting));
    Wait(300);
    EXPECT_EQ(Current(), Step(0, 0, kAvailable));
    Velora::Events::LevelSucceed.Call(2, 0);
    EXPECT_FALSE(RewardsManager::IsAutoShowAvailable());
    Velora::Events::LevelSucceed.Call(3, 0);
    ChangeState(State::DailyReward);
    Daily::ReceiveReward();
  });
  // The reward was taken at second 600, so the next step is still a day away. The auto-show earned
  // by level 3 and the 500 coins come from the save.
  launch(900, [&] {
    EXPECT_EQ(Current(), Step(0, 0, kWaiting));
    EXPECT_TRUE(RewardsManager::IsAutoShowAvailable());
    EXPECT_EQ(CounterManager::values().coins, 500);
  });
  launch(2 * kDay, [&] { EXPECT_EQ(Current(), Step(1, 0, kAvailable)); });
}

TEST_F(RewardsTest, ASavedStepBeyondTheCalendarStartsItOver) {
  // Seven steps have the indices 0 to 6, so 7 is the first one outside.
  SaveStep(7);
  BootToMenu();
  EXPECT_EQ(Current(), Step(0, 0, kAvailable));
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("rewards.index")));
}

TEST_F(RewardsTest, RemoteParametersOverwriteOnlyTheFieldsTheyName) {
  BootToMenu();
  Velora::Events::RemoteParametersReceived.Call(R"({"rewardsData": {"timeBetweenSteps": 60}})");
  EXPECT_EQ(RewardsManager::GetRewardsData().timeBetweenSteps, 60);
  EXPECT_EQ(RewardsManager::GetStepsCount(), 7);
}

TEST_F(RewardsTest, AmountsGrowFromDayToDayAndFromCircleToCircle) {
  SaveStep(3);
  BootToMenu();
  constexpr Kind kCoin = Kind::Coin, kGem = Kind::Gem, kNone{};
  // The amounts are multiples of 500 coins or 100 gems. In the first week the multipliers are 1,
  // 1, 2, 3, 3 and 4, and each further week or circle adds 4: day 0 of circle 1 pays (1 + 4) * 500
  // = 2500, the same as day 7 of circle 0. A box pays coins or gems depending on its day. Day 6
  // gives a bike in circle 0 but coins in circle 1.
  const struct {
    int circle, day;
    Kind kind, pays;
    int amount;
  } cases[] = {
      {0, 0, kCoin, kCoin, 500},       {0, 1, kGem, kGem, 100},       {0, 2, Kind::Box, kCoin, 1000},
      {0, 3, kCoin, kCoin, 1500},      {0, 4, kGem, kGem, 300},       {0, 5, Kind::Box, kGem, 400},
      {0, 6, Kind::Bike, kNone, 0},    {0, 7, kCoin, kCoin, 2500},    {0, 8, kGem, kGem, 500},
      {0, 9, Kind::Box, kGem, 600},    {0, 10, kCoin, kCoin, 3500},   {0, 11, kGem, kGem, 700},
      {0, 12, Kind::Box, kCoin, 4000}, {0, 13, Kind::Bike, kNone, 0}, {1, 0, kCoin, kCoin, 2500},
      {1, 2, Kind::Box, kCoin, 3000},  {1, 4, kGem, kGem, 700},       {1, 6, kCoin, kCoin, 4000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "circle " << c.circle << ", day " << c.day);
    RewardsManager::currentCircle() = c.circle;
    EXPECT_EQ(Daily::GetRewardType(c.day), c.kind);
    EXPECT_EQ(Daily::GetRewardTypeByDay(c.day), c.pays);
    EXPECT_EQ(Daily::GetItemRewardAmount(c.day), c.amount);
  }
  EXPECT_THAT([] { Daily::GetRewardType(-1); }, test::ThrowsText("The day of the week is not correct"));

  EXPECT_EQ(Daily::GetStartScrollPosition(), -0.5f);
  const auto received = [] {
    return std::tuple(Daily::IsItemReceived(2), Daily::IsItemReceived(3), Daily::IsItemReceived(4));
  };
  // Days before the current step count as received, and the current day 3 joins them once its
  // reward is taken.
  EXPECT_EQ(received(), std::tuple(true, false, false));
  RewardsManager::ReceiveReward();
  EXPECT_EQ(received(), std::tuple(true, true, false));
}

TEST_F(RewardsTest, ADayIsPaidOnceAndARefusalChangesNothing) {
  using Wallet = std::tuple<int, int, bool>;  // coins, gems, the first week's bike
  const auto wallet = [] {
    const auto& values = CounterManager::values();
    return Wallet(values.coins, values.gems, BikesManager::GetDailyRewardBikeByDay(6).IsFilled());
  };
  const std::pair<int, Wallet> cases[] = {
      {1, {0, 100, false}}, {2, {1000, 0, false}}, {5, {0, 400, false}}, {6, {0, 0, true}}};
  for (const auto& [day, paid] : cases) {
    for (const bool taken : {false, true}) {
      // With the received mark saved, the first claim is already refused and the wallet stays
      // empty. Otherwise one claim pays and the second throws; the wallet is read after that, so a
      // refusal that still paid would show.
      test::InChildProcess([&] {
        SCOPED_TRACE(day);
        SaveStep(day);
        Storage::SetBool("rewards.received", taken);
        BootToMenu();
        ChangeState(State::DailyReward);
        if (!taken) Daily::ReceiveReward();
        EXPECT_THAT(Daily::ReceiveReward, test::ThrowsText("is not State.Available"));
        EXPECT_EQ(wallet(), taken ? Wallet() : paid);
      });
    }
  }
}

using ShippedCalendar = test::GameTest;

// No settings are edited here, so this runs on the calendar and the store that the game loads by
// itself. Bike days are every seventh index, 6, 13 and so on, while GetBikeDay counts from 1 and
// gives 7, 14.
TEST_F(ShippedCalendar, EveryBikeDayHasItsBikeInTheStore) {
  BootToMenu();
  const int days = RewardsManager::GetStepsCount();
  // Without this stop an empty calendar would skip the loop and pass, since 0 % 7 is 0 too.
  ASSERT_GT(days, 0);
  EXPECT_EQ(days % 7, 0);
  for (int day = 6; day < days; day += 7) {
    const auto& cell = BikesManager::GetDailyRewardBikeByDay(day);
    EXPECT_TRUE(cell.bikeData);
    EXPECT_EQ(Daily::GetBikeDay(BikesManager::GetCellIndexInPage(cell.index)), day + 1);
  }
}

}  // namespace
