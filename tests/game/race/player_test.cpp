/*
 * Checks how the player answers the finger, the air, walls, pickups, other riders and the finish
 * line. Most tests ride to full speed first, arrange one situation a few units ahead, then run
 * frames and compare the recorded events in order. TakeEvents hands over what was recorded since
 * the last call, so each comparison covers just the steps before it. Where cases would spoil one
 * another, each runs in a child process that starts from the same ride.
 */
#include <algorithm>
#include <set>

#include "engine/anim/animator.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/bike.h"
#include "game/track/collectables.h"
#include "game/track/generation_item.h"
#include "tests/game/race/rider_fixture.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Entities;
using engine::Vector2;
using engine::Vector3;
using Managers::CounterManager;
using Managers::LevelsManager;

class PlayerTest : public test::RiderTest {
 protected:
  // In the order of one full ride and stop, which the last test compares as a whole.
  const Names kMoveEvents{"PlayerStartMove", "PlayerSpeedUp", "PlayerStopMove", "PlayerSlowDown"};

  // Stands a bot beside the player's line, within its reach, and rides past it.
  Bot& PassBot(float x) {
    Bot& bot = Pools::CreateElement<Bot>();
    bot.SetPosition(Ahead(3, player().GetPositionX() + x));
    bot.Reset();
    bot.SetState(Rider::Stop);
    // Ends the tweens of the bot, so that it stays where it was put.
    bot.StopTweens();
    harness.Step(8);
    return bot;
  }
};

TEST_F(PlayerTest, TheFingerStartsAndStopsTheBikeOnTheGroundAndAtALanding) {
  Ride();
  Record(kMoveEvents);
  harness.PointerUp();
  harness.StepSeconds(0.75f);
  // Half the speed is gone after 0.75 seconds and the rest within 1.55, so the bike slows evenly
  // over about 1.5 seconds.
  EXPECT_NEAR(player().GetSpeedFactor(), 0.5f, 0.03f);
  harness.StepSeconds(0.8f);
  EXPECT_EQ(player().GetSpeed(), 0);
  EXPECT_EQ(TakeEvents(), (Names{"PlayerStopMove", "PlayerSlowDown"}));

  harness.PointerDown(kTouchPoint);
  harness.StepSeconds(2);
  EXPECT_EQ(TakeEvents(), (Names{"PlayerStartMove", "PlayerSpeedUp"}));

  Drop(5);
  harness.PointerUp();
  harness.Step(5);
  // A release in the air changes nothing yet; the stop is announced at the landing.
  EXPECT_EQ(player().GetSpeedFactor(), 1);
  EXPECT_EQ(TakeEvents(), Names{});
  AwaitLandingOrCrash();
  EXPECT_EQ(TakeEvents(), Names{"PlayerStopMove"});
}

TEST_F(PlayerTest, ReleasingDoesNotStopTheBikeBeforeTheTutorialsFirstJump) {
  Ride();
  LevelsManager::isTutorial() = true;
  harness.PointerUp();
  harness.StepSeconds(1);
  EXPECT_EQ(player().GetSpeedFactor(), 1);
}

