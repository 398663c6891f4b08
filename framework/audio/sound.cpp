/*
 * Holds the sound switch and starts sound effects from pools when it allows. The state is read
 * from storage once the application has loaded, and Enable and Disable save it and raise their
 * events. The Play forms narrow down to one: a list is reduced to a random reference, missing
 * values come from that reference, and the full form makes the checks and takes the entity.
 */
#include "framework/audio/sound.h"

#include "engine/core/random.h"
#include "framework/audio/entities.h"
#include "framework/core/events.h"
#include "framework/helpers/collections.h"
#include "framework/managers/pools_manager.h"
#include "framework/managers/settings_manager.h"
#include "framework/managers/storage_manager.h"

namespace Velora {

using Managers::PoolsManager;
using Managers::StorageManager;

namespace {

void Save(Sound::State value) {
  StorageManager::SetInt(Sound::storageKey, static_cast<int>(value));
  StorageManager::Save();
}

}  // namespace

void Sound::StaticInit() { Events::ApplicationLoaded += &OnApplicationLoaded; }

void Sound::OnApplicationLoaded() {
  const bool onByDefault = Managers::SettingsManager::settings().audio.sound.isEnableByDefault;
  // With nothing saved the settings decide: 0 stands for Enabled and 1 for Disabled, the order of
  // State.
  state() = static_cast<State>(StorageManager::GetInt(storageKey, onByDefault ? 0 : 1));
}

void Sound::Enable() {
  state() = State::Enabled;
  Save(state());
  Events::SoundEnabled.Call();
}

void Sound::Disable() {
  state() = State::Disabled;
  Save(state());
  Events::SoundDisabled.Call();
}

void Sound::Stop() {
  EnsureInit();
  PoolsManager::ClearPools<Audio::Entities::Sound>();
}

Audio::Entities::Node* Sound::Play(const Audio::Reference& reference, float pitch, float volume, bool loop) {
  // A reference without a clip is refused here, before a random number is drawn or an entity
  // leaves its pool.
  if (state() != State::Enabled || !reference.clip) return nullptr;
  if (engine::Random::Value() > reference.chance) return nullptr;
  // SoundSpatial derives from Sound, so both branches yield a reference to the pooled entity
  // itself, without a copy.
  Audio::Entities::Node& entity = reference.spatial
                                      ? PoolsManager::CreateElement<Audio::Entities::SoundSpatial>()
                                      : PoolsManager::CreateElement<Audio::Entities::Sound>();
  // Play may dispose of the entity before it returns, so isCreated has to be read after it.
  entity.Play(reference, pitch, volume, loop);
  // An unloaded clip sends it back at once.
  return entity.isCreated ? &entity : nullptr;
}

Audio::Entities::Node* Sound::Play(const Audio::Reference& reference, float pitch) {
  return Play(reference, pitch, reference.GetTargetVolume(), false);
}

Audio::Entities::Node* Sound::Play(const Audio::Reference& reference, bool loop) {
  const float pitch = reference.GetTargetPitch();
  return Play(reference, pitch, reference.GetTargetVolume(), loop);
}

Audio::Entities::Node* Sound::Play(const std::vector<Audio::Reference>& references, float pitch, float volume,
                                   bool loop) {
  if (references.empty()) return nullptr;
  // The chance tested is that of the picked reference; if it fails, the answer is null and no
  // other reference is tried.
  return Play(Extensions::Random(references), pitch, volume, loop);
}

Audio::Entities::Node* Sound::Play(const std::vector<Audio::Reference>& references, float pitch) {
  if (references.empty()) return nullptr;
  return Play(Extensions::Random(references), pitch);
}

Audio::Entities::Node* Sound::Play(const std::vector<Audio::Reference>& references, bool loop) {
  if (references.empty()) return nullptr;
  return Play(Extensions::Random(references), loop);
}

// Writes the field alone: nothing is saved or raised, and sounds already playing go on.
void Sound::SetState(State value) { state() = value; }

Sound::State Sound::ChangeState(State value) {
  if (value == state()) return state();
  state() = value;
  // Disable and Enable save the state and raise the event. Stop follows only when disabling, as
  // turning the switch does not end sounds that are already playing.
  if (value == State::Disabled) {
    Disable();
    Stop();
  } else {
    Enable();
  }
  return state();
}

Sound::State Sound::ToggleState() {
  if (state() == State::Disabled) {
    Enable();
  } else {
    Disable();
    Stop();
  }
  return state();
}

}  // namespace Velora
