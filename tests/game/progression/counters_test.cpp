/*
 * Runs the game's progression code through real state changes and events, then compares live
 * values, announced events and saved keys. The cases cover number formatting, coin, gem and score
 * balances, level length and outcome, duel mode, reward crediting, gifts and ad calls. Most of
 * them boot to the menu or start a race, then call ChangeState or raise an event to drive the
 * managers. Where a table needs the same starting race for each row, the race starts once and each
 * row runs in a child process, so its changes do not reach the next row.
 */
#include "engine/core/input.h"
#include "engine/platform/game_services.h"
#include "engine/prefs/prefs.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/currency_receiver_manager.h"
#include "game/progression/format_manager.h"
#include "game/progression/gift_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/race/boss_bot_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/generation_manager.h"
#include "integrations/notifications/notifications.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Managers;
using RewardType = CounterManager::RewardType;

class CountersTest : public test::GameTest {
 protected:
  // Returns the live counters by reference, so a test can also write them and skip the arithmetic
  // of the Add methods.
  static CounterManager::Values& values() { return CounterManager::values(); }
  // What a killed process would find.
  static int Flushed(const char* key) {
    // Dropping unsaved writes first means that only data which reached the store can be read back.
    // This is a side effect: a later save cannot bring the dropped writes back, so call it after
    // the code under test has saved.
    engine::Prefs::DiscardUnsaved();
    return Storage::GetInt(key);
  }
};

