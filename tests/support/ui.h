#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/support.h"

namespace test {

// A harness with an empty canvas.
class CanvasTest : public testing::Test {
 protected:
  // A child with an image, so that the pointer can hit it.
  static engine::GameObject& AddBox(engine::GameObject& parent, std::string_view name,
                                    const engine::Placement& placement = {}) {
    return engine::AddRect(parent, name, placement).AddComponent<engine::Image>().gameObject();
  }

  // Pixels from the centre of the default display.
  static engine::Vector2 At(float x, float y = 0) { return {540 + x, 960 + y}; }

  // Each of these takes one frame.
  void Press(float x) {
    harness.PointerDown(At(x));
    harness.Step();
  }
  void MoveTo(float x) {
    harness.PointerMove(At(x));
    harness.Step();
  }
  void Release() {
    harness.PointerUp();
    harness.Step();
  }

  void Note(const std::string& word) { trace_ += trace_.empty() ? word : ' ' + word; }
  std::function<void()> Noting(std::string word) {
    return [this, word] { Note(word); };
  }
  // The words noted since the last call.
  std::string TakeTrace() { return std::exchange(trace_, {}); }

  engine::Harness harness;
  engine::GameObject& canvas =
      engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>().gameObject();

 private:
  std::string trace_;
};

}  // namespace test
