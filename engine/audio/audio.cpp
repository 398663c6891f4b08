/*
 * Keeps the clock of sounds without mixing them: a source tracks its place in its clip, and a
 * mixer can read the list of playing sources and their gains. Playing, pausing and stopping go
 * through one status setter, which keeps a source in the shared list just while it plays. A system
 * added on the first successful Play moves the listed sources on by unscaled time, and wraps or
 * stops them at the end of their clip.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/immortal.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// Logarithmic roll-off keeps the full volume up to this distance.
constexpr float kFullVolumeDistance = 1;
constexpr size_t kUsualVoiceCount = 64;

struct World {
  World() { playing.reserve(kUsualVoiceCount); }

  std::vector<AudioSource*> playing;
  std::vector<AudioListener*> listeners;
  // The first `recordedCount` are the record; the rest keep their strings' room for the next ones.
  std::vector<Audio::Started> recorded;
  size_t recordedCount = 0;
  bool recording = false;
  uint64_t lastPlayId = 0;
};

World& TheWorld() { return Immortal<World>(); }

// NaN becomes 0.
float Limit(float value, float max) { return value > 0 ? std::min(value, max) : 0; }

}  // namespace

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 1;
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& previous = *(next - 1);
  return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  // Setting the same clip again leaves a playing source undisturbed.
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = Limit(volume, 1); }
void AudioSource::SetPitch(float pitch) { pitch_ = Limit(pitch, kMaxPitch); }

void AudioSource::Play() {
  if (!isActiveAndEnabled() || !clip_ || !clip_->isLoaded()) return;
  clip_->data();  // compressed music is decoded on its first play, never in the device's mix
  [[maybe_unused]] static const bool added = (Loop::AddSystem(Stage::Effects, &AdvanceAll), true);

  World& world = TheWorld();
  // Leaves the list and rewinds first, so a restart goes to the end of the list, and a paused
  // source begins anew.
  Stop();
  SetStatus(Status::Playing);
  playId_ = ++world.lastPlayId;
  if (world.recording) {
    // Slots left from an earlier take are used again, so each field has to be overwritten below.
    if (world.recordedCount == world.recorded.size()) world.recorded.emplace_back();
    Audio::Started& started = world.recorded[world.recordedCount++];
    started.clip.assign(clip_->name);
    if (output) {
      started.group.assign(output->name);
    } else {
      started.group.clear();
    }
    started.volume = volume_;
    started.pitch = pitch_;
    started.spatialBlend = spatialBlend;
    started.loop = loop;
  }
}

void AudioSource::Pause() {
  if (isPlaying()) SetStatus(Status::Paused);
}

void AudioSource::UnPause() {
  if (isPaused()) SetStatus(Status::Playing);
}

void AudioSource::Stop() {
  SetStatus(Status::Stopped);
  time_ = 0;
}

// Volume 0.8 without a group, at distance 4 with logarithmic roll-off and blend 0.5, gives a
// roll-off of 1/4, then Lerp(1, 0.25, 0.5) = 0.625 and a gain of 0.5. Beyond maxDistance the
// logarithmic roll-off stays level: with 500 it is 0.002, not silence.
float AudioSource::AudibleGain() const {
  const float gain = volume_ * (output ? output->volume : 1);
  const AudioListener* listener = Audio::listener();
  if (spatialBlend <= 0 || !listener) return gain;

  const float distance = Distance(transform().position(), listener->transform().position());
  const float rolloff =
      rolloffMode == AudioRolloffMode::Custom
          ? customRolloff.Evaluate(InverseLerp(0, maxDistance, distance))
          : kFullVolumeDistance / std::max(std::min(distance, maxDistance), kFullVolumeDistance);
  return gain * Lerp(1.0f, rolloff, spatialBlend);
}

void AudioSource::AdvanceAll() {
  // Backwards, because a source that ends leaves the list.
  const std::vector<AudioSource*>& playing = TheWorld().playing;
  for (size_t i = playing.size(); i-- > 0;) playing[i]->Advance(Time::unscaledDeltaTime());
}

void AudioSource::Advance(float seconds) {
  const double length = clip_->length();
  time_ += seconds * pitch_;
  if (time_ < length) return;
  // The remainder keeps a loop in step when a frame overshoots: 5 s in a 2 s clip becomes 1 s. A
  // clip of zero length stops even when it loops.
  if (loop && length > 0) {
    time_ = std::fmod(time_, length);
  } else {
    Stop();
  }
}

// Removing before the change and adding after it keeps a source in the list at most once, even
// when Playing follows Playing.
void AudioSource::SetStatus(Status status) {
  if (isPlaying()) std::erase(TheWorld().playing, this);
  status_ = status;
  if (isPlaying()) TheWorld().playing.push_back(this);
}

void AudioListener::OnEnable() { TheWorld().listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(TheWorld().listeners, this); }

const std::vector<AudioSource*>& Audio::playing() { return TheWorld().playing; }

// When the listener enabled last is disabled, the one enabled before it takes over.
AudioListener* Audio::listener() {
  const std::vector<AudioListener*>& listeners = TheWorld().listeners;
  return listeners.empty() ? nullptr : listeners.back();
}

void Audio::StartRecording() { TheWorld().recording = true; }

std::vector<Audio::Started> Audio::TakeRecorded() {
  World& world = TheWorld();
  const auto end = world.recorded.begin() + static_cast<std::ptrdiff_t>(world.recordedCount);
  // Copied, not moved, so that the strings in the record keep their room.
  std::vector<Started> taken(world.recorded.begin(), end);
  world.recordedCount = 0;
  return taken;
}

}  // namespace engine
