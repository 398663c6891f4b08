// Frame cost and pacing in the real window: the menu, the store and the cloakroom beside a race. It needs a
// display (Xvfb will do) and skips without one.
//
//   xvfb-run -s '-screen 0 1280x1024x24' build/default/bin/menu_frame_bench
//
// Beside the times, each screen reports what a frame asks of the driver (draw calls, program and texture
// switches, uploads and their KiB) and, from one frame of its own, the pixels shaded by the scene and by the
// interface per pixel of the display (overdraw). With LP_NUM_THREADS=0 the software rasterizer draws on the
// main thread, which makes its times steady on a busy machine.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "app/program.h"
#include "engine/backend/window/window.h"
#include "engine/core/input.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/testing/harness.h"
#include "framework/core/director.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "tests/support/allocation_counter.h"

namespace {

using Velora::Application::Managers::CounterManager;
using Velora::Application::Managers::StatesManager;
using Velora::Directors::Director;
using Velora::Managers::StorageManager;
using State = StatesManager::State;
using Steady = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 600;
// Past this many frames out of the measured state, or on the way to a race, the run gives up.
constexpr int kMostFramesElsewhere = 60 * 60;

// Of the main thread: a busy wait would show here, the renderer's own threads do not.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double Milliseconds(Steady::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The window and the game, booted once per process on a save past the tutorial.
struct Game {
  engine::Window window{"Velora Race", 540, 960};
  engine::Harness harness{1};

  Game() {
    Velora::App::Prepare();
    StorageManager::SetInt(CounterManager::levelStorageKey, 1);
    Velora::App::Launch();
    while (!Director::IsApplicationStartedAndReset()) harness.Step();
    if (StatesManager::currentState() == State::Missions) StatesManager::ChangeState(State::Menu);
    // The end of the boot (first pooled effects, late loads) is not the menu's own cost.
    harness.StepSeconds(10);
  }

  static Game* Get() {
    // Without a sound card SDL's device-polling thread allocates now and then, and the counter hears every
    // thread.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    static const std::unique_ptr<Game> game =
        engine::Window::IsDisplayAvailable() ? std::make_unique<Game>() : nullptr;
    return game.get();
  }
};

void Report(benchmark::State& state, std::vector<double>& times, const char* prefix) {
  std::sort(times.begin(), times.end());
  state.counters[std::string(prefix) + "median_ms"] = times[times.size() / 2];
  state.counters[std::string(prefix) + "p99_ms"] = times[times.size() * 99 / 100];
}

// What the driver was asked to do, per frame, and the pixels shaded per pixel of the display in one frame.
struct DriverWork {
  double drawCalls = 0, programSwitches = 0, textureSwitches = 0, uploads = 0, uploadedKiB = 0;

  void Add(const engine::window::FrameStats& frame) {
    drawCalls += frame.drawCalls;
    programSwitches += frame.programSwitches;
    textureSwitches += frame.textureSwitches;
    uploads += frame.uploads;
    uploadedKiB += static_cast<double>(frame.uploadedBytes) / 1024;
  }