// Digits are cut, not rounded: 1299 gives "1.2K" and 999999 stays "999.9K" instead of becoming
// "1M". A zero tenth is left out, so 1050 is "1K". Buttons also drop the tenth from 100000 up to a
// million, hence "123K" against "123.4K", but show it again for millions. Negative numbers are not
// shortened, and nothing exists above M, so the largest int reads "2147.4M".
TEST(FormatManager, CutsLargeNumbersShort) {
  const struct {
    int number;
    const char *counter, *button;
  } cases[] = {
      {-5000, "-5000", "-5000"}, {999, "999", "999"},        {1000, "1K", "1K"},
      {1050, "1K", "1K"},        {1299, "1.2K", "1.2K"},     {99999, "99.9K", "99.9K"},
      {100000, "100K", "100K"},  {123456, "123.4K", "123K"}, {999999, "999.9K", "999K"},
      {1000000, "1M", "1M"},     {1234567, "1.2M", "1.2M"},  {2147483647, "2147.4M", "2147.4M"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(FormatManager::FormatNumberForCounter(row.number), row.counter);
    EXPECT_EQ(FormatManager::FormatNumberForButtons(row.number), row.button);
  }
}

TEST_F(CountersTest, BalancesAnnounceChangesAndOnlySavedOnesSurviveAReset) {
  using Changes = std::vector<std::pair<int, bool>>;
  // The balance has to be stored before the boot that loads it. From 10, adding 5 and removing 20
  // leaves -5, so removal does not stop at zero.
  Storage::SetInt("values.coins", 10);
  BootToMenu();
  Changes coins, gems;
  // Listeners receive the signed change and not the new balance, which is why the lists below hold
  // 5 and -20 instead of 15 and -5.
  Events::CoinsChanged += [&](int value, bool silently) { coins.emplace_back(value, silently); };
  Events::GemsChanged += [&](int value, bool silently) { gems.emplace_back(value, silently); };
  CounterManager::AddCoins(5, true);
  CounterManager::RemoveCoins(20);
  CounterManager::AddGems(7, false);
  CounterManager::RemoveGems(3);
  CounterManager::AddScore(9);
  EXPECT_TRUE(values().score.update);
  values().ratingSet = true;
  CounterManager::Save();
  EXPECT_EQ((std::vector{Flushed("values.coins"), Flushed("values.gems"), Flushed("values.score.best"),
                         Flushed("values.ratingSet")}),
            (std::vector{-5, 4, 9, 1}));

  // These additions come after the save. The 100 coins would make 95, but the reset brings the
  // balance back to the saved -5 and clears what the level had collected.
  CounterManager::AddCoins(100, false);
  CounterManager::AddLevelCoins(1);
  CounterManager::AddLevelGems(1);
  Events::RequestReset();
  // The reset itself announces a change of 0 for both currencies, so listeners can refresh without
  // treating it as income.
  EXPECT_EQ(coins, (Changes{{5, true}, {-20, false}, {100, false}, {0, false}}));
  EXPECT_EQ(gems, (Changes{{7, false}, {-3, false}, {0, false}}));
  EXPECT_EQ(values().coins, -5);
  EXPECT_EQ(values().levelCoins + values().levelCoinsWithBoost + values().levelGems + values().score.current,
            0);
  // The best score is already 9, and equalling it is no new record. The first 9 beat a best of 0
  // and did raise the flag.
  CounterManager::AddScore(9);
  EXPECT_FALSE(values().score.update);
}

TEST_F(CountersTest, HalvesRoundToEven) {
  BootToMenu();
  UpgradeManager::GetItem(UpgradeItemType::Coin)->boost = 50;
  // With a boost of 50 the boosted counter gains half the coins: 0.5 becomes 0, 1.5 becomes 2, 2.5
  // becomes 2 and 3.5 becomes 4. Rounding halves upwards would give 1 and 3 for the first and
  // third. The first element names std::pair, which sets the type for the others.
  for (const auto& [coins, boosted] : {std::pair{1, 0}, {3, 2}, {5, 2}, {7, 4}}) {
    const int before = values().levelCoinsWithBoost;
    CounterManager::AddLevelCoins(coins);
    EXPECT_EQ(values().levelCoinsWithBoost - before, boosted) << coins;
  }
  // The plain counter ignores the boost: 1 + 3 + 5 + 7 = 16.
  EXPECT_EQ(values().levelCoins, 16);
  // The same tie rule applies to lengths divided by 50: 125 is 2.5 steps and goes to the even 2,
  // giving 100, while 126 is just past the tie and gives 150.
  for (const auto& [length, rounded] :
       {std::pair{25.f, 0.f}, {75, 100}, {125, 100}, {126, 150}, {175, 200}}) {
    EXPECT_EQ(LevelsManager::GetClosestMultipleToFiftyNumber(length), rounded) << length;
  }
}

TEST_F(CountersTest, TheTutorialIsAShortLevelThatCountsAsNoGame) {
  // An empty store stands for a new player and must be in place before the race starts, since that
  // is what selects the tutorial.
  Storage::Clear();
  StartRace();
  EXPECT_EQ(LevelsManager::GetLevelLength(), 200);
  PlayerManager::player()->SetPositionZ(30);
  // Progress counts the distance by which the track was shifted back as well as the current
  // position: (30 + 20) / 200 = 0.25.
  GenerationManager::shiftBackDistance() = 20;
  EXPECT_FLOAT_EQ(LevelsManager::GetPlayerProgress(), 0.25f);
  ChangeState(State::Complete);
  ChangeState(State::Finish);
  EXPECT_FALSE(LevelsManager::currentLevelSucceed());
  EXPECT_EQ(Flushed("values.level"), 1);
  EXPECT_EQ(Flushed("values.gamesCount"), 0);

  // Once the tutorial is finished, the fixed length of 200 no longer applies; these two settings
  // give 1100.
  Events::TutorialFinishRequest.Call();
  SettingsManager::settings().playerRegularSpeed = 0.4f;
  SettingsManager::settings().levelTime = 40;
  EXPECT_EQ(LevelsManager::GetLevelLength(), 1100);
}

// The level to report and the level that triggers the permission request are those after the win.
// Going from 2 to 3 asks, a duel won at 2 stays at 2 and does not, and a duel won at 3 does. Duels
// neither raise nor report the level, and a permission already granted suppresses the request.
TEST_F(CountersTest, AWinRaisesTheLevelReportsItAndAsksForNotifications) {
  using Notifications = Velora::Notifications::Notifications;
  const struct {
    int level;
    bool duel, granted;
    int newLevel, reports, requests;
  } cases[] = {
      {0, false, false, 1, 0, 0}, {1, false, false, 2, 1, 0}, {2, false, false, 3, 1, 1},
      {2, false, true, 3, 1, 0},  {2, true, false, 2, 0, 0},  {3, true, false, 3, 0, 1},
  };
  StartRace();
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(&row - cases);
      values().level = row.level;
      if (row.duel) LevelsManager::SetCurrentLevelType(LevelType::PVP);
      int requests = 0;
      Notifications::isPermissionsGranted = [&] { return row.granted; };
      Notifications::requestPermissions = [&] { ++requests; };
      std::vector<int> levels;
      Events::LevelSucceed += [&](int level, int) { levels.push_back(level); };
      Events::LevelFinished += [&](int level) { levels.push_back(level); };
      ChangeState(State::Complete);
      harness.Step(3);
      // LevelSucceed carries the level just played and must come first; LevelFinished then carries
      // the new one.
      EXPECT_EQ(levels, (std::vector{row.level, row.newLevel}));
      EXPECT_TRUE(LevelsManager::currentLevelSucceed());
      EXPECT_EQ(Flushed("values.level"), row.newLevel);
      EXPECT_EQ(requests, row.requests);
      // The reported level is the last argument in the recorded call text. Times(0) turns the
      // match into a check that no such call was made.
      EXPECT_THAT(
          engine::GameServices::calls().Take(),
          testing::Contains(testing::EndsWith(", " + std::to_string(row.newLevel) + ")")).Times(row.reports));
    });
  }
}

TEST_F(CountersTest, ALossOrARestartEndsTheLevelUnwon) {
  const struct {
    void (*end)();
    std::string event;
  } cases[] = {
      {[] { ChangeState(State::Lose); }, "LevelFailed"},
      {[] { Events::RestartFromRevive.Call(); }, "LevelRestarted"},
      {[] { Events::PauseRestartButtonClicked.Call(); }, "LevelRestarted"},
      {[] { Events::LocationChanged.Call(); }, "LevelRestarted"},
  };
  StartRace();
  for (const auto& row : cases) {
    // Set to true before each ending, so that the false below proves the ending cleared it.
    LevelsManager::currentLevelSucceed() = true;
    Record({"LevelFailed", "LevelRestarted", "LevelFinished"});
    row.end();
    EXPECT_EQ(TakeEvents(), (Names{row.event, "LevelFinished"}));
    EXPECT_FALSE(LevelsManager::currentLevelSucceed());
  }
  // Reaching Finish a second time by way of Settings must not count the game twice.
  for (const State state : {State::Finish, State::Settings, State::Finish}) ChangeState(state);
  EXPECT_EQ(Flushed("values.gamesCount"), 1);
}

