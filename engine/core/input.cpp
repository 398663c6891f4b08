/*
 * Gives each frame a steady view of the pointer. Queue gathers events, and BeginFrame makes them
 * the current list and replays them into the position and button state, which then hold until the
 * next BeginFrame.
 */
#include "engine/core/input.h"

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct InputState {
  std::vector<PointerInput> queued;
  std::vector<PointerInput> current;
  Vector2 position;
  bool down = false;
  bool multiTouch = true;
};

}  // namespace

void Input::Queue(PointerInput input) { Immortal<InputState>().queued.push_back(input); }

const std::vector<PointerInput>& Input::events() { return Immortal<InputState>().current; }

Vector2 Input::pointerPosition() { return Immortal<InputState>().position; }

bool Input::isPointerDown() { return Immortal<InputState>().down; }

bool Input::multiTouchEnabled() { return Immortal<InputState>().multiTouch; }

void Input::SetMultiTouchEnabled(bool enabled) { Immortal<InputState>().multiTouch = enabled; }

void Input::BeginFrame() {
  auto& state = Immortal<InputState>();
  state.current.assign(state.queued.begin(), state.queued.end());
  state.queued.clear();
  for (const PointerInput& input : state.current) {
    state.position = input.position;
    // A Move leaves the button state alone. A Down and Up in one frame end as not down, so such a
    // tap shows only in events().
    if (input.phase != PointerInput::Phase::Move) state.down = input.phase == PointerInput::Phase::Down;
  }
}

}  // namespace engine
