/*
 * Checks the duel cooldown, the tokens that buy duel bikes, and the prices and boosts of the coin
 * and flip upgrades. The fixture sets known upgrade items before any boot, so the expected numbers
 * follow from this file. Tests move a fake clock or call the managers directly, then compare
 * balances, events and logged errors. Tests about saved data write it first and boot afterwards in
 * a child process, because the managers read it as they start.
 */
#include <algorithm>
#include <limits>

#include "engine/prefs/prefs.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/pvp_manager.h"
#include "game/progression/upgrade_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application::Managers;
using Bus = Velora::Application::Events;

class DuelsAndUpgrades : public test::GameTest {
 protected:
  // Runs before a test body boots the game, so the managers start with these two items. The coin
  // item leaves maxStep at its default, while the flip item stops gaining after step 4.
  DuelsAndUpgrades() {
    EditSettings([] {
      SettingsManager::settings().upgradeItems = {
          {.type = UpgradeItemType::Coin, .key = "coin", .price = 70, .boost = 100, .boostMultiplier = 10},
          {.type = UpgradeItemType::Flip,
           .key = "flip",
           .price = 90,
           .boost = 100,
           .boostMultiplier = 5,
           .maxStep = 4},
      };
    });
  }

  static void StartDuel() { Bus::LevelTypeChanged.Call(LevelType::PVP); }
};

TEST_F(DuelsAndUpgrades, ADuelCoolsDownForHalfAnHour) {
  BootToMenu();
  EXPECT_TRUE(PVPManager::IsDuelAvaliable());
  Record({});
  StartDuel();
  EXPECT_EQ(PVPManager::GetDuelsCount(), 1);
  EXPECT_EQ(PVPManager::GetRemainingTime(), 1800);
  // The cooldown is 1800 seconds. At 1799 one second is left and duels are still refused; the next
  // second opens them.
  harness.clock.Advance(1799);
  EXPECT_EQ(PVPManager::GetRemainingTime(), 1);
  EXPECT_FALSE(PVPManager::IsDuelAvaliable());
  harness.clock.Advance(1);
  EXPECT_TRUE(PVPManager::IsDuelAvaliable());
  // Time past the end must neither make the remainder negative nor announce the finish again.
  harness.clock.Advance(50);
  EXPECT_EQ(PVPManager::GetRemainingTime(), 0);
  EXPECT_EQ(Count("DuelTimerFinished"), 1);
}

TEST_F(DuelsAndUpgrades, TokensBuyTheDuelBikesAndAreKeptWhenNoneIsLeft) {
  BootToMenu();
  // A bike costs 20 tokens, so 19 leaves 1 to go and a progress of 19 / 20 = 0.95. Two more make
  // 21, which pays for a bike with 1 left over.
  PVPManager::AddTokens(19);
  EXPECT_EQ(PVPManager::GetLeftTokens(), 1);
  EXPECT_FLOAT_EQ(PVPManager::GetTokensProgress(), 0.95f);
  PVPManager::AddTokens(2);

  int bikes = 0;
  // The bound on cells ends the loop even if the managers never report that the duels are
  // finished. Each pass goes from 21 tokens to 1 and back to 21.
  for (; !PVPManager::IsAllDuelsFinished() && bikes < BikesManager::cellsCount(); ++bikes) {
    // Addresses are compared, so the player must end up on the very cell data that was promised,
    // not on an equal copy.
    const BikeData* promised = &PVPManager::GetCurrentRewardBike();
    PVPManager::GiveRewardBike();
    EXPECT_EQ(&BikesManager::GetCurrentPlayerBikeData(), promised);
    EXPECT_EQ(PVPManager::currentTokensCollected(), 1);
    PVPManager::AddTokens(20);
  }
  EXPECT_GT(bikes, 0);

  // With no bike left to win, the call logs one error and takes nothing: 21 tokens remain and
  // neither the win count nor the event count moves.
  PVPManager::GiveRewardBike();
  EXPECT_EQ(test::TakeErrors().size(), 1u);
  EXPECT_EQ(PVPManager::currentTokensCollected(), 21);
  EXPECT_EQ(PVPManager::GetWonDuelsCount(), bikes);
  EXPECT_EQ(Count("DuelBikeReceived"), bikes);
  EXPECT_THROW(PVPManager::GetCurrentRewardBike(), engine::NullReferenceError);
}

TEST_F(DuelsAndUpgrades, TheDuelBikeNeedsItsTokensAndTokensNeverGoNegative) {
  // All three values are short of the 20 tokens needed. The negative one is also reported at boot
  // and replaced by 0, in the store as well.
  for (const int saved : {-5, 0, 19}) {
    SCOPED_TRACE(saved);
    test::InChildProcess([&] {
      Storage::SetInt("tokens", saved);
      BootToMenu();
      EXPECT_EQ(test::TakeErrors().size(), saved < 0 ? 1u : 0u) << "a damaged count is logged";
      const int tokens = std::max(saved, 0);
      EXPECT_EQ(PVPManager::currentTokensCollected(), tokens);
      const BikeData* promised = &PVPManager::GetCurrentRewardBike();
      PVPManager::GiveRewardBike();
      // The boot errors were already taken above, so this counts only the refused purchase.
      EXPECT_EQ(test::TakeErrors().size(), 1u);
      EXPECT_EQ(PVPManager::currentTokensCollected(), tokens);
      EXPECT_EQ(PVPManager::GetWonDuelsCount(), 0);
      EXPECT_EQ(Count("DuelBikeReceived"), 0);
      EXPECT_EQ(&PVPManager::GetCurrentRewardBike(), promised);
      EXPECT_EQ(Storage::GetInt("tokens"), tokens);
    });
  }
}

