#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program.h"
#include "engine/backend/window/window.h"
#include "framework/core/director.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using Velora::Application::Managers::CounterManager;
using Velora::Application::Managers::StatesManager;
using State = StatesManager::State;

constexpr int kWidth = 540, kHeight = 960;

std::filesystem::path PicturesFolder() {
  const char* folder = getenv("VELORA_PICTURES");
  std::filesystem::path path = std::filesystem::path(folder ? folder : VELORA_PICTURES_FOLDER);
  std::filesystem::create_directories(path);
  return path;
}

// The game in a window, past the tutorial: the store, the cloakroom and the daily rewards over their
// showrooms, one picture each.
TEST(CollectionWindow, TheStoreTheCloakroomAndTheDailyRewardsAreDrawn) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Harness harness;
  Window window("Collection", kWidth, kHeight);
  Velora::App::Prepare();
  Velora::Managers::StorageManager::SetInt(CounterManager::levelStorageKey, 1);
  Velora::App::Launch();
  ASSERT_TRUE(harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 400));
  if (StatesManager::currentState() != State::Menu) StatesManager::ChangeState(State::Menu);
  harness.StepSeconds(1);

  const auto shoot = [&](const char* name, State state) {
    StatesManager::ChangeState(state);
    harness.StepSeconds(1.5f);
    window.Capture();
    window.SaveScreenshot((PicturesFolder() / (std::string("Collection.") + name + ".png")).string());
    StatesManager::ChangeState(State::Menu);
    harness.StepSeconds(0.5f);
  };
  shoot("Store", State::Store);
  shoot("Cloakroom", State::Cloakroom);
  shoot("DailyReward", State::DailyReward);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
