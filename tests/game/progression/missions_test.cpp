/*
 * Follows missions from the draw of a set of three, through the progress that race events bring,
 * to the payment and the next set a day later. The helpers write straight into the live missions,
 * so a test chooses types and targets instead of depending on the random draw; SaveSet does the
 * same for the save and must run before the boot. Progress comes in through events, UpdateMission
 * or a mission itself, while payments show in the gems. Tests about saving drop unsaved values or
 * reopen one prefs file in new processes.
 */
#include <set>

#include "engine/prefs/prefs.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/missions_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application::Managers;
using Bus = Velora::Application::Events;
using Framework = Velora::Events;
using Missions = MissionsManager;
using Type = MissionType;

class MissionsTest : public test::GameTest {
 protected:
  // This is a reference into the live set, so assigning to it replaces the mission in that slot.
  static Missions::Mission& At(int position) { return *Missions::missions().at(position); }

  // Makes the first mission one of this type, and the others deaf.
  static Missions::Mission& Only(Type type, float target) {
    for (int position : {1, 2}) At(position) = {.reachValue = 1};
    // The reward has a fraction on purpose: 7.9 is paid as 7 gems, which the reset test checks.
    return At(0) = {.missionType = type, .reward = 7.9f, .reachValue = target};
  }

  // A saved set of Games, Win and Coins, each at 2 of 9 and worth 5 gems.
  static void SaveSet() {
    for (int position = 0; position < Missions::missionCount; ++position) {
      const std::string slot = std::to_string(position);
      Storage::SetInt("MissionType" + slot, position + 1);
      Storage::SetFloat("MissionCurrentValue" + slot, 2);
      Storage::SetFloat("MissionReachValue" + slot, 9);
      Storage::SetFloat("MissionReward" + slot, 5);
    }
  }

  static void CompleteAndPay(Missions::Mission& mission) {
    // Adding the whole target completes the mission from any progress, because the surplus is cut
    // off. It has to come before the payment, which needs a completed mission.
    mission.UpdateMission(mission.reachValue);
    mission.ReceiveReward();
  }
};

TEST_F(MissionsTest, ASetHasThreeDifferentTypes) {
  BootToMenu();
  // The missions screen of the launch has shown the first set already.
  EXPECT_FALSE(Missions::IsNewMissionsAvailable());
  Bus::MissionsShown.Call();
  EXPECT_FALSE(Missions::IsNewMissionsAvailable());

  std::set<Type> seen;
  // One set shows three types at most, so many draws are needed before all five have turned up.
  // BotHits must not be among them.
  for (int set = 0; set < 40; ++set) {
    const std::set<Type> types = {At(0).missionType, At(1).missionType, At(2).missionType};
    EXPECT_EQ(types.size(), 3u);
    seen.insert(types.begin(), types.end());
    Missions::ResetMissions();
  }
  EXPECT_EQ(seen, (std::set{Type::Games, Type::Win, Type::Coins, Type::Meters, Type::Flips}));
  EXPECT_EQ(Count("MissionsReset"), 40);
  EXPECT_TRUE(Missions::IsNewMissionsAvailable());

  SettingsManager::settings().missionSettings.clear();
  EXPECT_THAT(Missions::ResetMissions, test::ThrowsText(" mission not found"));
}

TEST_F(MissionsTest, TargetsClimbALadderThatStartsOver) {
  BootToMenu();
  // The rung is the completed count modulo (10 - 3) / step, rounded down. Step 1 has 7 rungs:
  // after 15 missions the rung is 1, so the target is 3 + 1 = 4 and the reward 5 + 2 = 7. Step 3
  // has 2 rungs, so 2 completed missions start over at 3. Step 0 stays on the first rung.
  const struct {
    int step, completed;
    float target, reward;
  } cases[] = {{1, 0, 3, 5}, {1, 6, 9, 17}, {1, 7, 3, 5}, {1, 15, 4, 7},
               {3, 1, 6, 7}, {3, 2, 3, 5},  {0, 4, 3, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step << ", completed " << c.completed);
    // All types get the same numbers and count, so the expected target holds whichever type is
    // drawn into the first slot.
    for (auto& row : SettingsManager::settings().missionSettings) {
      row = {row.missionType, 3, 10, c.step, 5, 2, "GO {0}"};
      Missions::missionsTypesSteps()[row.missionType] = c.completed;
    }
    Missions::ResetMissions();
    EXPECT_EQ(At(0).reachValue, c.target);
    EXPECT_EQ(At(0).reward, c.reward);
    EXPECT_EQ(At(0).description, "GO {0}");
  }
}

