#pragma once

#include <functional>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

// The stages of a frame, in order.
enum class Stage {
  Messages,  // native messages
  Input,
  Tasks,  // wall-clock waits and posted work
  Start,
  Physics,
  Frame,
  Routines,
  Tweens,
  Animation,  // animators with their IK pass, skeletal animations
  LateFrame,
  Effects,  // particles, trails, cross-fades, audio positions
  Render,
  Destroy,
};

// What a program runs before its first frame: the phases in field order, each one's hooks in list order.
struct Startup {
  using Hooks = std::vector<void (*)()>;

  Hooks subsystemRegistration;
  Hooks afterCodeLoad;
  Hooks beforeFirstScene;
  int sceneBuildIndex = 0;
  Scene::Recipe scene = nullptr;
  Hooks afterFirstScene;
};

class Loop {
 public:
  // An exception from a start-up hook reaches the caller: the program cannot run without it.
  static void Launch(const Startup& startup);

  // One frame that took `seconds` of real time; a long stall counts as a third of a second.
  static void Step(float seconds);

  // Runs `system` in that stage of every frame from now on, after the core's own work for the stage. An
  // engine module adds its systems when it is first used.
  static void AddSystem(Stage stage, void (*system)());
  // Runs `work` once, in the Tasks stage of the next frame.
  static void Post(std::function<void()> work);

  // Between frames only. The application starts focused, and only real changes reach the components.
  static void SetFocus(bool focused);
  static bool hasFocus();
  static void Quit();
  static bool hasQuit();
};

}  // namespace engine
