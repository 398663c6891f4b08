/*
 * Renders the output mix and its peak limiter into plain buffers and checks the samples:
 * resampling, summing, fades, the low-pass of a group, the ceiling and the quieter repeats of a
 * clip. Sources play through the engine as in a game, and a test then either renders frames
 * directly or lets the harness pull them by its clock. Because the limiter looks ahead, output
 * comes out later than it was mixed, and the helpers skip or shift by that latency. Most of the
 * numbers follow from short clips with known samples and from tones worked out in the test.
 */
#include "engine/audio/output_mix.h"

#include <complex>
#include <functional>
#include <numbers>

#include "engine/core/game_object.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using Samples = std::vector<float>;

// 8192 of 32768 is a quarter of full scale, the unit in which most expected samples are written.
constexpr int16_t kQuarter = 8192;
constexpr int kRate = OutputMix::kDefaultSampleRate;

class OutputMixTest : public testing::Test {
 protected:
  AudioSource& Play(const std::shared_ptr<AudioClip>& clip) {
    auto& source = GameObject::Create("source").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    return source;
  }
  // The clip's function keeps its own copy of the data, so it may run after the caller's is gone.
  AudioSource& Play(const AudioData& data) {
    return Play(std::make_shared<AudioClip>([data] { return data; }));
  }

  // One channel of what the next frames sound like, in quarters of full scale. They come out of the limiter's
  // look-ahead as the mix renders on, so as many frames again play on past them.
  Samples Next(size_t frames, int channel = 0) {
    // Filled with 9 so that a sample the mix fails to write stands out; silence has to be written
    // as zeros too. The call moves the mix on by the latency as well as by the frames asked for.
    Samples stereo((frames + mix.latency()) * OutputMix::kChannels, 9), one;
    mix.Render(std::span(stereo).first(frames * OutputMix::kChannels));
    mix.Render(std::span(stereo).subspan(frames * OutputMix::kChannels));
    // Starts past the latency at the wanted channel and steps over the other one. Times 4 turns
    // full scale into quarters.
    for (size_t i = mix.latency() * OutputMix::kChannels + channel; i < stereo.size();
         i += OutputMix::kChannels)
      one.push_back(stereo[i] * 4);
    return one;
  }

  const AudioData ramp{kRate, 1, {0, kQuarter, 2 * kQuarter, 3 * kQuarter}};
  Harness harness;
  OutputMix mix;
};

