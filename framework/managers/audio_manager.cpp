/*
 * Ties music and sound to the application's life cycle. StaticInit subscribes the handlers; the
 * start announces what is enabled, and pausing and resuming move Music between Enabled and Paused.
 */
#include "framework/managers/audio_manager.h"

#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/core/events.h"

namespace Velora::Managers {

void AudioManager::StaticInit() {
  Events::ApplicationStarted += &OnApplicationStarted;
  Events::ApplicationPaused += &OnApplicationPaused;
  Events::ApplicationResumed += &OnApplicationResumed;
}

// What starts the first music theme and the street ambience.
void AudioManager::OnApplicationStarted() {
  if (Music::state() == Music::State::Enabled) Events::MusicEnabled.Call();
  if (Sound::state() == Sound::State::Enabled) Events::SoundEnabled.Call();
}

void AudioManager::OnApplicationPaused(bool paused) {
  // Music in another state is not touched, so resuming, which looks for Paused, does not switch on
  // music that was off.
  if (paused && Music::state() == Music::State::Enabled) Music::ChangeState(Music::State::Paused);
}

void AudioManager::OnApplicationResumed() {
  if (Music::state() == Music::State::Paused) Music::ChangeState(Music::State::Enabled);
}

}  // namespace Velora::Managers
