/*
 * Sums synthesised notes, voice-like blips and noise into a buffer of float samples and turns that
 * into 16-bit ones. A note passes from Oscillate through an optional Variable filter and the Level
 * envelope into Put, which adds it to what is there and wraps or drops what falls outside. The
 * whole-sound steps rework the buffer as it stands, so the order of calls shapes the result:
 * Normalize belongs after whatever adds or filters, and ToPcm comes last. Noise is drawn from
 * seeded Random objects, so a repeated call gives the same samples.
 */
#include "content/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Velora::Content::Synth {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kFullScale = 32767;

// A state-variable filter (trapezoidal form), stable while its cutoff moves.
class Variable {
 public:
  Variable(Pass pass, float resonance) : pass_(pass), damping_(1 / std::max(resonance, 0.1f)) {}

  // Has to come before the first Step, as coefficients of 0 leave Low and Band silent. The state
  // in ic1_ and ic2_ survives a new tuning, so the cutoff can move in mid-signal.
  void Tune(float cutoff, int rate) {
    // tan runs off to infinity at half the rate, hence the ceiling: 19845 Hz at a rate of 44100.
    const float nyquistSafe = std::min(cutoff, 0.45f * static_cast<float>(rate));
    const float g =
        std::tan(std::numbers::pi_v<float> * std::max(nyquistSafe, 5.0f) / static_cast<float>(rate));
    a1_ = 1 / (1 + g * (g + damping_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  float Step(float in) {
    const float v3 = in - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (pass_) {
      case Pass::Low: return v2;
      case Pass::Band: return v1;
      case Pass::High: return in - damping_ * v1 - v2;
    }
    return v2;
  }

 private:
  Pass pass_;
  float damping_;
  float a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Moves by equal ratios, not equal steps: from 400 to 100, a share of 0.5 gives 200. `from` must
// be above 0 whenever `to` is.
float Sweep(float from, float to, float share) {
  if (to <= 0 || to == from) return from;
  return from * std::pow(to / from, share);
}

// With the default envelope, 0.03 s in, the decay is half done and the level is 1 - 0.3 * 0.5 =
// 0.85. An attack or decay of 0 skips its branch, and with it the division by 0.
float Level(const Envelope& envelope, float time, float held) {
  float level;
  if (time < envelope.attack) {
    level = time / envelope.attack;
  } else if (time < envelope.attack + envelope.decay) {
    level = 1 - (1 - envelope.sustain) * (time - envelope.attack) / envelope.decay;
  } else {
    level = envelope.sustain;
  }
  // The release scales whatever level the note has reached, so it may cut into the attack or
  // decay. A note shorter than its release has a negative `held` and starts partly released.
  if (time > held) {
    const float released = (time - held) / std::max(envelope.release, 1e-4f);
    level *= std::max(0.0f, 1 - released);
  }
  return level;
}

// What a sampled jump of 2 at phase 0 misses of one limited to the band. With it, the jumps of a square or a
// saw land between two samples; bare, a note whose period is a whole number of samples comes out lopsided:
// it carries an offset, and it aliases.
float Blep(float phase, float step) {
  // Just after the jump the correction climbs from -1 to 0; just before it, from 0 to 1. A square
  // or saw therefore passes through the middle of its jump at phase 0.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    const float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

// `step` is the phase that one sample moves on.
float Oscillate(Wave wave, float phase, float step, float duty, Random& noise) {
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Square: {
      // Centred whatever the duty, so that a narrow pulse carries no offset.
      const float falling = phase - duty < 0 ? phase - duty + 1 : phase - duty;
      // A duty of 0.25 gives 1.5 for a quarter of the period and -0.5 for the rest, which averages
      // 0. The rising edge is at phase 0, the falling one at `duty`, so the second correction is
      // shifted and subtracted.
      return (phase < duty ? 2 * (1 - duty) : -2 * duty) + Blep(phase, step) - Blep(falling, step);
    }
    case Wave::Saw: return 2 * phase - 1 - Blep(phase, step);
    case Wave::Noise: return noise.Signed();
  }
  return 0;
}

}  // namespace

// A xorshift generator: a state of 0 would stay 0, and the constructor's + 1 keeps seed 0 clear of
// that. The top 24 bits fit a float exactly and give -1 up to just under 1.
float Random::Signed() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1 << 23) - 1;
}

// Unit can come so close to 1 that the product rounds up to `count`; the factor keeps the result
// at count - 1 or less.
int Random::Below(int count) { return static_cast<int>(Unit() * static_cast<float>(count) * 0.99999f); }

float Frequency(float midi) { return 440 * std::pow(2.0f, (midi - 69) / 12); }

Sound::Sound(int rate, float seconds, bool loop)
    : rate_(rate),
      loop_(loop),
      samples_(static_cast<size_t>(std::lround(seconds * static_cast<float>(rate)))) {}

float Sound::seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }

