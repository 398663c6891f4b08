/*
 * Plays a clip on a pooled entity's audio source and sees to the entity's release. The shorter
 * Play forms fill in values from the reference and end in the full one, which sets up the source,
 * starts it now or after the delay and, unless looping, schedules the disposal. Disposal tells the
 * bound observer and takes the clip off the source.
 */
#include "framework/audio/entities.h"

#include <utility>

#include "engine/audio/audio.h"
#include "framework/managers/settings_manager.h"
#include "framework/settings/audio.h"

namespace Velora::Audio::Entities {

Node* Node::Play(const Reference& played, float pitch, float volume, bool loop) {
  engine::AudioSource& audio = engine::NotNull(source, "The audio source of an audio entity");
  reference = played;
  audio.SetClip(played.clip);
  audio.SetVolume(volume);
  audio.SetPitch(pitch);
  audio.loop = loop;
  audio.spatialBlend = played.spatial ? 1.0f : 0.0f;
  audio.output = played.output;

  // Detaches the entity and moves it to the origin, so a caller that wants it elsewhere must place
  // it after Play.
  SetParent(nullptr, false);
  SetPosition(Vector3{0, 0, 0});

  // An unloaded clip would play nothing and end at once.
  if (!audio.clip() || !audio.clip()->isLoaded()) {
    Dispose();
    return this;
  }

  if (played.delay > 0) {
    Sequence({Delay(played.delay, [this] { source->Play(); })});
  } else {
    audio.Play();
  }
  if (loop) return this;

  // The delay is added because this sequence starts now, not with the sound: a 2 second clip
  // delayed by 0.5 is released after 2.5 seconds.
  Sequence({Name(singleLoopTweenName), Delay(audio.clip()->length() + played.delay, [this] { Dispose(); })});
  return this;
}

Node* Node::Play(const Reference& played, float pitch) { return Play(played, pitch, played.volume, false); }

Node* Node::Play(const Reference& played) { return Play(played, played.pitch, played.volume, false); }

void Node::SetVolume(float volume) {
  engine::NotNull(source, "The audio source of an audio entity").SetVolume(volume);
}

void Node::SetPitch(float pitch) {
  engine::NotNull(source, "The audio source of an audio entity").SetPitch(pitch);
}

void Node::SetLoop(bool loop) {
  engine::NotNull(source, "The audio source of an audio entity").loop = loop;
  StopTween(singleLoopTweenName, false);
}

void Node::Stop() { Dispose(); }

void Node::Pause() {
  if (source) source->Pause();
}

void Node::Resume() {
  if (source) source->UnPause();
}

void Node::OnDispose() {
  Velora::Entities::Node::OnDispose();
  // The field is emptied before the call, so the observer hears null only once even if it causes
  // another disposal.
  if (BindDelegate observer = std::exchange(currentBindDelegate, nullptr)) observer(nullptr);
  if (source) source->SetClip(nullptr);
}

Node* Node::Bind(BindDelegate bindDelegate) {
  // An earlier delegate is dropped without being told null.
  currentBindDelegate = std::move(bindDelegate);
  if (currentBindDelegate) currentBindDelegate(this);
  return this;
}

void SoundSpatial::OnCreate() {
  Sound::OnCreate();
  const auto& settings = Managers::SettingsManager::GetSettings<Velora::Settings::Application::Sound>();
  settings.globalSpatialSettings.ApplyTo(engine::NotNull(source, "The audio source of an audio entity"));
}

}  // namespace Velora::Audio::Entities
