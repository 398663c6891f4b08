#pragma once

#include "engine/ui/callback_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Scrolls `content`, a direct child, sideways through this object's rectangle. It has neither inertia nor
// elasticity: the content stops at its ends and stays where the finger or the code leaves it.
class ScrollView : public Component, public DragHandler {
 public:
  RectTransform* content = nullptr;
  // For the finger only, never for a position set from code.
  CallbackList<> onBeginDrag, onEndDrag;

  // From 0 (left edges meet) to 1 (right edges meet); always 0 for content that fits.
  float normalizedPosition() const;
  void SetNormalizedPosition(float position);

  void HandleBeginDrag(const PointerEvent& event) override;
  void HandleDrag(const PointerEvent& event) override;
  void HandleEndDrag(const PointerEvent& event) override;

 private:
  // How far the content's left edge is left of the view's, and how far it can go.
  float Scrolled() const;
  float Range() const;
  void ScrollTo(float scrolled);

  float grip_ = 0;  // the point of the content under the finger, from its left edge
};

// A value from 0 to 1 that follows the pointer from the left to the right edge of this object's rectangle.
class Scrollbar : public Component, public PointerHandler, public DragHandler {
 public:
  // Optional; its horizontal anchors are kept at the value.
  RectTransform* handle = nullptr;
  CallbackList<float> onValueChanged;
  CallbackList<> onPointerDown, onPointerUp;

  float value() const { return value_; }
  // Notifies only of a real change.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnEnable() override { SetValueWithoutNotify(value_); }
  void HandlePointerDown(const PointerEvent& event) override;
  void HandlePointerUp(const PointerEvent& event) override;
  void HandleDrag(const PointerEvent& event) override;

 private:
  bool IsInteractable() const;

  float value_ = 0;
  bool held_ = false;
};

}  // namespace engine