TEST_F(PlayerTest, FlipsAreCountedBeforeTheyAreCompleteAndBoostAfterTheLanding) {
  Ride();
  // Low gravity leaves enough time in the air for two flips.
  settings().playerGravity = 0.003f;
  AddSlope(Layer::kTrampoline, Ahead(5), 25, 10);
  AwaitTakeOff();
  Record({"PlayerPreFlipped", "PlayerFlipped", "PlayerLanded"});
  std::vector<int> boosts;
  Events::PlayerFlipBoost += [&boosts](int flips) { boosts.push_back(flips); };

  const std::pair<float, const char*> expected[] = {
      {170, "PlayerPreFlipped"}, {260, "PlayerFlipped"}, {530, "PlayerPreFlipped"}, {620, "PlayerFlipped"}};
  // Starts 100 below the flip angle: with an angle of 0 at the take-off, 170 is passed after 270
  // degrees of turning and 260 after a full 360. The second pair of rows lies 360 higher.
  float turned = player().GetFlipAngle() - 100;
  for (const auto& [angle, event] : expected) {
    // No event may come before its angle is passed. The frame limit makes a flip that stalls fail
    // in the check below instead of looping forever.
    for (int frame = 0; turned <= angle && frame < kPatience; ++frame) {
      ASSERT_EQ(TakeEvents(), Names{}) << turned;
      turned += StepFlip();
    }
    ASSERT_EQ(TakeEvents(), Names{event}) << turned;
  }
  // Turns 50 past the second flip before letting go, so that the rest of the turn runs out near
  // level.
  for (int frame = 0; turned < 670 && frame < kPatience; ++frame) turned += StepFlip();
  harness.PointerUp();
  EXPECT_TRUE(boosts.empty());

  AwaitLandingOrCrash();
  EXPECT_EQ(TakeEvents(), Names{"PlayerLanded"});
  // One call carries both flips, rather than one call for each.
  EXPECT_EQ(boosts, std::vector{2});
  harness.Step(5);
  EXPECT_GT(player().currentPerfectBoostSpeed, 0);
}

TEST_F(PlayerTest, ALandingBeyondTheSafeAngleCrashesAndEarnsNothing) {
  // A limit of 90 is a pitch of 60 degrees; with a bonus of 20, of 75.3.
  const struct {
    // A pitch of 310 is the same as -50 and so within the limit of 60. With the bonus, 73 and 78
    // lie on either side of 75.3.
    float pitch, bonus;
    bool crashes;
  } cases[] = {{58, 0, false},  {-58, 0, false}, {62, 0, true},    {-62, 0, true}, {180, 0, true},
               {310, 0, false}, {73, 20, false}, {-73, 20, false}, {78, 20, true}, {-78, 20, true}};
  // One ride serves all cases: each child process starts from it, and a crash there leaves the
  // next case untouched.
  Ride();
  settings().playerLandingSafeAngle = 90;
  for (const auto& [pitch, bonus, crashes] : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(testing::Message() << pitch << " with bonus " << bonus);
      player().bike->bikeSettings.bonusSafeLandingAngle = bonus;
      Drop(3);
      // Set after Drop, which takes the player off the ground level.
      player().frame->SetRotation(pitch, 0, 0);
      // With a flip to its credit a good landing must also boost, so the missing boost after a
      // crash means something.
      player().flipCount = 1;
      Record({"PlayerCrashed", "PlayerLanded", "PlayerFlipBoost"});
      AwaitLandingOrCrash();
      EXPECT_EQ(TakeEvents(), crashes ? Names{"PlayerCrashed"} : (Names{"PlayerLanded", "PlayerFlipBoost"}));
    });
  }
}

TEST_F(PlayerTest, SteeringStopsAtTheEdgeOfTheRoadAndBesidePlatforms) {
  Ride();
  const float edge = settings().controlRangeX - player().bike->bikeSettings.bikeWidth;
  const struct {
    int layer;  // of a wall whose face is 2 to that side
    // The wall is 2 wide around 3, so its face is at 2, and a platform stops the player half a
    // unit short of it. A wall in the default layer does not hold it back, so the edge of the road
    // is the limit.
    float side, limit;
  } cases[] = {{Layer::kDefault, 1, edge},
               {Layer::kDefault, -1, -edge},
               {Layer::kTrampoline, 1, 1.5f},
               {Layer::kBoostPlatform, -1, -1.5f}};
  for (const auto& [layer, side, limit] : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(limit);
      AddBlock(layer, Ahead(50, 3 * side), {2, 4, 110});
      float farthest = 0;
      for (int frame = 1; frame <= 150; ++frame) {
        harness.PointerMove(kTouchPoint + Vector2{side * 30 * static_cast<float>(frame), 0});
        harness.Step();
        // Multiplying by the side lets one maximum serve both directions: -1.5 on the left counts
        // as 1.5 and is turned back in the check.
        farthest = std::max(farthest, side * player().GetPositionX());
      }
      EXPECT_NEAR(side * farthest, limit, 0.02f);
    });
  }
}

