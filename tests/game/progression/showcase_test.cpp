/*
 * Drives the store's bike stand, its character preview, the daily bike and the picture drawer, and
 * checks what they show. The fixture goes from the menu into the store, lets half a second pass
 * and takes the bike out of cell 1, so a test starts from a known empty cell. A test then fills
 * that cell or leaves it empty, raises a store event with the cell's index, and reads materials,
 * transforms or recorded event names. Animations advance only while the harness steps, so checks
 * made right after a call see their first frame.
 */
#include "engine/render/renderer.h"
#include "framework/managers/prefabs_manager.h"
#include "game/flow/events.h"
#include "game/flow/layers.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/character_preview.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/daily_bike.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/model_images_manager.h"
#include "game/progression/skeleton.h"
#include "game/progression/store_bike.h"
#include "game/ui/model_img_drawer.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Entities;
using namespace Velora::Application::Managers;
using engine::Vector3;
using test::Near;
using Velora::Managers::PrefabsManager;

constexpr int kEmptyCell = 1;

// Sets nothing but the type name, so the choice of a special model must follow from bikeType alone
// while the other fields keep their defaults.
BikeData Special() {
  BikeData data;
  data.bikeType = "FlintStoneBike";
  return data;
}

class ShowcaseTest : public test::GameTest {
 protected:
  ShowcaseTest() {
    BootToMenu();
    ChangeState(State::Store);
    harness.StepSeconds(0.5f);
    store = engine::Scene::FindAll<StoreBike>(engine::Inactive::Skip).at(0);
    cell().RemoveBike();
  }

  // Returns the live cell, so a bike set or removed through it is what the next store event finds.
  static BikeCell& cell() { return BikesManager::GetBikeCellData(kEmptyCell); }

  // The seconds until the next raise.
  float Await(const std::string& event) {
    // Counts from the raises already seen, so an event raised before the call does not end the
    // wait. The limit of 600 frames keeps a test from hanging: if the event stays away, the full
    // waiting time comes back and the caller's comparison fails.
    const int before = Count(event);
    int frames = 0;
    for (; Count(event) == before && frames < 600; ++frames) harness.Step();
    return static_cast<float>(frames) * engine::Harness::kFrameSeconds;
  }

  void ExpectRestPose() const {
    EXPECT_THAT(store->frameParent->GetPosition(), Near(store->bikeDefaultPosition));
    EXPECT_THAT(store->frameParent->GetScale(), Near(store->bikeDefaultScale));
    EXPECT_THAT(store->frameParent->GetRotation(), Near(store->bikeDefaultRotation, 0.1f));
  }

  StoreBike* store = nullptr;
};

TEST_F(ShowcaseTest, TheStoreShowsSilhouettesOwnedBikesAndSpecialModels) {
  Events::StoreBikeSelectionUpdate.Call(kEmptyCell);
  for (const auto* renderer : store->renderers) EXPECT_EQ(renderer->sharedMaterial(), store->lockedMaterial);

  cell().SetBike(BikeData(1, 2, 3, 4, BikeData::Rarity::Basic, 0));
  Events::StoreBikeSelectionUpdate.Call(kEmptyCell);
  for (const auto* renderer : store->renderers) EXPECT_NE(renderer->sharedMaterial(), store->lockedMaterial);
  // The paint sits in the renderer's property block, not in the material, so bikes can share one
  // material and still differ in colour.
  EXPECT_EQ(store->frameMesh->propertyBlock.GetColor("_Color"), cell().bikeData->GetFrameColor());
  EXPECT_FALSE(store->characterPreview->gameObject().activeSelf());

  cell().SetBike(Special());
  Events::StoreBikeSelectionUpdate.Call(kEmptyCell);
  harness.Step(2);
  const CharacterPreview& preview = *store->characterPreview;
  // The two previews exclude each other: an ordinary bike leaves the character preview inactive, a
  // special one switches the default preview off. The skeleton is hidden too, so the special bike
  // stands without a rider.
  EXPECT_FALSE(store->defaultBikePreview->gameObject().activeSelf());
  EXPECT_FALSE(preview.skeleton->gameObject().activeSelf());
  EXPECT_TRUE(preview.bike->As<FlintStoneBike>());
  EXPECT_TRUE(preview.bike->gameObject().activeInHierarchy());
}

