#include "app/autoplay.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/rewards_manager.h"
#include "tests/support/support.h"

namespace {

using GameEvents = Velora::Application::Events;
using Velora::Application::Managers::StatesManager;
using State = StatesManager::State;
using testing::Each;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

// What the autopilot did between races, as the game heard it.
struct Visits {
  int store = 0, storeCells = 0, storeBacks = 0;
  int cloakroom = 0, cloakroomChanges = 0, cloakroomBacks = 0;
  int daily = 0, dailyTakes = 0, dailyBacks = 0;
  int map = 0, mapLeft = 0;

  void Listen() {
    GameEvents::StoreState += [this] { ++store; };
    GameEvents::StoreBackButtonClicked += [this] { ++storeBacks; };
    GameEvents::CloakroomState += [this] { ++cloakroom; };
    GameEvents::CloakroomBackButtonClicked += [this] { ++cloakroomBacks; };
    GameEvents::CloakroomSkinToneButtonClicked += [this] { ++cloakroomChanges; };
    GameEvents::DailyRewardState += [this] { ++daily; };
    GameEvents::DailyRewardTakeButtonClicked += [this] { ++dailyTakes; };
    GameEvents::DailyRewardBackButtonClicked += [this] { ++dailyBacks; };
    GameEvents::MapState += [this] { ++map; };
    // A cell is a store's or a cloakroom's by the screen it is pressed on.
    GameEvents::StoreElementClicked += [this] {
      if (StatesManager::currentState() == State::Store) ++storeCells;
      if (StatesManager::currentState() == State::Cloakroom) ++cloakroomChanges;
    };
    GameEvents::StateChanged += [this] {
      if (StatesManager::previousState() == State::Map) ++mapLeft;
    };
  }
};

// Between races the autopilot goes round the menu by the screens' own buttons, as a player would: it gets
// to each screen by the menu's button and leaves it by the screen's back button, and takes something there.
TEST(Autoplay, BetweenRacesItVisitsTheStoreTheCloakroomTheDailyRewardAndTheMapByTheirButtons) {
  engine::Harness harness(7);
  const auto& races = Velora::App::LaunchAutoplay().results;
  static Visits visits;  // heard for the rest of the process
  visits.Listen();

  constexpr size_t kRaces = 6;
  ASSERT_TRUE(harness.StepUntil([&races] { return races.size() == kRaces; }, 6 * 60 * 60 * kRaces));
  EXPECT_GT(visits.store, 0);
  EXPECT_GT(visits.storeCells, 0) << "nothing was picked or bought in the store";
  EXPECT_EQ(visits.storeBacks, visits.store);
  EXPECT_GT(visits.cloakroom, 0);
  EXPECT_GT(visits.cloakroomChanges, 0) << "nothing was changed in the cloakroom";
  EXPECT_EQ(visits.cloakroomBacks, visits.cloakroom);
  EXPECT_EQ(visits.daily, 1) << "the first day's reward is the only one due on a stopped clock";
  EXPECT_EQ(visits.dailyTakes, 1);
  EXPECT_EQ(visits.dailyBacks, 1);
  EXPECT_EQ(Velora::Rewards::RewardsManager::currentState(), Velora::Rewards::RewardsManager::State::Waiting);
  EXPECT_GT(visits.map, 0);
  EXPECT_EQ(visits.mapLeft, visits.map);
  EXPECT_THAT(test::TakeErrors(), IsEmpty());
}

struct Outcome {
  int status = -1;
  std::vector<std::string> lines;
};

Outcome Autoplay(const std::string& dataHome, const std::string& arguments) {
  const std::string command = "env XDG_DATA_HOME='" + dataHome + "' '" VELORA_EXECUTABLE "' " + arguments;
  FILE* pipe = popen(command.c_str(), "r");
  Outcome run;
  if (!pipe) return run;
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  run.status = pclose(pipe);
  std::istringstream stream(output);
  // The wall time is the one figure that a seed does not fix.
  const std::regex wallTime(", wall time [0-9.]+ s$");
  for (std::string line; std::getline(stream, line);)
    run.lines.push_back(std::regex_replace(line, wallTime, ""));
  return run;
}

// The visits between races change what the races meet, but a seed still gives the same races, without an
// error, and on a save that never reaches the player's file.
TEST(Autoplay, TheSameSeedPlaysTheSameFiveRacesOnASaveInMemory) {
  const std::string data = test::TempPath("data home");
  const std::string arguments = "--headless --autoplay --seed 7 --races 5 2>/dev/null";
  const Outcome first = Autoplay(data, arguments);
  const Outcome second = Autoplay(data, arguments);
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(second.status, 0);
  EXPECT_THAT(first.lines, SizeIs(5));
  EXPECT_THAT(first.lines, Each(MatchesRegex("race [1-5]: (won|lost), place [0-9]+, .*")));
  EXPECT_EQ(first.lines, second.lines);
  EXPECT_FALSE(std::filesystem::exists(data + "/velora-race"));
}

}  // namespace
