// Tweener's builders for position, rotation, scale, field of view and UI rectangles.
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/tween/properties.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/tweener.h"

namespace Velora::Entities {
namespace {

using engine::RectTransform;
using engine::RigidBody;
using engine::Space;
using engine::Transform;

template <auto get, auto set, float Vector2::*axis>
Tween SlideOffset(Tweener& entity, float time, float finish) {
  RectTransform& rect = entity.gameObject().RequireComponent<RectTransform>();
  return entity.Value(time, (rect.*get)().*axis, finish, [&rect](float value) {
    Vector2 offset = (rect.*get)();
    offset.*axis = value;
    (rect.*set)(offset);
  });
}

RigidBody& BodyOf(const Tweener& entity) { return entity.gameObject().RequireComponent<RigidBody>(); }

}  // namespace

Tween Tweener::Move(float time, Vector3 point) { return Move(time, point.x, point.y, point.z); }

Tween Tweener::Move(float time, float x, float y, float z) {
  const Vector3 point{x, y, z};
  if (auto* rect = gameObject().GetComponent<RectTransform>()) {
    return AppendTween(TweenTo<&RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D>(
        *rect, point, time));
  }
  return AppendTween(
      TweenTo<&Transform::localPosition, &Transform::SetLocalPosition>(transform(), point, time));
}

Tween Tweener::MoveBy(float time, float x, float y, float z, bool local) {
  return AppendTween(TweenMoveBy(transform(), {x, y, z}, local ? Space::Local : Space::World, time));
}

Tween Tweener::MoveBy(float time, float x, float y, bool local) { return MoveBy(time, x, y, 0, local); }

Tween Tweener::MoveBy(float time, Vector3 point, bool local) {
  return MoveBy(time, point.x, point.y, point.z, local);
}

Tween Tweener::RBMove(Vector3 to, float duration, bool snapping) {
  return AppendTween(TweenBodyPosition(BodyOf(*this), to, snapping, duration));
}

Tween Tweener::RBMoveX(float to, float duration, bool snapping) {
  return AppendTween(TweenBodyAxis(BodyOf(*this), 0, to, snapping, duration));
}

Tween Tweener::RBMoveY(float to, float duration, bool snapping) {
  return AppendTween(TweenBodyAxis(BodyOf(*this), 1, to, snapping, duration));
}

Tween Tweener::RBMoveZ(float to, float duration, bool snapping) {
  return AppendTween(TweenBodyAxis(BodyOf(*this), 2, to, snapping, duration));
}

Tween Tweener::RBRotate(Vector3 to, float duration, RotateMode mode) {
  return AppendTween(TweenBodyRotation(BodyOf(*this), to, mode, duration));
}

Tween Tweener::Rotate(float time, float x, float y, float z, bool localRotate) {
  return AppendTween(
      TweenEulerAngles(transform(), {x, y, z}, localRotate ? Space::Local : Space::World, time));
}

Tween Tweener::Rotate(float time, Vector3 vector, bool localRotate) {
  return Rotate(time, vector.x, vector.y, vector.z, localRotate);
}

Tween Tweener::Rotate(float time, Quaternion quaternion) {
  return AppendTween(TweenTo<&Transform::rotation, &Transform::SetRotation>(transform(), quaternion, time));
}

Tween Tweener::Rotate(float time, float rotation) {
  const Vector3 angles = transform().localEulerAngles();
  return Rotate(time, angles.x, angles.y, rotation, false);
}

Tween Tweener::RotateBy(float time, float x, float y, float z) {
  return AppendTween(TweenRotateBy(transform(), {x, y, z}, time));
}

Tween Tweener::RotateBy(float time, Vector3 vector) { return RotateBy(time, vector.x, vector.y, vector.z); }

Tween Tweener::RotateBy(float time, float rotation) { return RotateBy(time, 0, 0, rotation); }

Tween Tweener::Scale(float time, float x, float y, float z) {
  return AppendTween(
      TweenTo<&Transform::localScale, &Transform::SetLocalScale>(transform(), Vector3{x, y, z}, time));
}

Tween Tweener::Scale(float time, float scale) { return Scale(time, scale, scale, scale); }

Tween Tweener::ScaleBy(float time, float x, float y, float z) {
  return AppendTween(TweenScaleBy(transform(), {x, y, z}, time));
}

Tween Tweener::ScaleBy(float time, float scale) { return ScaleBy(time, scale, scale, scale); }

Tween Tweener::Shake(float time, float strength, float vibrate, float randomness, bool fade) {
  return Shake(time, Vector3::One() * strength, vibrate, randomness, fade);
}

Tween Tweener::Shake(float time, Vector3 strength, float vibrate, float randomness, bool fade) {
  return AppendTween(
      TweenShake(transform(), {strength, engine::TruncateToInt(vibrate), randomness, fade}, time));
}

Tween Tweener::Field(float time, float value) {
  auto& camera = gameObject().RequireComponent<engine::Camera>();
  return AppendTween(TweenField<&engine::Camera::fieldOfView>(camera, value, time));
}

Tween Tweener::Size(float time, float x, float y) {
  auto& rect = gameObject().RequireComponent<RectTransform>();
  return AppendTween(
      TweenTo<&RectTransform::sizeDelta, &RectTransform::SetSizeDelta>(rect, Vector2{x, y}, time));
}

Tween Tweener::OffsetMaxX(float time, float x) {
  return SlideOffset<&RectTransform::offsetMax, &RectTransform::SetOffsetMax, &Vector2::x>(*this, time, x);
}

Tween Tweener::OffsetMaxY(float time, float y) {
  return SlideOffset<&RectTransform::offsetMax, &RectTransform::SetOffsetMax, &Vector2::y>(*this, time, y);
}

Tween Tweener::OffsetMinX(float time, float x) {
  return SlideOffset<&RectTransform::offsetMin, &RectTransform::SetOffsetMin, &Vector2::x>(*this, time, x);
}

Tween Tweener::OffsetMinY(float time, float y) {
  return SlideOffset<&RectTransform::offsetMin, &RectTransform::SetOffsetMin, &Vector2::y>(*this, time, y);
}

}  // namespace Velora::Entities
