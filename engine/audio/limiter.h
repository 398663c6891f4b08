#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace engine {

// A peak limiter for interleaved stereo: no sample leaves above the ceiling, however loud what comes in.
// It looks ahead, so that the gain is already down when a peak arrives: what it is given comes out
// `latency()` frames later. The gain drops within the look-ahead, holds across the cycles of a low note, so
// that it does not ride them, and comes back slowly, so that a lone peak neither clicks nor makes the rest
// of the mix pump. Below the ceiling it passes the sound untouched.
class PeakLimiter {
 public:
  static constexpr int kChannels = 2;
  static constexpr float kCeiling = 0.891f;  // -1 dBFS
  static constexpr float kLookAheadSeconds = 0.0015f;
  static constexpr float kHoldSeconds = 0.015f;  // a half cycle of a 33 Hz note
  static constexpr float kReleaseSeconds = 0.2f;

  explicit PeakLimiter(int sampleRate);

  // In place; the first `latency()` frames ever given come out as silence.
  void Process(std::span<float> samples);
  size_t latency() const { return window_ - 1; }

 private:
  static constexpr size_t kMostLookAhead = 256, kMostHold = 2048;

  struct Low {
    float need;
    size_t frame;
  };

  // The lowest gain needed by any of the last `hold_` frames.
  float Lowest(float need);

  size_t window_;  // frames of the look-ahead, the latency's frame included
  size_t hold_;
  double releaseKeep_;
  size_t frame_ = 0, slot_ = 0;
  double envelope_ = 1;
  // Of the envelopes in the window. Exact, as its terms are floats of a limited range: so the gain comes
  // back to exactly 1.
  double sum_;
  std::array<float, kMostLookAhead> envelopes_;
  std::array<float, kMostLookAhead * kChannels> delayed_{};
  // The gains needed over the hold, rising from the oldest, with the frame each came in: the first is the
  // lowest.
  std::array<Low, kMostHold> lows_{};
  size_t firstLow_ = 0, lowCount_ = 0;
};

}  // namespace engine
