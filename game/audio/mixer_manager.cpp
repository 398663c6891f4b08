#include "game/audio/mixer_manager.h"

#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/math.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"

namespace Velora::Application::Managers {

using engine::Tweens;

namespace {

// A cutoff is heard on a log scale of frequency: moved in equal ratios, it closes evenly over the whole time,
// where equal steps of hertz are heard only near the bottom.
float Glide(float from, float to, float share) {
  if (share >= 1) return to;
  if (!(from > 0 && to > 0)) return engine::LerpUnclamped(from, to, share);
  return from * std::pow(to / from, share);
}

}  // namespace

void MixerManager::StaticInit() {
  Velora::Events::ApplicationStarted += &OnFilterAtOnce;
  Velora::Events::MusicEnabled += &OnFilterAtOnce;
  Events::MenuState += &OnFilterAtOnce;
  Events::PauseState += &OnFilterAtOnce;
  Events::ReviveState += &OnFilterAtOnce;
  Events::LoseState += &OnFilterAnimated;
  Events::CompleteState += &OnFilterAnimated;
  Events::GameState += &OnGameState;
  Events::StoreState += &OnSceneState;
  Events::DailyRewardState += &OnSceneState;
  Events::CloakroomState += &OnSceneState;
  Events::MapState += &OnSceneState;
}

void MixerManager::EnableFilter(bool animation) {
  delayedDisable().Kill();
  lowpassTween().Kill();
  SetFilter(SettingsManager::music().lowpassFilterEnabled, animation);
}

void MixerManager::DisableFilter(bool animation) {
  lowpassTween().Kill();
  SetFilter(SettingsManager::music().lowpassFilterDisabled, animation);
}

void MixerManager::DisableFilterDelayed() {
  delayedDisable() =
      Tweens::Sequence().AppendInterval(SettingsManager::music().themeChangeFadeDuration).AppendCallback([] {
        DisableFilter(true);
      });
}

void MixerManager::SetFilter(float value, bool animation) {
  const Settings::MusicSettings& settings = SettingsManager::music();
  // Held by the settings for as long as the process runs.
  engine::AudioMixer* mixer = settings.lowpassMixer.get();
  if (!mixer) return;
  if (!animation) {
    mixer->SetFloat(lowpassKey, value);
    return;
  }
  const float from = mixer->GetFloat(lowpassKey).value_or(0.0f);
  lowpassTween() = Tweens::Value(0, 1, settings.lowpassFilterDuration, [mixer, from, value](float share) {
    mixer->SetFloat(lowpassKey, Glide(from, value, share));
  });
}

}  // namespace Velora::Application::Managers
