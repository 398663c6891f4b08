/*
 * Covers the visible side of a rider: animator flags, hand and head IK, hit reactions, crown, bike
 * and tint. ResetSkins fetches a bike from the pool and fits the skeleton, IK targets, capsule and
 * probe spacing to its settings, so it has to run before anything reads the bike. After that,
 * UpdateAnimations copies speed, boost, ground and hit values to the animator each frame, except
 * in Start and Crash.
 */
#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "framework/managers/pools_manager.h"
#include "game/progression/skeleton.h"
#include "game/race/bike.h"
#include "game/race/character.h"
#include "game/race/characters_manager.h"
#include "game/race/crown.h"
#include "game/race/hands_ik.h"
#include "game/race/head_ik.h"

namespace Velora::Application::Entities {

using Managers::CharactersManager;

namespace {

constexpr float kIkBlendTime = 1;
constexpr float kHitTime = 0.5f;
// Below this the hands are off the handlebar anyway, and a hit leaves them alone.
constexpr float kHandsOnBarWeight = 0.4f;

// A bike 0.5 wide gets a capsule radius of 0.5 * 0.4 + 0.2 = 0.4.
constexpr float kCapsuleRadiusPerWidth = 0.4f;
constexpr float kCapsuleBaseRadius = 0.2f;

}  // namespace

void Character::OnStartAnimations() {
  engine::Animator& animator = *skeleton->animator;
  animator.SetBool(animatorFinishFlag, false);
  // A crash switches the animator off, so a new start has to switch it on again.
  animator.SetEnabled(true);
  animator.speed = 1;
  ChangeIkWeight(1);
}

void Character::ChangeIkWeight(float value) {
  HandsIK* hands = skeleton->handsIk;
  // Blends from the present weight, so a change in the middle of a blend does not jump. Hands are
  // required here, while the head is optional.
  Sequence({Value(kIkBlendTime, hands->GetGlobalWeight(), value,
                  [hands](float weight) { hands->SetGlobalWeight(weight); })});
  if (skeleton->headIk) Sequence({TweenField(skeleton->headIk->lookAtWeight, value, kIkBlendTime)});
}

void Character::OnCrashAnimations() { skeleton->animator->SetEnabled(false); }

void Character::StartHitAnimation(float direction) {
  if (state == State::Finish) return;
  skeleton->animator->Play(animatorRidePoseName);
  // The previous hit must stop first, or its tween would go on pulling the new direction toward
  // zero.
  StopTween(hitTweenName);
  hitDirection = direction;
  Sequence({TweenField(hitDirection, 0, kHitTime), Name(hitTweenName)});
}

void Character::ResetAnimations() {
  hitDirection = 0;
  skeleton->handsIk->Reset();
  skeleton->animator->SetBool(animatorFinishFlag, false);
}

void Character::UpdateAnimations() {
  if (state == State::Start || state == State::Crash) return;
  engine::Animator& animator = *skeleton->animator;
  animator.SetFloat(animatorSpeedNormal, GetSpeed());
  animator.SetFloat(animatorBlendNormal, GetBoostFactor());
  animator.SetFloat(animatorHitDirection, hitDirection);
  animator.SetBool(animatorFirstFlag,
                   animator.GetBool(animatorFinishFlag) && CharactersManager::GetPlayerPosition() == 1);
  animator.SetBool(animatorJumpFlag, !isGrounded);
  animator.SetBool(animatorMoveFlag, isMoved);
  animator.SetBool(animatorTrampolineFlag, IsAnyPointsOnTrampoline());
  if (skeleton->handsIk->GetGlobalWeight() > kHandsOnBarWeight) skeleton->handsIk->UpdateHit(hitDirection);
}

// Runs every frame in Normal. ShowCrown and HideCrown check isShowed, so the crown is only told
// when something changes.
void Character::UpdateCrown() { CharactersManager::GetCharacterPlace(this) == 1 ? ShowCrown() : HideCrown(); }

void Character::ShowCrown() {
  if (crown && !crown->isShowed && IsCrownShouldShowed()) crown->ShowCrown();
}

void Character::HideCrown() {
  if (crown && crown->isShowed) crown->HideCrown();
}

void Character::ResetSkins() {
  // The bike comes first, because the seat position below is read from its settings.
  SetBike();
  skeleton->SetPosition(bike->bikeSettings.characterPosition);
}

const std::type_info& Character::GetBikeType() const { return typeid(DefaultBike); }

float Character::GetBikeExtend() const { return bike->bikeSettings.bikeWidth / 2; }

void Character::SetBike() {
  ClearBike();
  // The type named by GetBikeType must derive from Bike, as the result is used without a check.
  bike = Velora::Managers::PoolsManager::CreateElement(GetBikeType()).As<Bike>();
  bike->SetCharacter(*this);
  BikeSubscribe();

  const Bike::BikeSettings& model = bike->bikeSettings;
  bike->leftIkPoint->SetPosition(model.leftHandIkPoint);
  bike->rightIkPoint->SetPosition(model.rightHandIkPoint);
  if (skeleton->handsIk) {
    // The IK keeps pointers into this bike, so they have to be set again with every new one.
    skeleton->handsIk->leftPoint = &bike->leftIkPoint->transform();
    skeleton->handsIk->rightPoint = &bike->rightIkPoint->transform();
  }
  if (skeleton->headIk) skeleton->headIk->lookCorrectionVector = model.lookCorrectionVector;
  skeleton->SetAnimator(model.animatorIndex);
  // A rider that is only on show needs no capsule.
  if (collider) collider->SetRadius(model.bikeWidth * kCapsuleRadiusPerWidth + kCapsuleBaseRadius);
  pointOffset = model.pointsDistance;
  UpdateBikeSkin();
}

void Character::ClearBike() {
  if (!bike) return;
  // Called while bike is still set, so an override can detach from it before it is disposed.
  BikeUnSubscribe();
  std::exchange(bike, nullptr)->Dispose();
}

void Character::SetRiderColor(float r, float g, float b, float a) {
  // Scales 0 to 255 down to 0 to 1, so an alpha of 51 becomes 0.2.
  block.SetColor("_FinalColor", {r / 255, g / 255, b / 255, a / 255});
  SetPropertyBlock();
}

void Character::SetRiderTexture(std::shared_ptr<engine::Texture> texture) {
  block.SetTexture("_MainTex", std::move(texture));
  SetPropertyBlock();
}

// Colour and texture share one block, and each setter changes its own entry, so sending the whole
// block keeps the other.
void Character::SetPropertyBlock() { skeleton->SetRiderBlock(block); }

}  // namespace Velora::Application::Entities
