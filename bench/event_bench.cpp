/*
 * Compares the cost of raising an Event with that of looping over plain std::function handlers,
 * for 1, 10 and 100 listeners. All three benchmarks end in the same listener method, so their
 * times differ by the way the call gets there.
 */
#include <benchmark/benchmark.h>

#include "framework/core/event.h"

namespace {

struct Listener {
  // Kept out of line and its count kept observable, so the compiler cannot fold the calls away.
  [[gnu::noinline]] void OnRaised() { benchmark::DoNotOptimize(++heard); }

  int heard = 0;
};

void EventCall(benchmark::State& state) {
  // Sized once and never grown, so the pointers bound below stay valid.
  std::vector<Listener> listeners(state.range());
  Velora::Event<> event;
  for (Listener& listener : listeners) event += Velora::Bind<&Listener::OnRaised>(&listener);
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

// The same loop calling a member function chosen at run time, which `Bind` saves the event.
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

// One iteration calls all listeners; divide by the argument for the cost of one.
BENCHMARK(EventCall)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(PlainFunctionLoop)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(PlainMemberLoop)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