TEST_F(PlayerTest, EachTouchIsDispatchedOnceByItsLayer) {
  const struct {
    int layer;
    bool isTrigger;
    // A single name also shows that a touch lasting several frames, or felt by more than one part
    // of the bike, is announced once. An empty list means none of the three recorded events.
    Names events;
  } cases[] = {{Layer::kObstacles, false, {"PlayerCrashed"}},
               {Layer::kObstacles, true, {"PlayerCrashed"}},
               {Layer::kBox, false, {"PlayerCollidedWithBox"}},
               {Layer::kGround, false, {"PlayerFirstWheelLanded"}},
               {Layer::kTrampoline, false, {}},
               {Layer::kPickups, true, {}}};
  Ride();
  for (const auto& [layer, isTrigger, events] : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(layer);
      // Too tall for the probes to climb.
      AddBlock(layer, Ahead(5), {2, 6, 0.5f}).SetTrigger(isTrigger);
      Record({"PlayerCrashed", "PlayerCollidedWithBox", "PlayerFirstWheelLanded"});
      harness.Step(30);
      EXPECT_EQ(TakeEvents(), events);
    });
  }
}

TEST_F(PlayerTest, ABoxIsBlownAhead) {
  Ride();
  // Raised by 0.5, so that a cube of side 1 stands on the road.
  engine::GameObject& box =
      AddBlock(Layer::kBox, Ahead(5) + Vector3{0, 0.5f, 0}, Vector3::One()).gameObject();
  const auto& body = box.AddComponent<engine::RigidBody>();
  box.AddComponent<Node>();
  ASSERT_TRUE(harness.StepUntil([this] { return Count("PlayerCollidedWithBox") > 0; }, kPatience));
  EXPECT_GT(body.velocity().z, 5);
}

TEST_F(PlayerTest, PickupsPayOnce) {
  Ride();
  // The pickup is set 3 ahead, and 15 frames carry the player through it.
  const auto collect = [this](Node& pickup) {
    pickup.transform().SetPosition(Ahead(3) + Vector3{0, 0.426f, 0});
    harness.Step(15);
  };
  const auto gemsFrom = [&](bool isMultiple) {
    const int before = CounterManager::values().levelGems;
    Gem& gem = Pools::CreateElement<Gem>();
    gem.isMultipleReward = isMultiple;
    collect(gem);
    return CounterManager::values().levelGems - before;
  };
  int announcedGems = 0;
  Events::PlayerGemCollected += [&announcedGems](int count) { announcedGems += count; };
  Record({"PlayerCoinCollected", "PlayerGemCollected", "PlayerGiftBoxCollected"});

  collect(Pools::CreateElement<Coin>());
  EXPECT_EQ(CounterManager::values().levelCoins, 1);
  EXPECT_EQ(gemsFrom(false), 1);
  Node& finish = Pools::CreateElement<GenerationItemFinish>();
  // The search must include inactive objects, or it could miss a gift box that is not switched on
  // yet.
  GiftBox& gift = *finish.gameObject().GetComponentInChildren<GiftBox>(engine::Inactive::Include);
  gift.Create(true).Activate();
  collect(gift);
  EXPECT_EQ(TakeEvents(), (Names{"PlayerCoinCollected", "PlayerGemCollected", "PlayerGiftBoxCollected"}));

  std::set<int> amounts;
  // Fifty gems are enough to see each amount from 1 to 4, and comparing whole sets rules out other
  // amounts.
  for (int i = 0; i < 50; ++i) amounts.insert(gemsFrom(true));
  EXPECT_EQ(amounts, (std::set{1, 2, 3, 4}));
  // The amounts passed with the events must add up to the counter, including the first single gem.
  EXPECT_EQ(announcedGems, CounterManager::values().levelGems);
}

