/*
 * Drives the state machine through its transitions and compares the events raised, in order, with
 * tables of expected names. Each test starts from a game booted to the menu. Change puts the
 * manager in a starting state, clears the event log, makes the transition and returns what was
 * logged. Later tests run live races to check focus loss, tween pausing and the time factor. Rows
 * whose effects would leak into the next one run in a child process.
 */
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/services/ads.h"
#include "game/flow/entity.h"
#include "game/flow/events.h"
#include "game/flow/rent_manager.h"
#include "game/flow/time_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/gift_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/missions_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/generation_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Managers;
using engine::Loop;
using enum StatesManager::State;

class StatesTest : public test::GameTest {
 protected:
  void SetUp() override { BootToMenu(); }

  // What going from one state to another raises, leaving out the screens' events that the rows do not need.
  Names Change(State from, State to) {
    // Written straight into the manager, so reaching the starting state raises no events. Record
    // then clears the log, which leaves only the events of the change itself.
    StatesManager::currentState() = from;
    Record({"StateChanged", "Reset", "Pause", "Resume", "MenuState", "GameState", "FinishState", "PauseState",
            "MissionsState", "MenuTutorialState", "OfferPVPState", "RentState", "GiftState", "RateState"});
    ChangeState(to);
    return TakeEvents();
  }

  static void SaveCounters(int level, int games) {
    CounterManager::values().level = level;
    CounterManager::values().gamesCount = games;
    CounterManager::Save();
  }
};

TEST_F(StatesTest, EveryStateRaisesItsOwnEventOnce) {
  const Names states = {"Preload",  "Menu",         "Game",           "Finish",      "Lose",  "Complete",
                        "Settings", "Pause",        "Rate",           "Prepare",     "Store", "Missions",
                        "Gift",     "MenuTutorial", "Exchange",       "DailyReward", "Map",   "Rent",
                        "Revive",   "Cloakroom",    "BonusRacePopup", "OfferPVP"};
  // The names must stand in the order of the State enum, whose values start at 1 here: "Menu" at
  // index 1 is state 2.
  for (size_t i = 0; i < states.size(); ++i) {
    test::InChildProcess([&] {
      const auto state = static_cast<State>(i + 1);
      Change(None, state);
      // Repeating the change to the state already current must raise nothing, so the counts below
      // stay at one.
      ChangeState(state);
      EXPECT_EQ(Count("StateChanged"), 1) << states[i];
      // Count covers events that Record did not name, so a stray event of another screen is caught
      // too.
      for (const auto& name : states)
        EXPECT_EQ(Count(name + "State"), name == states[i] ? 1 : 0) << states[i];
    });
  }
}

TEST_F(StatesTest, ResetsAndPauseEventsSurroundTheStateEvent) {
  const struct {
    State from, to;
    Names after;
  } cases[] = {
      {None, Menu, {"Reset", "MenuState"}},
      {Finish, Menu, {"Reset", "MenuState"}},
      {Pause, Menu, {"Reset", "MenuState"}},
      {Revive, Menu, {"Reset", "MenuState"}},
      {Map, Menu, {"MenuState"}},
      {Store, Menu, {"MenuState"}},
      {None, Missions, {"Reset", "MissionsState"}},
      {Menu, Missions, {"MissionsState"}},
      {Store, MenuTutorial, {"Reset", "MenuTutorialState"}},
      {Finish, OfferPVP, {"Reset", "OfferPVPState"}},
      {Menu, OfferPVP, {"OfferPVPState"}},
      {Game, Pause, {"Pause", "PauseState"}},
      {Prepare, Game, {"GameState", "Resume"}},
      {Menu, None, {}},
  };
  // Copies the row, because the StateChanged that starts each sequence is inserted into its list.
  // The last row, with an empty list, thus expects StateChanged alone.
  for (auto [from, to, expected] : cases) {
    expected.insert(expected.begin(), "StateChanged");
    EXPECT_EQ(Change(from, to), expected) << static_cast<int>(from) << " to " << static_cast<int>(to);
  }
  // The same move from Map to Menu had no Reset in the table above; a pending location change adds
  // one.
  GenerationManager::locationShouldChange() = true;
  EXPECT_EQ(Change(Map, Menu), (Names{"StateChanged", "Reset", "MenuState"}));
}

TEST_F(StatesTest, TheDuelOfferAfterAFinishResetsAsARegularLevel) {
  LevelsManager::SetCurrentLevelType(LevelType::PVP);
  bool regularAtReset = false;
  // Samples the level type at the moment of the reset, since the type seen after the change would
  // not show what the reset worked with.
  Events::PreReset += [&] { regularAtReset = LevelsManager::IsRegular(); };
  Change(Menu, OfferPVP);
  // Coming from the menu there is no reset, so the duel type set above is kept.
  EXPECT_TRUE(LevelsManager::IsPVP());
  Change(Finish, OfferPVP);
  EXPECT_TRUE(regularAtReset);
}

