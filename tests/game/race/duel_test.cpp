/*
 * Checks a race against one boss rider: the lead it keeps, the speed it draws from the gap, what
 * it drops on the road and how it leaves after the finish. Each test goes through SetUpDuel first,
 * and those that need riding then call StartRace. The others place the boss by hand and read its
 * speed, or raise the finish event themselves.
 */
#include "game/race/boss_bot_manager.h"
#include "game/race/bot_pvp.h"
#include "game/race/coin_emitter.h"
#include "game/track/collectables.h"
#include "tests/game/flow/pause_popup.h"
#include "tests/game/race/field_fixture.h"

namespace test {
namespace {

using Velora::Application::Entities::BotPVP;
using Velora::Application::Entities::Coin;
using Velora::Application::Entities::Gem;
using Velora::Application::Managers::BossBotManager;

class DuelTest : public FieldTest {
 protected:
  static BotPVP& boss() { return engine::NotNull(BossBotManager::bot(), "The boss"); }
  template <class T>
  static size_t Lying() {
    return PoolsManager::GetPoolActiveElements<T>().size();
  }
};

TEST_F(DuelTest, TheBossKeepsItsLeadOverAPlayerWhoNeverFlips) {
  SetUpDuel();
  EXPECT_THAT(CharactersManager::GetRacers(), testing::ElementsAre(&boss(), &player()));
  EXPECT_FLOAT_EQ(boss().GetPositionZ(), 15);

  StartRace();
  for (int second = 0; second < 30; ++second) {
    harness.StepSeconds(1);
    ASSERT_THAT(boss().advantageZ(), testing::AllOf(testing::Gt(3), testing::Lt(16))) << second;
    ASSERT_EQ(CharactersManager::GetPlayerPosition(), 2);
  }
  // Where its speed matches the player's.
  EXPECT_NEAR(boss().advantageZ(), 12, 0.5f);
  EXPECT_TRUE(bots().empty());
}

TEST_F(DuelTest, TheBossSpeedFollowsTheGapWhichFlipBoostsNarrow) {
  const struct {
    int boosts;
    // A positive lead puts the boss ahead. The rows share one boss, so boosts add up and their
    // order matters: 1.15, midway between 1.4 and 0.9, is expected at 7.5 before the boosts and at
    // 3 after three. The line from 1.4 at 0 through 1.15 at 7.5 passes 1 at 12, where the test
    // above sees the gap settle.
    float lead, factor;
  } cases[] = {{0, 0, 1.4f}, {0, 7.5f, 1.15f}, {0, -7.5f, 1.15f}, {0, 40, 0.9f},
               {0, 151, 0},  {3, 3, 1.15f},    {2, 0, 1.4f},      {0, 0.1f, 0.9f}};
  SetUpDuel();
  // With a regular speed of 1, GetSpeed answers the bare factor.
  boss().currentRegularSpeed = 1;
  for (const auto& c : cases) {
    for (int i = 0; i < c.boosts; ++i) Events::PlayerFlipBoost.Call(1);
    boss().SetPositionZ(player().GetPositionZ() + c.lead);
    EXPECT_NEAR(boss().GetSpeed(), c.factor, 1e-4f) << c.lead << " of " << boss().maxAdvantage;
  }
}

TEST_F(DuelTest, TheBossDropsCoinsAndGemsInTurnAndTakesThemAlong) {
  // The kind changes from one duel to the next, so coins must come first.
  for (const bool gems : {false, true}) {
    SCOPED_TRACE(gems);
    SetUpDuel();
    StartRace();
    harness.PointerUp();
    harness.StepSeconds(5.9f);
    EXPECT_EQ(Lying<Coin>() + Lying<Gem>(), 0u);

    auto& dropped = boss().coinEmitter->spawnedCoins;
    ASSERT_TRUE(harness.StepUntil([&] { return !dropped.empty(); }, 180));
    harness.StepSeconds(0.9f);
    EXPECT_EQ(Lying<Gem>(), gems ? 1u : 0u);
    EXPECT_NEAR(static_cast<double>(Lying<Coin>()), gems ? 0 : 5, gems ? 0 : 1);
    harness.StepSeconds(0.5f);
    EXPECT_NEAR(dropped[0]->GetPositionY(), 0.606f, 1e-3f);
    EXPECT_FLOAT_EQ(dropped[0]->GetScaleX(), 0.6f);

    ChangeState(State::Pause);
    test::LeavePause(harness, true);
    ASSERT_EQ(CurrentState(), State::Menu);
    EXPECT_EQ(Lying<Coin>() + Lying<Gem>(), 0u);
  }
}

TEST_F(DuelTest, AtThePlayersFinishTheBossLingersOnlyWhileInSight) {
  // One lead on each side of 15. The boss 14 behind is still there after 2.9 seconds and gone
  // after 3.1.
  for (const float playerLead : {16.0f, 14.0f}) {
    SetUpDuel();
    boss().SetPositionZ(-playerLead);
    Events::PlayerFinished.Call();
    harness.StepSeconds(2.9f);
    EXPECT_EQ(BossBotManager::bot() != nullptr, playerLead < 15);
    harness.StepSeconds(0.2f);
    EXPECT_EQ(BossBotManager::bot(), nullptr);
    EXPECT_EQ(Lying<BotPVP>(), 0u);
  }
}

}  // namespace
}  // namespace test
