#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PointerInput {
  enum class Phase { Down, Move, Up };

  Phase phase;
  Vector2 position;  // pixels from the bottom-left corner
};

// The single pointer.
class Input {
 public:
  // From the back-end; takes effect at the start of the next frame.
  static void Queue(PointerInput input);

  // What arrived for this frame, oldest first.
  static const std::vector<PointerInput>& events();
  static Vector2 pointerPosition();
  static bool isPointerDown();

  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

 private:
  friend class Loop;
  static void BeginFrame();
};

// The surface the game is drawn on, in pixels.
class Display {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace engine
