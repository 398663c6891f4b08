/*
 * Turns the frame's pointer input into handler calls on scene objects. Dispatch feeds one Touch
 * that lives on between frames, since a press and its release may come in different ones. Press
 * picks the objects for pointer and drag calls, Move refreshes the hover chain and may start a
 * drag, and End closes both. The graphic under the pointer comes from Canvas::Raycast, and
 * FindHandler climbs from it to an object that listens.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/scratch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

using Target = Handle<GameObject>;

template <class Handler>
Handler* AsLiveHandler(Component& component) {
  return component.isActiveAndEnabled() ? component.As<Handler>() : nullptr;
}

template <class Handler>
GameObject* FindHandler(GameObject* object) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (AsLiveHandler<Handler>(*component)) return object;
    }
  }
  return nullptr;
}

// One touch, from down to up. Handlers may hide, destroy or pool anything, so targets are held weakly.
class Touch {
 public:
  void Feed(const std::vector<PointerInput>& inputs) {
    for (const PointerInput& input : inputs) {
      switch (input.phase) {
        case PointerInput::Phase::Down: Press(input.position); break;
        case PointerInput::Phase::Move: Move(input.position); break;
        case PointerInput::Phase::Up: Release(input.position); break;
      }
    }
    // Things also move under a resting finger.
    if (held_ && inputs.empty()) Hover(Hit());
  }

 private:
  void Press(Vector2 position) {
    if (held_) End(nullptr);  // its up was lost
    held_ = true;
    start_ = event_.position = position;
    GameObject* hit = Hit();
    pressed_ = FindHandler<PointerHandler>(hit);
    // Chosen once: later moves change the hover, but not who gets the drag.
    dragged_ = FindHandler<DragHandler>(hit);
    Hover(hit);
    Send(pressed_, &PointerHandler::HandlePointerDown);
  }

  void Move(Vector2 position) {
    if (!held_ || position == event_.position) return;
    event_.position = position;
    Hover(Hit());
    // Measured in a straight line from the press, not along the path: 6 pixels across and 8 up
    // make 10, enough to start.
    if (!dragging_ && dragged_ && (position - start_).Length() >= EventSystem::kDragThreshold) {
      dragging_ = true;
      Send(dragged_, &DragHandler::HandleBeginDrag);
      // Emptying pressed_ is what withholds the click and a second up in End.
      if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &PointerHandler::HandlePointerUp);
    }
    if (dragging_) Send(dragged_, &DragHandler::HandleDrag);
  }

  void Release(Vector2 position) {
    if (!held_) return;
    // The up may lie elsewhere than the last move, so this can still begin a drag.
    Move(position);
    End(Hit());
  }

  void End(GameObject* hit) {
    held_ = false;
    // With no handler on either side both are null and this is true, but Send does nothing for a
    // null target.
    const bool clicked = FindHandler<PointerHandler>(hit) == pressed_.get();
    Send(pressed_, &PointerHandler::HandlePointerUp);
    if (clicked) Send(pressed_, &PointerHandler::HandlePointerClick);
    if (std::exchange(dragging_, false)) Send(dragged_, &DragHandler::HandleEndDrag);
    Hover(nullptr);
  }

  void Hover(GameObject* hit) {
    Scratch<Target> before(hovered_);
    hovered_.clear();
    for (GameObject* object = hit; object; object = object->parent()) hovered_.emplace_back(object);
    if (hovered_ == before) return;
    // Only the difference is told: from {button, panel, canvas} to {panel, canvas} the button
    // alone gets an exit.
    SendToMissing(before, hovered_, &PointerHandler::HandlePointerExit);
    SendToMissing(hovered_, before, &PointerHandler::HandlePointerEnter);
  }

  void SendToMissing(const std::vector<Target>& targets, const std::vector<Target>& from,
                     void (PointerHandler::*handle)(const PointerEvent&)) const {
    for (Target target : targets) {
      if (std::ranges::find(from, target) == from.end()) Send(target, handle);
    }
  }

  template <class Handler>
  void Send(Target target, void (Handler::*handle)(const PointerEvent&)) const {
    // Target and count are read anew each turn, since a handler may destroy the object or change
    // its components.
    for (size_t i = 0; target && i < target->components().size(); ++i) {
      if (Handler* handler = AsLiveHandler<Handler>(*target->components()[i])) {
        Guarded([&] { (handler->*handle)(event_); });
      }
    }
  }

  GameObject* Hit() const {
    Graphic* graphic = Canvas::Raycast(event_.position);
    return graphic ? &graphic->gameObject() : nullptr;
  }

  PointerEvent event_;
  Vector2 start_;
  Target pressed_, dragged_;
  std::vector<Target> hovered_;  // the hit object and its ancestors
  bool held_ = false;
  bool dragging_ = false;
};

}  // namespace

void EventSystem::Dispatch() {
  static Touch touch;
  touch.Feed(Input::events());
}

}  // namespace engine
