#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/limiter.h"

namespace engine {

// A two-pole low-pass (Q 0.707) on interleaved stereo. A change of cutoff glides, so that it does not
// click; the filter stands aside at the open cutoff.
class LowPassFilter {
 public:
  // Starts at `cutoff` with no history.
  void Reset(float cutoff, int sampleRate);
  void Process(std::span<float> samples, float cutoff, int sampleRate);
  bool isBypassed() const { return bypassed_; }
  // Where the glide stands, in Hz.
  float cutoff() const { return current_; }

 private:
  static constexpr int kChannels = 2;

  void Design(int sampleRate);
  void Filter(std::span<float> samples);
  // Keeps the end of a bypassed stretch, so that the filter can take over without a jump.
  void Follow(std::span<const float> samples);
  // Runs the filter over that end, to start from where it would stand had it run all along.
  void Prime();

  float current_ = AudioMixerGroup::kOpenCutoff;
  bool bypassed_ = true;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  std::array<float, kChannels> x1_{}, x2_{}, y1_{}, y2_{};
  static constexpr size_t kTailFrames = 32;
  std::array<float, kTailFrames * kChannels> tail_{};
};

// Turns the playing sources into samples for a device, at its rate. The voices of a mixer group are summed
// into the group's bus, which is filtered before it joins the output; a limiter on the output keeps every
// sample below full scale. It keeps its own place in each clip, as the device's clock is not the frame
// clock. Main thread only; once warm, a render allocates nothing.
class OutputMix {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  static constexpr int kChannels = 2;

  explicit OutputMix(int sampleRate = kDefaultSampleRate);

  int sampleRate() const { return sampleRate_; }

  // Overwrites `samples` with the next stretch of sound: interleaved stereo within the limiter's ceiling.
  // Changes of gain, stops included, are spread over the stretch so that they do not click.
  void Render(std::span<float> samples);
  // Frames between a change of the sources and its sound: the limiter's look-ahead.
  size_t latency() const { return limiter_.latency(); }

 private:
  struct Voice {
    uint64_t playId = 0;
    std::shared_ptr<const AudioData> data;
    const AudioMixerGroup* group = nullptr;
    double cursor = 0;  // in frames of the clip
    float gain = 0;
    float targetGain = 0;
    float share = 1;  // of its source's gain: less for a repeat of its clip
    double step = 1;
    bool loop = false;
    bool playing = false;
  };

  struct Bus {
    std::shared_ptr<AudioMixerGroup> group;
    LowPassFilter filter;
    std::vector<float> samples;
    bool heard = false;  // in this stretch
  };

  void FollowSources();
  Voice& VoiceOf(const AudioSource& source);
  float ShareOfRepeat(const AudioData& data) const;
  Bus& BusOf(const std::shared_ptr<AudioMixerGroup>& group);
  std::span<float> Into(const Voice& voice, std::span<float> output);
  void AddVoice(Voice& voice, std::span<float> samples) const;

  int sampleRate_;
  PeakLimiter limiter_;
  std::vector<Voice> voices_;
  std::vector<Bus> buses_;
  uint64_t newestPlayId_ = 0;
};

}  // namespace engine