  void Report(benchmark::State& state, Game& game) const {
    state.counters["draw_calls"] = drawCalls / kMeasuredFrames;
    state.counters["program_switches"] = programSwitches / kMeasuredFrames;
    state.counters["texture_switches"] = textureSwitches / kMeasuredFrames;
    state.counters["uploads"] = uploads / kMeasuredFrames;
    state.counters["uploaded_kib"] = uploadedKiB / kMeasuredFrames;
    // Counting slows the driver, so it has a frame of its own.
    game.window.CountFragments(true);
    game.harness.Step();
    game.window.Draw();
    game.window.CountFragments(false);
    const auto pixels = static_cast<double>(engine::Display::width()) * engine::Display::height();
    state.counters["scene_overdraw"] = static_cast<double>(game.window.stats().sceneFragments) / pixels;
    state.counters["ui_overdraw"] = static_cast<double>(game.window.stats().interfaceFragments) / pixels;
  }
};

// Step and draw at the harness's fixed 1/60 s, as fast as they go: the cost of a frame. Only frames in
// `measured` count.
void Measure(benchmark::State& state, Game& game, State measured) {
  std::vector<double> frames;
  std::vector<double> steps;
  std::vector<double> renders;
  DriverWork work;
  int64_t allocations = 0;
  for (auto _ : state) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
      game.harness.Step();
      game.window.Draw();
    }
    for (int elsewhere = 0; std::ssize(frames) < kMeasuredFrames;) {
      const bool counts = StatesManager::currentState() == measured;
      if (!counts && ++elsewhere > kMostFramesElsewhere) break;
      const Steady::time_point start = Steady::now();
      const int64_t made = test::CountAllocations([&game] { game.harness.Step(); });
      const double step = Milliseconds(Steady::now() - start);
      game.window.Draw();
      if (!counts) continue;
      allocations += made;
      work.Add(game.window.stats());
      steps.push_back(step);
      renders.push_back(game.window.renderSeconds() * 1000);
      frames.push_back(step + renders.back());
    }
  }
  if (std::ssize(frames) < kMeasuredFrames)
    return state.SkipWithError("the game stays out of the measured state");
  Report(state, frames, "frame_");
  Report(state, steps, "step_");
  Report(state, renders, "render_");
  state.counters["step_allocations_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
  work.Report(state, game);
}

void OnScreen(benchmark::State& state, State screen) {
  Game* game = Game::Get();
  if (!game) return state.SkipWithError("no display");
  StatesManager::ChangeState(screen);
  Measure(state, *game, screen);
  StatesManager::ChangeState(State::Menu);
}

void Menu(benchmark::State& state) { OnScreen(state, State::Menu); }
void Store(benchmark::State& state) { OnScreen(state, State::Store); }
void Cloakroom(benchmark::State& state) { OnScreen(state, State::Cloakroom); }

// The autopilot starts races from the menu and rides them, as a player would; only the frames of a race
// count. It stays at the controls, so this comes last. Once the race's first frame has run, it draws from one
// seed, so that it is the same race in every run of the whole set: its first two seconds warm up, the next
// ten count. Earlier screens leave their mark on it (run alone it is another race), so compare within one
// run.
void Race(benchmark::State& state) {
  Game* game = Game::Get();
  if (!game) return state.SkipWithError("no display");
  StatesManager::ChangeState(State::Menu);
  Velora::App::Autopilot::Install();
  for (int frame = 0; StatesManager::currentState() != State::Game; ++frame) {
    if (frame == kMostFramesElsewhere) return state.SkipWithError("the autopilot starts no race");
    game->harness.Step();
  }
  engine::Random::Seed(1);
  Measure(state, *game, State::Game);
}

// The real loop of the window: Pace, then the frame. The interval between frames should be 1/60 s whenever
// a frame fits in it, and the process should sleep, not spin, for the rest of it.
void Pacing(benchmark::State& state, State screen) {
  Game* game = Game::Get();
  if (!game) return state.SkipWithError("no display");
  StatesManager::ChangeState(screen);
  std::vector<double> intervals;
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    game->window.Pace();
    Steady::time_point last = Steady::now();
    const double cpuStart = CpuSeconds();
    for (int frame = 0; frame < kMeasuredFrames; ++frame) {
      const float seconds = game->window.Pace();
      const Steady::time_point now = Steady::now();
      intervals.push_back(Milliseconds(now - last));
      last = now;
      engine::Loop::Step(seconds);
      game->window.Draw();
    }
    cpu = CpuSeconds() - cpuStart;
    wall = std::accumulate(intervals.begin(), intervals.end(), 0.0) / 1000;
  }
  Report(state, intervals, "interval_");
  state.counters["fps"] = static_cast<double>(intervals.size()) / wall;
  state.counters["main_thread_cpu_percent"] = 100 * cpu / wall;
  StatesManager::ChangeState(State::Menu);
}

void MenuPacing(benchmark::State& state) { Pacing(state, State::Menu); }
void CloakroomPacing(benchmark::State& state) { Pacing(state, State::Cloakroom); }

// The game boots once per process, so each of these must run exactly once.
BENCHMARK(Menu)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Store)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cloakroom)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MenuPacing)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CloakroomPacing)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Race)->Iterations(1)->Repetitions(1)->Unit(benchmark::kMillisecond);

}  // namespace
