#include <benchmark/benchmark.h>

#include <chrono>

#include "app/program.h"
#include "engine/testing/harness.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/track/generation_manager.h"
#include "game/track/generator.h"
#include "tests/support/allocation_counter.h"

namespace {

using namespace Velora::Application;
using Managers::GenerationManager;
using Velora::Managers::CameraManager;

constexpr int kWarmUpChunks = 2000;
constexpr int kMeasuredChunks = 10000;
constexpr int kMaxBootFrames = 600;

struct Cost {
  template <class Body>
  void Add(Body body) {
    const auto start = std::chrono::steady_clock::now();
    allocations += static_cast<double>(test::CountAllocations(body));
    microseconds +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  }

  double microseconds = 0;
  double allocations = 0;
};

// One more stretch of road with its decoration and content, and one fewer behind.
void Advance(engine::Harness& harness, Cost& build, Cost& clear, Cost& frame) {
  build.Add([] {
    Events::GenerationGenerateRequest.Call();
    Events::GenerationUpdateRequest.Call();
  });
  // The world is moved instead of the camera, which keeps the point in the middle of the level, where every
  // record is allowed.
  const float excess = GenerationManager::generationPointZ() - Managers::LevelsManager::GetLevelLength() / 2;
  GenerationManager::generationPointZ() -= excess;
  for (const auto& generator : GenerationManager::generators()) generator->OnWorldShiftBackBy(excess);
  CameraManager::camera()->SetPositionZ(GenerationManager::generationPointZ() -
                                        GenerationManager::distance());
  clear.Add([] { Events::GenerationClearRequest.Call(); });
  // Physics takes in the new colliders, and the stopped tweens are recycled.
  frame.Add([&] { harness.Step(); });
}

int PooledClones() {
  int clones = 0;
  for (const auto& pool : Velora::Managers::PoolsManager::pools()) clones += pool->capacity;
  return clones;
}

void Chunks(benchmark::State& state) {
  engine::Harness harness;
  Velora::Managers::StorageManager::SetInt(Managers::CounterManager::levelStorageKey, 1);
  Velora::App::Launch();
  if (!harness.StepUntil(Velora::Directors::Director::IsApplicationStartedAndReset, kMaxBootFrames)) {
    return state.SkipWithError("The game did not start");
  }

  // In this state the game does not generate by itself.
  Managers::StatesManager::ChangeState(Managers::StatesManager::State::Settings);

  Cost build, clear, frame;
  for (int i = 0; i < kWarmUpChunks; ++i) Advance(harness, build, clear, frame);
  build = clear = frame = {};
  const int warmClones = PooledClones();
  for (auto _ : state) Advance(harness, build, clear, frame);

  // A rare run of similar records can still make a pool grow.
  state.counters["new_clones"] = PooledClones() - warmClones;
  state.counters["build_us"] = build.microseconds / kMeasuredChunks;
  state.counters["clear_us"] = clear.microseconds / kMeasuredChunks;
  state.counters["next_frame_us"] = frame.microseconds / kMeasuredChunks;
  state.counters["allocations_per_chunk"] =
      (build.allocations + clear.allocations + frame.allocations) / kMeasuredChunks;
}

// The game boots once per process, so this must run exactly once.
BENCHMARK(Chunks)->Iterations(kMeasuredChunks)->Repetitions(1)->Unit(benchmark::kMicrosecond);

}  // namespace