TEST_F(OutputMixTest, ResamplesScalesAndLoops) {
  // Reads the right channel, so the mono rows also show that both sides get the sound. At pitch 3
  // the looped ramp is read at 0, 3, 6, 9, which wrap to 0, 3, 2, 1. At half the rate the values
  // between two samples are interpolated. The stereo row takes every second sample, 1 and 3. The
  // empty looped clip must give silence and not loop forever.
  const struct {
    const char* name;
    AudioData data;
    float volume, pitch;
    bool loop;
    Samples right;
  } cases[] = {
      {"once", ramp, 1, 1, false, {0, 1, 2, 3, 0, 0}},
      {"looped and quiet", ramp, 0.5f, 1, true, {0, 0.5f, 1, 1.5f, 0, 0.5f}},
      {"high", ramp, 1, 3, true, {0, 3, 2, 1, 0, 3}},
      {"half the rate", {kRate / 2, 1, ramp.samples}, 1, 1, false, {0, 0.5f, 1, 1.5f, 2, 2.5f}},
      {"stereo", {kRate, 2, ramp.samples}, 1, 1, false, {1, 3, 0, 0, 0, 0}},
      {"empty", {}, 1, 1, true, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    AudioSource& source = Play(c.data);
    source.SetVolume(c.volume);
    source.SetPitch(c.pitch);
    source.loop = c.loop;
    EXPECT_EQ(Next(6, 1), c.right) << c.name;
    source.Stop();
    // Lets the stopped source fade out of the mix before the next row starts.
    Next(1);
  }
}

TEST_F(OutputMixTest, SumsClipsRestartsAndFadesOutWhatStops) {
  AudioSource& level = Play({kRate, 1, {kQuarter}});
  level.loop = true;
  AudioSource& rising = Play(ramp);
  rising.SetVolume(0.5f);
  // The constant 1 plus the ramp at half volume, 0, 0.5, 1, 1.5, and then the constant alone.
  EXPECT_EQ(Next(5), (Samples{1, 1.5f, 2, 2.5f, 1}));
  rising.Play();
  EXPECT_EQ(Next(2), (Samples{1, 1.5f}));

  rising.Stop();
  // Takes up the fade of the stopped ramp, so the next check hears the constant clip alone.
  Next(1);
  level.clip()->Unload();
  // The sound steps down evenly to silence instead of cutting off, which would click.
  EXPECT_EQ(Next(4), (Samples{1, 0.75f, 0.5f, 0.25f}));
  EXPECT_EQ(Next(1), (Samples{0}));
}

TEST_F(OutputMixTest, ResumesWhereThePauseWas) {
  // At a rate of 4 a sample lasts a quarter of a second, so the pause after 0.5 seconds falls on
  // the third one, with the value 2.
  AudioSource& source = Play({4, 1, ramp.samples});
  Next(1);
  harness.StepSeconds(0.5f);
  source.Pause();
  Next(1);
  EXPECT_EQ(Next(1), (Samples{0}));
  source.UnPause();
  Next(1);
  EXPECT_NEAR(Next(1)[0], 2, 0.1f);
}

TEST_F(OutputMixTest, LowPassMufflesOnlyTheHighNotesOfItsGroup) {
  // Jumping between 2 and 0 with every sample is the highest note the rate can hold. A low-pass
  // removes the swing and leaves the average, 1.
  AudioSource& source = Play({kRate, 1, {2 * kQuarter, 0}});
  source.loop = true;
  source.output = std::make_shared<AudioMixerGroup>();
  EXPECT_EQ(Next(2), (Samples{2, 0}));

  source.output->lowpassCutoff = 500;
  // Gives the filter time to settle. The buffer is made outside the counted call, which must not
  // allocate.
  Samples settling(2000);
  EXPECT_EQ(test::CountAllocations([&] { mix.Render(settling); }), 0);
  EXPECT_THAT(Next(2), testing::Each(testing::FloatNear(1, 0.01f)));
}

// White noise from a fixed seed, at full scale.
AudioData Noise(int rate, float seconds) {
  AudioData data{rate, 1};
  uint32_t state = 12345;
  for (int i = RoundToInt(static_cast<float>(rate) * seconds); i > 0; --i) {
    // Unsigned arithmetic wraps around by definition. The upper 16 bits are used because the low
    // bits of such a generator repeat after a short time.
    state = state * 1664525u + 1013904223u;
    data.samples.push_back(static_cast<int16_t>(state >> 16));
  }
  return data;
}

// The energy of each frequency bin of the first power of two of `signal`, by a radix-2 transform.
std::vector<double> Spectrum(const Samples& signal) {
  size_t size = 1;
  while (size * 2 <= signal.size()) size *= 2;
  // Takes the samples at the end: of 48000, for example, the last 32768. A filter's settling at
  // the start is thereby mostly left out. The signal must not be empty.
  std::vector<std::complex<double>> bins(signal.end() - static_cast<std::ptrdiff_t>(size), signal.end());
  // Puts the samples in bit-reversed order, which the passes below need. For a size of 8, index 1
  // (001) trades places with 4 (100); the test i < j keeps a pair from being swapped back.
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(bins[i], bins[j]);
  }
  // Joins transforms of half the length into whole ones, doubling up to the full size. Both inputs
  // are read before either is overwritten, so it works in place.
  for (size_t length = 2; length <= size; length *= 2) {
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
    for (size_t start = 0; start < size; start += length) {
      std::complex<double> w = 1;
      for (size_t k = 0; k < length / 2; ++k, w *= turn) {
        const std::complex<double> even = bins[start + k], odd = bins[start + k + length / 2] * w;
        bins[start + k] = even + odd;
        bins[start + k + length / 2] = even - odd;
      }
    }
  }
  // For real input the upper half mirrors the lower, so half the bins are enough.
  std::vector<double> energy(size / 2);
  for (size_t k = 0; k < energy.size(); ++k) energy[k] = std::norm(bins[k]);
  return energy;
}

