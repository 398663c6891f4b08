/*
 * Mixes the playing sources into one stereo stretch per Render. FollowSources first matches voices
 * to sources by play id and marks the buses in use; each voice is then resampled into its group's
 * bus or straight into the output. Buses are filtered and added, finished voices and abandoned
 * buses are dropped, and the limiter runs last, over the whole sum. Voices keep their own cursor,
 * gain and samples between renders, so a stopped source can still fade out over one more stretch.
 */
#include "engine/audio/output_mix.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFullScale = 32768;
constexpr float kQuality = 0.70710678f;  // the flattest pass band
constexpr float kLowestCutoff = 10;
// Below the top of the band, where the design stays well behaved.
constexpr float kHighestShare = 0.45f;
// The time constant of the cutoff's glide to a new value, on a log scale of frequency.
constexpr float kGlideSeconds = 0.02f;
// The cutoff moves once per this many frames, which spares the sine, cosine and exponential for
// each sample.
constexpr size_t kGlideFrames = 32;
// On a log scale: closer than this, the glide has arrived.
constexpr float kArrived = 1e-3f;
constexpr size_t kUsualVoices = 64, kUsualBuses = 8;
// A clip started again this soon after itself would add to its own attack in step; each such repeat plays at
// this share of the one before.
constexpr double kRepeatSeconds = 0.05;
// Starts in quick succession play at 1, 0.5, 0.25 and so on.
constexpr float kRepeatShare = 0.5f;
// Samples of a bus, enough for what a device asks for at once.
constexpr size_t kUsualStretch = 8192;

float HighestCutoff(int sampleRate) { return kHighestShare * static_cast<float>(sampleRate); }

// Written as a negation so that a NaN cutoff counts as open and never reaches the filter's design.
bool IsOpen(float cutoff) { return !(cutoff < AudioMixerGroup::kOpenCutoff); }

// Where the glide heads for.
float GoalOf(float cutoff, int sampleRate) {
  // The filter cannot be designed at the open cutoff for usual rates, so opening glides to the
  // highest one, 21600 Hz at a rate of 48000, and bypasses from there.
  if (IsOpen(cutoff)) return HighestCutoff(sampleRate);
  return Clamp(cutoff, kLowestCutoff, HighestCutoff(sampleRate));
}

}  // namespace

void LowPassFilter::Reset(float cutoff, int sampleRate) {
  current_ = GoalOf(cutoff, sampleRate);
  bypassed_ = IsOpen(cutoff);
  x1_ = x2_ = y1_ = y2_ = {};
  tail_ = {};
  if (!bypassed_) Design(sampleRate);
}

void LowPassFilter::Process(std::span<float> samples, float cutoff, int sampleRate) {
  const float goal = GoalOf(cutoff, sampleRate);
  if (bypassed_ && IsOpen(cutoff)) return Follow(samples);
  // Leaving the bypass starts the glide at the highest cutoff, where the filter changes the sound
  // least. Design must come before Prime, which runs the filter with the new coefficients.
  if (bypassed_) {
    bypassed_ = false;
    current_ = HighestCutoff(sampleRate);
    Design(sampleRate);
    Prime();
  }
  // The share of the log distance left after one block: at 48000 Hz, exp(-32 / 960), about 0.967.
  const float keep =
      std::exp(-static_cast<float>(kGlideFrames) / (kGlideSeconds * static_cast<float>(sampleRate)));
  for (size_t at = 0; at < samples.size(); at += kGlideFrames * kChannels) {
    if (current_ != goal) {
      // Heading from 21600 Hz to 1000, the distance ln 21.6 = 3.07 shrinks to 2.97, which puts the
      // cutoff near 19500 Hz after the first block.
      const float distance = std::log(current_ / goal) * keep;
      current_ = std::abs(distance) < kArrived ? goal : goal * std::exp(distance);
      // Once fully open, the rest of the stretch passes through unfiltered, and its end is kept
      // for the next time the filter takes over.
      if (current_ == goal && IsOpen(cutoff)) {
        bypassed_ = true;
        Follow(samples);
        return;
      }
      Design(sampleRate);
    }
    Filter(samples.subspan(at, std::min(kGlideFrames * kChannels, samples.size() - at)));
  }
}

void LowPassFilter::Design(int sampleRate) {
  const float omega = 2 * kPi * current_ / static_cast<float>(sampleRate);
  const float cosine = std::cos(omega), alpha = std::sin(omega) / (2 * kQuality);
  const float a0 = 1 + alpha;
  // Dividing by a0 here saves it for each sample. The b terms add up to the same as 1 + a1 + a2,
  // so a steady level passes at gain 1 whatever the cutoff.
  b1_ = (1 - cosine) / a0;
  b0_ = b2_ = b1_ / 2;
  a1_ = -2 * cosine / a0;
  a2_ = (1 - alpha) / a0;
}

