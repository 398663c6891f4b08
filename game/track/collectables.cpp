/*
 * Spins pickups and plays their collection, in which they flash, rise and shrink to nothing.
 * OnAwake records the authored transform, and OnEnable restores it, because FlyOff leaves the
 * object raised, turned and at zero scale. A gift box shares this path but picks its own place and
 * hovers longer.
 */
#include "game/track/collectables.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Velora::Application::Entities {

namespace {

constexpr float kTurnTime = 3;
constexpr float kCollectedYaw = 1980;
constexpr float kRise = 3;
constexpr float kHoverTime = 0.1f;
constexpr float kShrinkTime = 0.1f;

constexpr float kGiftHoverTime = 1;
constexpr float kGiftHeight = 1.25f;
constexpr int kGiftRangeX = 4;
constexpr int kGiftNearZ = -10;
constexpr int kGiftFarZ = -20;

}  // namespace

void Collectable::OnAwake() {
  defaultPosition = GetPosition();
  defaultRotation = GetRotation();
  defaultScale = GetScale();
  meshRenderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
}

void Collectable::OnEnable() {
  Entity::OnEnable();
  SetPosition(defaultPosition);
  SetRotation(defaultRotation);
  SetScale(defaultScale);
  LerpColor(0);  // it may have been put away in mid-flash
  SetTouchable(true);
  StartRotation();
}

void Collectable::StartRotation() {
  Sequence({RotateBy(kTurnTime, 0, 360, 0), Loops(LoopType::Incremental)});
}

void Collectable::AnimateCollect() { FlyOff(kHoverTime); }

void Collectable::LerpColor(float factor) {
  static const engine::PropertyId kFinalColor("_FinalColor");
  mpBlock.SetColor(kFinalColor, Rgba::White().WithAlpha(factor));
  engine::NotNull(meshRenderer, "The renderer of a pickup").propertyBlock = mpBlock;
}

void Collectable::FlyOff(float hoverTime) {
  // The collider goes off first, so the pickup cannot be touched again during its flight.
  SetTouchable(false);
  // The endless spin would otherwise compete with the final turn.
  StopTweens();
  // Turns by what is left, so the spin ends at a yaw of 1980 from any start: at 90 it adds 1890.
  Sequence({RotateBy(moveUpTime, 0, kCollectedYaw - GetRotationY(), 0).SetEase(Ease::OutSine)});
  LerpColor(1);
  Sequence({Value(moveUpTime, 1, 0, [this](float value) { LerpColor(value); })});
  // This runs beside the turn and the flash, while its own parts follow one another: 0.2 up, 0.1
  // waiting and 0.1 shrinking make 0.4 seconds, or 1.3 for a gift.
  Sequence({MoveBy(moveUpTime, 0, kRise, 0, true).SetEase(Ease::OutSine), Delay(hoverTime),
            Scale(kShrinkTime, 0).SetEase(Ease::OutSine)});
}

void Collectable::SetTouchable(bool touchable) {
  engine::NotNull(gameObject().GetComponentInChildren<engine::Collider>(), "The collider of a pickup")
      .SetEnabled(touchable);
}

void GiftBox::OnEnable() {
  // The base puts back the authored position, so the random one must be set after it.
  Collectable::OnEnable();
  const int x = engine::Random::Range(-kGiftRangeX, kGiftRangeX);
  const int z = engine::Random::Range(kGiftNearZ, kGiftFarZ);
  SetPosition(static_cast<float>(x), kGiftHeight, static_cast<float>(z));
}

void GiftBox::AnimateCollect() { FlyOff(kGiftHoverTime); }

}  // namespace Velora::Application::Entities
