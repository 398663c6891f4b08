#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Straight lines between keys in time order, level beyond the ends; 1 everywhere without keys.
struct Curve {
  struct Key {
    float time = 0;
    float value = 0;
  };

  float Evaluate(float time) const;

  std::vector<Key> keys;
};

enum class AudioRolloffMode { Logarithmic, Custom };

// Plays one clip in real time, whatever the time scale. Deactivating or disabling it stops it.
class AudioSource : public Component {
 public:
  static constexpr float kMaxPitch = 5;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Stops the source when the clip is another one.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // Kept within 0..1.
  void SetVolume(float volume);
  float pitch() const { return pitch_; }
  // Kept within 0..kMaxPitch.
  void SetPitch(float pitch);

  // From the beginning. Does nothing without a loaded clip or while the source is not active and enabled.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const { return status_ == Status::Playing; }
  bool isPaused() const { return status_ == Status::Paused; }

  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  // Different for every Play of any source, so that a device with its own cursors notices restarts.
  uint64_t playId() const { return playId_; }
  // What reaches the listener: the volume, the group's volume and the roll-off over distance together.
  float AudibleGain() const;

  void OnDisable() override { Stop(); }

  bool loop = false;
  float spatialBlend = 0;  // 0 is heard everywhere alike, 1 is placed at the object
  std::shared_ptr<AudioMixerGroup> output;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  Curve customRolloff;  // gain over distance / maxDistance
  float maxDistance = 500;
  float spread = 0;  // degrees
  float dopplerLevel = 1;
  float reverbZoneMix = 1;

 private:
  enum class Status { Stopped, Playing, Paused };

  static void AdvanceAll();
  void Advance(float seconds);
  void SetStatus(Status status);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  double time_ = 0;
  uint64_t playId_ = 0;
  Status status_ = Status::Stopped;
};

// Where spatial sources are heard from.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

// What a back-end mixes, and what tests look at.
class Audio {
 public:
  // A call of Play, with the source's settings at that moment.
  struct Started {
    std::string clip;
    std::string group;  // empty without one
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    bool loop = false;
  };

  // In the order they started or were unpaused.
  static const std::vector<AudioSource*>& playing();
  // The one enabled last; null when none is.
  static AudioListener* listener();

  // Off until asked for. The record keeps its room between takes, so that once warm a start is recorded
  // without allocating; a take allocates.
  static void StartRecording();
  // The starts since the last call.
  static std::vector<Started> TakeRecorded();
};

}  // namespace engine
