#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/program.h"
#include "engine/backend/window/window.h"
#include "engine/core/scratch.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "framework/core/director.h"
#include "framework/presentations/presentation.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace engine {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr Rgba kBackground{0, 0, 0, 1};
// About a hundred pixels: the smallest template, a store page's dot, draws half as many again.
constexpr float kLeastInk = 100.0f / (kWidth * kHeight);

// The share of the picture that is not the background.
float Ink(const Texture& picture) {
  const Pixel background = Pixel::From(kBackground);
  size_t inked = 0;
  for (const Pixel& pixel : picture.pixels()) inked += !(pixel == background);
  return static_cast<float>(inked) / static_cast<float>(picture.pixels().size());
}

// Templates whose look at rest is empty by design, even shown: they show only while played, on their
// requests, or draw nothing at all.
constexpr std::string_view kHiddenAtRest[] = {
    "Prefabs/UI/Widgets/RaritySpine",
    "Prefabs/UI/Screens/Game",          // its texts come with pickups and flips
    "Prefabs/UI/Screens/TutorialHint",  // each hint on its own request
    "Prefabs/UI/Screens/LockControl",   // a clear blocker of touches
    "Prefabs/UI/Screens/BlackSplash",   // black, on the black ground of the gallery
};

// Every interface template, built alone on an empty canvas in the window, one picture each.
TEST(Gallery, DrawsEveryInterfaceTemplate) {
  Harness harness;
  Window window = test::OpenSilentWindow("Gallery", kWidth, kHeight);
  // The widgets read the game's data, so the game runs; its own cameras and canvases are switched off.
  Velora::App::Launch();
  ASSERT_TRUE(harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 400));
  harness.Step();
  Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
  camera.backgroundColor = kBackground;
  camera.clear = Camera::Clear::Color;
  camera.cullingMask = 0;  // the canvas alone
  GameObject& canvas = GameObject::Create("canvas");
  canvas.AddComponent<Canvas>();
  const auto hideTheGame = [&] {
    for (Camera* other : Scratch<Camera*>(Camera::active())) {
      if (other != &camera) other->SetEnabled(false);
    }
    for (Canvas* other : Scratch<Canvas*>(Canvas::enabledCanvases())) {
      if (&other->gameObject() != &canvas) other->SetEnabled(false);
    }
  };
  hideTheGame();
  harness.Step();
  test::TakeErrors();
  test::TakeInfos();

  const std::vector<std::string> paths = Templates::Paths("Prefabs/UI");
  const std::filesystem::path folder = test::PicturesFolder("gallery");
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    Handle<GameObject> shown;  // a template may dispose of itself
    try {
      GameObject& root = Templates::Nest(path, canvas);
      root.SetActive(true);
      shown = &root;
      // A screen or popup hides itself in its first frame until its state comes: it is shown as its state
      // would show it.
      harness.Step();
      if (auto* presentation = root.GetComponent<Velora::Presentations::Presentation>()) presentation->Show();
      // Long enough for the entrance tweens and skeletons to settle.
      harness.StepSeconds(1);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "building it threw: " << error.what();
    }
    hideTheGame();
    const auto picture = window.Capture();
    std::string file = path;
    for (char& c : file) c = c == '/' ? '.' : c;
    window.SaveScreenshot((folder / (file + ".png")).string());
    if (std::ranges::find(kHiddenAtRest, path) == std::end(kHiddenAtRest)) {
      EXPECT_GT(Ink(*picture), kLeastInk) << "nothing is drawn";
    }
    EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
    if (GameObject* root = shown.get()) root->Destroy();
    harness.Step();
  }
  EXPECT_FALSE(paths.empty()) << "no template under Prefabs/UI";
}

}  // namespace
}  // namespace engine
