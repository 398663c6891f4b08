#include "game/audio/mixer_manager.h"

#include "engine/audio/mixer.h"
#include "framework/core/events.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"

namespace Velora::Application::Managers {

using engine::Tweens;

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
  lowpassTween() = Tweens::Value(from, value, settings.lowpassFilterDuration,
                                 [mixer](float step) { mixer->SetFloat(lowpassKey, step); });
}

}  // namespace Velora::Application::Managers
