/*
 * Launches the whole game in a silent window, visits three screens from the menu and saves a
 * picture of each. The pictures are not compared with anything: the test fails when the game does
 * not start or when an error line is left in the log. The level is stored between Prepare and
 * Launch, so that it is there when the game starts.
 */
#include <filesystem>
#include <string>

#include "app/program.h"
#include "engine/backend/window/window.h"
#include "framework/core/director.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace engine {
namespace {

using Velora::Application::Managers::CounterManager;
using Velora::Application::Managers::StatesManager;
using State = StatesManager::State;

constexpr int kWidth = 540, kHeight = 960;

// The game in a window, past the tutorial: the store, the cloakroom and the daily rewards over their
// showrooms, one picture each.
TEST(CollectionWindow, TheStoreTheCloakroomAndTheDailyRewardsAreDrawn) {
  Harness harness;
  Window window = test::OpenSilentWindow("Collection", kWidth, kHeight);
  Velora::App::Prepare();
  Velora::Managers::StorageManager::SetInt(CounterManager::levelStorageKey, 1);
  Velora::App::Launch();
  ASSERT_TRUE(harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 400));
  if (StatesManager::currentState() != State::Menu) StatesManager::ChangeState(State::Menu);
  harness.StepSeconds(1);

  // Each visit ends in the menu again, so the next screen opens from the same state. The name
  // "Store" gives the file Collection.Store.png.
  const auto shoot = [&](const char* name, State state) {
    StatesManager::ChangeState(state);
    harness.StepSeconds(1.5f);
    window.Capture();
    window.SaveScreenshot((test::PicturesFolder() / (std::string("Collection.") + name + ".png")).string());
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
