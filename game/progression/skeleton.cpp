/*
 * Dresses a rider by keeping one of its models active and writing textures and tints into a single
 * property block, `block`. A cloth change first picks the model for the new pair of top and
 * bottom, then writes the texture, and nothing written to the block reaches a model before
 * ApplyBlock. The player's skeleton restores the chosen skin and clothes when it is enabled and
 * follows the cloakroom's events while subscribed. The cloakroom's skeleton adds a cheer after a
 * purchase.
 */
#include "game/progression/skeleton.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "framework/core/director.h"
#include "game/flow/events.h"
#include "game/progression/cloakroom_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/helmet.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {

using Managers::ClothManager;

void Skeleton::OnAwake() {
  character = gameObject().GetComponentInParent<Character>();
  // Gives SetSkeletonCloth a pair to start from, and names the model that the first switch will
  // hide. An empty list throws here.
  currentPlayerModel = playerModels.at(0);
}

void Skeleton::SetCurrentModel() { ShowModel(ClothManager::topClothes(), ClothManager::bottomClothes()); }

void Skeleton::ShowModel(ClothType top, ClothType bottom) {
  const auto found = std::ranges::find_if(playerModels, [&](const PlayerModel& model) {
    return model.topClothes == top && model.bottomClothes == bottom;
  });
  // Only an exact pair will do. The throw comes before anything is hidden, so the current model
  // stays on show.
  if (found == playerModels.end()) throw std::out_of_range("The rider has no model for this top and bottom");
  UpdatePlayerModel(*found);
}

void Skeleton::UpdatePlayerModel(const PlayerModel& model) {
  // Hiding comes before showing, so asking again for the model already shown leaves it active.
  if (currentPlayerModel.model) currentPlayerModel.model->gameObject().SetActive(false);
  currentPlayerModel = model;
  model.model->gameObject().SetActive(true);
}

void Skeleton::SetSkeletonSkinTone(const std::shared_ptr<engine::Texture>& texture) {
  block.SetTexture(BodyName, texture);
  ApplyBlock();
}

// Changes one half and takes the other from the current model: a Shirt put on over TShirt and
// Shorts looks for the model of Shirt and Shorts. A type that is neither top nor bottom changes no
// model or texture.
void Skeleton::SetSkeletonCloth(const Managers::ClothData& data) {
  const ClothType type = data.clothType;
  if (type == ClothType::TShirt || type == ClothType::Shirt) {
    ShowModel(type, currentPlayerModel.bottomClothes);
    block.SetTexture(TopClothesName, data.GetClothesTexture());
  } else if (type == ClothType::Shorts || type == ClothType::Pants) {
    ShowModel(currentPlayerModel.topClothes, type);
    block.SetTexture(BottomClothesName, data.GetClothesTexture());
  }
  ApplyBlock();
}

void Skeleton::SetAnimator(int index) { animator->SetController(animatorControllers.at(index)); }

void Skeleton::SetRiderBlock(const engine::PropertyBlock& riderBlock) {
  static const engine::PropertyId kTint("_FinalColor"), kTexture(Helmet::texturePropertyName);
  block.SetColor(kTint, riderBlock.GetColor(kTint));
  helmet->materialPropertyBlock.SetColor(kTint, riderBlock.GetColor(kTint));
  // PlayerSkeleton and the classes derived from it take the tint alone and keep their cloakroom
  // textures.
  if (riderBlock.Has(kTexture) && !As<PlayerSkeleton>()) {
    block.SetTexture(TopClothesName, riderBlock.GetTexture(kTexture));
    helmet->materialPropertyBlock.SetTexture(kTexture, riderBlock.GetTexture(kTexture));
  }
  ApplyBlock();
  helmet->ApplyBlock();
}

void Skeleton::ApplyBlock() {
  // Hidden models get the block too, so the one that ShowModel activates next already wears the
  // current textures.
  for (const PlayerModel& entry : playerModels) entry.model->propertyBlock = block;
}

void PlayerSkeleton::OnEnable() {
  Skeleton::OnEnable();
  if (!Velora::Directors::Director::IsApplicationLoaded()) return;
  // Switches both halves at once. UpdateSkeletonSkin goes half by half, so without this step it
  // could ask for the new top with the old bottom, and ShowModel throws if that pair has no model.
  SetCurrentModel();
  UpdateSkeletonSkin();
}

void PlayerSkeleton::Subscribe() {
  Skeleton::Subscribe();
  skinSubscriptions[0] = Events::CloakroomSkinToneChanged.Connect(Bind<&Skeleton::SetSkeletonSkinTone>(this));
  skinSubscriptions[1] = Events::PlayerClothesChanged.Connect(Bind<&Skeleton::SetSkeletonCloth>(this));
}

void PlayerSkeleton::Unsubscribe() {
  Skeleton::Unsubscribe();
  skinSubscriptions[0].Disconnect();
  skinSubscriptions[1].Disconnect();
}

void PlayerSkeleton::UpdateSkeletonSkin() {
  SetSkeletonSkinTone(Managers::CloakroomManager::currentSkinToneTexture());
  for (const int cell : {ClothManager::topClothIndex(), ClothManager::bottomClothIndex()}) {
    SetSkeletonCloth(ClothManager::GetClothCellData(cell).clothData);
  }
}

void CloakroomSkeleton::Subscribe() {
  PlayerSkeleton::Subscribe();
  purchaseSubscriptions[0] =
      Events::CloakroomClothBought.Connect(Bind<&CloakroomSkeleton::OnCloakroomClothBought>(this));
  purchaseSubscriptions[1] =
      Events::CloakroomHelmetBought.Connect(Bind<&CloakroomSkeleton::OnCloakroomHelmetBought>(this));
}

void CloakroomSkeleton::Unsubscribe() {
  PlayerSkeleton::Unsubscribe();
  purchaseSubscriptions[0].Disconnect();
  purchaseSubscriptions[1].Disconnect();
}

void CloakroomSkeleton::AnimateUnlock() {
  constexpr float kCheerTime = 2;
  Events::LockControlRequest.Call();
  characterAnimator->SetTrigger(BuyingAnimationName);
  Events::CloakroomCharacterAnimationStarted.Call();
  // Control comes back after this fixed delay, whatever the length of the animation.
  Sequence({Delay(kCheerTime, [] { Events::UnlockControlRequest.Call(); })});
}

}  // namespace Velora::Application::Entities