TEST_F(PlayerTest, AfterAHitTheNextTwoOrThreeBotsAreSpared) {
  Ride();
  Record({"PlayerHitStarted", "PlayerCrashedBot", "PlayerHitBot"});
  const Bot& first = PassBot(-1.3f);
  // The hit has only begun here; the bot crashes within the next 0.2 seconds.
  EXPECT_EQ(TakeEvents(), Names{"PlayerHitStarted"});
  const engine::Animator& animator = *player().skeleton->animator;
  EXPECT_LT(animator.GetFloat("hit.direction"), -0.5f);
  // The hand on the side of the bot is released from its goal to strike, while the other one is
  // held.
  EXPECT_EQ(animator.goal(engine::IKGoal::LeftHand).positionWeight, 0);
  EXPECT_EQ(animator.goal(engine::IKGoal::RightHand).positionWeight, 1);
  harness.StepSeconds(0.2f);
  EXPECT_EQ(first.GetState(), Rider::Crash);
  EXPECT_EQ(TakeEvents(), (Names{"PlayerCrashedBot", "PlayerHitBot"}));

  std::set<int> runs;
  for (int i = 0, spared = 0; i < 40; ++i) {
    Bot& bot = PassBot(1.3f);
    harness.StepSeconds(0.2f);
    if (bot.GetState() == Rider::Crash) {
      // Stores how many bots were spared since the last crash and starts again from 0: spared,
      // spared, crashed adds a 2. A run still open after the last bot is not stored.
      runs.insert(std::exchange(spared, 0));
    } else {
      ++spared;
    }
    bot.Dispose();
  }
  EXPECT_EQ(runs, (std::set{2, 3}));
}

TEST_F(PlayerTest, OnlyARegularRaceHasHits) {
  Ride();
  // Regular must come last, since the count runs on over the loop: it stays 0 for the first two
  // types and becomes 1 with the third.
  for (const auto type :
       {Managers::LevelType::PVP, Managers::LevelType::Bonus, Managers::LevelType::Regular}) {
    LevelsManager::SetCurrentLevelType(type);
    PassBot(1.3f);
    EXPECT_EQ(Count("PlayerHitStarted"), type == Managers::LevelType::Regular);
  }
}

TEST_F(PlayerTest, AHitSparesABotThatWasReusedMeanwhile) {
  Ride();
  Bot& bot = PassBot(1.3f);
  ASSERT_TRUE(player().isHitAnimation);
  bot.Dispose();
  // The pool hands out the same object again, now 4 to the side and out of reach. The pending hit
  // still points at it, so the address alone cannot tell the two bots apart.
  ASSERT_EQ(&PassBot(4), &bot);
  harness.StepSeconds(0.2f);
  EXPECT_NE(bot.GetState(), Rider::Crash);
}

TEST_F(PlayerTest, TheFinishDecidesByPlaceAndTheStopEndsTheRace) {
  Ride();
  for (const auto& [botsAhead, outcome] : {std::pair{0, "CompleteState"}, {1, "LoseState"}}) {
    test::InChildProcess([&] {
      SCOPED_TRACE(outcome);
      Managers::BotsManager::spawnEnabled() = false;
      // A bot not yet spawned counts as ahead, so lowering the count by one puts the player second
      // although the road is empty.
      Managers::BotsManager::spawnedBotCount() -= botsAhead;
      Record({"CharacterFinished", "PlayerFinished", "CompleteState", "LoseState", "FinishState"});
      // From 2 before the line and 2 above the road, the player crosses the line in the air. The
      // finish must wait for the landing, more than 5 past it.
      Teleport(LevelsManager::GetLevelLength() - 2);
      Drop(2);
      AwaitLandingOrCrash();
      EXPECT_GT(player().GetPositionZ(), LevelsManager::GetLevelLength() + 5) << "no finish in the air";
      EXPECT_EQ(TakeEvents(), (Names{"CharacterFinished", "PlayerFinished", outcome}));

      // The stop is due after 0.8 of the acceleration time; the checks fall 0.05 seconds before
      // and after it.
      harness.StepSeconds(0.8f * settings().playerAccelerationTime - 0.05f);
      EXPECT_EQ(player().GetState(), Rider::Finish);
      harness.StepSeconds(0.1f);
      EXPECT_EQ(player().GetState(), Rider::Stop);
      EXPECT_EQ(TakeEvents(), Names{"FinishState"});
      harness.StepSeconds(0.5f);
      EXPECT_EQ(player().GetSpeed(), 0);
    });
  }
}

