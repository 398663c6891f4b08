/*
 * Checks what the riders are drawn with after outfit, skin tone and helmet changes. The tests
 * raise bus events or click buttons, then read meshes and textures back from the renderers and
 * compare them with what the managers and the data name. Two skeletons have to follow the player,
 * the racer on the track and the model in the cloakroom, while a bot serves as the one that must
 * not change.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_items.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/cloakroom_scene.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/helmet.h"
#include "game/progression/helmet_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/bot.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/ui/store/skin_tones.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Entities;
using namespace Velora::Application::Managers;
using ClothType = ClothData::ClothType;

class AppearanceTest : public test::GameTest {
 protected:
  // Every test starts in a booted game, so a save seeded in a test body comes too late for the
  // boot.
  AppearanceTest() { BootToMenu(); }

  static Skeleton& racer() { return *PlayerManager::player()->skeleton; }
  static Skeleton& model() {
    return *CloakroomManager::cloakroomScene()->gameObject().GetComponentInChildren<CloakroomSkeleton>();
  }
  // at() throws when no bot is active, where an index would read past the end.
  static Bot& bot() { return *Velora::Managers::PoolsManager::GetPoolActiveElements<Bot>().at(0); }

  // The current model changes with the clothes, so the block has to be fetched again after a
  // change; a reference kept from before belongs to the earlier model.
  static const engine::PropertyBlock& Drawn(const Skeleton& skeleton) {
    return skeleton.currentPlayerModel.model->propertyBlock;
  }

  static ClothData Cloth(ClothType type, int texture) {
    ClothData data;
    data.clothType = type;
    data.textureIndex = texture;
    data.UpdateClothPiece();
    return data;
  }
};

TEST_F(AppearanceTest, ThePlayerStartsInTheSavedOutfitAndKeepsItWhenTinted) {
  // The alpha of 51 out of 255 is the 0.2 expected below. The tint comes before the texture
  // checks, which thereby show that it leaves the outfit in place.
  PlayerManager::player()->SetRiderColor(255, 255, 255, 51);
  const engine::PropertyBlock& drawn = Drawn(racer());
  const auto worn = [](int cell) {
    return ClothManager::GetClothCellData(cell).clothData.GetClothesTexture();
  };
  EXPECT_EQ(drawn.GetTexture("_BaseMapR"), CloakroomManager::currentSkinToneTexture());
  EXPECT_EQ(drawn.GetTexture("_BaseMapG"), worn(ClothManager::topClothIndex()));
  EXPECT_EQ(drawn.GetTexture("_BaseMapB"), worn(ClothManager::bottomClothIndex()));
  EXPECT_FLOAT_EQ(drawn.GetColor("_FinalColor").a, 0.2f);
  const engine::MeshRenderer& shell = *racer().helmet->helmetProperties.renderer;
  EXPECT_EQ(shell.mesh, HelmetManager::GetCurrentHelmetData().GetHelmetMeshBody());
  EXPECT_EQ(shell.propertyBlock.GetTexture("_MainTex"),
            HelmetManager::GetCurrentHelmetData().GetHelmetTexture());
}

TEST_F(AppearanceTest, ClothesPickTheModelOfTheirPairAndKeepTheSkinTone) {
  ChangeState(State::Cloakroom);
  const auto tone = HelmetManager::settings().skinTones.at(0);
  // The tone is given before any clothes, so finding it after each step shows that it was carried
  // over to the newly chosen model.
  Events::CloakroomSkinToneChanged.Call(tone);
  // Fixes the bottom for the first step, which puts on a shirt and expects the pair of shirt and
  // pants.
  Events::PlayerClothesChanged.Call(Cloth(ClothType::Pants, 0));
  // A step changes one half of the outfit and expects the other half to stay. Together the four
  // steps go through all pairs of the two tops and two bottoms.
  const struct {
    ClothType worn, top, bottom;
    const char* property;
  } kSteps[] = {
      {ClothType::Shirt, ClothType::Shirt, ClothType::Pants, "_BaseMapG"},
      {ClothType::Shorts, ClothType::Shirt, ClothType::Shorts, "_BaseMapB"},
      {ClothType::TShirt, ClothType::TShirt, ClothType::Shorts, "_BaseMapG"},
      {ClothType::Pants, ClothType::TShirt, ClothType::Pants, "_BaseMapB"},
  };
  int texture = 0;
  for (const auto& step : kSteps) {
    // Textures 1 to 4, a new one per step, so that one left over from an earlier step is noticed.
    const ClothData cloth = Cloth(step.worn, ++texture);
    Events::PlayerClothesChanged.Call(cloth);
    for (const Skeleton* skeleton : {&racer(), &model()}) {
      for (const Skeleton::PlayerModel& entry : skeleton->playerModels) {
        // A model is shown exactly when both halves match, so the models of the other pairs must
        // be hidden.
        EXPECT_EQ(entry.model->gameObject().activeSelf(),
                  entry.topClothes == step.top && entry.bottomClothes == step.bottom);
      }
      EXPECT_EQ(Drawn(*skeleton).GetTexture(step.property), cloth.GetClothesTexture());
      EXPECT_EQ(Drawn(*skeleton).GetTexture("_BaseMapR"), tone);
    }
  }
  EXPECT_NE(Drawn(*bot().skeleton).GetTexture("_BaseMapR"), tone);
  EXPECT_EQ(Drawn(*bot().skeleton).GetTexture("_BaseMapG"), bot().block.GetTexture("_MainTex"));
}

// Each button wears the colour of the tone it gives, and the tone lands on the two player riders' bodies
// and on nothing else that is drawn.
TEST_F(AppearanceTest, EachSkinToneButtonShowsItsToneAndGivesItOnlyToThePlayerBodies) {
  ChangeState(State::Cloakroom);
  const auto panels = engine::Scene::FindAll<SkinTonePanel>(engine::Inactive::Skip);
  ASSERT_EQ(panels.size(), 1u);
  const auto& tones = HelmetManager::settings().skinTones;
  for (size_t i = 0; i < tones.size(); ++i) {
    SCOPED_TRACE("tone " + std::to_string(i));
    SkinToneButton& button = *panels.front()->skinToneElements.at(i);
    ASSERT_EQ(button.skinToneData, tones[i]);
    const engine::Rgba shown = button.targetGraphic->color, given = tones[i]->GetPixel(0, 0);
    EXPECT_NEAR(shown.r, given.r, 0.01f);
    EXPECT_NEAR(shown.g, given.g, 0.01f);
    EXPECT_NEAR(shown.b, given.b, 0.01f);
    // The tone already worn has its colour checked but is not clicked.
    if (button.isSelected) continue;
    button.OnSkinElementButtonClicked();
    ASSERT_EQ(CloakroomManager::currentSkinToneTexture(), tones[i]);
    std::vector<const engine::Renderer*> tinted;
    for (const engine::Renderer* renderer : engine::Renderer::active()) {
      // A tone may sit in the renderer's own block or in its material, so both are searched. The
      // break lists a renderer once even if several properties hold the tone.
      for (const char* property : {"_BaseMapR", "_BaseMapG", "_BaseMapB", "_MainTex", "_BaseMap"}) {
        const engine::Material* material = renderer->drawnMaterial();
        if (renderer->propertyBlock.GetTexture(property) == tones[i] ||
            (material && material->GetTexture(property) == tones[i])) {
          tinted.push_back(renderer);
          break;
        }
      }
    }
    EXPECT_THAT(tinted, testing::UnorderedElementsAre(racer().currentPlayerModel.model,
                                                      model().currentPlayerModel.model));
    // Hidden models need the tone as well, or a change of clothes would bring back the old one.
    for (const Skeleton* skeleton : {&racer(), &model()}) {
      for (const Skeleton::PlayerModel& entry : skeleton->playerModels) {
        EXPECT_EQ(entry.model->propertyBlock.GetTexture("_BaseMapR"), tones[i]);
      }
    }
  }
}

TEST_F(AppearanceTest, ASpecialHelmetHasNoVisorOrJawAndBotsKeepTheirOwn) {
  HelmetData special;
  special.helmetType = HelmetData::HelmetType::Special;
  Events::PlayerHelmetChanged.Call(special);
  const Helmet& helmet = *racer().helmet;
  EXPECT_EQ(helmet.helmetProperties.renderer->mesh, special.GetHelmetMeshBody());
  EXPECT_EQ(helmet.helmetProperties.renderer->propertyBlock.GetTexture("_MainTex"),
            special.GetHelmetTexture());
  EXPECT_FALSE(helmet.visorProperties.renderer->mesh);
  EXPECT_FALSE(helmet.jawProperties.renderer->mesh);
  // The helmet event concerns the player; a bot that listened to it would now have the special
  // mesh.
  EXPECT_NE(bot().skeleton->helmet->helmetProperties.renderer->mesh, special.GetHelmetMeshBody());
}

TEST_F(AppearanceTest, TheCloakroomRiderCheersForTwoSecondsWithControlLocked) {
  const engine::GameObject& scene = CloakroomManager::cloakroomScene()->gameObject();
  EXPECT_FALSE(scene.activeSelf());
  // Recording starts before the state changes, since that change already shows the scene.
  Record({"CloakroomSceneShowed", "LockControlRequest", "CloakroomCharacterAnimationStarted",
          "UnlockControlRequest"});
  ChangeState(State::Cloakroom);
  Events::CloakroomClothBought.Call(1);
  // At 1.9 seconds the control is still locked; the 0.2 more below make 2.1 and pass the two
  // seconds. TakeEvents empties the record, so the second call returns the unlocking alone.
  harness.StepSeconds(1.9f);
  EXPECT_EQ(TakeEvents(),
            (Names{"CloakroomSceneShowed", "LockControlRequest", "CloakroomCharacterAnimationStarted"}));
  EXPECT_EQ(model().animator->state(), "Buying");
  harness.StepSeconds(0.2f);
  EXPECT_EQ(TakeEvents(), Names{"UnlockControlRequest"});
  ChangeState(State::Menu);
  EXPECT_FALSE(scene.activeSelf());
}

}  // namespace