TEST_F(CountersTest, ADuelSurvivesOnlyTheResetThatSetsItUp) {
  BootToMenu();
  LevelsManager::SetCurrentLevelType(LevelType::PVP);
  // MenuTutorial leaves the chosen duel in place, whereas the later trip through Game and Pause
  // back to Menu ends it.
  ChangeState(State::MenuTutorial);
  EXPECT_TRUE(LevelsManager::IsPVP());
  Events::LevelTypeChanged.Call(LevelType::PVP);
  EXPECT_EQ(Count("LevelSwitchedToPVP"), 1);
  for (const State state : {State::Game, State::Pause, State::Menu}) ChangeState(state);
  EXPECT_TRUE(LevelsManager::IsRegular());
}

TEST_F(CountersTest, TheCurrencyThatIsNotShownIsCreditedAtOnce) {
  // Outside a duel the boss mode is ignored, so the first row shows coins although the mode is
  // Gems. In a duel the mode picks the amount shown and the other currency goes straight to the
  // balance: with Gems, 3 are shown and 12 coins are saved. None shows and credits nothing.
  const struct {
    bool duel;
    RewardType bossMode;
    State outcome;
    int shown, coins, gems;
  } cases[] = {
      {false, RewardType::Gems, State::Complete, 12, 0, 3},
      {true, RewardType::Coins, State::Lose, 12, 0, 3},
      {true, RewardType::Gems, State::Lose, 3, 12, 0},
      {true, RewardType::None, State::Complete, 0, 0, 0},
  };
  StartRace();
  values().levelCoinsWithBoost = 12;
  CounterManager::AddLevelGems(3);
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      if (row.duel) LevelsManager::SetCurrentLevelType(LevelType::PVP);
      BossBotManager::currencySpawnMode() = row.bossMode;
      ChangeState(row.outcome);
      EXPECT_EQ((std::vector{CurrencyReceiverManager::GetRewardAmount(), Flushed("values.coins"),
                             Flushed("values.gems")}),
                (std::vector{row.shown, row.coins, row.gems}))
          << &row - cases;
    });
  }
}

// The loss runs first: the gift stays received after Finish, and only the win in the second round
// clears it. Each round also starts with the box not collected, so the first round's pickup must
// not carry over.
TEST_F(CountersTest, AGiftStaysReceivedUntilARaceIsWon) {
  for (const State outcome : {State::Lose, State::Complete}) {
    StartRace();
    EXPECT_FALSE(GiftManager::IsGiftBoxCollected());
    Events::PlayerGiftBoxCollected.Call();
    EXPECT_TRUE(GiftManager::IsGiftBoxCollected());
    ChangeState(outcome);
    Events::GiftReceived.Call();
    ChangeState(State::Settings);  // keeps a completed mission from redirecting the finish
    ChangeState(State::Finish);
    EXPECT_EQ(GiftManager::IsGiftReceived(), outcome == State::Lose);
    ChangeState(State::Menu);
  }
}

TEST_F(CountersTest, AdsFollowTheStates) {
  using namespace Velora;
  Names calls;
  // The name is captured by value because the parameter is gone by the time the returned callback
  // runs; the list is captured by reference to share one log.
  const auto noting = [&](const char* name) { return [&calls, name] { calls.push_back(name); }; };
  // Both hooks must be in place before the boot, which already fetches and shows a promotion.
  Promotion::fetch += noting("fetch");
  Promotion::show += noting("promotion");
  BootToMenu();
  EXPECT_EQ(std::exchange(calls, {}), (Names{"fetch", "promotion"}));

  engine::Display::SetSize(450, 900);
  Promotion::hide = noting("no promotion");
  Banner::show() = noting("banner");
  Square::hide = noting("no square");
  Square::show = [&](float x, float y) {
    calls.push_back("square " + std::to_string(engine::RoundToInt(x)) + " " +
                    std::to_string(engine::RoundToInt(y)));
  };
  // The comma expression logs the tag and then returns true to the caller.
  Interstitial::show = [&](std::string_view tag, const auto&) { return calls.emplace_back(tag), true; };
  for (const State state : {State::Game, State::Lose, State::Finish}) ChangeState(state);
  Application::Events::AdSquareHideRequest.Call();
  ChangeState(State::Menu);
  // One list checks the order across ad kinds: the interstitial precedes the square at the finish,
  // and the square is hidden before the menu interstitial.
  EXPECT_EQ(calls,
            (Names{"no promotion", "banner", "finish", "square 100 500", "no square", "no square", "menu"}));
}

}  // namespace
