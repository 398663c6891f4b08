/*
 * Plays whole races through the real flow with the autopilot at work, and checks results, saved
 * progress, repeatability and allocations. A test usually prepares settings or storage, then calls
 * Autoplay, which installs the autopilot and the race log before it boots. From there RunTo steps
 * frames until a state comes up, and FinishRace returns the newest entry of the log. Cases that
 * must not affect each other run in child processes.
 */
#include <fstream>

#include "app/autopilot.h"
#include "app/race_log.h"
#include "engine/core/random.h"
#include "engine/prefs/prefs.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/missions_manager.h"
#include "game/race/bike.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/generation_manager.h"
#include "game/track/generator.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::App {
namespace {

using namespace Application::Managers;
using Application::Entities::Player;
using testing::ElementsAre;

// 10800 frames, or three minutes at 60 frames a second. It limits each single wait, not a whole
// test.
constexpr int kMaxRaceFrames = 3 * 60 * 60;

// The real program with the autopilot at the controls.
class WholeRaceTest : public test::GameTest {
 protected:
  // Settings and storage meant for the boot have to be written before this call. FinishRace needs
  // it too, as log is null until then.
  void Autoplay() {
    Autopilot::Install();
    log = &RaceLog::Install();
    Boot();
  }

  // Settles the outcome whatever the autopilot makes of the track.
  void SetBotSpeed(float factor) {
    EditSettings([factor] { SettingsManager::settings().botsSpeedModification = factor; });
  }

  // Throwing ends the test at the wait that hung, where a failed expectation would let the later
  // steps run in the wrong state.
  void RunTo(State state) {
    if (!harness.StepUntil([state] { return CurrentState() == state; }, kMaxRaceFrames)) {
      throw std::runtime_error("Stuck in state " + std::to_string(static_cast<int>(CurrentState())));
    }
  }

  // Waiting for Game first matters when the last race is still in Finish: the call then goes on to
  // the next race and does not return the old result.
  RaceResult FinishRace() {
    RunTo(State::Game);
    RunTo(State::Finish);
    return log->results.back();
  }