double EnergyAbove(const Samples& signal, float hertz, int rate) {
  const std::vector<double> energy = Spectrum(signal);
  // The transform has twice as many points as there are energies. At a rate of 48000 with 16384
  // energies, 2000 Hz falls on bin 2000 / 48000 * 32768, or 1365.
  const auto first =
      static_cast<size_t>(hertz / static_cast<float>(rate) * 2 * static_cast<float>(energy.size()));
  double sum = 0;
  for (size_t k = first; k < energy.size(); ++k) sum += energy[k];
  return sum;
}

class BusFilterTest : public OutputMixTest {
 protected:
  // One channel of a second of looped noise through the group, pulled by the harness's clock.
  Samples Hear(float cutoff, float seconds = 1) {
    group->lowpassCutoff = cutoff;
    // The harness adds to this buffer while it listens, so what an earlier call heard has to go
    // first. The values are raw samples, not quarters.
    harness.heard.clear();
    harness.Listen(&mix);
    harness.StepSeconds(seconds);
    harness.Listen(nullptr);
    Samples left;
    for (size_t i = 0; i < harness.heard.size(); i += OutputMix::kChannels) left.push_back(harness.heard[i]);
    return left;
  }

  // The noise is already playing, but nothing has been rendered yet, so these settings hold from
  // the first sample. Half volume keeps it below 0.89, a level the limiter is shown to pass
  // unchanged.
  BusFilterTest() {
    noise.loop = true;
    noise.SetVolume(0.5f);
    noise.output = group;
  }

  std::shared_ptr<AudioMixerGroup> group = std::make_shared<AudioMixerGroup>();
  AudioSource& noise = Play(Noise(kRate, 1));
};

TEST_F(BusFilterTest, ALowPassTakesTwentyDecibelsOffEverythingAboveTwiceItsCutoff) {
  const Samples open = Hear(AudioMixerGroup::kOpenCutoff);
  ASSERT_EQ(open.size(), static_cast<size_t>(kRate));
  const Samples filtered = Hear(1000);
  // These are energies, so the factor is 10: -20 decibels means at most a hundredth is left.
  const double ratio = EnergyAbove(filtered, 2000, kRate) / EnergyAbove(open, 2000, kRate);
  EXPECT_LT(10 * std::log10(ratio), -20);
  // White noise is spread evenly over the frequencies. At a rate of 48000, about 4% of it lies
  // below 1000 Hz, so 2% is a cautious lower bound.
  EXPECT_GT(EnergyAbove(filtered, 0, kRate), 0.02 * EnergyAbove(open, 0, kRate)) << "the low notes stay";
}

TEST_F(BusFilterTest, AtTheOpenCutoffTheBusIsLeftAsItIs) {
  const Samples grouped = Hear(AudioMixerGroup::kOpenCutoff, 0.1f);
  noise.Stop();
  // The fade of the stop, and silence after it out of the look-ahead.
  Hear(AudioMixerGroup::kOpenCutoff, 2 * Harness::kFrameSeconds);
  // Without a group the source bypasses the filter. Play starts the clip from the beginning again,
  // so the two recordings can be compared sample by sample, with no tolerance.
  noise.output = nullptr;
  noise.Play();
  EXPECT_EQ(Hear(AudioMixerGroup::kOpenCutoff, 0.1f), grouped);
}

