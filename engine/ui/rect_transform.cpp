/*
 * Works out the position and size of a rectangle from its anchors, pivot, size delta and the
 * parent's rectangle. The setters all end in Place, which writes the local position and lays out
 * the children again when the rectangle has changed. The free functions at the end use these
 * setters to prepare whole objects.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/layers.h"

namespace engine {
namespace {

constexpr Vector2 kOne{1, 1};

RectTransform& MakeUIObject(GameObject& object) {
  object.SetLayer(Layers::kUI);
  RectTransform* rect = object.GetComponent<RectTransform>();
  return rect ? *rect : object.AddComponent<RectTransform>();
}

}  // namespace

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Layout();
}

void RectTransform::SetPivot(Vector2 pivot) {
  pivot_ = pivot;
  Layout();
}

// If the transform still stands where Place put it, the stored value is returned as it was. If
// other code moved the transform, the value is derived from the anchor point of the last
// placement.
Vector2 RectTransform::anchoredPosition() const {
  const Vector3 local = transform().localPosition();
  const Vector2 position{local.x, local.y};
  return position == anchorPoint_ + anchored_ ? anchored_ : position - anchorPoint_;
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 position = anchoredPosition();
  return {position.x, position.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 position) { Place(position); }

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  transform().SetLocalPosition(position);  // for its z; placing corrects the rest
  Place({position.x, position.y});
}

void RectTransform::SetSizeDelta(Vector2 delta) {
  sizeDelta_ = delta;
  Layout();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (kOne - pivot_); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  sizeDelta_ = max - min;
  // For x offsets 20 and -30 with pivot 0.5, the size delta is -50 and the anchored position 20 -
  // 25 = -5.
  Place(min + sizeDelta_ * pivot_);
}

void RectTransform::OnReparented(bool keptWorld) {
  // A kept world position means a new local position under the new parent, so the anchor point has
  // to be taken from that parent before Layout derives the anchored position. Otherwise the old
  // anchor point still fits the local position, and the anchored position carries over.
  if (keptWorld) anchorPoint_ = AnchorPoint(ParentRect());
  Layout();
}

void RectTransform::Place(Vector2 anchored) {
  const Rect parent = ParentRect();
  anchored_ = anchored;
  anchorPoint_ = AnchorPoint(parent);
  const Vector2 position = anchorPoint_ + anchored_;
  const Vector3 local{position.x, position.y, transform().localPosition().z};
  if (local != transform().localPosition()) transform().SetLocalPosition(local);

  // Anchors 0 and 1 in a parent 800 wide with a size delta of -40 give a width of 760; pivot 0.5
  // then puts the left edge at -380.
  const Vector2 size = (anchorMax_ - anchorMin_) * Vector2{parent.width, parent.height} + sizeDelta_;
  const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // Children read only this rectangle, not the position, so an unchanged one ends the descent
  // here.
  if (rect == rect_) return;
  rect_ = rect;
  for (Transform* child : transform().children()) {
    if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) childRect->Layout();
  }
}

Rect RectTransform::ParentRect() const {
  const GameObject* parent = gameObject().parent();
  const RectTransform* rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->rect_ : Rect{};
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
  const Vector2 fraction = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return Vector2{parent.x, parent.y} + fraction * Vector2{parent.width, parent.height};
}

RectTransform& PlaceRect(GameObject& object, const Placement& placement) {
  RectTransform& rect = MakeUIObject(object);
  rect.SetAnchors(placement.anchor, placement.anchor);
  rect.SetPivot(placement.pivot);
  rect.SetSizeDelta(placement.size);
  rect.SetAnchoredPosition(placement.position);
  return rect;
}

RectTransform& StretchRect(GameObject& object, const Margins& margins) {
  RectTransform& rect = MakeUIObject(object);
  rect.SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
  // Upper offsets point outwards from the top-right anchor, so a margin on the inside is negative.
  rect.SetOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
  return rect;
}

GameObject& AddRect(GameObject& parent, std::string_view name, const Placement& placement) {
  return PlaceRect(parent.AddChild(name), placement).gameObject();
}

GameObject& AddStretched(GameObject& parent, std::string_view name, const Margins& margins) {
  return StretchRect(parent.AddChild(name), margins).gameObject();
}

}  // namespace engine