TEST_F(ShowcaseTest, OnlyAnotherCellOrOpeningTheStoreReplaysTheShowAnimation) {
  // The player's current cell acts as the other cell here, so its index has to differ from
  // kEmptyCell.
  const int selected = BikesManager::GetCurrentPlayerBikeCell().index;
  const auto scale = [&] { return store->frameParent->GetScaleX() / store->bikeDefaultScale.x; };
  Events::StoreBikeSelectionUpdate.Call(kEmptyCell);
  EXPECT_FLOAT_EQ(scale(), 0.8f);
  Events::StoreBikeSelectionUpdate.Call(selected);
  harness.StepSeconds(0.5f);
  // Selecting the same cell again must not restart anything. A replay would put the scale back to
  // 0.8 at once, and the rest pose is checked before another frame runs.
  Events::StoreBikeSelectionUpdate.Call(selected);
  ExpectRestPose();
  Events::StoreShowed.Call(&store->transform());
  EXPECT_FLOAT_EQ(scale(), 0.8f);
}

TEST_F(ShowcaseTest, APurchaseRunsThroughSilhouettesBeforeTheRealBike) {
  // A tolerance in seconds. Await measures in whole frames, so its times cannot match the formula
  // exactly.
  constexpr float kFrames = 0.04f;
  Events::StoreBikeSelectionUpdate.Call(kEmptyCell);
  harness.StepSeconds(0.5f);
  Events::StoreBikeBought.Call(kEmptyCell);
  // Fills the cell only if no listener of the purchase event has done so, because the comparison
  // with currentBikeData below needs a bike there.
  if (!cell().bikeData) BikesManager::AddNewBikeToCell(kEmptyCell);
  EXPECT_EQ(Count("BikeUnlockAnimationStart"), 1);

  float time = 0;
  // The silhouettes change ever more slowly: step 2 comes at 0.3 + 0.006 * 4 = 0.324 s, step 3 at
  // 0.354 s and step 24 at 3.756 s. Steps 2 to 24 make 23 changes. The real bike follows at 4.05
  // s, which is the same formula for step 25.
  for (float step = 2; step <= 24; ++step) {
    time += Await("BikeUnlockAnimationBlackSkinChanged");
    EXPECT_NEAR(time, 0.3f + 0.006f * step * step, kFrames);
    EXPECT_EQ(store->frameMesh->sharedMaterial(), store->lockedMaterial);
  }
  EXPECT_NEAR(time + Await("BikeUnlockAnimationSkinShowed"), 4.05f, kFrames);
  EXPECT_EQ(Count("BikeUnlockAnimationBlackSkinChanged"), 23);
  EXPECT_EQ(store->currentBikeData, *cell().bikeData);
  EXPECT_TRUE(store->isUnlockedView);
  // The bike is still at the unlock position when its skin appears, and returns to the rest pose
  // only with the end event two seconds later.
  EXPECT_THAT(store->frameParent->GetPosition(), Near(store->unlockAnimPositionTransform->localPosition()));

  EXPECT_NEAR(Await("BikeUnlockAnimationEnd"), 2, kFrames);
  ExpectRestPose();
}

TEST_F(ShowcaseTest, AGrantedBikeIsShownAtOnceEvenWhenItIsASpecialModel) {
  cell().SetBike(Special());
  Record({"BikeUnlockAnimationStart", "BikeUnlockAnimationBlackSkinChanged", "BikeUnlockAnimationSkinShowed",
          "BikeUnlockAnimationEnd"});
  Events::StoreBikePresetAdded.Call(kEmptyCell);
  // No frame has run since the call, so both events must come from inside it, with no silhouette
  // between them.
  EXPECT_EQ(TakeEvents(), (Names{"BikeUnlockAnimationStart", "BikeUnlockAnimationSkinShowed"}));
  EXPECT_EQ(store->characterPreview->previewBikeData, Special());
  EXPECT_EQ(store->frameParent->GetPosition(), store->unlockAnimPositionTransform->localPosition());
  harness.StepSeconds(2.1f);
  EXPECT_EQ(TakeEvents(), Names{"BikeUnlockAnimationEnd"});
  ExpectRestPose();
}