TEST_F(BusFilterTest, ACutoffChangedAtOnceGlidesWithoutAJump) {
  constexpr float kAmplitude = 0.5f, kHertz = 100;
  // One second holds exactly 100 cycles of the sine, so the loop's seam makes no step of its own.
  noise.SetClip(std::make_shared<AudioClip>([] {
    AudioData sine{kRate, 1};
    for (int i = 0; i < kRate; ++i) {
      sine.samples.push_back(static_cast<int16_t>(
          std::lround(32767 * std::sin(2 * kPi * kHertz * static_cast<float>(i) / kRate))));
    }
    return sine;
  }));
  noise.Play();
  // The sine's own steepest step, with some room; cutting in or out at once steps by a tenth of full scale.
  const float allowed = 1.5f * 2 * kPi * kHertz / kRate * kAmplitude;
  Samples heard = Hear(AudioMixerGroup::kOpenCutoff, 0.1f);
  // Closes the filter, opens it, closes it again and moves between two closed settings. The
  // stretches follow on from each other in one mix, so joining them also checks the moment of each
  // change.
  for (const float cutoff : {150.0f, AudioMixerGroup::kOpenCutoff, 150.0f, 1000.0f}) {
    const Samples next = Hear(cutoff, 0.2f);
    heard.insert(heard.end(), next.begin(), next.end());
  }
  float largest = 0;
  for (size_t i = 1; i < heard.size(); ++i) largest = std::max(largest, std::abs(heard[i] - heard[i - 1]));
  EXPECT_LT(largest, allowed);
}

TEST(OutputMix, RunsAtItsDevicesRate) {
  Harness harness;
  for (const int rate : {44100, 48000}) {
    OutputMix mix(rate);
    auto& source = GameObject::Create("source").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>([] {
      return AudioData{24000, 1, std::vector<int16_t>(24000, 8192)};
    }));
    source.Play();
    harness.heard.clear();
    harness.Listen(&mix);
    harness.StepSeconds(1.5f);
    // The mix lives for one round of the loop. The harness has to let go of it before it is
    // destroyed.
    harness.Listen(nullptr);
    const auto loud = std::ranges::count_if(harness.heard, [](float sample) { return sample > 0.2f; });
    // The clip's one second has to fill as many frames as the device plays in a second, give or
    // take one harness frame: 44100 within 735. The clip plays at 0.25, above the 0.2 that counts
    // as loud.
    EXPECT_NEAR(static_cast<double>(loud) / OutputMix::kChannels, rate, rate / 60.0) << rate;
    source.Stop();
  }
}

// --- The limiter -------------------------------------------------------------------------------------------

// Interleaved stereo of `seconds` with the same `wave(t)` on both sides.
Samples Stereo(float seconds, const std::function<float(float)>& wave) {
  Samples samples;
  for (int i = 0; i < RoundToInt(seconds * kRate); ++i) {
    const float value = wave(static_cast<float>(i) / kRate);
    samples.insert(samples.end(), {value, value});
  }
  return samples;
}

float Sine(float hertz, float t) { return std::sin(2 * kPi * hertz * t); }

float Loudest(std::span<const float> samples) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

// In stretches of a device's usual size, as the mix hands them over.
Samples Limited(Samples samples, PeakLimiter& limiter) {
  // The limiter keeps its state from one stretch to the next, and the last stretch may be shorter.
  // The result has the length of the input, but the sound in it is late by the latency.
  for (size_t at = 0; at < samples.size(); at += 1600)
    limiter.Process(std::span(samples).subspan(at, std::min<size_t>(1600, samples.size() - at)));
  return samples;
}

TEST(PeakLimiter, NothingLoudGetsPastTheCeilingAndPeaksComeOutAtIt) {
  // The spike compares floats exactly. That works because 0.05 seconds fall on a whole frame,
  // whose division rounds to the same float as the literal.
  const struct {
    const char* name;
    Samples in;
  } cases[] = {
      {"a sine twice full scale", Stereo(0.5f, [](float t) { return 2 * Sine(220, t); })},
      {"a square eight times full scale",
       Stereo(0.5f, [](float t) { return Sine(50, t) > 0 ? 8.0f : -8.0f; })},
      {"a lone spike", Stereo(0.1f, [](float t) { return t == 0.05f ? 30.0f : 0.0f; })},
      {"a burst on silence",
       Stereo(0.2f, [](float t) { return t > 0.1f && t < 0.11f ? 4 * Sine(3000, t) : 0; })},
  };
  for (const auto& c : cases) {
    // A new limiter for each row, so the gain left by one sound does not affect the next.
    PeakLimiter limiter(kRate);
    const Samples out = Limited(c.in, limiter);
    EXPECT_LE(Loudest(out), PeakLimiter::kCeiling) << c.name;
    EXPECT_GT(Loudest(out), 0.95f * PeakLimiter::kCeiling) << c.name << " is turned down too far";
  }
}

