/*
 * Checks the ordinary bots, from their places at the start to the final standings. Tests steer the
 * field through the counters of BotsManager and by moving riders or the camera, then run frames
 * and look at the active bots, the ranking and the recorded events. Bots still to come count as
 * ahead of the player, which explains places higher than the number of riders on the road.
 */
#include <algorithm>
#include <set>

#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "game/race/character_collider.h"
#include "tests/game/race/field_fixture.h"
#include "tests/support/allocation_counter.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class BotsManagerTest : public FieldTest {
 protected:
  // Leaves the three start bots far behind, with none to come ahead.
  void OutrunTheBots() {
    StartRace();
    // A count equal to the whole field leaves the manager no bot to spawn ahead.
    BotsManager::spawnedBotCount() = BotsManager::fieldSize;
    harness.StepSeconds(1.1f);  // past the PlayerSpeedUp of the start
    PlacePlayer(120);
  }
};

TEST_F(BotsManagerTest, ThreeBotsStandAtTheStartFartherOffAfterAWin) {
  BootToMenu();
  const auto distances = [] {
    std::vector<float> z;
    for (Bot* bot : bots()) z.push_back(bot->GetPositionZ());
    return z;
  };
  EXPECT_THAT(distances(), ElementsAre(FloatNear(5, 0.01f), FloatNear(10, 0.01f), FloatNear(15, 0.01f)));
  // Three bots on the road and nine still to come are ahead: 3 + 9 + 1 = 13.
  EXPECT_EQ(CharactersManager::GetPlayerPosition(), 13);
  EXPECT_EQ(CharactersManager::GetCharacterPlace(nullptr), 9);

  LevelsManager::currentLevelSucceed() = true;
  Events::RequestReset();
  // After a win each start bot stands 20 farther on, so 5 becomes 25.
  EXPECT_THAT(distances(), ElementsAre(FloatNear(25, 0.01f), FloatNear(30, 0.01f), FloatNear(35, 0.01f)));
  EXPECT_EQ(CharactersManager::GetRacers().size(), 4u);
}

TEST_F(BotsManagerTest, TheOtherNineAppearAheadSpreadOverTheLevel) {
  std::vector<float> spawned;
  Events::BotSpawnedAhead += [&](Bot* bot) {
    spawned.push_back(bot->GetPositionZ());
    EXPECT_EQ(bot->GetState(), RiderState::Normal);
    EXPECT_NEAR(bot->GetPositionZ() - camera().GetPositionZ(), settings().botMaxGenerationDistance, 1);
  };
  StartRace();
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() != State::Game; }, 6000));

  ASSERT_EQ(spawned.size(), 9u);
  // With a length of 1000 and a generation distance of 80 the step is (1000 - 160 - 30) / 9 = 90.
  // The first bot then appears near 120 and the last before 840.
  const float step = (LevelsManager::GetLevelLength() - 2 * settings().botMaxGenerationDistance - 30) / 9;
  EXPECT_NEAR(spawned[0], 30 + step, 1);
  EXPECT_TRUE(std::is_sorted(spawned.begin(), spawned.end()));
  EXPECT_LT(spawned.back(), LevelsManager::GetLevelLength() - 2 * settings().botMaxGenerationDistance);
}

TEST_F(BotsManagerTest, BotsLeftBehindComeBackWhileThePlayerStandsUnlessTheyCrashed) {
  OutrunTheBots();
  // A crashed bot is removed like the others but not counted as deleted, hence three events and a
  // count of 2, and only two returns later.
  bots().front()->SetState(RiderState::Crash);
  harness.PointerUp();
  harness.Step();
  EXPECT_EQ(Count("BotDestroyedBehind"), 3);
  EXPECT_EQ(BotsManager::deletedBotCount(), 2);
  EXPECT_THAT(CharactersManager::GetRacers(), ElementsAre(&player()));

  // Five seconds at 60 frames each, with five frames to spare.
  ASSERT_TRUE(harness.StepUntil([&] { return Count("BotSpawnedBehind") == 1; }, 5 * 60 + 5));
  Bot& back = *bots().at(0);
  EXPECT_NEAR(back.GetPositionZ(), camera().GetPositionZ() - 60, 1);
  EXPECT_EQ(CharactersManager::GetCharacterPlace(back), 2);

  harness.StepSeconds(10);
  EXPECT_EQ(Count("BotSpawnedBehind"), 2);
  EXPECT_LT(CharactersManager::GetCharacterPlace(back), CharactersManager::GetPlayerPosition());
  EXPECT_NEAR(back.GetPositionY(), player().GetPositionY(), 0.1f);
}

TEST_F(BotsManagerTest, NoneComesBackOnceThePlayerRidesAgainHoweverOftenItStopped) {
  OutrunTheBots();
  Events::PlayerSlowDown.Call();
  // The second stop must not leave a countdown of its own that outlives the one PlayerSpeedUp
  // ends.
  Events::PlayerSlowDown.Call();
  Events::PlayerSpeedUp.Call();
  harness.StepSeconds(5);
  EXPECT_EQ(BotsManager::deletedBotCount(), 3);
  EXPECT_EQ(Count("BotSpawnedBehind"), 0);
}

