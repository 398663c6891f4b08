#pragma once

#include "engine/core/component.h"

// Internal to engine/core: the lists that the frame loop walks.
namespace engine {

class Scheduler {
 public:
  static void Add(Component& component);
  static void Remove(Component& component);

  // Components enabled after this call wait for the next frame.
  static void BeginFrame();
  static void RunFirstFrames();
  static void RunFrames();
  static void RunLateFrames();

 private:
  class List;
  struct Lists;
};

class Routines {
 public:
  static void Start(Component* owner, class Routine routine);
  static void ResumeWallClockWaits();
  static void ResumeFrameWaits();
  // Ends the routines whose owner is no longer active.
  static void CancelOrphans();

 private:
  struct Running;
  static void Resume(bool wallClock);
};

}  // namespace engine
