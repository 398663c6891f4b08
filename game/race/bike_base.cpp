/*
 * Dresses a bike and turns its pedals bar. SetSkin stores the bike data first, because
 * UpdateFrameView reads the frame's material and colour from that stored copy. GetWheels fills the
 * wheel list on first use and afterwards returns the same list.
 */
#include "engine/render/renderer.h"
#include "game/race/bike.h"
#include "game/race/wheel.h"

namespace Velora::Application::Entities {

void BikeBase::OnAwake() { GetWheels(); }

void BikeBase::BindPedalsBarToBone(const engine::Transform& bone) {
  // In the bike's own space, with x dropped so that the angle is measured in the side plane. A
  // foot straight below the bar gives an offset of (0, 1, 0), an angle of 90 and, with the
  // correction of -90, a rotation of -180.
  Vector3 offset = transform().InverseTransformPoint(pedalsBar->transform().position()) -
                   transform().InverseTransformPoint(bone.position());
  offset.x = 0;
  const Vector3 direction = GetRelativeDirection();
  const float lengths = offset.Length() * direction.Length();
  // A foot right on the bar counts as angle 0 instead of dividing by zero, and the clamp keeps
  // rounding errors out of the range where acos gives NaN.
  const float cosine = lengths < 1e-15f ? 1 : engine::Clamp(Dot(offset, direction) / lengths, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * engine::kRadToDeg;
  pedalsBar->SetRotation((offset.y > 0 ? -angle : angle) + pedalsBarCorrection, 0, 0);
}

const std::vector<Wheel*>& BikeBase::GetWheels() {
  if (wheels.empty()) gameObject().GetComponentsInChildren(engine::Inactive::Include, wheels);
  return wheels;
}

void BikeBase::SetSkin(const Managers::BikeData& bikeData) {
  currentBikeData = bikeData;
  if (bikeData.IsSpecial()) return;
  frameMesh->mesh = bikeData.GetFrameMesh();
  steerMesh->mesh = bikeData.GetHandlebarMesh();
  for (Wheel* wheel : GetWheels()) {
    wheel->gameObject().RequireComponent<engine::MeshRenderer>().mesh = bikeData.GetWheelMesh();
  }
  UpdateFrameView();
}

void BikeBase::UpdateFrameView() {
  static const engine::PropertyId kColor("_Color");
  const bool mythic = currentBikeData.IsMythic();
  frameMesh->SetSharedMaterial(mythic ? mythicFrameMaterial : defaultFrameMaterial);
  // White, or the paint of the previous skin would tint the mythic material.
  mpBlock.SetColor(kColor, mythic ? Rgba::White() : currentBikeData.GetFrameColor());
  frameMesh->propertyBlock = mpBlock;
}

}  // namespace Velora::Application::Entities