TEST_F(BotsManagerTest, SpawningRankingAndRemovingAllocateNothingOnceWarm) {
  StartRace();
  harness.StepSeconds(1);
  // The first update spawns a bot, because the next one is due only 80 ahead of the camera. Moving
  // the newest bot to -100 makes the second update remove it.
  const auto cycle = [] {
    BotsManager::spawnedBotCount() = 3;
    BotsManager::nextBotZ() = camera().GetPositionZ() + 80;
    Events::Update.Call();
    Place(*PoolsManager::GetPoolActiveElements<Bot>().back(), 0, -100);
    Events::Update.Call();
  };
  // These rounds let pools and lists grow to their final size before allocations are counted.
  for (int i = 0; i < 20; ++i) {
    cycle();
    harness.Step();
  }
  // Starts the counts over, so that the 20 expected below are those of the measured rounds alone.
  Record({});
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(CountAllocations(cycle), 0);
    harness.Step();
  }
  EXPECT_EQ(Count("BotSpawnedAhead"), 20);
  EXPECT_EQ(Count("BotDestroyedBehind"), 20);
}

TEST_F(BotsManagerTest, EveryJerseyIsWornButNoSkinTwiceInARow) {
  Boot();
  std::set<std::string> worn;
  for (int i = 0; i < 1000; ++i) {
    const int previous = BotsManager::lastSkins();
    const auto texture = BotsManager::RandomizeTexture();
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(BotsManager::lastSkins(), previous);
    ASSERT_THAT(texture->name, testing::EndsWith("." + std::to_string(BotsManager::lastSkins())));
    worn.insert(texture->name);
  }
  EXPECT_EQ(worn.size(), 28u);
}

// The player only paces the field, so that nothing but the track can stop a bot.
TEST_F(BotsManagerTest, TheWholeFieldGetsRoundTheTrackOfEveryLocation) {
  EditSettings([] {
    settings().generationContentStartEpsilon = 25;
    settings().levelTime = 20;
  });
  for (int location = 1; location <= 8; ++location) {
    // Each location gets a process of its own, so its stored key and the static state of the
    // managers do not reach the next one.
    InChildProcess([&] {
      SCOPED_TRACE(location);
      Storage::SetInt("location.currentLocationKey", location);
      StartRace();
      player().SetEnabled(false);
      player().collider->SetEnabled(false);
      player().characterCollider->collider->SetEnabled(false);
      player().currentRegularSpeed = settings().playerRegularSpeed;
      int airborneFrames = 0;
      for (int frame = 0; frame < 5000 && Count("CharacterFinished") < BotsManager::fieldSize; ++frame) {
        // The player is kept 5 behind the last bot, so that none is removed for falling behind:
        // with bots at 40 and 52 it goes to 35.
        float last = LevelsManager::GetLevelLength();
        for (Bot* bot : bots()) {
          ASSERT_THAT(bot->GetPositionY(), testing::AllOf(testing::Gt(-0.5f), testing::Lt(40)));
          last = std::min(last, bot->GetPositionZ());
          airborneFrames += bot->GetPositionY() > 2;
        }
        PlacePlayer(last - 5);
        harness.Step();
      }
      EXPECT_EQ(Count("CharacterFinished"), BotsManager::fieldSize);
      // Without this, a flat road with nothing to climb would pass as well.
      EXPECT_GT(airborneFrames, 0);
    });
  }
}

using StandingsTest = FieldTest;

TEST_F(StandingsTest, FollowDistanceExceptForRidersWhoHaveFinished) {
  StartRace();
  harness.StepSeconds(0.6f);
  Bot *a = bots()[0], *b = bots()[1], *c = bots()[2];
  const auto line = [&](std::initializer_list<Character*> backToFront) {
    float z = 10;
    // The riders stand at 15, 20, 25 and 30, so the ranking, which lists the leader first, comes
    // out in reverse.
    for (Character* rider : backToFront) Place(*rider, 0, z += 5);
    harness.Step();
    return CharactersManager::GetRacers();
  };

  EXPECT_THAT(line({c, b, &player(), a}), ElementsAre(a, &player(), b, c));
  // One bot is ahead and nine are still to come: 1 + 9 + 1 = 11.
  EXPECT_EQ(CharactersManager::GetPlayerPosition(), 11);

  a->SetState(RiderState::Finish);
  EXPECT_THAT(line({a, b, &player(), c}), ElementsAre(a, c, &player(), b));
  EXPECT_GT(a->GetSpeed(), 0);
  // Finished riders rank in the order in which they finished: a stays first at 15 although c is at
  // 20.
  c->SetState(RiderState::Finish);
  EXPECT_THAT(line({a, c, &player(), b}), ElementsAre(a, c, b, &player()));
}

}  // namespace
}  // namespace test
