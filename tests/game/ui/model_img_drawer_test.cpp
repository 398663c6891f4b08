/*
 * Checks that the shared drawer renders a bike, cloth or helmet into the caller's texture within
 * the call itself, then puts its models away. Tests go through ModelImagesManager's render
 * functions and afterwards inspect the drawer, whose scales and property blocks can still be read
 * once its objects are inactive. The texture's render count tells whether a picture was taken
 * once, twice or late.
 */
#include "game/ui/model_img_drawer.h"

#include <memory>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/progression/character_preview.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/helmet.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/model_images_manager.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application::Entities {
namespace {

using Managers::ModelImagesManager;
using ClothType = Managers::ClothData::ClothType;

class ModelImgDrawerTest : public test::GameTest {
 protected:
  // The boot has to come first: drawer() dereferences the manager's pointer without a check.
  ModelImgDrawerTest() { BootToMenu(); }

  static ModelImgDrawer& drawer() { return *ModelImagesManager::modelImgDrawer(); }

  // Everything put away again, and the camera no longer aimed at the caller's texture.
  static void ExpectPutAway() {
    EXPECT_FALSE(drawer().gameObject().activeSelf());
    EXPECT_FALSE(drawer().characterPreview->gameObject().activeSelf());
    EXPECT_FALSE(drawer().helmet->gameObject().activeSelf());
    for (const ClothPreviewElement* element : drawer().clothPreviewController->clothPreviewElements) {
      EXPECT_FALSE(element->gameObject().activeSelf());
    }
    // A target left set would keep the camera tied to a texture that belongs to the caller.
    EXPECT_EQ(drawer().camera->targetTexture, nullptr);
  }
};

TEST_F(ModelImgDrawerTest, EachPictureIsOneFrameRenderedIntoTheCallersTexture) {
  const auto texture = std::make_shared<engine::RenderTexture>(512, 512);
  const auto other = std::make_shared<engine::RenderTexture>(512, 512);
  Managers::BikeData special;
  special.bikeType = "FlintStoneBike";
  const struct {
    const char* name;
    std::function<void()> render;
  } cases[] = {
      {"bike", [&] { ModelImagesManager::RenderBikeToTexture(texture, {}); }},
      {"special bike", [&] { ModelImagesManager::RenderBikeToTexture(texture, special); }},
      {"cloth",
       [&] {
         ModelImagesManager::RenderClothToTexture(texture, Managers::ClothManager::GetCurrentClothData());
       }},
      {"helmet",
       [&] {
         ModelImagesManager::RenderHelmetToTexture(texture, Managers::HelmetManager::GetCurrentHelmetData());
       }},
  };
  // One texture serves all the cases, so its count runs on from 1 to 4 and a second render in any
  // case shows up at once. The other texture is never passed to a call and must stay at 0.
  int rendered = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    row.render();
    EXPECT_EQ(texture->renderCount(), ++rendered) << "at once, and only once";
    EXPECT_EQ(other->renderCount(), 0);
    ExpectPutAway();
    harness.Step();
    EXPECT_EQ(texture->renderCount(), rendered) << "nothing in later frames";
  }
}

TEST_F(ModelImgDrawerTest, ABikeIsPicturedAloneAtTheScaleOfItsType) {
  const auto texture = std::make_shared<engine::RenderTexture>(512, 512);
  Managers::BikeData special;
  special.bikeType = "FlintStoneBike";
  // The default bike comes twice, before and after the special one, to show that the 0.4 scale
  // doesn't stick to the shared preview: 0.65, 0.4, 0.65.
  const struct {
    const char* name;
    Managers::BikeData data;
    float scale;
  } cases[] = {{"default", {}, 0.65f}, {"special", special, 0.4f}, {"default again", {}, 0.65f}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    ModelImagesManager::RenderBikeToTexture(texture, row.data);
    EXPECT_FLOAT_EQ(drawer().characterPreview->GetScaleX(), row.scale);
  }
}

TEST_F(ModelImgDrawerTest, AClothIsShownOnTheMeshOfItsTypeWithItsTexture) {
  const auto texture = std::make_shared<engine::RenderTexture>(512, 512);
  const Managers::ClothData& cloth = Managers::ClothManager::GetCurrentClothData();
  // With type None there would be no mesh to look for, so the test ends here instead of failing
  // later for a less obvious reason.
  ASSERT_NE(cloth.clothType, ClothType::None);
  // The element is active only inside the call: see what it held when the camera rendered.
  ModelImagesManager::RenderClothToTexture(texture, cloth);
  int matching = 0;
  for (const ClothPreviewElement* element : drawer().clothPreviewController->clothPreviewElements) {
    if (element->clothType != cloth.clothType) {
      EXPECT_TRUE(element->mpBlock.empty());
      continue;
    }
    ++matching;
    // The texture must be in the element's own block and also in the block its renderer holds;
    // filling the first without applying it would leave the mesh unchanged.
    EXPECT_EQ(element->mpBlock.GetTexture("_MainTex"), cloth.GetClothesTexture());
    EXPECT_EQ(element->meshRenderer->propertyBlock.GetTexture("_MainTex"), cloth.GetClothesTexture());
  }
  // Without this count the loop would pass even if no element had the cloth's type.
  EXPECT_EQ(matching, 1);
}

}  // namespace
}  // namespace Velora::Application::Entities
