#pragma once

#include <string_view>

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// The first race: each hint freezes or slows time until the player does what it asks.
class TutorialManager : public StaticClass<TutorialManager> {
 public:
  static constexpr std::string_view timeScaleTweenName = "TimeScaleTween";

  // 0: riding; 1: the first flip, until it is nearly round; 2: holding to flip; 3: no more hints.
  VELORA_STATIC_FIELD(tutorialStep, int)
  VELORA_STATIC_FIELD(currentTimeScale, float)

 private:
  friend StaticClass;
  static void StaticInit();
  static void Subscribe();
  static void Unsubscribe();

  static float flipAngle();
  static bool isPlayerGrounded();
  static bool isPointerPressed();

  static void OnTutorialFinishRequest() { Unsubscribe(); }
  static void OnPointerDown();
  static void OnPointerUp();
  static void OnPlayerFallStarted();
  static void OnPlayerLanded();
  static void OnPlayerCrashed();
  static void OnUpdate();
  static void OnReset();
  static void OnApplicationResumed();

  static void NextStep();
  static void StartTimeScale(float duration, float endTime);
  static void StartDragHint();
  static void StopDragHint();
  static void StartReleaseHint(float duration);
  static void StopReleaseHint();
  static void StartFlipHint(float duration);
  static void StopFlipHint();
};

}  // namespace Velora::Application::Managers