TEST_F(MissionsTest, RaceEventsAdvanceTheirTypes) {
  BootToMenu();
  // With 3 coins for a flip, one flip moves a Coins mission by 3 and a Flips mission by 1, which
  // tells the two apart.
  SettingsManager::settings().rewardFlip = 3;
  const auto win = [] { Framework::LevelSucceed.Call(1, 0); };
  const auto lose = [] { Framework::LevelFailed.Call(1, 0); };
  const auto flip = [] { Bus::PlayerFlipped.Call(); };
  const auto ride = [] {
    // Only whole metres count: 41.9 gives 41.
    PlayerManager::player()->SetPositionZ(41.9f);
    Framework::LevelFinished.Call(1);
  };
  const std::tuple<Type, void (*)(), float> cases[] = {
      {Type::Win, win, 1},
      {Type::Win, lose, 0},
      {Type::Games, win, 1},
      {Type::Games, lose, 1},
      {Type::Games, [] { Bus::RestartFromRevive.Call(); }, 1},
      {Type::Coins, [] { Bus::PlayerCoinCollected.Call(); }, 1},
      {Type::Coins, flip, 3},
      {Type::Flips, flip, 1},
      {Type::BotHits, [] { Bus::PlayerCrashedBot.Call(); }, 1},
      {Type::Meters, ride, 41},
  };
  for (const auto& [type, raise, progress] : cases) {
    // Each row starts from a new mission at 0, and the target of 100 is too far for any row to
    // complete it.
    const Missions::Mission& mission = Only(type, 100);
    raise();
    EXPECT_EQ(mission.currentValue, progress) << "row of type " << static_cast<int>(type);
  }
}

TEST_F(MissionsTest, ProgressIsClampedCountedOnceAndOnlyInRealRaces) {
  BootToMenu();
  const Missions::Mission& mission = Only(Type::Coins, 10);
  LevelsManager::isTutorial() = true;
  // The tutorial adds 1, the duel 2 and the regular race 7. The amounts differ, so a total other
  // than 7 tells which ignored update got through.
  Missions::UpdateMission(Type::Coins, 1);
  LevelsManager::isTutorial() = false;
  LevelsManager::SetCurrentLevelType(LevelType::PVP);
  Missions::UpdateMission(Type::Coins, 2);
  LevelsManager::SetCurrentLevelType(LevelType::Regular);
  Missions::UpdateMission(Type::Coins, 7);
  EXPECT_EQ(mission.currentValue, 7);
  EXPECT_FALSE(Missions::IsAnyMissionWaitingForReward());

  // The shown value lags behind the real one until a race starts, and then catches up.
  EXPECT_EQ(mission.lastShownValue, 0);
  StartRace();
  EXPECT_EQ(mission.lastShownValue, 7);

  // 7 + 5 is cut to 10. The second round hits a completed mission and must not count it again, or
  // the type's ladder would climb twice for one mission.
  for (int again = 0; again < 2; ++again) {
    Missions::UpdateMission(Type::Coins, 5);
    EXPECT_EQ(mission.currentValue, 10);
    EXPECT_EQ(Missions::GetMissionTypeSteps(Type::Coins), 1);
    EXPECT_TRUE(Missions::IsAnyMissionWaitingForReward());
  }
}

TEST_F(MissionsTest, AResetPaysWhatIsDueOnceAndForGood) {
  BootToMenu();
  Only(Type::Coins, 10).UpdateMission(10);
  Framework::RequestReset();
  // What is left after unsaved values are dropped was written by the reset itself. The gems and
  // the received mark must both be there: gems without the mark would be paid again after a
  // restart.
  engine::Prefs::DiscardUnsaved();
  EXPECT_EQ(Storage::GetInt("values.gems"), 7);
  EXPECT_TRUE(Storage::GetBool("MissionRewardReceived0"));

  Framework::RequestReset();
  EXPECT_EQ(CounterManager::values().gems, 7);
  EXPECT_EQ(Count("MissionRewardReceived"), 1);
}

TEST_F(MissionsTest, TheNextSetComesADayAfterTheLastPayment) {
  BootToMenu();
  for (const State state : {State::Menu, State::Settings}) {
    ChangeState(state);
    // This starts the event count over, so the second round doesn't see the reset of the first.
    Record({});
    for (const auto& mission : Missions::GetMissions()) {
      // The payments lie 1000 seconds apart, so a countdown from the first would already be over
      // when the last second is checked below.
      harness.clock.Advance(1000);
      CompleteAndPay(*mission);
    }
    EXPECT_FALSE(Missions::IsAnyMissionNotCompleted());
    harness.clock.Advance(86399);
    EXPECT_EQ(Missions::GetRemainingTime(), 1);
    EXPECT_FALSE(Missions::IsAnyMissionActive());
    harness.clock.Advance(1);
    EXPECT_EQ(Missions::GetRemainingTime(), 0);
    EXPECT_TRUE(Missions::IsAnyMissionActive());
    EXPECT_EQ(Count("MissionsReset"), state == State::Menu ? 1 : 0);  // only where a view may show it
  }
}

