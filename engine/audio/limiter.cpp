#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Closer than this to the gain it heads for, a release has arrived.
constexpr double kSettled = 1e-6;

size_t Frames(float seconds, int sampleRate, size_t most) {
  return std::clamp<size_t>(static_cast<size_t>(std::lround(seconds * static_cast<float>(sampleRate))) + 1, 1,
                            most);
}

}  // namespace

PeakLimiter::PeakLimiter(int sampleRate)
    : window_(Frames(kLookAheadSeconds, sampleRate, kMostLookAhead)),
      hold_(std::max(window_, Frames(kHoldSeconds, sampleRate, kMostHold))),
      releaseKeep_(std::exp(-1 / (static_cast<double>(kReleaseSeconds) * sampleRate))),
      sum_(static_cast<double>(window_)) {
  envelopes_.fill(1);
}

// The gain that a frame needs is held for at least the look-ahead, released slowly and then averaged over the
// look-ahead. The average taken when a peak leaves holds only gains at or below the one that the peak needs,
// so it comes out at the ceiling at most, and the gain reaches it as a ramp, not a step.
void PeakLimiter::Process(std::span<float> samples) {
  const double perFrame = 1 / static_cast<double>(window_);
  for (size_t at = 0; at + 1 < samples.size(); at += kChannels) {
    const float left = samples[at], right = samples[at + 1];
    const float peak = std::max(std::abs(left), std::abs(right));
    const float held = Lowest(peak > kCeiling ? kCeiling / peak : 1.0f);
    // In double: the steps of a slow release are below a float's resolution near 1.
    envelope_ = held < envelope_ ? held : held + (envelope_ - held) * releaseKeep_;
    if (held - envelope_ < kSettled) envelope_ = held;
    const auto envelope = static_cast<float>(envelope_);

    const size_t slot = slot_;
    sum_ += static_cast<double>(envelope) - static_cast<double>(envelopes_[slot]);
    envelopes_[slot] = envelope;
    delayed_[slot * kChannels] = left;
    delayed_[slot * kChannels + 1] = right;
    slot_ = slot + 1 == window_ ? 0 : slot + 1;
    ++frame_;

    const float gain = std::min(static_cast<float>(sum_ * perFrame), 1.0f);
    samples[at] = delayed_[slot_ * kChannels] * gain;
    samples[at + 1] = delayed_[slot_ * kChannels + 1] * gain;
  }
}

float PeakLimiter::Lowest(float need) {
  constexpr size_t kMask = kMostHold - 1;
  static_assert((kMostHold & kMask) == 0, "a power of two");
  if (lowCount_ > 0 && lows_[firstLow_].frame + hold_ <= frame_) {
    firstLow_ = (firstLow_ + 1) & kMask;
    --lowCount_;
  }
  while (lowCount_ > 0 && lows_[(firstLow_ + lowCount_ - 1) & kMask].need >= need) --lowCount_;
  lows_[(firstLow_ + lowCount_) & kMask] = {need, frame_};
  ++lowCount_;
  return lows_[firstLow_].need;
}

}  // namespace engine