TEST(PeakLimiter, BelowTheCeilingTheSoundOnlyComesLaterAlsoOnceALoudPartIsOver) {
  PeakLimiter limiter(kRate);
  const size_t latency = limiter.latency() * PeakLimiter::kChannels;
  EXPECT_NEAR(static_cast<double>(limiter.latency()) / kRate, PeakLimiter::kLookAheadSeconds, 1e-4);
  // True if the output is the input shifted by the latency, exactly. The first samples out are
  // left over from before and are skipped.
  const auto passes = [&](const Samples& in) {
    const Samples out = Limited(in, limiter);
    return std::equal(in.begin(), in.end() - static_cast<std::ptrdiff_t>(latency),
                      out.begin() + static_cast<std::ptrdiff_t>(latency));
  };
  const Samples quiet = Stereo(1, [](float t) { return 0.85f * Sine(440, t) + 0.04f * Sine(5000, t); });
  EXPECT_TRUE(passes(quiet));
  // Pushes the gain down, and the three seconds of silence then give it time to return.
  Limited(Stereo(0.5f, [](float t) { return 3 * Sine(440, t); }), limiter);
  Limited(Stereo(3, [](float) { return 0.0f; }), limiter);
  EXPECT_TRUE(passes(quiet)) << "the gain comes back to exactly 1";
}

// A quiet tone with one loud burst: the gain drops for the burst and comes back steadily, without a step.
TEST(PeakLimiter, AfterAPeakTheGainComesBackSlowlyAndSteadily) {
  constexpr float kTone = 0.5f, kBurstAt = 0.5f, kBurst = 0.01f;
  PeakLimiter limiter(kRate);
  const Samples out =
      Limited(Stereo(3,
                     [](float t) {
                       return kTone * Sine(1000, t) +
                              (t >= kBurstAt && t < kBurstAt + kBurst ? 3 * Sine(1000, t) : 0);
                     }),
              limiter);
  // The tone's gain over each millisecond, from its peak there.
  const auto gainAt = [&](float t) {
    // Moves on by the look-ahead, so t is a time in the input. Doubling after the cast keeps the
    // start on a whole frame.
    const auto from = static_cast<size_t>((t + PeakLimiter::kLookAheadSeconds) * kRate) * 2;
    // One millisecond is about a full cycle of the 1000 Hz tone, so its peak is always inside.
    return Loudest(std::span(out).subspan(from, kRate / 1000 * 2)) / kTone;
  };
  EXPECT_NEAR(gainAt(kBurstAt - 0.01f), 1, 1e-3f);
  const float first = gainAt(kBurstAt + kBurst + 0.002f);
  // Tone and burst together peak at 3.5, so the gain has to fall below 0.3 to keep them under full
  // scale.
  EXPECT_LT(first, 0.4f);
  EXPECT_LT(gainAt(kBurstAt + kBurst + 0.05f), 0.9f) << "released too fast: it would pump";
  float last = first;
  for (float t = kBurstAt + kBurst + 0.003f; t < kBurstAt + 1; t += 0.001f) {
    // Measured against the highest gain so far: it may dip by 0.02 through measuring, but not rise
    // by 0.05 or more from one millisecond to the next.
    const float gain = gainAt(t);
    EXPECT_GE(gain, last - 0.02f) << t;
    EXPECT_LT(gain - last, 0.05f) << t;
    last = std::max(last, gain);
  }
  EXPECT_GT(gainAt(kBurstAt + 1), 0.9f);
}