TEST_F(MissionsTest, ARestartKeepsTheSetUntilItsCountdownHasRunOut) {
  const std::string file = test::TempPath("prefs.db");
  // The launches share one prefs file, and their hours are counted from the same start: the set
  // paid at hour 100 has one hour left at hour 123.
  const auto launch = [&](int hoursLater, const std::function<void()>& play) {
    test::InChildProcess([&] {
      engine::Prefs::Open(file);
      Storage::SetInt("values.level", 1);
      harness.clock.Advance(hoursLater * 3600);
      BootToMenu();
      play();
    });
  };
  launch(0, [] {
    At(0) = {.missionType = Type::Flips, .reward = 6, .reachValue = 9, .description = "FLIP {0}"};
    At(1) = {.missionType = Type::Win, .reachValue = 2};
    At(2) = {.missionType = Type::Games, .reachValue = 5};
    At(0).UpdateMission(4);
    CompleteAndPay(At(1));
  });
  // More than a day has passed since the Win mission was paid, but two others are still open, so
  // no countdown runs and the set stays. The shown value comes back equal to the saved progress of
  // 4.
  launch(100, [] {
    const Missions::Mission& first = At(0);
    EXPECT_EQ(std::tie(first.missionType, first.reward, first.currentValue, first.lastShownValue,
                       first.reachValue, first.description, first.completed),
              std::tuple(Type::Flips, 6.0f, 4.0f, 4.0f, 9.0f, "FLIP {0}", false));
    EXPECT_TRUE(At(1).completed && At(1).rewardReceived);
    EXPECT_EQ(Missions::GetMissionTypeSteps(Type::Win), 1);
    EXPECT_EQ(Storage::GetInt("MissionTypeStepWin"), 1);
    EXPECT_FALSE(Missions::IsNewMissionsAvailable());
    CompleteAndPay(At(0));
    CompleteAndPay(At(2));
  });
  launch(123, [] {
    EXPECT_FALSE(Missions::IsAnyMissionActive());
    EXPECT_NEAR(Missions::GetRemainingTime(), 3600, 1);
  });
  // A new set, which the missions screen of the launch has shown.
  launch(125, [] {
    EXPECT_TRUE(Missions::IsAnyMissionActive());
    EXPECT_FALSE(Missions::IsNewMissionsAvailable());
  });
}

TEST_F(MissionsTest, AnUnknownSavedTypeIsDrawnAgainUnlessItsMissionIsDone) {
  // An open mission gets a new type. A completed one still owes its 5 gems, which the boot pays,
  // and a paid one owes nothing; both of these keep their slot with the type None.
  for (const std::string done : {"", "MissionCompleted1", "MissionRewardReceived1"}) {
    test::InChildProcess([&] {
      SCOPED_TRACE(done);
      SaveSet();
      Storage::SetInt("MissionType1", 7);
      if (!done.empty()) Storage::SetBool(done, true);
      BootToMenu();
      EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("MissionType1")));
      EXPECT_EQ(std::tie(At(0).missionType, At(0).currentValue), std::tuple(Type::Games, 2.0f));
      EXPECT_EQ(CounterManager::values().gems, done == "MissionCompleted1" ? 5 : 0);
      engine::Prefs::DiscardUnsaved();
      const auto saved = static_cast<Type>(Storage::GetInt("MissionType1"));
      if (done.empty()) {
        // Games and Coins are held by the other two slots, so the new type has to be one of the
        // remaining three.
        EXPECT_THAT(saved, testing::AnyOf(Type::Win, Type::Meters, Type::Flips));
      } else {
        EXPECT_EQ(saved, Type::None);
      }
    });
  }
}

TEST_F(MissionsTest, ADamagedAmountNeitherBlocksItsMissionNorWrecksTheGems) {
  // NAN compares false with every number and an infinite target can't be reached, so either could
  // block a mission for good; with a damaged progress or target the 5 gems are still paid. 1e30
  // doesn't fit an int, and a damaged reward pays 0.
  const std::tuple<std::string, float, int> cases[] = {
      {"MissionCurrentValue0", NAN, 5}, {"MissionCurrentValue0", -1e30f, 5},
      {"MissionReachValue0", NAN, 5},   {"MissionReachValue0", INFINITY, 5},
      {"MissionReward0", NAN, 0},       {"MissionReward0", 1e30f, 0},
  };
  for (const auto& [key, value, gems] : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(key);
      SaveSet();
      Storage::SetFloat(key, value);
      BootToMenu();
      EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr(key)));
      Missions::UpdateMission(Type::Games, 9);
      Framework::RequestReset();
      EXPECT_TRUE(At(0).rewardReceived);
      EXPECT_EQ(CounterManager::values().gems, gems);
    });
  }
}

}  // namespace