TEST_F(PlayerTest, NothingCrashesAPlayerWhoHasFinished) {
  Ride();
  for (const bool isBadLanding : {true, false}) {
    test::InChildProcess([&] {
      SCOPED_TRACE(isBadLanding ? "a bad landing on both wheels at once" : "an obstacle past the line");
      Player& winner = player();
      Teleport(LevelsManager::GetLevelLength() - 2);
      Drop(2);
      if (isBadLanding) winner.frame->SetRotation(180, 0, 0);
      // Only the probes find the road, as in a frame so slow that the capsule had no time to.
      winner.collider->SetEnabled(false);
      ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Complete; }, kPatience));
      winner.collider->SetEnabled(true);
      if (!isBadLanding) AddBlock(Layer::kObstacles, Ahead(3), {10, 4, 1});

      harness.StepSeconds(4);
      EXPECT_EQ(Count("PlayerCrashed"), 0);
      // A crash would have brought a new player object, so the address must not change.
      EXPECT_EQ(&player(), &winner);
      EXPECT_NEAR(player().GetPositionZ(), 0, 1) << "at the start of the next race";
    });
  }
}

TEST_F(PlayerTest, ARespawnedPlayerBlinksSixTimes) {
  Ride();
  player().AnimateRevive(true);
  EXPECT_EQ(player().skeleton->animator->state(), "Idle");
  std::vector<float> alphas;
  for (int step = 0; step < 1000; ++step) {
    // Steps of one millisecond let the index into alphas be read as the time.
    harness.StepOnce(0.001f);
    alphas.push_back(255 * player().block.GetColor("_FinalColor").a);
  }
  // The blinks grow slower: the peaks are 115, 135, 155, 175 and 195 milliseconds apart.
  for (const int peakMilliseconds : {50, 165, 300, 455, 630, 825})
    EXPECT_NEAR(alphas[peakMilliseconds], 200, 9);
  for (const int gapMilliseconds : {105, 230, 375, 540, 725, 905}) EXPECT_EQ(alphas[gapMilliseconds], 0);
}

TEST_F(PlayerTest, ACrashedPlayerLeavesTheFingerToItsSuccessor) {
  Ride();
  settings().freeRevive = true;
  Player& crashed = player();
  crashed.SetState(Rider::Crash);
  Record(kMoveEvents);

  // The crashed player is still the current one, and neither the release nor the tap may reach the
  // bike.
  harness.PointerUp();
  harness.Step();
  harness.Tap(kTouchPoint);
  EXPECT_EQ(TakeEvents(), Names{});

  // The successor knows that the finger was lifted before it came.
  ASSERT_TRUE(harness.StepUntil([&] { return &player() != &crashed; }, kPatience));
  harness.StepSeconds(2);
  EXPECT_EQ(player().GetSpeed(), 0);

  // Drops what was recorded so far, so that the last check sees one clean start and stop.
  TakeEvents();
  harness.PointerDown(kTouchPoint);
  harness.StepSeconds(1.5f);
  harness.PointerUp();
  harness.StepSeconds(1.5f);
  EXPECT_EQ(TakeEvents(), kMoveEvents);
}

}  // namespace
