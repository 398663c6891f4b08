#pragma once

#include <string_view>

#include "engine/tween/tween.h"
#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// Filters the music in menus, pauses and results, and opens it up in the race and the full-screen scenes.
class MixerManager : public StaticClass<MixerManager> {
 public:
  static constexpr std::string_view lowpassKey = "lowpass";

  VELORA_STATIC_FIELD(lowpassTween, engine::Tween)
  VELORA_STATIC_FIELD(delayedDisable, engine::TweenSequence)

  // Cancels a pending delayed removal.
  static void EnableFilter(bool animation);
  // Leaves a pending delayed removal alone.
  static void DisableFilter(bool animation);
  // After the theme's cross-fade.
  static void DisableFilterDelayed();

 private:
  friend StaticClass;
  static void StaticInit();
  static void SetFilter(float value, bool animation);

  static void OnFilterAtOnce() { EnableFilter(false); }
  static void OnFilterAnimated() { EnableFilter(true); }
  static void OnGameState() { DisableFilter(true); }
  static void OnSceneState() { DisableFilterDelayed(); }
};

}  // namespace Velora::Application::Managers
