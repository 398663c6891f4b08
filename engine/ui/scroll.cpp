/*
 * Turns pointer drags into sideways scrolling of a strip and into a bar value from 0 to 1. The
 * scroll distance is not stored but read from the strip's transform each time, so a move made
 * elsewhere counts too. A drag point that cannot be converted to local space moves nothing.
 */
#include "engine/ui/scroll.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {
namespace {

Rect RectOf(const Component& component) {
  return component.gameObject().RequireComponent<RectTransform>().rect();
}

}  // namespace

float ScrollView::normalizedPosition() const {
  const float range = Range();
  return range > 0 ? Clamp01(Scrolled() / range) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  // A caller that divides by the gaps between its pages gets NaN from a single page.
  ScrollTo(std::isnan(position) ? 0 : Clamp01(position) * Range());
}

void ScrollView::HandleBeginDrag(const PointerEvent& event) {
  Vector2 local;
  // With the view's left edge at -200, a finger at -50 and 100 already scrolled, the grip is 250.
  // Dragging to -80 then scrolls to 250 - 120 = 130, which keeps the same point of the content
  // under the finger.
  if (ScreenToLocal(gameObject(), event.position, local)) grip_ = local.x - RectOf(*this).x + Scrolled();
  onBeginDrag.Invoke();
}

void ScrollView::HandleDrag(const PointerEvent& event) {
  Vector2 local;
  if (ScreenToLocal(gameObject(), event.position, local)) ScrollTo(grip_ - (local.x - RectOf(*this).x));
}

void ScrollView::HandleEndDrag(const PointerEvent&) { onEndDrag.Invoke(); }

float ScrollView::Scrolled() const {
  const RectTransform& strip = NotNull(content, "The scroll view's content");
  return RectOf(*this).x - (strip.transform().localPosition().x + strip.rect().x);
}

float ScrollView::Range() const {
  return std::max(NotNull(content, "The scroll view's content").rect().width - RectOf(*this).width, 0.0f);
}

void ScrollView::ScrollTo(float scrolled) {
  const float left = RectOf(*this).x - Clamp(scrolled, 0.0f, Range());
  Vector3 position = content->transform().localPosition();
  // The local position is that of the pivot, so the left edge's own offset from the pivot is taken
  // off.
  position.x = left - content->rect().x;
  content->transform().SetLocalPosition(position);
}

void Scrollbar::SetValue(float value) {
  const float before = value_;
  SetValueWithoutNotify(value);
  // Compares after clamping: setting 1.5 on a bar already at 1 notifies nobody.
  if (value_ != before) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = Clamp01(value);
  if (handle) handle->SetAnchors({value_, handle->anchorMin().y}, {value_, handle->anchorMax().y});
}

void Scrollbar::HandlePointerDown(const PointerEvent& event) {
  // A press that is refused leaves this false, so the drag and release that follow it are ignored
  // as well.
  held_ = IsInteractable();
  if (!held_) return;
  onPointerDown.Invoke();
  HandleDrag(event);
}

void Scrollbar::HandlePointerUp(const PointerEvent&) {
  if (std::exchange(held_, false)) onPointerUp.Invoke();
}

void Scrollbar::HandleDrag(const PointerEvent& event) {
  Vector2 local;
  if (!held_ || !IsInteractable() || !ScreenToLocal(gameObject(), event.position, local)) return;
  const Rect track = RectOf(*this);
  SetValue(InverseLerp(track.x, track.x + track.width, local.x));
}

bool Scrollbar::IsInteractable() const { return GroupsAllowInteraction(gameObject()); }

}  // namespace engine