TEST_F(StatesTest, FinishGoesFirstToTheScreenThatIsDue) {
  enum : int { kGift = 1, kReceived = 2, kMission = 4, kTutorial = 8, kDuel = 16, kRated = 32 };
  // The rows show the order of precedence: an unreceived gift, then a completed mission, then the
  // rating, then the finish screen itself. Leaving one of those screens moves on to a later one,
  // so Gift leads to MissionsState and Missions to RateState. The rating comes at level 3 with 5
  // or 10 games, but not at level 2 or with 6 games, nor after a duel or once a rating is set.
  const struct {
    State from;
    int flags, level, games;
    std::string event;
  } cases[] = {
      {Complete, kGift | kMission, 3, 5, "GiftState"},
      {Complete, kGift | kReceived | kMission, 3, 5, "MissionsState"},
      {Gift, kMission, 3, 5, "MissionsState"},
      {Lose, kMission | kTutorial, 0, 0, "FinishState"},
      {Settings, kMission, 3, 5, "FinishState"},
      {Missions, kMission, 3, 5, "RateState"},
      {Complete, 0, 3, 10, "RateState"},
      {Lose, 0, 3, 5, "RateState"},
      {Rate, 0, 3, 5, "FinishState"},
      {Gift, 0, 3, 5, "FinishState"},
      {Lose, 0, 2, 5, "FinishState"},
      {Lose, 0, 3, 6, "FinishState"},
      {Lose, kDuel, 3, 5, "FinishState"},
      {Lose, kRated, 3, 5, "FinishState"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    SaveCounters(row.level, row.games);
    GiftManager::isGiftBoxCollected() = row.flags & kGift;
    GiftManager::isGiftReceived() = row.flags & kReceived;
    MissionsManager::missions().at(0)->completed = row.flags & kMission;
    LevelsManager::isTutorial() = row.flags & kTutorial;
    LevelsManager::SetCurrentLevelType(row.flags & kDuel ? LevelType::PVP : LevelType::Regular);
    CounterManager::values().ratingSet = row.flags & kRated;
    // A screen that is due is entered by a second change nested in the first, so StateChanged
    // comes twice and FinishState is not raised. The first row expects StateChanged, StateChanged,
    // GiftState.
    Names expected(row.event == "FinishState" ? 1 : 2, "StateChanged");
    expected.push_back(row.event);
    EXPECT_EQ(Change(row.from, Finish), expected);
  }
}

TEST_F(StatesTest, ARentOfferComesBetweenTheFinishAndTheMenu) {
  // With a video available, 3 games bring the offer while 0 and 4 do not. A bike already rented
  // brings it at 4 as well, and a duel rules it out at 3.
  const struct {
    int games;
    bool video, rented, duel, offered;
  } cases[] = {
      {3, true, false, false, true},   {0, true, false, false, false}, {4, true, false, false, false},
      {3, false, false, false, false}, {4, true, true, false, true},   {3, true, false, true, false},
  };
  for (const auto& row : cases) {
    // The rented bike, the duel type and the video handler would otherwise carry over into the
    // next row.
    test::InChildProcess([&] {
      SaveCounters(1, row.games);
      Velora::Incentivized::isAvailable = [&](std::string_view) { return row.video; };
      if (row.rented) BikesManager::SetRentedBike(BikesManager::GetCurrentPlayerBikeData());
      if (row.duel) LevelsManager::SetCurrentLevelType(LevelType::PVP);
      EXPECT_EQ(RentManager::IsRentScreenNeeded(), row.offered) << &row - cases;
    });
  }
  SaveCounters(1, 3);
  // The reset for the menu still happens, but the rent screen then takes its place, so MenuState
  // is missing. Leaving Rent reaches the menu without a second reset.
  EXPECT_EQ(Change(Finish, Menu), (Names{"StateChanged", "Reset", "StateChanged", "RentState"}));
  EXPECT_EQ(Change(Rent, Menu), (Names{"StateChanged", "MenuState"}));
}

TEST_F(StatesTest, TheOuterChangeGoesOnWithWhatANestedOneLeft) {
  // The handler runs inside the change to Game, before GameState is raised. The nested change to
  // Rate finishes first, and the outer one then still raises its own GameState.
  Events::StateChanged += [] {
    if (CurrentState() == Game) ChangeState(Rate);
  };
  // No Resume: by the end the previous state is no longer Prepare.
  EXPECT_EQ(Change(Prepare, Game), (Names{"StateChanged", "StateChanged", "RateState", "GameState"}));
  EXPECT_EQ(CurrentState(), Rate);
  // The previous state is Game, because the nested change started from there. Going back triggers
  // the handler again, and GameState is raised a second time.
  StatesManager::ChangeStateToPrevious();
  EXPECT_EQ(Count("GameState"), 2);
}

TEST_F(StatesTest, LosingFocusPausesOnlyALiveRace) {
  const struct {
    void (*arrange)();
    State expected;
  } cases[] = {
      {[] {}, Pause},
      {[] { ChangeState(Lose); }, Lose},
      {[] { LevelsManager::isTutorial() = true; }, Game},
      {[] { PlayerManager::player()->SetState(Entities::Character::State::Crash); }, Game},
  };
  // The race is started once, and each child process begins from it.
  StartRace();
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      row.arrange();
      Loop::SetFocus(false);
      EXPECT_EQ(CurrentState(), row.expected) << &row - cases;
      EXPECT_EQ(StatesManager::IsPaused(), row.expected == Pause);
    });
  }
}

