#include <benchmark/benchmark.h>

#include "framework/core/event.h"

namespace {

struct Listener {
  [[gnu::noinline]] void OnRaised() { benchmark::DoNotOptimize(++heard); }

  int heard = 0;
};

void EventCall(benchmark::State& state) {
  std::vector<Listener> listeners(state.range());
  Velora::Event<> event;
  for (Listener& listener : listeners) event += {&listener, &Listener::OnRaised};
  for (auto _ : state) event.Call();
}

void PlainFunctionLoop(benchmark::State& state) {
  std::vector<Listener> listeners(state.range());
  std::vector<std::function<void()>> handlers;
  for (Listener& listener : listeners) handlers.emplace_back([&listener] { listener.OnRaised(); });
  for (auto _ : state) {
    for (const auto& handler : handlers) handler();
  }
}

// The same loop with the event's own kind of handler: a receiver and a member function chosen at run time.
void PlainMemberLoop(benchmark::State& state) {
  std::vector<Listener> listeners(state.range());
  std::vector<std::function<void()>> handlers;
  void (Listener::*method)() = &Listener::OnRaised;
  benchmark::DoNotOptimize(method);
  for (Listener& listener : listeners) handlers.emplace_back([&listener, method] { (listener.*method)(); });
  for (auto _ : state) {
    for (const auto& handler : handlers) handler();
  }
}

BENCHMARK(EventCall)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(PlainFunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(PlainMemberLoop)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