TEST_F(DuelsAndUpgrades, ASavedStepOutOfRangeIsLoggedAndReadsAsTheFirstLevel) {
  // Steps are saved from 1, and the price is 70 * (step - 1), so step 4 costs 210. Step 100000000
  // would cost almost 7 billion, more than an int holds, and is rejected like zero and negative
  // steps. A rejected step reads as step 1, with price 0.
  const struct {
    int saved, coinPrice;
    bool isLogged;
  } cases[] = {
      {0, 0, true},           {-3, 0, true},   {std::numeric_limits<int>::max(), 0, true},
      {100'000'000, 0, true},  // its price would not fit an int
      {1, 0, false},          {4, 210, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.saved);
    test::InChildProcess([&] {
      Storage::SetInt("coin", row.saved);
      Storage::SetBool("freeUpgrade", true);
      BootToMenu();
      EXPECT_EQ(test::TakeErrors().size(), row.isLogged ? 1u : 0u);
      EXPECT_EQ(UpgradeManager::GetCoinPrice(), row.coinPrice);
      EXPECT_GE(UpgradeManager::GetCoinBoost(), 100);
    });
  }
}

TEST_F(DuelsAndUpgrades, PricesAndBoostsGrowWithTheLevel) {
  BootToMenu();
  std::vector<float> announced;
  Bus::CoinUpgradeRequest += [&](float percent) { announced.push_back(percent); };
  Bus::FlipUpgradeRequest += [&](float percent) { announced.push_back(percent); };
  // Row n is checked after n upgrades. Prices grow by 70 and 90 a level, and the coin factor by
  // 0.1. The flip factor and time stop at 1.15 and 1.75 after three upgrades, but the flip's price
  // and shown boost keep growing.
  const struct {
    int coinPrice, flipPrice, coinShown, flipShown;
    float coinFactor, flipFactor, flipTime;
  } levels[] = {
      {0, 0, 100, 100, 1, 1, 1},
      {70, 90, 110, 150, 1.1f, 1.05f, 1.25f},
      {140, 180, 120, 200, 1.2f, 1.1f, 1.5f},
      {210, 270, 130, 250, 1.3f, 1.15f, 1.75f},
      {280, 360, 140, 300, 1.4f, 1.15f, 1.75f},  // past the flip's highest level
  };
  for (const auto& level : levels) {
    SCOPED_TRACE(level.coinShown);
    EXPECT_EQ(UpgradeManager::GetCoinPrice(), level.coinPrice);
    EXPECT_EQ(UpgradeManager::GetFlipPrice(), level.flipPrice);
    EXPECT_EQ(UpgradeManager::GetCoinBoost(), level.coinShown);
    EXPECT_EQ(UpgradeManager::GetFlipBoost(), level.flipShown);
    EXPECT_FLOAT_EQ(UpgradeManager::GetCurrentBoostCoin(), level.coinFactor);
    EXPECT_FLOAT_EQ(UpgradeManager::GetCurrentBoostFlip(), level.flipFactor);
    EXPECT_FLOAT_EQ(UpgradeManager::GetFlipBoostTimeMultiplier(), level.flipTime);
    UpgradeManager::OnCoinUpgraded();
    UpgradeManager::OnFlipUpgraded();
  }
  // Coin and flip alternate because both handlers fill one list. The announced flip percentage is
  // not capped: the fifth upgrade announces 125.
  EXPECT_EQ(announced, (std::vector<float>{110, 105, 120, 110, 130, 115, 140, 120, 150, 125}));

  // With the step limit out of the way, five upgrades would give 1 + 5 * 0.25 = 2.25, so the time
  // multiplier has its own ceiling of 2.
  UpgradeManager::GetItem(UpgradeItemType::Flip)->maxStep = 99;
  EXPECT_EQ(UpgradeManager::GetFlipBoostTimeMultiplier(), 2);
}

TEST_F(DuelsAndUpgrades, EverythingSurvivesARestart) {
  const std::string file = test::TempPath("prefs.db");
  test::InChildProcess([&] {
    engine::Prefs::Open(file);
    Storage::SetInt("values.level", 1);
    BootToMenu();
    StartDuel();
    // 23 tokens less the 20 for the bike leave the 3 expected after the restart.
    PVPManager::AddTokens(23);
    PVPManager::GiveRewardBike();
    UpgradeManager::OnCoinUpgraded();
    UpgradeManager::OnCoinUpgraded();
  });
  // Each child advances its own clock, so the delays do not add up. After 1000 seconds 800 remain;
  // after 2000 the timer ran out while the game was closed, and the finish is still announced
  // once.
  for (const int secondsLater : {1000, 2000}) {
    test::InChildProcess([&] {
      engine::Prefs::Open(file);
      harness.clock.Advance(secondsLater);
      BootToMenu();
      EXPECT_EQ(Count("DuelTimerFinished"), secondsLater > 1800 ? 1 : 0);
      EXPECT_NEAR(PVPManager::GetRemainingTime(), std::max(0, 1800 - secondsLater), 1);
      EXPECT_EQ(PVPManager::currentTokensCollected(), 3);
      EXPECT_EQ(PVPManager::GetDuelsCount(), 1);
      EXPECT_EQ(PVPManager::GetWonDuelsCount(), 1);
      EXPECT_EQ(UpgradeManager::GetCoinPrice(), 140);
      EXPECT_EQ(UpgradeManager::GetFlipPrice(), 0);
    });
  }
}

}  // namespace
