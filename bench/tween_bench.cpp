/*
 * Measures what a frame costs with 2000 tweens alive. Both benchmarks hand RunFrames a way to
 * start one tween, and it builds the entities, warms them up, times single frames and tears the
 * scene down. One keeps endless loops running, the other has sequences that keep replacing
 * themselves.
 */
#include <benchmark/benchmark.h>

#include "engine/testing/harness.h"
#include "framework/entities/tweener.h"
#include "tests/support/allocation_counter.h"

namespace {

using Velora::Ease;
using Velora::LoopType;
using Velora::Entities::Tweener;

constexpr int kTweens = 2000;
constexpr int kWarmUpFrames = 300;

// One entity per tween, each set going by `start(entity, index)`.
template <class Start>
void RunFrames(benchmark::State& state, Start start) {
  engine::Harness harness;
  engine::GameObject& root = engine::GameObject::Create("tweens");
  for (int i = 0; i < kTweens; ++i) start(root.AddChild("entity").AddComponent<Tweener>(), i);
  harness.Step(kWarmUpFrames);

  int64_t allocations = 0;
  for (auto _ : state) allocations += test::CountAllocations([&] { harness.Step(); });

  using benchmark::Counter;
  // Elapsed time divided by tweens times iterations: a frame of 1 ms reports 0.5 us per tween.
  state.counters["time_per_tween"] = Counter(kTweens, Counter::kIsIterationInvariantRate | Counter::kInvert);
  state.counters["allocations_per_frame"] =
      Counter(static_cast<double>(allocations), Counter::kAvgIterations);
  root.Destroy();
  harness.Step(2);
}

void LiveTweens(benchmark::State& state) {
  // The remainder splits the load almost evenly: 667, 667 and 666 entities.
  RunFrames(state, [](Tweener& e, int index) {
    if (index % 3 == 0) {
      e.Sequence({e.Move(1, 1, 2, 3).SetEase(Ease::InOutSine), e.Loops(LoopType::Yoyo)});
    } else if (index % 3 == 1) {
      e.Sequence({e.Scale(0.5f, 2).SetEase(Ease::OutBack), e.Loops()});
    } else {
      e.Sequence({e.RotateBy(2, 0, 360, 0), e.Loops(LoopType::Incremental)});
    }
  });
}
BENCHMARK(LiveTweens);

void Pulse(Tweener& e) {
  // The callback keeps a reference to the entity, so the entity must outlive its sequence.
  e.Sequence({e.Scale(0.1f, 2), e.Finish([&e] { Pulse(e); }), e.Name("a pulse with a long name")});
}

// Every sequence lasts six frames and then builds its successor.
void ShortLivedTweens(benchmark::State& state) {
  RunFrames(state, [](Tweener& e, int) { Pulse(e); });
}
BENCHMARK(ShortLivedTweens);

}  // namespace