  const RaceLog* log = nullptr;
};

TEST_F(WholeRaceTest, ThePlaceAtTheFinishDecidesBetweenCompleteAndLose) {
  for (const bool slowBots : {true, false}) {
    test::InChildProcess([&] {
      SetBotSpeed(slowBots ? 0.5f : 3);
      EditSettings([] { SettingsManager::settings().freeRevive = true; });
      Autoplay();
      Record({"MenuState", "GameState", "PlayerFinished", "CompleteState", "LoseState", "FinishState"});
      const RaceResult race = FinishRace();
      EXPECT_THAT(TakeEvents(), ElementsAre("MenuState", "GameState", "PlayerFinished",
                                            slowBots ? "CompleteState" : "LoseState", "FinishState"));
      EXPECT_EQ(race.won, slowBots);
      EXPECT_EQ(race.place == 1, slowBots);
      EXPECT_GT(race.flips, 0);
      EXPECT_GT(race.coins, 0);

      // Progress is read once the results have been passed: a win moves the level from 1 to 2, a
      // loss leaves it at 1, and the race's coins are paid in both cases.
      RunTo(State::Menu);
      EXPECT_EQ(CounterManager::values().level, slowBots ? 2 : 1);
      EXPECT_EQ(CounterManager::values().coins, race.coins);
    });
  }
}

TEST_F(WholeRaceTest, EverySpecialBikeFlipsAndReachesTheFinish) {
  EditSettings([] { SettingsManager::settings().freeRevive = true; });
  Autoplay();
  for (const auto& cell : BikesManager::GetBikeCells()) {
    if (!cell.bikeData || !cell.bikeData->IsSpecial()) continue;
    // The game is booted once, in the parent, and each child starts from there, so a bike opened
    // for one cell is not open for the next.
    test::InChildProcess([&] {
      SCOPED_TRACE(cell.bikeData->bikeType);
      BikesManager::OpenCellIfFilled(cell.index);
      const RaceResult race = FinishRace();
      EXPECT_TRUE(typeid(*PlayerManager::player()->bike) == cell.bikeData->GetBikeType());
      EXPECT_EQ(Count("PlayerFinished"), 1);
      EXPECT_GT(race.flips, 0);
    });
  }
}

TEST_F(WholeRaceTest, TheAutopilotRidesOnAfterAnInstantRespawn) {
  EditSettings([] { SettingsManager::settings().freeRevive = true; });
  Autoplay();
  RunTo(State::Game);
  harness.StepSeconds(2);
  PlayerManager::player()->SetState(Player::State::Crash);
  RunTo(State::Finish);
  EXPECT_EQ(Count("PlayerFinished"), 1);
}

TEST_F(WholeRaceTest, TheSameSeedGivesTheSameRace) {
  // Memory is not shared with the child, so the result comes back as one line of text in a file.
  const auto play = [this](uint64_t seed) {
    const std::string file = test::TempPath("race");
    test::InChildProcess([&] {
      // Seeding comes before the boot, so random draws made while booting are covered as well.
      engine::Random::Seed(seed);
      Autoplay();
      RaceResult race = FinishRace();
      // Wall time differs even between two equal races, so it is cleared before the texts are
      // compared.
      race.wallSeconds = 0;
      std::ofstream(file) << race.ToString();
    });
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
  };
  const std::string first = play(7);
  EXPECT_EQ(play(7), first);
  // A different seed must give a different line, or a result that never varied would pass the
  // check above.
  EXPECT_NE(play(8), first);
}

TEST_F(WholeRaceTest, AfterAWinTheNextRaceReusesTheShiftedTrack) {
  SetBotSpeed(0.5f);
  Autoplay();
  RunTo(State::Complete);
  // A handle can be tested later for whether the chunk is still there, which the next race does
  // before it reads the position.
  const engine::Handle lastRoad = GenerationManager::generators().front()->generatedItems.back();
  const float roadZ = lastRoad->GetPositionZ();
  RunTo(State::Finish);
  // The whole track moves back by this distance, which is longer than the level, so the player
  // starts near z 0 again. A chunk at z 900 with a shift of 800 would be found at 100.
  const float shift = GenerationManager::shiftBackDistance();
  EXPECT_GT(shift, LevelsManager::GetLevelLength());

  RunTo(State::Game);
  ASSERT_TRUE(lastRoad) << "the chunk went back to its pool";
  EXPECT_NEAR(lastRoad->GetPositionZ(), roadZ - shift, 0.01f);
  EXPECT_NEAR(PlayerManager::player()->GetPositionZ(), 0, 1);
  EXPECT_TRUE(FinishRace().won);
}

TEST_F(WholeRaceTest, AFreshSavePlaysTheTutorialAndThenARealRace) {
  Storage::Clear();
  Autoplay();
  EXPECT_EQ(CurrentState(), State::MenuTutorial);
  EXPECT_TRUE(FinishRace().won);
  RunTo(State::Game);
  EXPECT_FALSE(LevelsManager::isTutorial());
  // Dropping the unsaved values makes the next read show what was really written by now. The won
  // tutorial leaves the stored level at 1.
  engine::Prefs::DiscardUnsaved();
  EXPECT_EQ(Storage::GetInt(CounterManager::levelStorageKey), 1);
  EXPECT_GT(FinishRace().frames, 1000);
}

TEST_F(WholeRaceTest, ARaceGoesOnAfterLostFocusAndOneCrashButNotASecond) {
  Autoplay();
  RunTo(State::Game);
  harness.StepSeconds(2);
  engine::Loop::SetFocus(false);
  const float pausedZ = PlayerManager::player()->GetPositionZ();
  harness.StepSeconds(1);
  EXPECT_EQ(CurrentState(), State::Pause);
  // Equality is exact on purpose: during the paused second the player must not move at all.
  EXPECT_EQ(PlayerManager::player()->GetPositionZ(), pausedZ);
  engine::Loop::SetFocus(true);
  RunTo(State::Game);

  PlayerManager::player()->SetState(Player::State::Crash);
  RunTo(State::Prepare);
  RunTo(State::Game);
  harness.StepSeconds(1);
  EXPECT_GT(PlayerManager::player()->GetPositionZ(), pausedZ + 5);

  // The first crash led through Prepare back into the race; this one, in the same race, must end
  // it as a loss with two crashes logged.
  PlayerManager::player()->SetState(Player::State::Crash);
  RunTo(State::Finish);
  EXPECT_FALSE(log->results.back().won);
  EXPECT_EQ(log->results.back().crashes, 2);
  EXPECT_GT(FinishRace().frames, 100) << "the next race runs";
}

TEST_F(WholeRaceTest, TheResultsAreReachedWhenAMissionAndARatingAreBothDue) {
  Storage::SetInt(CounterManager::levelStorageKey, 3);
  Storage::SetInt(CounterManager::gamesCountStorageKey, 5);
  Autoplay();
  RunTo(State::Game);
  MissionsManager::Mission& mission = *MissionsManager::missions().front();
  // Reporting the target value in one go completes the mission, so its reward is due when the race
  // ends.
  mission.UpdateMission(mission.reachValue);
  Record({"MissionsState", "RateState", "FinishState"});
  ChangeState(State::Lose);
  // Finish is asked for once, yet the missions and the rating come in ahead of it, in that order,
  // and it must still arrive after both.
  ChangeState(State::Finish);
  // The autopilot taps through the missions screen and the rating.
  ASSERT_TRUE(harness.StepUntil([this] { return Count("FinishState") > 0; }, 30 * 60));
  EXPECT_THAT(TakeEvents(), ElementsAre("MissionsState", "RateState", "FinishState"));
  EXPECT_EQ(Storage::GetInt(CounterManager::gemsStorageKey), mission.reward);
}

TEST_F(WholeRaceTest, EveryLocationIsRacedInTurnAndFramesHardlyEverAllocate) {
  EditSettings([] {
    SettingsManager::settings().freeRevive = true;
    // With one coin enough to pass a location, each race opens the next, so eight races go through
    // types 1 to 8.
    for (const auto& location : SettingsManager::generation()) location->coinsToPass = 1;
  });
  Autoplay();
  int frames = 0;
  int allocatingFrames = 0;
  for (int type = 1; type <= 8; ++type) {
    RunTo(State::Game);
    EXPECT_EQ(static_cast<int>(LocationsManager::GetCurrentLocation().GetType()), type);
    for (int frame = 0; frame < kMaxRaceFrames && CurrentState() == State::Game; ++frame) {
      // A frame counts once however many allocations it makes, so the limit is on frames and not
      // on calls.
      const bool allocated = test::CountAllocations([this] { harness.Step(); }) > 0;
      if (type == 1) continue;  // first uses: caches, and the highs of Bullet's arrays
      ++frames;
      // The limit below is an integer division: 12500 counted frames allow 12 that allocate, and
      // fewer than 1000 would allow none.
      allocatingFrames += allocated;
    }
    RunTo(State::Finish);
  }
  // The frames that end the races, which save the progress, and a rare first use.
  EXPECT_LE(allocatingFrames, frames / 1000);
}

}  // namespace
}  // namespace Velora::App
