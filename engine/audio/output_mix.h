#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

// Turns the playing sources into samples for a device. It keeps its own place in each clip, as the device's
// clock is not the frame clock.
class OutputMix {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  // Overwrites `samples` with the next stretch of sound: interleaved stereo from -1 to 1. Changes of gain,
  // stops included, are spread over the stretch so that they do not click.
  void Render(std::span<float> samples);

 private:
  struct Voice {
    uint64_t playId = 0;
    std::shared_ptr<const AudioData> data;
    double cursor = 0;  // in frames of the clip
    float gain = 0;
    float targetGain = 0;
    double step = 1;
    float smoothing = 1;  // of the low-pass filter; 1 lets everything through
    bool loop = false;
    bool playing = false;
    std::array<float, kChannels> firstStage{}, secondStage{};
  };

  void FollowSources();
  Voice& VoiceOf(const AudioSource& source);
  static void AddVoice(Voice& voice, std::span<float> samples);

  std::vector<Voice> voices_;
  uint64_t newestPlayId_ = 0;
};

}  // namespace engine