// Riding the gain within each cycle of a loud low note would distort it: the gain stays level over the
// cycles.
TEST(PeakLimiter, ALoudLowNoteIsTurnedDownEvenly) {
  for (const float hertz : {40.0f, 60.0f, 150.0f}) {
    PeakLimiter limiter(kRate);
    const Samples in = Stereo(1, [hertz](float t) { return 2.5f * Sine(hertz, t); });
    const Samples out = Limited(in, limiter);
    const size_t latency = limiter.latency() * PeakLimiter::kChannels;
    float lowest = 1, highest = 0;
    // Starts halfway, when the gain has settled, and stops where the delayed output ends.
    for (size_t i = in.size() / 2; i + latency < in.size(); ++i) {
      // Near the zero crossings the quotient of two tiny values says little about the gain.
      if (std::abs(in[i]) < 0.5f) continue;
      const float gain = out[i + latency] / in[i];
      lowest = std::min(lowest, gain);
      highest = std::max(highest, gain);
    }
    // 0.1 decibels is a ratio of about 1.012 between the highest and the lowest gain.
    EXPECT_LT(20 * std::log10(highest / lowest), 0.1f) << hertz;
    EXPECT_NEAR(highest * 2.5f, PeakLimiter::kCeiling, 0.01f) << hertz;
  }
}

// Any number of loud sounds at once, each of its own clip.
TEST_F(OutputMixTest, ManyLoudVoicesStayUnderTheCeiling) {
  for (const int voices : {1, 4, 32}) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < voices; ++i) {
      AudioData square{kRate, 1};
      // Each voice has its own period, 80 frames for the first and 82 for the second, so they
      // drift against each other and their peaks meet in changing ways.
      for (int frame = 0; frame < kRate; ++frame)
        square.samples.push_back((frame / (40 + i)) % 2 ? 32767 : -32767);
      sources.push_back(&Play(square));
    }
    const Samples heard = Next(kRate / 2);
    // Next gives quarters of full scale, so dividing by 4 returns to the limiter's own scale.
    EXPECT_LE(Loudest(heard) / 4, PeakLimiter::kCeiling) << voices;
    EXPECT_GT(Loudest(heard) / 4, 0.9f * PeakLimiter::kCeiling) << voices;
    for (AudioSource* source : sources) source->Stop();
    Next(1);
  }
}

// Started together, one clip's copies rise in step and add up to twice as loud; a little later, or
// another clip, they sound apart.
TEST_F(OutputMixTest, ARepeatOfAClipWithinAFewHundredthsOfASecondPlaysQuieter) {
  // A constant level, one second long, so the first copy still sounds when one starts a tenth of a
  // second later.
  const auto clip = [](int16_t level) {
    return std::make_shared<AudioClip>([level] {
      return AudioData{kRate, 1, std::vector<int16_t>(kRate, level)};
    });
  };
  // Each repeat that comes too soon plays at half the level of the one before: 1 + 0.5 = 1.5, and
  // a third adds 0.25. A single frame apart still counts as a repeat; a tenth of a second, or a
  // different clip with the same samples, does not.
  const struct {
    const char* name;
    int copies;
    float apart;  // seconds between the starts
    bool sameClip;
    float heard;  // quarters
  } cases[] = {
      {"twice at once", 2, 0, true, 1.5f},
      {"three times at once", 3, 0, true, 1.75f},
      {"twice a frame apart", 2, Harness::kFrameSeconds, true, 1.5f},
      {"twice a tenth of a second apart", 2, 0.1f, true, 2},
      {"two clips at once", 2, 0, false, 2},
  };
  for (const auto& c : cases) {
    // A new clip for each row, so the starts of the row before do not count as repeats.
    const std::shared_ptr<AudioClip> shared = clip(kQuarter);
    std::vector<AudioSource*> sources;
    for (int i = 0; i < c.copies; ++i) {
      if (i > 0 && c.apart > 0) {
        // The harness pulls the mix while it steps, so the mix moves on by the same time as the
        // clock.
        harness.Listen(&mix);
        harness.StepSeconds(c.apart);
        harness.Listen(nullptr);
      }
      sources.push_back(&Play(c.sameClip ? shared : clip(kQuarter)));
    }
    Next(1);
    EXPECT_FLOAT_EQ(Next(1)[0], c.heard) << c.name;
    for (AudioSource* source : sources) source->Stop();
    Next(1);
  }
}

}  // namespace
}  // namespace engine
