#pragma once

#include <string_view>

#include "engine/core/game_object.h"

namespace engine {

// Gives an object a rectangle laid out inside its parent's. The Transform's local position is the pivot's
// position, so it and the anchored position are two views of one value: writing either changes both.
// Reparenting with the local values kept keeps the anchored position.
class RectTransform : public Component {
 public:
  // Fractions of the parent's rectangle, (0, 0) being its bottom-left corner.
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  // Fraction of the own rectangle.
  Vector2 pivot() const { return pivot_; }
  // These keep the anchored position and the size delta.
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 pivot);

  // From the anchors to the pivot. The 3D form adds the local z.
  Vector2 anchoredPosition() const;
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition(Vector2 position);
  void SetAnchoredPosition3D(Vector3 position);

  // The size beyond the span of the anchors.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 delta);

  // From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  // In the object's own space, whose origin is the pivot.
  Rect rect() const { return rect_; }

  void OnAwake() override { Layout(); }
  void OnReparented(bool keptWorld) override;

 private:
  void Layout() { Place(anchoredPosition()); }
  void Place(Vector2 anchored);
  Rect ParentRect() const;
  Vector2 AnchorPoint(const Rect& parent) const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Vector2 anchored_;     // as last placed; kept so that it reads back without rounding
  Vector2 anchorPoint_;  // in the parent's space
  Rect rect_{-50, -50, 100, 100};
};

namespace anchor {

inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace anchor

// For recipes: AddRect(parent, "Title", {.position = {0, -200}, .size = {600, 90}, .anchor = anchor::kTop}).
struct Placement {
  Vector2 position{};
  Vector2 size{100, 100};
  Vector2 anchor = anchor::kCenter;
  Vector2 pivot = anchor::kCenter;
};

// The margins left inside the parent's rectangle.
struct Margins {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// These put an existing object (a template's root) on the UI layer and give it a rectangle, if it has none.
RectTransform& PlaceRect(GameObject& object, const Placement& placement);
RectTransform& StretchRect(GameObject& object, const Margins& margins = {});
// The same for a new last child.
GameObject& AddRect(GameObject& parent, std::string_view name, const Placement& placement);
GameObject& AddStretched(GameObject& parent, std::string_view name, const Margins& margins = {});

}  // namespace engine
