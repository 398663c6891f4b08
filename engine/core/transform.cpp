/*
 * Computes world poses from local ones on demand and keeps the links between parents and children.
 * A write marks the transform and its descendants dirty; a read recomputes it, going up through
 * dirty ancestors first. World setters convert through the parent and then write the local value.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {
namespace {

// A zero scale cannot be undone; the axis collapses instead of becoming infinite.
Vector3 Unscale(Vector3 value, Vector3 scale) {
  // Value (4, 6, 8) with scale (2, 0, 4) gives (2, 0, 2).
  for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
  return value;
}

}  // namespace

Quaternion Transform::rotation() const {
  if (dirty_) Recompute();
  return rotation_;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  const Matrix4& world = localToWorld();
  // Projecting on the rotated axes keeps the sign of a mirrored scale, which a column's length
  // would lose.
  return {Dot(world.Column(0), right()), Dot(world.Column(1), up()), Dot(world.Column(2), forward())};
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Works from the root down, undoing position, rotation and scale at each level, so a zero scale
  // needs no matrix inverse.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Unscale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    throw std::invalid_argument("Cannot put '" + gameObject_.name() + "' under itself");
  }
  // The world pose must be read before the links change.
  const Vector3 worldPosition = keepWorld ? position() : Vector3{};
  const Quaternion worldRotation = keepWorld ? rotation() : Quaternion{};
  const Vector3 worldScale = keepWorld ? lossyScale() : Vector3{};

  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Invalidate();

  if (keepWorld) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // At local scale one, lossyScale gives the new ancestors' share: a wanted 6 under a parent
    // scaled by 2 becomes 6 / 2 = 3. It depends on the rotation, which is therefore set first.
    SetLocalScale(Vector3::One());
    SetLocalScale(Unscale(worldScale, lossyScale()));
  }
  for (const auto& component : gameObject_.components()) component->OnReparented(keepWorld);
  gameObject_.NotifyHierarchyChanged();
  gameObject_.RefreshActive();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* transform = this; transform; transform = transform->parent_) {
    if (transform == &ancestor) return true;
  }
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The size is taken after the removal: among four siblings, index 9 becomes 3, the end.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::MarkDirty() {
  dirty_ = true;
  gameObject_.NotifyTransformChanged();
  // Stops at children already dirty, whose descendants are dirty as well.
  for (Transform* child : children_) child->Invalidate();
}

void Transform::Recompute() const {
  localToWorld_ = Matrix4::TRS(localPosition_, localRotation_, localScale_);
  rotation_ = localRotation_;
  if (parent_) {
    localToWorld_ = parent_->localToWorld() * localToWorld_;
    // The parent's rotation_ can be read directly because localToWorld() has just brought it up to
    // date.
    rotation_ = parent_->rotation_ * rotation_;
  }
  dirty_ = false;
}

}  // namespace engine
