#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/loop.h"
#include "engine/core/math.h"

namespace engine {

class OutputMix;

// Drives the engine without a window: fixed 1/60 s frames, a clock that follows them, a seeded random
// source and scripted input. The engine's state is per process and outlives the harness.
class Harness {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  explicit Harness(uint64_t seed = 1);
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;
  ~Harness();

  void Step(int frames = 1);
  // One frame of another length.
  void StepOnce(float seconds);
  // The nearest whole number of frames.
  void StepSeconds(float seconds);
  // Steps until `done` holds; false when it still does not after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);

  // Pixels from the bottom-left corner; delivered by the next frame.
  void PointerDown(Vector2 position);
  void PointerMove(Vector2 position);
  void PointerUp();
  // Down, a frame, up, a frame.
  void Tap(Vector2 position);

  // After each frame, renders the frame's share of `mix` as a sound device would take it, and appends it to
  // `heard` (interleaved stereo). Null stops listening.
  void Listen(OutputMix* mix);

  ManualClock clock;
  std::vector<float> heard;

 private:
  Vector2 pointer_;
  OutputMix* mix_ = nullptr;
  double owedFrames_ = 0;
};

}  // namespace engine
