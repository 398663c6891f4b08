/*
 * Holds the music switch and starts music entities from their pools when it allows. The state is
 * read from storage once the application has loaded; enabling, disabling and resuming save it
 * again. Each change made through these methods sets the state before raising its event, so
 * listeners already read the new one. Pausing, resuming and stopping also act on the pools of
 * music entities.
 */
#include "framework/audio/music.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "framework/audio/entities.h"
#include "framework/core/events.h"
#include "framework/managers/pools_manager.h"
#include "framework/managers/settings_manager.h"
#include "framework/managers/storage_manager.h"

namespace Velora {

using Managers::PoolsManager;
using Managers::StorageManager;

namespace {

void Save(Music::State value) {
  // Stored as the enumerator's number, so reordering State would change the meaning of values
  // already saved.
  StorageManager::SetInt(Music::storageKey, static_cast<int>(value));
  StorageManager::Save();
}

}  // namespace

void Music::StaticInit() {
  isAvailable() = [] { return true; };
  Events::ApplicationLoaded += &OnApplicationLoaded;
}

void Music::OnApplicationLoaded() {
  const bool onByDefault = Managers::SettingsManager::settings().audio.music.isEnableByDefault;
  // The default matches those numbers: 0 is Enabled, 1 is Disabled.
  state() = static_cast<State>(StorageManager::GetInt(storageKey, onByDefault ? 0 : 1));
  // The saved choice stays for a later start on which music is available.
  if (!IsAvailable()) state() = State::Disabled;
}

void Music::Enable() {
  state() = State::Enabled;
  Save(state());
  Events::MusicEnabled.Call();
}

void Music::Disable() {
  state() = State::Disabled;
  Save(state());
  Events::MusicDisabled.Call();
}

void Music::Pause() {
  state() = State::Paused;
  for (Pool* pool : PoolsManager::GetPools<Audio::Entities::Music>()) pool->Pause();
  Events::MusicPaused.Call();
}

void Music::Resume() {
  state() = State::Enabled;
  Save(state());
  for (Pool* pool : PoolsManager::GetPools<Audio::Entities::Music>()) pool->Resume();
  Events::MusicResumed.Call();
}

void Music::Stop() {
  // Stop uses none of the class's own fields, so it asks for initialisation itself.
  EnsureInit();
  PoolsManager::ClearPools<Audio::Entities::Music>();
  Events::MusicStopped.Call();
}

Audio::Entities::Node* Music::Play(const Audio::Reference& reference, float pitch, float volume, bool loop) {
  if (state() != State::Enabled) return nullptr;
  // The chance is tested before an entity is taken from the pool: a draw of 0.7 against a chance
  // of 0.5 plays nothing.
  if (engine::Random::Value() > reference.chance) return nullptr;
  auto& entity = PoolsManager::CreateElement<Audio::Entities::Music>();
  entity.Play(reference, pitch, volume, loop);
  // Without a clip it is back in its pool already.
  return entity.isCreated ? &entity : nullptr;
}

Audio::Entities::Node* Music::Play(const Audio::Reference& reference, float pitch) {
  return Play(reference, pitch, reference.GetTargetVolume(), false);
}

Audio::Entities::Node* Music::Play(const Audio::Reference& reference, bool loop) {
  // A separate statement makes the pitch come before the volume, as C++ leaves the order of
  // evaluating arguments open.
  const float pitch = reference.GetTargetPitch();
  return Play(reference, pitch, reference.GetTargetVolume(), loop);
}

void Music::SetState(State value) { state() = value; }

Music::State Music::ChangeState(State value) {
  const State current = state();
  if (value == current) return current;
  switch (value) {
    case State::Paused: Pause(); break;
    case State::Disabled:
      Disable();
      // Disable only turns the switch and keeps new music from starting; Stop ends what is already
      // playing.
      Stop();
      break;
    case State::Enabled:
      if (current == State::Disabled) Enable();
      // Leaving a pause needs Resume, because Enable does not touch the paused pools.
      if (current == State::Paused) Resume();
      break;
  }
  return state();
}

Music::State Music::ToggleState() {
  switch (state()) {
    case State::Paused: Resume(); break;
    case State::Disabled: Enable(); break;
    case State::Enabled:
      Disable();
      Stop();
      break;
  }
  return state();
}

bool Music::IsAvailable() {
  if (!isAvailable()) throw std::logic_error("Music.isAvailable holds no function to answer with");
  return isAvailable()();
}

}  // namespace Velora