TEST_F(StatesTest, APauseStopsTweensTwiceAndOutlastsAFocusChange) {
  float before = 0, after = 0;
  StartRace();
  engine::Tweens::Value(0, 1, 10, [&](float value) { before = value; });
  ChangeState(Pause);
  // Made after the pause has stopped the running tweens, so this one moves until the second stop.
  // It gains 0.1 per second, and the 0.02 expected below puts that stop about 0.2 seconds after
  // the pause.
  engine::Tweens::Value(0, 1, 10, [&](float value) { after = value; });
  harness.StepSeconds(0.5f);
  Loop::SetFocus(false);
  // Regaining focus must not resume the tweens: the next half second leaves both values unchanged.
  Loop::SetFocus(true);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(before, 0);
  EXPECT_NEAR(after, 0.02f, 0.004f);

  // Resume is raised on the way from Prepare to Game, so both changes are needed. One second of
  // play then adds 0.1 to each tween, giving 0.1 and 0.12.
  ChangeState(Prepare);
  ChangeState(Game);
  EXPECT_FALSE(StatesManager::IsPaused());
  harness.StepSeconds(1);
  EXPECT_NEAR(before, 0.1f, 0.004f);
  EXPECT_NEAR(after, 0.12f, 0.004f);
}

TEST_F(StatesTest, AnEarlyResumeOrResetCancelsTheSecondPause) {
  // The unary plus turns the lambda into a function pointer, giving both list entries the same
  // type.
  for (auto* end : {+[] { Events::Resume.Call(); }, &Events::RequestReset}) {
    const engine::Tween tween = engine::Tweens::Value(0, 1, 10, [](float) {});
    Events::Pause.Call();
    harness.Step(3);
    end();
    // Waits past the moment when the second pause would have come, so a tween still playing shows
    // that it was cancelled.
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(tween.IsPlaying());
  }
}

TEST_F(StatesTest, AnEntityHearsPausesOnlyWhileSubscribed) {
  struct Probe : Entities::Entity {
    void OnPause() override { trace += 'p'; }
    void OnResume() override { trace += 'r'; }
    std::string trace;
  };
  auto& probe = engine::GameObject::Create("Probe").AddComponent<Probe>();
  probe.Subscribe();
  Events::Pause.Call();
  Events::Resume.Call();
  Events::Pause.Call();
  // The last Resume and Pause go unheard, so the trace ends at "prp".
  probe.Unsubscribe();
  Events::Resume.Call();
  Events::Pause.Call();
  EXPECT_EQ(probe.trace, "prp");
}

TEST_F(StatesTest, TheTimeFactorIsSmoothedClampedAndScaled) {
  // The rows share one running game, so each starts from what the row before left. A
  // quarter-second frame lifts the factor only to 1.7 at first and to 4 after twenty more,
  // although it lasts 15 times 1/60 of a second. Short frames do not take it below 1, but the time
  // scale does.
  const struct {
    float seconds, scale;
    int frames;
    float expected;
  } cases[] = {
      {1 / 60.0f, 1, 1, 1}, {1 / 240.0f, 1, 50, 1}, {0.25f, 1, 1, 1.7f},
      {0.25f, 1, 20, 4},    {1 / 60.0f, 0, 1, 0},   {1 / 60.0f, 0.5f, 5, 0.5f},
  };
  for (const auto& row : cases) {
    engine::Time::SetTimeScale(row.scale);
    for (int i = 0; i < row.frames; ++i) harness.StepOnce(row.seconds);
    EXPECT_NEAR(TimeManager::GetTimeModification(), row.expected, 1e-4f) << &row - cases;
  }
}

TEST_F(StatesTest, ADeniedGemsPurchaseAsksForTheAdPopup) {
  Events::DeniedGemsPurchase.Call();
  EXPECT_EQ(Count("GemsForAdPopupShowRequest"), 1);
}

}  // namespace