TEST_F(ShowcaseTest, APreviewHandsItsBikeBackReadyForARace) {
  CharacterPreview& preview = *store->characterPreview;
  preview.SetBikeSkin({});
  // This reference stays with the first bike. After the special skin the preview holds another
  // one, and the checks below look at the bike it gave back, which must have its race layer and
  // game materials again.
  const Bike& bike = *preview.bike;
  EXPECT_EQ(bike.frameMesh->gameObject().layer(), Layer::kStoreBike);
  EXPECT_EQ(bike.frameMesh->sharedMaterial(), preview.bikeFramePreview);
  EXPECT_EQ(bike.steerMesh->sharedMaterial(), preview.bikeDefaultPreview);

  preview.SetBikeSkin(Special());
  EXPECT_EQ(bike.frameMesh->gameObject().layer(), Layer::kBike);
  EXPECT_EQ(bike.frameMesh->sharedMaterial(), preview.bikeFrameGame);
  EXPECT_EQ(bike.steerMesh->sharedMaterial(), preview.bikeDefaultGame);
}

TEST_F(ShowcaseTest, TheDailyBikeTurnsWhenSelectedAndRidesAwayWhenTaken) {
  DailyBike& bike = PrefabsManager::Instantiate<DailyBike>();
  bike.StartUnselectAnimation();
  harness.StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(bike.frame->GetScaleX(), 0.85f);
  EXPECT_NEAR(bike.frame->GetRotationY(), 20, 0.01f);
  bike.StartSelectAnimation();
  harness.StepSeconds(0.35f);
  EXPECT_FLOAT_EQ(bike.frame->GetScaleX(), 1);

  bike.StartBikeTakeAnimation();
  harness.StepSeconds(0.5f);
  EXPECT_NEAR(bike.frame->GetPositionY(), 0.2f, 0.01f);
  // Together with the half second above this makes 2.95 s, when the bike is far to the left but
  // still active. The next 0.1 s passes the end of the ride at about 3 s, which hides it and puts
  // it back at its start position for another use.
  harness.StepSeconds(2.45f);
  EXPECT_LT(bike.GetPositionX(), -35);
  harness.StepSeconds(0.1f);
  EXPECT_FALSE(bike.gameObject().activeSelf());
  EXPECT_EQ(bike.GetPosition(), bike.bikeStartPosition);
}

TEST_F(ShowcaseTest, EachPictureIsRenderedOnceAndLeavesTheDrawerHidden) {
  const auto texture = std::make_shared<engine::RenderTexture>(8, 8);
  const ModelImgDrawer& drawer = *ModelImagesManager::modelImgDrawer();
  ModelImagesManager::RenderBikeToTexture(texture, {});
  // The special model is drawn at a smaller scale than the default one, 0.4 against 0.65, and the
  // scale is already set when the call returns.
  EXPECT_FLOAT_EQ(drawer.characterPreview->GetScaleX(), 0.65f);
  ModelImagesManager::RenderBikeToTexture(texture, Special());
  EXPECT_FLOAT_EQ(drawer.characterPreview->GetScaleX(), 0.4f);
  ModelImagesManager::RenderClothToTexture(texture, ClothManager::GetCurrentClothData());
  ModelImagesManager::RenderHelmetToTexture(texture, HelmetManager::GetCurrentHelmetData());
  harness.Step(2);
  // Four requests went to the same texture, so four renders after two further frames mean that no
  // picture was skipped or drawn again.
  EXPECT_EQ(texture->renderCount(), 4);
  EXPECT_FALSE(drawer.gameObject().activeSelf());
  EXPECT_FALSE(drawer.gameObject().GetComponentInChildren<engine::MeshRenderer>());
}

}  // namespace
