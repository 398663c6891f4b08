#pragma once

#include <cstdint>

namespace engine {

// Game time, advanced once per frame.
class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  // 0 before the first frame.
  static int64_t frameCount() { return frameCount_; }

  static float timeScale() { return timeScale_; }
  // Takes effect on deltaTime from the next frame; negative values count as 0.
  static void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

  // What the back-end paces the loop to.
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }

 private:
  friend class Loop;

  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline float timeScale_ = 1;
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline int64_t frameCount_ = 0;
  static inline int targetFrameRate_ = 30;
};

}  // namespace engine
