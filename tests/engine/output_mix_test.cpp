#include "engine/audio/output_mix.h"

#include <complex>
#include <numbers>

#include "engine/core/game_object.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using Samples = std::vector<float>;

constexpr int16_t kQuarter = 8192;
constexpr int kRate = OutputMix::kDefaultSampleRate;

class OutputMixTest : public testing::Test {
 protected:
  AudioSource& Play(const AudioData& data) {
    auto& source = GameObject::Create("source").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>([data] { return data; }));
    source.Play();
    return source;
  }

  // One channel of the next frames, in quarters of full scale.
  Samples Next(size_t frames, int channel = 0) {
    Samples stereo(frames * OutputMix::kChannels, 9), one;
    mix.Render(stereo);
    for (size_t i = channel; i < stereo.size(); i += OutputMix::kChannels) one.push_back(stereo[i] * 4);
    return one;
  }

  const AudioData ramp{kRate, 1, {0, kQuarter, 2 * kQuarter, 3 * kQuarter}};
  Harness harness;
  OutputMix mix;
};

TEST_F(OutputMixTest, ResamplesScalesAndLoops) {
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
    Next(1);
  }
}

TEST_F(OutputMixTest, SumsClipsRestartsAndFadesOutWhatStops) {
  AudioSource& level = Play({kRate, 1, {2 * kQuarter}});
  level.loop = true;
  AudioSource& rising = Play(ramp);
  EXPECT_EQ(Next(2), (Samples{2, 3}));
  EXPECT_EQ(Next(3), (Samples{4, 4, 2}));
  rising.Play();
  EXPECT_EQ(Next(2), (Samples{2, 3}));

  rising.Stop();
  Next(1);
  level.clip()->Unload();
  EXPECT_EQ(Next(4), (Samples{2, 1.5f, 1, 0.5f}));
  EXPECT_EQ(Next(1), (Samples{0}));
}

TEST_F(OutputMixTest, ResumesWhereThePauseWas) {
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
  AudioSource& source = Play({kRate, 1, {2 * kQuarter, 0}});
  source.loop = true;
  source.output = std::make_shared<AudioMixerGroup>();
  EXPECT_EQ(Next(2), (Samples{2, 0}));

  source.output->lowpassCutoff = 500;
  Samples settling(2000);
  EXPECT_EQ(test::CountAllocations([&] { mix.Render(settling); }), 0);
  EXPECT_THAT(Next(2), testing::Each(testing::FloatNear(1, 0.01f)));
}

// White noise from a fixed seed, at full scale.
AudioData Noise(int rate, float seconds) {
  AudioData data{rate, 1};
  uint32_t state = 12345;
  for (int i = RoundToInt(static_cast<float>(rate) * seconds); i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    data.samples.push_back(static_cast<int16_t>(state >> 16));
  }
  return data;
}

// The energy of each frequency bin of the first power of two of `signal`, by a radix-2 transform.
std::vector<double> Spectrum(const Samples& signal) {
  size_t size = 1;
  while (size * 2 <= signal.size()) size *= 2;
  std::vector<std::complex<double>> bins(signal.end() - static_cast<std::ptrdiff_t>(size), signal.end());
  for (size_t i = 1, j = 0; i < size; ++i) {
    size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(bins[i], bins[j]);
  }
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
  std::vector<double> energy(size / 2);
  for (size_t k = 0; k < energy.size(); ++k) energy[k] = std::norm(bins[k]);
  return energy;
}

double EnergyAbove(const Samples& signal, float hertz, int rate) {
  const std::vector<double> energy = Spectrum(signal);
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
    harness.heard.clear();
    harness.Listen(&mix);
    harness.StepSeconds(seconds);
    harness.Listen(nullptr);
    Samples left;
    for (size_t i = 0; i < harness.heard.size(); i += OutputMix::kChannels) left.push_back(harness.heard[i]);
    return left;
  }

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
  const double ratio = EnergyAbove(filtered, 2000, kRate) / EnergyAbove(open, 2000, kRate);
  EXPECT_LT(10 * std::log10(ratio), -20);
  EXPECT_GT(EnergyAbove(filtered, 0, kRate), 0.02 * EnergyAbove(open, 0, kRate)) << "the low notes stay";
}

TEST_F(BusFilterTest, AtTheOpenCutoffTheBusIsLeftAsItIs) {
  const Samples grouped = Hear(AudioMixerGroup::kOpenCutoff, 0.1f);
  noise.Stop();
  Hear(AudioMixerGroup::kOpenCutoff, Harness::kFrameSeconds);
  noise.output = nullptr;
  noise.Play();
  EXPECT_EQ(Hear(AudioMixerGroup::kOpenCutoff, 0.1f), grouped);
}

TEST_F(BusFilterTest, ACutoffChangedAtOnceGlidesWithoutAJump) {
  constexpr float kAmplitude = 0.5f, kHertz = 100;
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
    harness.Listen(nullptr);
    const auto loud = std::ranges::count_if(harness.heard, [](float sample) { return sample > 0.2f; });
    EXPECT_NEAR(static_cast<double>(loud) / OutputMix::kChannels, rate, rate / 60.0) << rate;
    source.Stop();
  }
}

}  // namespace
}  // namespace engine
