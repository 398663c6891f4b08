/*
 * Places the store's and the cloakroom's page views in a real window, drags across them with the
 * harness's pointer and checks that both the page number and the captured picture change. The
 * fixture launches the whole game, waits until it has started, then leaves one canvas and one
 * plain camera of its own showing. Each test places a view, opens page 0, raises the selection
 * event, and takes a picture before and after the drag. Errors are collected at the end of each
 * test, so one logged along the way fails it too.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include "app/program.h"
#include "content/templates/ui_store.h"
#include "engine/backend/window/window.h"
#include "engine/core/scratch.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll.h"
#include "framework/core/director.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/equipment_manager.h"
#include "game/progression/model_images_manager.h"
#include "game/ui/model_img_drawer.h"
#include "game/ui/store/pages_controller.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace engine {
namespace {

using Velora::Application::Entities::CloakroomPagesController;
using Velora::Application::Entities::PagesControllerBase;
using Velora::Application::Entities::StorePagesController;
using Velora::Application::Managers::BikesManager;
using Velora::Application::Managers::EquipmentManager;
using Velora::Application::Managers::ModelImagesManager;

constexpr int kWidth = 540, kHeight = 960;
constexpr Rgba kBackground{0.42f, 0.71f, 0.94f, 1};

// A page view alone on a canvas in the window, as its screen shows it, with the game running behind it: its
// screens and cameras are put away, but not the studio that draws the cells' pictures.
class StorePagesWindow : public testing::Test {
 protected:
  // The harness and the window are members, so both exist before this body launches the game.
  StorePagesWindow() { Velora::App::Launch(); }

  static Window OpenWindow() { return test::OpenSilentWindow("Store pages", kWidth, kHeight); }

  void SetUp() override {
    ASSERT_TRUE(harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, 400));
    harness.Step();
    camera = &GameObject::Create("camera").AddComponent<Camera>();
    camera->backgroundColor = kBackground;
    camera->clear = Camera::Clear::Color;
    // With no layer to see, this camera only fills the background behind the canvas.
    camera->cullingMask = 0;
    canvas = &GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    HideTheGame();
  }

  void HideTheGame() {
    const Camera* studio = ModelImagesManager::modelImgDrawer()->camera;
    for (Camera* other : Scratch<Camera*>(Camera::active())) {
      if (other != camera && other != studio) other->SetEnabled(false);
    }
    for (Canvas* other : Scratch<Canvas*>(Canvas::enabledCanvases())) {
      if (&other->gameObject() != canvas) other->SetEnabled(false);
    }
  }

  template <class T>
  T& Place(std::string_view name) {
    auto* reference = Templates::Load<T>(std::string(Velora::Content::kStoreFolder) + std::string(name));
    if (!reference) throw std::runtime_error("No page view " + std::string(name));
    T& view = Templates::Instantiate(*reference);
    view.transform().SetParent(&canvas->transform(), false);
    // Gives the new view a frame before the caller uses it.
    harness.Step();
    return view;
  }

  std::shared_ptr<Texture> Shoot(const std::string& name) {
    harness.StepSeconds(1);
    // The game keeps running during that second and may enable a screen or camera again, so they
    // are put away once more, and the next step draws without them.
    HideTheGame();
    harness.Step();
    auto picture = window.Capture();
    window.SaveScreenshot((test::PicturesFolder() / (name + ".png")).string());
    return picture;
  }

  // From right to left across the cells, in window pixels.
  void DragLeft() {
    // The drag starts at x = 432, y = 288 and takes eight moves of 30 pixels to end at x = 192:
    // 240 pixels, a little under half the width. Each move gets its own frame, so the view sees a
    // motion and not one jump.
    const Vector2 from{kWidth * 0.8f, kHeight * 0.3f};
    harness.PointerDown(from);
    harness.Step();
    for (int step = 1; step <= 8; ++step) {
      harness.PointerMove({from.x - 30.0f * static_cast<float>(step), from.y});
      harness.Step();
    }
    harness.PointerUp();
    harness.Step();
  }

  static void Open(PagesControllerBase& pages, int page) {
    pages.Clear();
    pages.SetPage(page, false);
    pages.GeneratePoints();
    pages.UpdatePoint();
  }

  Harness harness;
  // Declared after the harness, so it is made after it and destroyed before it.
  Window window = OpenWindow();
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(StorePagesWindow, TheStorePagesShowTheirCellsAndFollowTheMouse) {
  auto& store = Place<StorePagesController>("StorePageView");
  Open(store, 0);
  Velora::Application::Events::StoreBikeSelectionUpdate.Call(BikesManager::GetCurrentPlayerBikeCell().index);
  const auto first = Shoot("store_pages.0");
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());

  DragLeft();
  EXPECT_EQ(store.currentPage, 1);
  const auto second = Shoot("store_pages.1");
  // Positions run from 0 to 1 over the pages, so page 1 of n lies at 1 / (n - 1), which for five
  // pages is 0.25. It is read after Shoot, whose second of frames lets the scroll come to rest.
  EXPECT_NEAR(store.scrollRect->normalizedPosition(),
              1.0f / static_cast<float>(BikesManager::pagesCount() - 1), 1e-3);
  EXPECT_NE(first->pixels(), second->pixels()) << "the next page shows other cells";

  // The daily and social page, for the look of the other kinds of cell.
  store.SetPage(7, false);
  Shoot("store_pages.7");
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

TEST_F(StorePagesWindow, TheCloakroomPagesShowTheirCellsAndFollowTheMouse) {
  auto& cloakroom = Place<CloakroomPagesController>("CloakroomPageView");
  // Comes before the selection event below, so that the view is already listening when it is
  // raised.
  cloakroom.Subscribe();
  Open(cloakroom, 0);
  Velora::Application::Events::CloakroomSelectionUpdate.Call(EquipmentManager::GetEquipmentIndex());
  const auto first = Shoot("cloakroom_pages.0");
  DragLeft();
  EXPECT_EQ(cloakroom.currentPage, 1);
  const auto second = Shoot("cloakroom_pages.1");
  EXPECT_NE(first->pixels(), second->pixels());
  cloakroom.SetPage(6, false);
  Shoot("cloakroom_pages.6");
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
  // The checks above are EXPECTs, which do not leave the test, so this runs even when one of them
  // fails.
  cloakroom.Unsubscribe();
}

}  // namespace
}  // namespace engine
