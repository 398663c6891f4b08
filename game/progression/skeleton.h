#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "framework/core/event.h"
#include "game/flow/entity.h"
#include "game/progression/cloth_data.h"

namespace engine {
class Animator;
class AnimatorController;
class SkinnedMeshRenderer;
}  // namespace engine

namespace Velora::Application::Entities {

class Character;
class HandsIK;
class HeadIK;
class Helmet;

// A rider's body: one model for each pair of top and bottom, all on the same bones.
class Skeleton : public Entity {
 public:
  using ClothType = Managers::ClothData::ClothType;

  struct PlayerModel {
    ClothType topClothes = ClothType::None;
    ClothType bottomClothes = ClothType::None;
    engine::SkinnedMeshRenderer* model = nullptr;
  };

  static constexpr const char* BodyName = "_BaseMapR";
  static constexpr const char* TopClothesName = "_BaseMapG";
  static constexpr const char* BottomClothesName = "_BaseMapB";
  static constexpr const char* PlayerModelIndex = "PlayerModelIndex";

  void OnAwake() override;

  virtual void UpdateSkeletonSkin() {}
  // Shows the model for the cloth manager's top and bottom types.
  virtual void SetCurrentModel();
  virtual void SetSkeletonSkinTone(const std::shared_ptr<engine::Texture>& texture);
  virtual void SetSkeletonCloth(const Managers::ClothData& data);
  virtual void SetAnimator(int index);
  void UpdatePlayerModel(const PlayerModel& model);

  // Applies a rider's own property block to the body and the helmet without undressing them: "_FinalColor"
  // tints both, and "_MainTex" becomes the jersey and helmet paint of a body that the cloakroom does not
  // dress.
  void SetRiderBlock(const engine::PropertyBlock& riderBlock);

  Character* character = nullptr;  // null in the cloakroom
  engine::Animator* animator = nullptr;
  Helmet* helmet = nullptr;
  engine::Transform* body = nullptr;  // the root bone
  engine::Transform* boneHead = nullptr;
  engine::Transform* boneTorso = nullptr;
  HandsIK* handsIk = nullptr;
  HeadIK* headIk = nullptr;  // the player's only
  engine::Transform* leftFoot = nullptr;
  engine::Transform* rightFoot = nullptr;
  std::vector<std::shared_ptr<engine::AnimatorController>> animatorControllers;
  std::vector<PlayerModel> playerModels;
  PlayerModel currentPlayerModel;
  engine::PropertyBlock block;

 private:
  void ShowModel(ClothType top, ClothType bottom);
  void ApplyBlock();
};

// Wears what was chosen in the cloakroom.
class PlayerSkeleton : public Skeleton {
 public:
  void OnEnable() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void UpdateSkeletonSkin() override;

 private:
  Connection skinSubscriptions[2];
};

// The rider standing in the cloakroom, who cheers at every purchase.
class CloakroomSkeleton : public PlayerSkeleton {
 public:
  static constexpr const char* BuyingAnimationName = "isBuying";

  void Subscribe() override;
  void Unsubscribe() override;

  virtual void OnCloakroomClothBought(int) { AnimateUnlock(); }
  virtual void OnCloakroomHelmetBought(int) { AnimateUnlock(); }
  virtual void AnimateUnlock();

  engine::Animator* characterAnimator = nullptr;

 private:
  Connection purchaseSubscriptions[2];
};

}  // namespace Velora::Application::Entities
