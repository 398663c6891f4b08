#include <filesystem>
#include <string>

#include "app/program.h"
#include "engine/backend/window/window.h"
#include "engine/core/scene.h"
#include "engine/render/texture.h"
#include "framework/core/director.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/ui/menu/rent.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace engine {
namespace {

using Velora::Application::Managers::CounterManager;
using Velora::Application::Managers::StatesManager;
using State = StatesManager::State;

constexpr int kWidth = 540, kHeight = 960;

// The share of the texture that is not transparent.
float Ink(const Texture& picture) {
  size_t inked = 0;
  for (const Pixel& pixel : picture.pixels()) inked += pixel.a > 0;
  return static_cast<float>(inked) / static_cast<float>(picture.pixels().size());
}

// The game in a window, past the tutorial: the menu, the map and a rent offer, one picture each.
TEST(MenuWindow, TheMenuTheMapAndTheRentOfferAreDrawn) {
  Harness harness;
  Window window = test::OpenSilentWindow("Menu", kWidth, kHeight);
  Velora::App::Prepare();
  Velora::Managers::StorageManager::SetInt(CounterManager::levelStorageKey, 1);
  Velora::App::Launch();
  ASSERT_TRUE(harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 400));
  if (StatesManager::currentState() != State::Menu) StatesManager::ChangeState(State::Menu);

  const auto shoot = [&](const char* name, float seconds) {
    harness.StepSeconds(seconds);
    window.Capture();
    window.SaveScreenshot((test::PicturesFolder() / (std::string("MenuHub.") + name + ".png")).string());
  };
  shoot("Menu", 2);
  StatesManager::ChangeState(State::Map);
  shoot("Map", 1);
  StatesManager::ChangeState(State::Rent);
  shoot("Rent", 3);

  // The offer's picture is the bike on its stand, drawn by the screen's own camera.
  const auto screens = Scene::FindAll<Velora::Application::Screens::Rent>(Inactive::Include);
  ASSERT_EQ(screens.size(), 1u);
  const auto picture = screens.front()->renderTexture->ReadPixels();
  EXPECT_GT(Ink(*picture), 0.05f) << "the bike is not in the picture";
  EXPECT_LT(Ink(*picture), 0.9f) << "the stand's background is not clear";
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