// The remainder of a negative index is negative, hence the second one: in a loop of 100 samples,
// -3 lands on 97 and 250 on 50. A one-shot drops what lies outside.
void Sound::Put(int64_t index, float value) {
  const auto size = static_cast<int64_t>(samples_.size());
  if (size == 0) return;
  if (loop_) index = ((index % size) + size) % size;
  if (index >= 0 && index < size) samples_[static_cast<size_t>(index)] += value;
}

void Sound::Add(const Note& note, float at) {
  const auto start = static_cast<int64_t>(std::lround(at * static_cast<float>(rate_)));
  const auto count = static_cast<int64_t>(std::lround(note.seconds * static_cast<float>(rate_)));
  const float held = note.seconds - note.envelope.release;
  // Seeded by place and length, so equal noise notes at different times need not sound identical.
  Random noise(static_cast<uint32_t>(start * 31 + count));
  Variable filter(note.filter.pass, note.filter.resonance);
  float phase = 0;
  for (int64_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(rate_);
    const float share = static_cast<float>(i) / static_cast<float>(std::max<int64_t>(count, 1));
    float pitch = Sweep(note.pitch, note.endPitch, share);
    if (note.vibrato > 0)
      pitch *= std::pow(2.0f, note.vibrato / 12 * std::sin(kTwoPi * note.vibratoRate * time));
    const float step = pitch / static_cast<float>(rate_);
    float value = Oscillate(note.wave, phase, step, note.duty, noise);
    // The phase is summed up sample by sample, so a sweep or vibrato bends the pitch without a
    // jump in the wave. Wrapping keeps it in the range from 0 to 1 that Oscillate expects.
    phase += step;
    phase -= std::floor(phase);
    if (note.filter.from > 0) {
      // Retuning costs a tan and often a pow, so it is done on every 16th sample; i = 0 is one,
      // which tunes the filter before its first step.
      if (i % 16 == 0) filter.Tune(Sweep(note.filter.from, note.filter.to, share), rate_);
      value = filter.Step(value);
    }
    Put(start + i, value * note.gain * Level(note.envelope, time, held));
  }
}

void Sound::Voice(float pitch, float endPitch, Vowel from, Vowel to, float seconds, float gain, float at) {
  const auto start = static_cast<int64_t>(std::lround(at * static_cast<float>(rate_)));
  const auto count = static_cast<int64_t>(std::lround(seconds * static_cast<float>(rate_)));
  Variable first(Pass::Band, 6), second(Pass::Band, 8);
  // The release takes 40% of the length: a blip of 0.5 s is held for 0.3 s.
  const Envelope envelope{0.02f, 0.05f, 0.8f, seconds * 0.4f};
  Random breath(static_cast<uint32_t>(count));
  float phase = 0;
  for (int64_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(rate_);
    const float share = static_cast<float>(i) / static_cast<float>(std::max<int64_t>(count, 1));
    if (i % 16 == 0) {
      // The formants glide in a straight line, whereas the pitch below goes through Sweep.
      first.Tune(from.first + (to.first - from.first) * share, rate_);
      second.Tune(from.second + (to.second - from.second) * share, rate_);
    }
    const float buzz = 2 * phase - 1 + 0.15f * breath.Signed();
    phase +=
        Sweep(pitch, endPitch, share) * (1 + 0.01f * std::sin(kTwoPi * 6 * time)) / static_cast<float>(rate_);
    phase -= std::floor(phase);
    const float value = 1.6f * first.Step(buzz) + 1.0f * second.Step(buzz);
    Put(start + i, value * gain * Level(envelope, time, seconds - envelope.release));
  }
}

void Sound::Steps(std::string_view pattern, float step, const Note& note, float at) {
  constexpr float kAccent = 1.4f;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Rests still take up their step: "x..X" with a step of 0.25 plays at 0 and 0.75 s.
    if (pattern[i] != 'x' && pattern[i] != 'X') continue;
    // A fresh copy for each hit, so that an accent does not carry over to the next.
    Note played = note;
    if (pattern[i] == 'X') played.gain *= kAccent;
    Add(played, at + static_cast<float>(i) * step);
  }
}

// Samples are taken one for one, without resampling, so both sounds need the same rate.
void Sound::Mix(const Sound& other, float at, float gain) {
  const auto start = static_cast<int64_t>(std::lround(at * static_cast<float>(rate_)));
  for (size_t i = 0; i < other.samples_.size(); ++i)
    Put(start + static_cast<int64_t>(i), other.samples_[i] * gain);
}

