/*
 * Launches the program on a bare harness, without the game fixture, and checks that the main scene
 * supplies the canvas, its camera, the lightening object and the layers.
 */
#include "app/program.h"
#include "engine/ui/canvas.h"
#include "framework/managers/canvas_manager.h"
#include "framework/managers/lightening_manager.h"
#include "game/flow/layers.h"
#include "tests/support/support.h"

namespace {

using namespace Velora;

TEST(MainScene, HasWhatTheDefaultInitNeeds) {
  engine::Harness harness;
  App::Launch();
  // Gives up after the limit of 1000; the lookups below need the finished start.
  ASSERT_TRUE(harness.StepUntil(Directors::Director::IsApplicationStartedAndReset, 1000));
  ASSERT_NE(Managers::CanvasManager::canvas(), nullptr);
  const engine::GameObject& canvas = Managers::CanvasManager::canvas()->gameObject();
  EXPECT_NE(canvas.RequireComponent<engine::Canvas>().worldCamera, nullptr);
  EXPECT_EQ(canvas.layer(), Application::Layer::kUI);
  EXPECT_NE(Managers::LighteningManager::lightening(), nullptr);
  EXPECT_EQ(engine::Layers::Index("HitArea"), Application::Layer::kHitArea);
}

}  // namespace
