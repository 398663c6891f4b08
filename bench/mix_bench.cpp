#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "engine/audio/output_mix.h"
#include "engine/core/game_object.h"
#include "engine/testing/harness.h"
#include "tests/support/allocation_counter.h"

namespace {

constexpr int kVoices = 32;
constexpr int kRate = engine::OutputMix::kDefaultSampleRate;
// What the window's device takes in one frame at 60 frames a second.
constexpr int kFramesPerRender = kRate / 60;
constexpr double kSecondsPerRender = 1.0 / 60;

std::shared_ptr<engine::AudioClip> Tone(int rate, int channels, float hertz) {
  return std::make_shared<engine::AudioClip>([=] {
    engine::AudioData data{rate, channels};
    for (int frame = 0; frame < rate; ++frame) {
      for (int channel = 0; channel < channels; ++channel) {
        data.samples.push_back(static_cast<int16_t>(
            8000 * std::sin(2 * engine::kPi * hertz * static_cast<float>(frame) / static_cast<float>(rate))));
      }
    }
    return data;
  });
}

// 32 looping voices of mono and stereo clips at other rates and pitches, so that every one resamples; half
// of them play into a group whose low-pass is on. Together they are loud enough to keep the limiter at work.
void MixVoices(benchmark::State& state) {
  engine::Harness harness;
  auto music = std::make_shared<engine::AudioMixerGroup>();
  music->lowpassCutoff = 1000;
  engine::GameObject& root = engine::GameObject::Create("voices");
  for (int i = 0; i < kVoices; ++i) {
    auto& source = root.AddChild("voice").AddComponent<engine::AudioSource>();
    source.SetClip(Tone(i % 2 ? 44100 : 22050, i % 3 ? 1 : 2, 110.0f * static_cast<float>(i + 1)));
    source.loop = true;
    source.SetPitch(0.8f + 0.02f * static_cast<float>(i));
    source.SetVolume(1);
    if (i % 2) source.output = music;
    source.Play();
  }
  engine::OutputMix mix;
  std::vector<float> samples(kFramesPerRender * engine::OutputMix::kChannels);
  for (int warm = 0; warm < 10; ++warm) mix.Render(samples);

  int64_t allocations = 0;
  std::chrono::duration<double> busy{};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    allocations += test::CountAllocations([&] { mix.Render(samples); });
    busy += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(samples.data());
  }

  using benchmark::Counter;
  // The share of one core that keeps up with the device, in percent.
  state.counters["percent_of_a_core"] =
      Counter(100 * busy.count() / kSecondsPerRender, Counter::kAvgIterations);
  state.counters["allocations_per_render"] =
      Counter(static_cast<double>(allocations), Counter::kAvgIterations);
  root.Destroy();
  harness.Step(2);
}
BENCHMARK(MixVoices);

}  // namespace