void LowPassFilter::Filter(std::span<float> samples) {
  for (size_t at = 0; at < samples.size(); at += kChannels) {
    for (int channel = 0; channel < kChannels; ++channel) {
      const float x = samples[at + channel];
      const float y =
          b0_ * x + b1_ * x1_[channel] + b2_ * x2_[channel] - a1_ * y1_[channel] - a2_ * y2_[channel];
      // The older value must be moved before the newer one is overwritten. The history holds plain
      // inputs and outputs, so it stays valid when Design changes the coefficients between blocks.
      x2_[channel] = x1_[channel];
      x1_[channel] = x;
      y2_[channel] = y1_[channel];
      y1_[channel] = y;
      samples[at + channel] = y;
    }
  }
}

void LowPassFilter::Follow(std::span<const float> samples) {
  const size_t fresh = std::min(samples.size(), tail_.size());
  // A stretch shorter than the tail pushes out just the oldest part: 10 frames shift it by 20
  // floats and fill the last 20. A longer one replaces it whole.
  std::shift_left(tail_.begin(), tail_.end(), static_cast<std::ptrdiff_t>(fresh));
  std::copy(samples.end() - static_cast<std::ptrdiff_t>(fresh), samples.end(), tail_.end() - fresh);
}

void LowPassFilter::Prime() {
  for (int channel = 0; channel < kChannels; ++channel) {
    // The first two frames of the tail stand in for both past input and past output; the other 30
    // then let the filter settle. They run through a copy, as Filter writes in place.
    x2_[channel] = y2_[channel] = tail_[channel];
    x1_[channel] = y1_[channel] = tail_[kChannels + channel];
  }
  auto scratch = tail_;
  Filter(std::span(scratch).subspan(2 * kChannels));
}

OutputMix::OutputMix(int sampleRate) : sampleRate_(sampleRate), limiter_(sampleRate) {
  voices_.reserve(kUsualVoices);
  buses_.reserve(kUsualBuses);
}

void OutputMix::Render(std::span<float> samples) {
  if (samples.empty()) return;
  FollowSources();
  std::ranges::fill(samples, 0.0f);
  for (Bus& bus : buses_) {
    // The buffer only grows, so it can be longer than this stretch; every use is cut to the size
    // of `samples`. It must be resized before Into hands out views of it.
    if (bus.samples.size() < samples.size()) bus.samples.resize(samples.size());
    if (bus.heard) std::fill_n(bus.samples.begin(), samples.size(), 0.0f);
  }
  for (Voice& voice : voices_) AddVoice(voice, Into(voice, samples));
  for (Bus& bus : buses_) {
    const std::span<float> mixed(bus.samples.data(), samples.size());
    if (!bus.heard) {
      // Nothing rings on: the next sound starts from silence, at the group's cutoff.
      bus.filter.Reset(bus.group->lowpassCutoff, sampleRate_);
      continue;
    }
    bus.filter.Process(mixed, bus.group->lowpassCutoff, sampleRate_);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += mixed[i];
  }
  // A voice without a source has just been faded to zero by AddVoice, so removing it here makes no
  // click.
  std::erase_if(voices_, [](const Voice& voice) { return !voice.playing; });
  // A group that only the mix still knows of plays no more.
  std::erase_if(buses_, [](const Bus& bus) { return !bus.heard && bus.group.use_count() == 1; });
  limiter_.Process(samples);
}

void OutputMix::FollowSources() {
  // Every voice counts as stopped until its source turns up below, so one whose source is gone
  // heads for gain 0.
  for (Voice& voice : voices_) {
    voice.playing = false;
    voice.targetGain = 0;
  }
  for (Bus& bus : buses_) bus.heard = false;
  for (const AudioSource* source : Audio::playing()) {
    // Asks for decoded() and not data(), so that rendering never sets off a decode. A source whose
    // clip was unloaded is skipped too, and its voice fades out on the samples it holds.
    if (!source->clip() || !source->clip()->decoded()) continue;
    Voice& voice = VoiceOf(*source);
    voice.playing = true;
    voice.loop = source->loop;
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz device moves on by
    // 0.91875.
    voice.step = static_cast<double>(source->pitch()) * voice.data->sampleRate / sampleRate_;
    voice.targetGain = voice.step > 0 ? source->AudibleGain() * voice.share : 0;
    voice.group = source->output.get();
    if (source->output) BusOf(source->output);
  }
  // A voice that fades out after its source stopped stays on its bus.
  for (Voice& voice : voices_) {
    // Raised only after all sources were visited, so that several sounds first seen in the same
    // pass all count as new, whatever their order.
    newestPlayId_ = std::max(newestPlayId_, voice.playId);
    for (Bus& bus : buses_) bus.heard = bus.heard || bus.group.get() == voice.group;
  }
}

