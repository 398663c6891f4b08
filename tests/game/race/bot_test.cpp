/*
 * Tests the bots: how they pick a line on the road, what contact with the player or another bot
 * does to them, and when their place labels and the crown appear. Riders are placed by hand and
 * contacts are reported straight to the handler, so the outcome does not hang on two bikes really
 * meeting. The bots' own random driving still runs whenever the harness steps, which is why
 * positions and target values are set right before the check that needs them. The label tests walk
 * through the game states and count what is visible.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/entities/text.h"
#include "game/race/character_place.h"
#include "game/race/crown.h"
#include "tests/game/race/field_fixture.h"

namespace test {
namespace {

using Velora::Application::Entities::CharacterPlace;

class BotTest : public FieldTest {
 protected:
  // Only the first rider hears of the contact, with its own collider in front. A contact felt by
  // both takes a second call with the arguments swapped.
  static void Touch(Character& rider, Character& other) {
    rider.OnContactEnter({*rider.collider, *other.collider});
  }
  // The furthest a bot may aim from the middle: the control range less the bike's own extent, so
  // the bike stays within the range and not just its centre.
  static float RoadLimit(const Bot& bot) { return settings().controlRangeX - bot.GetBikeExtend(); }
};

TEST_F(BotTest, LeavesWithinHalfASecondWandersOnTheRoadAndWaitsFarAhead) {
  StartRace();
  // With the pointer released the player stays behind, so the bots can pull away to the distance
  // where they wait.
  harness.PointerUp();
  Bot& bot = *bots().back();
  harness.StepSeconds(0.55f);
  for (Bot* each : bots()) EXPECT_EQ(each->GetState(), RiderState::Normal);

  const float startX = bot.GetPositionX();
  for (int frame = 0; frame < 600; ++frame) {
    harness.Step();
    for (Bot* each : bots()) ASSERT_LE(std::abs(each->targetPositionX), RoadLimit(*each));
  }
  EXPECT_NE(bot.GetPositionX(), startX);
  EXPECT_NEAR(bot.GetPositionZ() - player().GetPositionZ(), 150.5f, 0.5f);
  EXPECT_EQ(bot.GetSpeed(), 0);

  // Two units forward shorten a gap of about 150.5 to about 148.5, enough for the waiting bot to
  // take up its speed again.
  PlacePlayer(player().GetPositionZ() + 2);
  EXPECT_FLOAT_EQ(bot.GetSpeed(), bot.currentRegularSpeed * settings().botsSpeedModification);
}

TEST_F(BotTest, AimsPastAStandingPlayerOnTheFarSide) {
  BootToMenu();
  harness.Step(5);
  Bot& bot = *bots().front();
  for (const float side : {-1.0f, 1.0f}) {
    bot.targetPositionX = side;
    ASSERT_TRUE(harness.StepUntil([&] { return bot.targetPositionX != side; }, 55));
    // The new target lies across the standing player: a bot sent to -1 must next aim between 2 and
    // 3, one sent to 1 between -3 and -2.
    EXPECT_NEAR(bot.targetPositionX, -side * 2.5f, 0.5f);
  }
}

TEST_F(BotTest, ContactWithThePlayerPushesOrCrashesIt) {
  const struct {
    const char* name;
    // How far the player is in front of the bot along z; a negative value puts the bot ahead. On
    // the ground, 0.2 behind the player is still a push and 0.4 is a crash. With just one of the
    // two in the air the bot crashes at any rate, whichever it is.
    float playerAhead;
    bool botGrounded, playerGrounded, crashes;
  } cases[] = {
      {"side by side", 0.2f, true, true, false},
      {"hit from behind", -1, true, true, false},
      {"runs into the player", 0.4f, true, true, true},
      {"lands on the player", 0, false, true, true},
      {"landed on", 0, true, false, true},
  };
  StartRace();
  harness.StepSeconds(2.1f);
  // Which bot crossed the player's line on its own by now depends on the random draws made so far.
  const std::vector<Bot*> riders = bots();
  const auto normal =
      std::ranges::find_if(riders, [](Bot* each) { return each->GetState() == RiderState::Normal; });
  ASSERT_NE(normal, riders.end());
  for (const auto& c : cases) {
    // A child process per case keeps the crash or push from reaching the next case, so all of them
    // start from the same moment of the race.
    InChildProcess([&] {
      SCOPED_TRACE(c.name);
      Bot& bot = **normal;
      Place(bot, player().GetPositionX() + 0.5f, player().GetPositionZ() - c.playerAhead);
      bot.isGrounded = c.botGrounded;
      player().isGrounded = c.playerGrounded;
      const float speed = bot.currentRegularSpeed;
      Record({"PlayerCrashedBot", "PlayerPushedBot"});

      Touch(bot, player());

      EXPECT_EQ(TakeEvents(), Names{c.crashes ? "PlayerCrashedBot" : "PlayerPushedBot"});
      EXPECT_EQ(bot.GetState(), c.crashes ? RiderState::Crash : RiderState::Normal);
      if (c.crashes) return;
      // The bot stands 0.5 to the right of the player, so the push sends it to the right edge of
      // the road, a little faster than before.
      EXPECT_FLOAT_EQ(bot.targetPositionX, RoadLimit(bot));
      EXPECT_NEAR(bot.currentRegularSpeed, speed + 0.35f, 1e-4f);
    });
  }
}

TEST_F(BotTest, TwoBotsPartAndRecoverButNotInTheMenu) {
  BootToMenu();
  Bot &rear = *bots()[0], &front = *bots()[2];
  Touch(rear, front);
  EXPECT_EQ(rear.currentRegularSpeed, 0);

  StartRace();
  harness.StepSeconds(2.1f);
  Place(rear, -1, 100);
  Place(front, 1, 105);
  // Equal speeds of 1 make the change easy to read: after both contacts the rear bot has 1 - 0.595
  // = 0.405 and the front one 1.595.
  rear.currentRegularSpeed = front.currentRegularSpeed = 1;
  Touch(rear, front);
  Touch(front, rear);
  EXPECT_FLOAT_EQ(rear.currentRegularSpeed, 1 - 1.7f * 0.35f);
  EXPECT_FLOAT_EQ(front.currentRegularSpeed, 1 + 1.7f * 0.35f);
  EXPECT_FLOAT_EQ(rear.targetPositionX, -RoadLimit(rear));
  EXPECT_FLOAT_EQ(front.targetPositionX, RoadLimit(front));

  // The push wears off: within 0.55 s the front bot is back at the regular speed and its usual
  // sideways response.
  harness.StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(front.currentRegularSpeed, settings().playerRegularSpeed);
  EXPECT_FLOAT_EQ(front.positionLerpX, Bot::basePositionLerpX);
}

TEST_F(BotTest, TheLeaderSwapsItsLabelForTheCrownAndLabelsGoAtThePlayersFinish) {
  StartRace();
  Bot &first = *bots()[2], &second = *bots()[1];
  EXPECT_EQ(first.textPlace->GetValue(), "10th");
  const auto expectLeader = [](Bot& leader, Bot& other) {
    EXPECT_TRUE(leader.crown->crown->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(leader.crown->crown->GetScaleX(), 1);
    EXPECT_EQ(leader.textParent->GetScaleX(), 0);
    EXPECT_FALSE(other.crown->crown->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(other.textParent->GetScaleX(), 1);
    EXPECT_EQ(other.textPlace->GetValue(), "2nd");
    EXPECT_EQ(other.textPlaceShadow->GetValue(), "2nd");
  };

  // Counts the whole field as spawned, so places follow from the riders on the track: at 60
  // against 40, the first bot leads and the second reads 2nd instead of a place near the end of
  // the field.
  BotsManager::spawnedBotCount() = BotsManager::fieldSize;
  Place(first, 0, 60);
  Place(second, 0, 40);
  harness.StepSeconds(1);
  expectLeader(first, second);
  Place(second, 0, 90);
  harness.StepSeconds(0.5f);
  expectLeader(second, first);

  Events::PlayerFinished.Call();
  harness.StepSeconds(0.5f);
  EXPECT_EQ(first.textParent->GetScaleX(), 0);
}

TEST_F(BotTest, PlaceLabelsShowOnlyWhileARaceRuns) {
  const auto labelsShown = [] {
    int shown = 0;
    // Counts labels whose parents are active too. The leader's label is only scaled to 0, so it
    // still counts as shown.
    for (const Bot* bot : bots()) shown += bot->textParent->gameObject().activeInHierarchy();
    return shown;
  };
  BootToMenu();
  harness.Step();
  ASSERT_EQ(bots().size(), 3u);
  EXPECT_EQ(labelsShown(), 0) << "in the menu after the boot";

  StartRace();
  harness.Step();
  EXPECT_EQ(labelsShown(), 3);
  harness.StepSeconds(1);
  EXPECT_EQ(labelsShown(), 3);
  for (const Bot* bot : bots()) EXPECT_FLOAT_EQ(bot->textParent->GetScaleX(), bot->crown->isShowed ? 0 : 1);

  // Back in the menu the start line is filled anew, and the screens on the way out of it keep it bare.
  harness.PointerUp();
  ChangeState(State::Finish);
  ChangeState(State::Menu);
  harness.Step(2);
  // Without bots on the start line a count of zero labels would prove nothing.
  ASSERT_FALSE(bots().empty());
  EXPECT_EQ(labelsShown(), 0) << "in the menu after a race";
  for (const State screen : {State::Store, State::Cloakroom, State::Map, State::DailyReward}) {
    ChangeState(screen);
    harness.Step(2);
    EXPECT_EQ(labelsShown(), 0) << "in state " << static_cast<int>(screen);
    ChangeState(State::Menu);
    harness.Step();
  }
}

TEST_F(BotTest, ACharacterPlaceFacesTheCameraOnlyWhileItsRiderRaces) {
  BootToMenu();
  engine::GameObject& holder = engine::GameObject::Create("Place", &player().gameObject());
  // The text is a child of the object with the component, so it can be switched off while the
  // component stays active to switch it on again.
  engine::GameObject& label = holder.AddChild("Text");
  label.AddComponent<engine::TextMesh>();
  auto& text = label.AddComponent<Velora::Entities::Text>();
  text.parameter = Velora::Application::Entities::kPlaceTemplate;
  holder.AddComponent<CharacterPlace>().text = &text;
  harness.Step(2);
  EXPECT_FALSE(label.activeSelf());

  // Turns the camera away from the default direction, so a label that was left unrotated would
  // fail the comparison below.
  camera().SetRotation(0, 30, 0);
  StartRace();
  EXPECT_TRUE(label.activeSelf());
  EXPECT_EQ(text.GetValue(), "13th");
  EXPECT_THAT(label.transform().forward(), Near(camera().transform().forward()));
}

}  // namespace
}  // namespace test
