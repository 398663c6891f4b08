/*
 * Plays a real game on autopilot and measures what its race frames cost. One harness boots the
 * game, three warm-up races run untimed, and every benchmark iteration then steps frames until one
 * more result appears. CPU time and allocation counts from the race frames are gathered across all
 * iterations and turned into counters at the end.
 */
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>

#include "app/autoplay.h"
#include "engine/testing/harness.h"
#include "game/flow/states_manager.h"
#include "tests/support/allocation_counter.h"

namespace {

using Velora::Application::Managers::StatesManager;

constexpr size_t kWarmUpRaces = 3;
constexpr int kMeasuredRaces = 10;

double CpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Whole races against the full field, one per iteration. The counters cover the frames of the Game state,
// the autopilot's own work included.
void Race(benchmark::State& state) {
  engine::Harness harness;
  // Must stay a reference: both waiting loops end when stepping the game makes this list grow.
  const auto& races = Velora::App::LaunchAutoplay().results;
  while (races.size() < kWarmUpRaces) harness.Step();

  std::vector<double> frameTimes;
  int64_t allocations = 0;
  int64_t allocatingFrames = 0;
  for (auto _ : state) {
    for (const size_t finished = races.size(); races.size() == finished;) {
      // Read before the step, so a frame belongs to the state it started in.
      const bool isRacing = StatesManager::currentState() == StatesManager::State::Game;
      const double start = CpuMicroseconds();
      const int64_t made = test::CountAllocations([&] { harness.Step(); });
      if (!isRacing) continue;
      frameTimes.push_back(CpuMicroseconds() - start);
      allocations += made;
      allocatingFrames += made > 0;
    }
  }

  std::sort(frameTimes.begin(), frameTimes.end());
  const auto frames = static_cast<double>(frameTimes.size());
  state.counters["frames"] = frames;
  state.counters["median_us"] = frameTimes[frameTimes.size() / 2];
  // With 1000 sorted frames this reads index 990.
  state.counters["p99_us"] = frameTimes[frameTimes.size() * 99 / 100];
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["allocation_free_percent"] = 100 - 100 * static_cast<double>(allocatingFrames) / frames;
}

// The game boots once per process, so this must run exactly once.
BENCHMARK(Race)->Iterations(kMeasuredRaces)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
