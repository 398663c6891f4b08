#pragma once

#include "engine/core/math.h"

namespace engine {

// Pixels from the bottom-left corner.
struct PointerEvent {
  Vector2 position;
};

// For components. A press goes to the nearest object, from the graphic it hit upwards, that has an enabled
// handler, and there to each of them. One touch gives: enter, down, exits and enters as it moves, up (to the
// pressed object, while that is active), click (when released over it), exit. Enter and exit reach every
// ancestor of the hit graphic that the pointer came into or left.
class PointerHandler {
 public:
  virtual void HandlePointerEnter(const PointerEvent&) {}
  virtual void HandlePointerDown(const PointerEvent&) {}
  virtual void HandlePointerUp(const PointerEvent&) {}
  virtual void HandlePointerClick(const PointerEvent&) {}
  virtual void HandlePointerExit(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

// Found in the same way. When a drag begins on another object than the pressed one (a scroll view around a
// button), the pressed one gets its up at once and no click. The drag ends between click and exit.
class DragHandler {
 public:
  virtual void HandleBeginDrag(const PointerEvent&) {}
  virtual void HandleDrag(const PointerEvent&) {}
  virtual void HandleEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class EventSystem {
 public:
  // Pixels that a press must travel to become a drag.
  static constexpr float kDragThreshold = 10;

 private:
  friend class Canvas;
  // Delivers this frame's pointer input.
  static void Dispatch();
};

}  // namespace engine