// The reference lasts until the next voice is added, as `voices_` may then reallocate.
OutputMix::Voice& OutputMix::VoiceOf(const AudioSource& source) {
  const auto known = std::ranges::find(voices_, source.playId(), &Voice::playId);
  if (known != voices_.end()) return *known;
  // Measured before the voice is added, so that it does not count as a repeat of itself.
  const float share = ShareOfRepeat(*source.clip()->decoded());
  Voice& voice = voices_.emplace_back(Voice{source.playId(), source.clip()->decoded()});
  voice.share = share;
  // An id that is not above the newest belongs to an earlier play without a voice, such as one
  // whose clip was not decoded yet. It joins at the source's own time and fades in from gain 0.
  if (source.playId() > newestPlayId_) {
    // A new sound keeps its attack, though its source is already a frame in.
    voice.gain = source.AudibleGain() * share;
  } else {
    voice.cursor = static_cast<double>(source.time()) * voice.data->sampleRate;
  }
  return voice;
}

// Compares the address of the samples, so only voices of the same decoded data count. `playing` is
// set as FollowSources goes, which limits the search to sources already visited in this pass. The
// window is in clip frames: 2205 at 44100 Hz.
float OutputMix::ShareOfRepeat(const AudioData& data) const {
  const double soon = kRepeatSeconds * data.sampleRate;
  float share = 1;
  for (const Voice& voice : voices_) {
    if (voice.playing && voice.data.get() == &data && voice.cursor < soon)
      share = std::min(share, voice.share * kRepeatShare);
  }
  return share;
}

OutputMix::Bus& OutputMix::BusOf(const std::shared_ptr<AudioMixerGroup>& group) {
  const auto known = std::ranges::find(buses_, group, &Bus::group);
  if (known != buses_.end()) return *known;
  Bus& bus = buses_.emplace_back(Bus{group});
  bus.samples.reserve(kUsualStretch);
  // Starts at the group's present cutoff, so a new bus does not open with a glide.
  bus.filter.Reset(group->lowpassCutoff, sampleRate_);
  return bus;
}

std::span<float> OutputMix::Into(const Voice& voice, std::span<float> output) {
  if (!voice.group) return output;
  const auto bus = std::ranges::find(buses_, voice.group, [](const Bus& each) { return each.group.get(); });
  return bus == buses_.end() ? output : std::span<float>(bus->samples.data(), output.size());
}

void OutputMix::AddVoice(Voice& voice, std::span<float> samples) const {
  const AudioData& data = *voice.data;
  const size_t frames = samples.size() / kChannels, length = data.frameCount();
  const float target = voice.targetGain;
  if (length == 0 || frames == 0) {
    voice.gain = target;
    return;
  }
  // Locals, so that the loop keeps them in registers; one loop for each channel count.
  const int16_t* clip = data.samples.data();
  const size_t last = length - 1;
  const auto end = static_cast<double>(length);
  const bool loop = voice.loop;
  const double step = voice.step;
  double cursor = voice.cursor;
  // The scaling from 16 bits to a range of 1 is folded into the gain, which saves a division for
  // each sample.
  const float gainStep = (target - voice.gain) / static_cast<float>(frames) / kFullScale;
  float gain = voice.gain / kFullScale;
  float* out = samples.data();
  const auto mix = [&]<size_t kClipChannels>() {
    for (size_t frame = 0; frame < frames; ++frame, cursor += step, gain += gainStep) {
      if (cursor >= end) {
        // A clip that does not loop leaves its cursor at or past the end, so later stretches add
        // nothing either.
        if (!loop) break;
        // The remainder keeps the fraction, 1000.4 in a clip of 1000 frames becoming 0.4, and also
        // copes with a step longer than the clip.
        cursor = std::fmod(cursor, end);
      }
      const auto at = static_cast<size_t>(cursor);
      // The last frame blends into the first when looping, so the seam is smooth; otherwise it
      // blends with itself and no read goes past the end.
      const size_t next = at < last ? at + 1 : (loop ? 0 : at);
      // At cursor 10.25 the output is three quarters of frame 10 and one quarter of frame 11.
      const auto share = static_cast<float>(cursor - static_cast<double>(at));
      const int16_t* now = clip + at * kClipChannels;
      const int16_t* then = clip + next * kClipChannels;
      const auto left = static_cast<float>(now[0]);
      const float leftOut = (left + (static_cast<float>(then[0]) - left) * share) * gain;
      out[frame * kChannels] += leftOut;
      if constexpr (kClipChannels == 1) {
        out[frame * kChannels + 1] += leftOut;
      } else {
        const auto right = static_cast<float>(now[1]);
        out[frame * kChannels + 1] += (right + (static_cast<float>(then[1]) - right) * share) * gain;
      }
    }
  };
  if (data.channels == 1) {
    mix.template operator()<1>();
  } else {
    mix.template operator()<2>();
  }
  voice.cursor = cursor;
  // Takes the exact target, not the summed gain, so rounding does not build up, and a clip that
  // ended early still finishes its ramp.
  voice.gain = target;
}

}  // namespace engine
