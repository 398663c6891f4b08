#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

// The pose of a GameObject and its place in the hierarchy. World values are computed on demand.
class Transform : public Object {
 public:
  GameObject& gameObject() const { return gameObject_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  Vector3 localScale() const { return localScale_; }
  // Inline, since tweens and physics write these every frame.
  void SetLocalPosition(Vector3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    Invalidate();
  }
  void SetLocalRotation(Quaternion rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation.Normalized();
    Invalidate();
  }
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
  void SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Invalidate();
  }

  Vector3 position() const { return localToWorld().Column(3); }
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  // The world scale along the object's own axes; approximate when an ancestor skews it.
  Vector3 lossyScale() const;
  void SetPosition(Vector3 position);
  void SetRotation(Quaternion rotation);
  void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  // Turns about the object's own axes.
  void Rotate(Vector3 angles) { SetLocalRotation(localRotation_ * Quaternion::Euler(angles)); }

  const Matrix4& localToWorld() const {
    if (dirty_) Recompute();
    return localToWorld_;
  }
  Matrix4 worldToLocal() const { return localToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 local) const { return localToWorld().MultiplyPoint(local); }
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  // Room for that many children in all, so that adding them allocates nothing.
  void ReserveChildren(size_t count) { children_.reserve(count); }
  // Becomes the last child of `parent` (null: a scene root), keeping the world pose or the local values.
  void SetParent(Transform* parent, bool keepWorld);
  // True for the transform itself too.
  bool IsChildOf(const Transform& ancestor) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);

 private:
  friend class GameObject;

  explicit Transform(GameObject& gameObject) : gameObject_(gameObject) {}
  void Invalidate() {
    if (!dirty_) MarkDirty();
  }
  void MarkDirty();
  void Recompute() const;

  // What a write of a local value touches comes first, in the object's first cache line.
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  mutable bool dirty_ = true;  // a dirty transform has only dirty descendants
  GameObject& gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4 localToWorld_;
  mutable Quaternion rotation_;
};

}  // namespace engine
