/*
 * Plays races through the shared field fixture and checks what follows a crash, a pause, a reset
 * or a revive. A test starts a race, forces the rider's state or calls the player manager
 * directly, steps the harness by seconds and then compares recorded events, the current state and
 * the players left in the pool. Cases that would spoil the global managers for one another run in
 * child processes, which go on from whatever the test had set up before the call.
 */
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "framework/services/ads.h"
#include "game/flow/layers.h"
#include "game/track/props.h"
#include "tests/game/flow/pause_popup.h"
#include "tests/game/race/field_fixture.h"

namespace test {
namespace {

namespace Layer = Velora::Application::Layer;
using Velora::Application::Entities::Box;

using RunControlTest = FieldTest;

TEST_F(RunControlTest, ACrashLeadsToARespawnTheReviveOfferOrALoss) {
  enum Outcome { kRespawn, kRevive, kLose };
  const struct {
    const char* name;
    Outcome outcome;
    bool video = false, freeRevive = false, tutorial = false, duel = false, pastTheLine = false;
    // Left empty, the counter stays as the start of the race set it; 0 is a value of its own and
    // does overwrite it.
    std::optional<int> counter = {};
  } cases[] = {
      {.name = "first crash, no video", .outcome = kLose},
      {.name = "first crash, video", .outcome = kRevive, .video = true},
      {.name = "second crash", .outcome = kLose, .video = true, .counter = 2},
      {.name = "race not begun in the menu", .outcome = kRevive, .counter = 0},
      {.name = "duel", .outcome = kLose, .video = true, .duel = true},
      {.name = "free revives", .outcome = kRespawn, .video = true, .freeRevive = true},
      {.name = "tutorial", .outcome = kRespawn, .tutorial = true},
      {.name = "past the line", .outcome = kRespawn, .pastTheLine = true},
  };
  for (const auto& c : cases) {
    InChildProcess([&] {
      SCOPED_TRACE(c.name);
      // The level and the duel have to be set before StartRace, while the video, the revive
      // setting and the counter are changed in the running race.
      if (c.tutorial) Storage::SetInt("values.level", 0);
      if (c.duel) SetUpDuel();
      StartRace();
      Velora::Incentivized::isAvailable = [&](std::string_view) { return c.video; };
      settings().freeRevive = c.freeRevive;
      if (c.counter) PlayerManager::reviveCounter() = *c.counter;
      if (c.pastTheLine) player().SetPositionZ(LevelsManager::GetLevelLength());
      // Kept so that the address can be compared later: a respawn brings another Player object and
      // does not revive this one.
      Player& crashed = player();
      Record({"ReviveState", "LoseState"});

      crashed.SetState(RiderState::Crash);
      // The two waits separate the outcomes in time: a loss is announced within 0.9 s, a revive
      // offer only after that and by 2.4 s.
      harness.StepSeconds(0.9f);
      EXPECT_EQ(TakeEvents(), c.outcome == kLose ? Names{"LoseState"} : Names{});
      harness.StepSeconds(1.5f);
      // TakeEvents empties the record, so this also proves that a loss is not announced a second
      // time.
      EXPECT_EQ(TakeEvents(), c.outcome == kRevive ? Names{"ReviveState"} : Names{});
      EXPECT_EQ(CurrentState() == State::Game, c.outcome == kRespawn);
      EXPECT_EQ(&player() != &crashed, c.outcome == kRespawn);
      EXPECT_THAT(CharactersManager::GetRacers(), testing::Contains(&player()));
    });
  }
}

// The contact of a race's last move is reported in the frame after the pause began.
TEST_F(RunControlTest, ACrashDuringAPauseIsJudgedWhenTheRaceGoesOnButNotAfterARestart) {
  // A duel makes the verdict plain: it has no revive offer, so a crash that is judged ends in
  // Finish.
  SetUpDuel();
  StartRace();
  ChangeState(State::Pause);
  player().SetState(RiderState::Crash);
  harness.StepSeconds(1);
  ASSERT_EQ(CurrentState(), State::Pause);

  // Both children start from the same paused crash. Without a restart the crash still counts once
  // the race goes on; with one, a new race is started and paused, and the old crash must not end
  // it.
  for (const bool restarts : {false, true}) {
    InChildProcess([&] {
      if (restarts) {
        test::LeavePause(harness, true);
        StartRace();
        ChangeState(State::Pause);
      }
      test::LeavePause(harness);
      ChangeState(State::Game);
      // Within the second that the duel's result waits before it leaves for the duel offer.
      harness.StepSeconds(0.5f);
      EXPECT_EQ(CurrentState(), restarts ? State::Game : State::Finish);
      EXPECT_FALSE(Velora::Application::Managers::StatesManager::isPaused());
    });
  }
}

TEST_F(RunControlTest, AResetCancelsAPendingRespawn) {
  StartRace();
  settings().freeRevive = true;
  player().SetState(RiderState::Crash);
  ChangeState(State::Pause);
  ChangeState(State::Menu);
  // Longer than the 2.4 s within which a free revive respawns the player, so a respawn still
  // pending would show up as a second active Player.
  harness.StepSeconds(3);
  EXPECT_EQ(PoolsManager::GetPoolActiveElements<Player>().size(), 1u);
  EXPECT_EQ(player().GetState(), RiderState::Start);
  EXPECT_NEAR(player().GetPositionZ(), 0, 1e-3f);
}

// With the camera at 0 and the block at z 10, the search answers 5 when the block does not matter
// and 21 when it has to be passed. An obstacle counts at x 0, even as a trigger, but not at x 5; a
// boost platform still counts at x 4, and a box is ignored.
TEST_F(RunControlTest, TheReviveSearchStepsPastRampsPlatformsAndObstacles) {
  const struct {
    int layer;
    float x;
    bool trigger;
    float expected;
  } cases[] = {
      {Layer::kTrampoline, 0, false, 21}, {Layer::kBoostPlatform, 4, false, 21},
      {Layer::kObstacles, 0, true, 21},   {Layer::kObstacles, 5, false, 5},
      {Layer::kBox, 0, false, 5},
  };
  BootToMenu();
  camera().SetPositionZ(0);
  // One block serves all rows, so each row sets its layer, position and trigger flag anew.
  engine::GameObject& block = engine::GameObject::Create("Block");
  auto& collider = block.AddComponent<engine::BoxCollider>();
  for (const auto& c : cases) {
    block.SetLayer(c.layer);
    block.transform().SetPosition({c.x, 0, 10});
    collider.SetTrigger(c.trigger);
    EXPECT_EQ(PlayerManager::GetPlayerSpawnPointForRevive(), c.expected) << c.layer << " at " << c.x;
  }
}

TEST_F(RunControlTest, ARespawnClearsTheBoxesNearbyAndAWinKeepsOnlyTheNewPlayer) {
  StartRace();
  Box &nearBox = PoolsManager::CreateElement<Box>(), &farBox = PoolsManager::CreateElement<Box>();
  // The player comes back at 45, so the boxes lie 18 and 23 ahead of it; the limit for clearing
  // must fall between them.
  nearBox.SetPosition(3, 1, 63);
  farBox.SetPosition(3, 1, 68);
  camera().SetPositionZ(50);

  PlayerManager::SpawnPlayerAfterRevive(true);
  EXPECT_FALSE(nearBox.isCreated);
  EXPECT_TRUE(farBox.isCreated);
  EXPECT_NEAR(player().GetPositionZ(), 45, 0.1f);
  PlayerManager::SpawnPlayerAfterRevive(false);
  Player& winner = player();
  EXPECT_NEAR(winner.GetPositionZ(), 50, 0.1f);
  // The player of the race's start and the two spawned here: a respawn leaves the earlier ones
  // active until a reset.
  EXPECT_EQ(PoolsManager::GetPoolActiveElements<Player>().size(), 3u);

  // The reset after a win drops the two older players and moves the newest from 50 back to 0.
  ChangeState(State::Complete);
  Events::FinishState.Call();
  Events::RequestReset();
  EXPECT_THAT(std::vector<Player*>(PoolsManager::GetPoolActiveElements<Player>()),
              testing::ElementsAre(&winner));
  EXPECT_NEAR(winner.GetPositionZ(), 0, 1e-3f);
}

TEST_F(RunControlTest, TheSensitivityIsSavedAtOnceAndSurvivesARestart) {
  const std::string save = TempPath("save.db");
  // Both children open the same file. The first finds the default 1 and writes 1.75; the second
  // must read 1.75, although the first ended right after the setter, without a frame or a call to
  // save.
  for (const float expected : {1.0f, 1.75f}) {
    InChildProcess([&] {
      engine::Prefs::Open(save);
      EXPECT_EQ(PlayerManager::GetSensitivity(), expected);
      PlayerManager::SetSensitivity(1.75f);
    });
  }
}

}  // namespace
}  // namespace test
