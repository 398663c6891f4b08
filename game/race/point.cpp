#include "game/race/point.h"

#include <algorithm>

#include "game/flow/layers.h"
#include "game/flow/time_manager.h"
#include "game/race/bike.h"
#include "game/race/character.h"

namespace Velora::Application::Entities {
namespace {

constexpr engine::LayerMask kSurfaces = engine::Layers::Bit(Layer::kBoostPlatform) |
                                        engine::Layers::Bit(Layer::kTrampoline) |
                                        engine::Layers::Bit(Layer::kGround);
// The cast starts above the probe, so that it finds a surface that the probe has sunk below.
constexpr float kCastHeight = 1.5f;
// In a very slow frame the fall is longer than that: the cast then starts this far above where it began.
constexpr float kFallMargin = 0.5f;
constexpr float kCastHalfThickness = 0.05f;
// Bikes up to this width are cast as a ray.
constexpr float kThinBikeWidth = 0.1f;

constexpr float kSnapFallSpeed = 0.05f;
constexpr float kSnapSpeedFactor = 0.3f;

Trampoline::Type TrampolineTypeOf(std::string_view tag) {
  if (tag == "TrampolineMiddle") return Trampoline::Type::Middle;
  return tag == "TrampolineHigh" ? Trampoline::Type::Hight : Trampoline::Type::Low;
}

}  // namespace

// What the probe last touched for another rider must not boost or ground this one.
void Point::OnCreate() {
  Entity::OnCreate();
  hit.reset();
  ReadSurface();
  lastGroundedState = false;
}

void Point::UpdatePosition() { SetPositionX(character->GetPositionX()); }

void Point::UpdateRotation() { SetRotation(character->GetRotationX(), 0, 0); }

void Point::OnUpdate() {
  UpdatePosition();
  UpdateRotation();
  Cast();
  ReadSurface();
  if (hit && IsSnapNeeded()) SetPositionY(hit->point.y);
  lastGroundedState = isGrounded;
}

void Point::Cast() {
  const float lastFall = character->GetVerticalVelocity() * Managers::TimeManager::GetTimeModification();
  const float height = std::max(kCastHeight, lastFall + kFallMargin);
  ray = {GetPosition() + Vector3::Up() * height, -Vector3::Up()};
  const float distance = pointDistance + height;
  const float width = character->bike->bikeSettings.bikeWidth;
  if (width > kThinBikeWidth) {
    hit = engine::Physics::BoxCast(ray, {width / 2, kCastHalfThickness, kCastHalfThickness}, distance,
                                   kSurfaces);
  } else {
    hit = engine::Physics::Raycast(ray, distance, kSurfaces);
  }
}

void Point::ReadSurface() {
  isGrounded = hit.has_value();
  isOnPlatform = hit && hit->layer() == Layer::kBoostPlatform;
  isOnFlatBoostPlatform = isOnPlatform && hit->tag() == "FlatBoost";
  isOnTrampoline = hit && hit->layer() == Layer::kTrampoline;
  if (isOnTrampoline) lastTrampolineType = TrampolineTypeOf(hit->tag());
}

// A fast probe that rises above a trampoline is left free to take off.
bool Point::IsSnapNeeded() const {
  const float reach = isOnTrampoline ? 0 : pointDistance;
  return character->GetVerticalVelocity() >= kSnapFallSpeed || GetPositionY() < hit->point.y + reach ||
         character->GetSpeedFactor() < kSnapSpeedFactor || !lastGroundedState;
}

}  // namespace Velora::Application::Entities