void Sound::Apply(const Filter& filter) {
  if (filter.from <= 0) return;
  Variable variable(filter.pass, filter.resonance);
  const size_t count = samples_.size();
  // A loop runs through twice, so that the filter enters the beginning as it leaves the end.
  const int passes = loop_ ? 2 : 1;
  // Kept apart from the input, because the second pass over a loop must read the unfiltered
  // samples again.
  std::vector<float> out(count);
  for (int pass = 0; pass < passes; ++pass) {
    for (size_t i = 0; i < count; ++i) {
      if (i % 16 == 0) {
        const float share = static_cast<float>(i) / static_cast<float>(std::max<size_t>(count, 1));
        // A loop ignores `to`, as a swept cutoff would jump where the end meets the beginning.
        variable.Tune(loop_ ? filter.from : Sweep(filter.from, filter.to, share), rate_);
      }
      out[i] = variable.Step(samples_[i]);
    }
  }
  samples_ = std::move(out);
}

void Sound::Echo(float delay, float feedback, int repeats) {
  // Repeats are made from a copy, or they would echo the echoes already added. With a feedback of
  // 0.5 they come at 0.5, 0.25, 0.125 and so on; the buffer does not grow to hold them.
  const std::vector<float> dry = samples_;
  const auto step = static_cast<int64_t>(std::lround(delay * static_cast<float>(rate_)));
  float gain = 1;
  for (int repeat = 1; repeat <= repeats; ++repeat) {
    gain *= feedback;
    for (size_t i = 0; i < dry.size(); ++i) Put(static_cast<int64_t>(i) + step * repeat, dry[i] * gain);
  }
}

void Sound::Tremolo(float rate, float depth) {
  // In a loop of 2 s, 2.3 Hz would make 4.6 cycles; it becomes 5 cycles, or 2.5 Hz.
  if (loop_) rate = std::max(1.0f, std::round(rate * seconds())) / seconds();
  for (size_t i = 0; i < samples_.size(); ++i) {
    const float time = static_cast<float>(i) / static_cast<float>(rate_);
    samples_[i] *= 1 - depth * (0.5f - 0.5f * std::cos(kTwoPi * rate * time));
  }
}

void Sound::RemoveOffset() {
  if (!loop_ || samples_.empty()) return;
  // A double, since a float sum over many samples would lose the small ones.
  double sum = 0;
  for (float sample : samples_) sum += sample;
  const auto mean = static_cast<float>(sum / static_cast<double>(samples_.size()));
  for (float& sample : samples_) sample -= mean;
}

void Sound::Normalize(float peak) {
  float loudest = 0;
  for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale by, and dividing by it would fill the buffer with NaN.
  if (loudest <= 0) return;
  for (float& sample : samples_) sample *= peak / loudest;
}

void Sound::FadeOut(float seconds) {
  // A fade longer than the sound covers all of it instead of reaching before its start.
  const auto count = std::min(samples_.size(), static_cast<size_t>(seconds * static_cast<float>(rate_)));
  for (size_t i = 0; i < count; ++i) {
    // Counts back from the end: a fade of 4 samples scales them by 0.75, 0.5, 0.25 and 0.
    samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
  }
}

std::vector<int16_t> Sound::ToPcm() const {
  std::vector<int16_t> pcm(samples_.size());
  for (size_t i = 0; i < pcm.size(); ++i) {
    // Clamped before the cast, as a larger value would not fit 16 bits. -1 becomes -32767, so both
    // signs scale alike.
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples_[i], -1.0f, 1.0f) * kFullScale));
  }
  return pcm;
}

Sound NoiseBed(int rate, float seconds, const Filter& filter, float gain, uint32_t seed) {
  const float fade = std::min(0.5f, seconds / 4);
  // Made longer by the fade, so that there is noise beyond the end to blend into the beginning.
  Sound long_(rate, seconds + fade);
  Random random(seed);
  for (float& sample : long_.samples()) sample = random.Signed() * gain;
  long_.Apply(filter);

  Sound bed(rate, seconds, true);
  const size_t count = bed.samples().size();
  const auto overlap = static_cast<size_t>(fade * static_cast<float>(rate));
  for (size_t i = 0; i < count; ++i) bed.samples()[i] = long_.samples()[i];
  // The end runs on into the beginning: equal power, as the two stretches are unrelated.
  for (size_t i = 0; i < overlap; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(overlap);
    const float in = std::sin(share * std::numbers::pi_v<float> / 2),
                out = std::cos(share * std::numbers::pi_v<float> / 2);
    // At i = 0 only the sample at `count` is heard, the one that follows the bed's last sample, so
    // the wrap is continuous.
    bed.samples()[i] = long_.samples()[i] * in + long_.samples()[count + i] * out;
  }
  return bed;
}

}  // namespace Velora::Content::Synth
