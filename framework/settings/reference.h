#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "framework/helpers/record.h"

namespace Velora::Audio {

// The definition of one sound or piece of music; it may be playing many times at once.
class Reference {
 public:
  virtual ~Reference() = default;

  virtual float GetTargetVolume() const { return volume; }
  // Draws a number when `randomPitch` is set.
  virtual float GetTargetPitch() const;

  std::shared_ptr<engine::AudioClip> clip;
  float chance = 1;  // 0 to 1
  float volume = 1;
  float pitch = 1;
  float delay = 0;  // seconds
  bool spatial = false;
  bool randomPitch = false;
  float minRandomPitch = 0;
  float maxRandomPitch = 0;
  std::shared_ptr<engine::AudioMixerGroup> output;
  VELORA_FIELDS(clip, chance, volume, pitch, delay, spatial, randomPitch, minRandomPitch, maxRandomPitch,
                output)
};

}  // namespace Velora::Audio
