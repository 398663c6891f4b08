/*
 * Plays races by walking the game through its states and checks what they leave in the current
 * location, the save and the event log. The fixture gives each location one price, EndRace sets
 * the coin counters and then enters the states, and the results are read back through
 * LocationsManager. Saved values are written before the game starts, since that is when they are
 * picked up.
 */
#include "engine/prefs/prefs.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/version_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Managers;
using enum StatesManager::State;
using Type = Location::Type;

constexpr const char* kCurrentKey = "location.currentLocationKey";
// One round price keeps the sums easy: 50 saved and 100 earned make 150 of 200, or 0.75.
constexpr int kTarget = 200;

class LocationsTest : public test::GameTest {
 protected:
  LocationsTest() {
    EditSettings([] {
      for (const auto& location : SettingsManager::generation()) location->coinsToPass = kTarget;
    });
  }

  static Location& Current() { return LocationsManager::GetCurrentLocation(); }

  static void EndRace(int coins, int boosted, const std::vector<State>& path) {
    CounterManager::values().levelCoins = coins;
    CounterManager::values().levelCoinsWithBoost = boosted;
    for (const State state : path) ChangeState(state);
  }
};

TEST_F(LocationsTest, ARegularRaceAddsItsBoostedCoinsOnce) {
  const struct {
    // Each row leaves the same running race with 60 boosted coins, so the progress is 60 or 0. The
    // second row enters Finish five times and still gains 60 once. The sixth has boosted coins but
    // no raw ones, and gains nothing.
    std::vector<State> path;
    int coins, progress;
    bool duel = false, tutorial = false;
  } cases[] = {
      {{Complete, Finish}, 1, 60},
      {{Lose, Finish, Gift, Finish, Missions, Finish, Rate, Finish, Settings, Finish}, 1, 60},
      {{Revive, Menu}, 1, 60},
      {{Pause, Menu}, 1, 0},
      {{Settings, Finish}, 1, 0},
      {{Complete, Finish}, 0, 0},
      {{Lose, Finish}, 1, 0, true},
      {{Lose, Finish}, 1, 0, false, true},
  };
  StartRace();
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      if (row.duel) LevelsManager::SetCurrentLevelType(LevelType::PVP);
      LevelsManager::isTutorial() = row.tutorial;
      EndRace(row.coins, 60, row.path);
      EXPECT_EQ(Current().GetProgressValue(), row.progress) << &row - cases;
    });
  }
}

TEST_F(LocationsTest, ALocationIsPassedAtTheFinishAndLeftAtTheReset) {
  // The saved key counts locations from 1, but their own keys count from 0: location 3 keeps its
  // values under the prefix 2.
  Storage::SetInt(kCurrentKey, 3);
  Storage::SetInt("2.location.locationProgressKey", 50);
  StartRace();
  Location& bridge = Current();
  Location& forest = LocationsManager::GetNextLocation();
  EndRace(1, 100, {Lose, Finish, Menu});
  EXPECT_FLOAT_EQ(LocationsManager::GetCurrentProgress(), 0.75f);
  EXPECT_FALSE(forest.IsAvailable());
  EXPECT_FALSE(LocationsManager::IsCurrentProgressUpdated());

  StartRace();
  // 150 + 50 is exactly 200, which is enough to pass. The next location opens at once, but the
  // raced one stays current until the reset, where the change comes between PreReset and Reset.
  EndRace(1, 50, {Lose, Finish});
  EXPECT_TRUE(bridge.IsPassed());
  EXPECT_TRUE(forest.IsAvailable());
  EXPECT_EQ(&Current(), &bridge);
  Record({"PreReset", "LocationChanged", "Reset"});
  ChangeState(Menu);
  EXPECT_EQ(TakeEvents(), (Names{"PreReset", "LocationChanged", "Reset"}));
  EXPECT_EQ(Current().GetType(), Type::Forest);
  EXPECT_EQ(Storage::GetInt(kCurrentKey), 4);
  EXPECT_EQ(Storage::GetInt("2.location.locationStateKey"), 1);
  EXPECT_EQ(Storage::GetInt("2.location.locationProgressKey"), kTarget);

  // Going back from the map; a passed location gathers nothing more.
  ChangeState(Map);
  LocationsManager::ChangeCurrentLocation(bridge);
  LocationsManager::ChangeCurrentLocation(bridge);
  ChangeState(Menu);
  EXPECT_EQ(Count("LocationChanged"), 2);
  StartRace();
  EndRace(1, 50, {Lose, Finish, Menu});
  EXPECT_EQ(&Current(), &bridge);
  EXPECT_EQ(bridge.GetProgressValue(), kTarget);
}

TEST_F(LocationsTest, TheLastLocationStaysCurrentOncePassed) {
  Storage::SetInt(kCurrentKey, 8);
  StartRace();
  // 999 is far above the target, yet the progress reads 1. The update flag goes up here too and is
  // cleared at the menu, though no location follows.
  EndRace(1, 999, {Lose, Finish});
  EXPECT_TRUE(LocationsManager::IsLocationShouldUpdate());
  ChangeState(Menu);
  EXPECT_FALSE(LocationsManager::IsLocationShouldUpdate());
  EXPECT_TRUE(Current().IsLast() && Current().IsPassed());
  EXPECT_EQ(Current().GetProgress(), 1);
  EXPECT_EQ(LocationsManager::GetPreviousLocation().GetType(), Type::Moon);
  EXPECT_THAT([] { LocationsManager::GetNextLocation(); }, test::ThrowsText("no location of type 9"));
}

TEST_F(LocationsTest, AnUnknownSavedLocationFallsBackToTheFirst) {
  // The accepted keys run from 1 to 8, so 0 and 9 are the nearest values outside them.
  for (const int saved : {-1, 0, 9}) {
    test::InChildProcess([&] {
      Storage::SetInt(kCurrentKey, saved);
      BootToMenu();
      EXPECT_EQ(Current().GetType(), Type::NewYork);
      EXPECT_TRUE(Current().IsFirst() && Current().IsAvailable());
      EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr(kCurrentKey)));
    });
  }
}

TEST_F(LocationsTest, TwoLocationsOfOneTypeAreRefused) {
  // The clash is found while the game boots, so Boot itself has to throw.
  EditSettings([] { SettingsManager::generation().at(1)->location = 1; });
  EXPECT_ANY_THROW(Boot());
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("Two locations have the type 1")));
}

TEST_F(LocationsTest, NewLocationsAreFlaggedUntilTheMapIsOpened) {
  constexpr const char* kCountKey = "location.locationsCountKey";
  for (const int seen : {0, 7, 8}) {
    test::InChildProcess([&] {
      if (seen > 0) Storage::SetInt(kCountKey, seen);
      BootToMenu();
      EXPECT_EQ(VersionManager::IsNewLocationsAdded(), seen < 8);
      // Dropping unsaved values shows that the boot has already stored the count. The flag
      // outlives that and falls when the map opens; a launch that finds 8 stored doesn't raise it.
      engine::Prefs::DiscardUnsaved();
      EXPECT_EQ(Storage::GetInt(kCountKey), 8);
      ChangeState(Map);
      EXPECT_FALSE(VersionManager::IsNewLocationsAdded());
    });
  }
}

}  // namespace
