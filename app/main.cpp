#include <algorithm>
#include <csignal>
#include <cstdio>

#include "app/autoplay.h"
#include "app/options.h"
#include "engine/backend/window/window.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/harness.h"
#include "integrations/desktop/publisher_sdk.h"

namespace Velora::App {
namespace {

using Directors::Director;
using engine::Log;
using engine::Loop;

constexpr const char* kTitle = "Velora Race";
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr uint64_t kDefaultSeed = 1;
constexpr int kMaxBootFrames = 600;
constexpr int kMaxRaceFrames = 10 * 60 * 60;

// Set by SIGTERM and SIGINT. The frame loop quits when it sees it, so that the game saves and closes as when
// its window is closed: a handler may do no more than set a flag.
volatile std::sig_atomic_t quitSignalled = 0;

void OnQuitSignal(int) { quitSignalled = 1; }

// Before the window opens, which leaves a handler it finds in place.
void QuitOnSignals() {
  struct sigaction action {};
  action.sa_handler = &OnQuitSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// Flushed, so that a pipe gets each line as it happens and in order with the log's.
void PrintLine(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

// Prints the lifecycle events from now on, and answers a progress callback that prints the boot steps.
Director::InitStepDelegate TraceBoot() {
  Prepare();
  for (const char* name : {"DirectorStarted", "ApplicationLoaded", "ApplicationStarted", "PreReset", "Reset",
                           "PostReset", "MenuTutorialState", "MenuState"}) {
    EventRegistry::events().at(name)->Subscribe([name] { PrintLine(name); });
  }
  return [count = static_cast<int>(Director::GetInitializationTypes().size())](float progress,
                                                                               std::string_view name) {
    if (name.empty()) return;
    const int step = engine::RoundToInt(progress * static_cast<float>(count));
    PrintLine(std::to_string(step) + "/" + std::to_string(count) + " " + std::string(name));
  };
}

// An error that ends the boot is only logged, and would leave the frame loop idling for ever, or running a
// game that was never set up. The program quits at once, so that the error is its last word; a boot that
// stalls without one is given up.
void CheckBoot() {
  if (Loop::hasQuit() || Director::IsApplicationStartedAndReset()) return;
  if (Director::IsBootStopped()) {
    Loop::Quit();
    return;
  }
  if (engine::Time::frameCount() > kMaxBootFrames) throw std::runtime_error("The game could not start");
}

void FinishBoot(engine::Harness& harness) {
  while (!Director::IsApplicationStartedAndReset() && !Loop::hasQuit()) {
    harness.Step();
    CheckBoot();
  }
}

// Steps frames until the autopilot has finished that many races.
void PlayRaces(const RaceLog& log, int races, const std::function<void()>& step) {
  for (size_t race = 0; race < static_cast<size_t>(races); ++race) {
    for (int frame = 0; log.results.size() == race; ++frame) {
      if (Loop::hasQuit()) return;
      if (frame == kMaxRaceFrames) throw std::runtime_error("The race did not finish");
      step();
    }
    PrintLine("race " + std::to_string(race + 1) + ": " + log.results[race].ToString());
  }
}

void RunHeadless(const Options& options) {
  engine::Harness harness(options.seed.value_or(kDefaultSeed));
  const auto step = [&harness] {
    harness.Step();
    CheckBoot();
  };
  if (options.autoplay) {
    PlayRaces(LaunchAutoplay(), options.races, step);
  } else if (options.headless) {
    Launch(TraceBoot());
    FinishBoot(harness);
  } else {
    Log::Info("There is no display: playing one race headless.");
    PlayRaces(LaunchAutoplay(TraceBoot()), 1, step);
  }
  Loop::Quit();
}

// At a fixed frame time, so that a seed always gives the same picture.
void RunScreenshot(const Options& options) {
  engine::Window window(kTitle, kWindowWidth, kWindowHeight);
  engine::Harness harness(options.seed.value_or(kDefaultSeed));
  if (options.autoplay) {
    LaunchAutoplay();
  } else {
    Launch();
  }
  FinishBoot(harness);
  if (Loop::hasQuit()) return;

  std::vector<float> frameSeconds;
  for (int frame = 0; frame < options.frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    harness.Step();
    const std::chrono::duration<float> stepTime = std::chrono::steady_clock::now() - start;
    window.Draw();
    frameSeconds.push_back(stepTime.count() + window.renderSeconds());
  }
  window.SaveScreenshot(options.screenshot);
  std::sort(frameSeconds.begin(), frameSeconds.end());
  std::printf("%d frames, median %.2f ms\n", options.frames, frameSeconds[frameSeconds.size() / 2] * 1000);
  Loop::Quit();
}

void RunWindow(const Options& options) {
  QuitOnSignals();
  if (!options.autoplay) engine::Prefs::Open(engine::Prefs::UserDataFolder() + "/prefs.db");
  engine::Window window(kTitle, kWindowWidth, kWindowHeight);
  const auto step = [&window] {
    const float seconds = window.Pace();
    window.PumpInput();
    if (quitSignalled) Loop::Quit();
    if (Loop::hasQuit()) return;
    Loop::Step(seconds);
    window.Draw();
    CheckBoot();
  };
  if (options.autoplay) {
    engine::Random::Seed(options.seed.value_or(kDefaultSeed));
    PlayRaces(LaunchAutoplay(), options.races, step);
    Loop::Quit();
    return;
  }
  if (options.seed) engine::Random::Seed(*options.seed);
  Launch();
  while (!Loop::hasQuit()) step();
  // Several managers leave their writes for somebody else's Save.
  engine::Prefs::Save();
}

void Run(const Options& options) {
  Packages::Desktop::PublisherSdk::Get().rewardEarned = options.videosSucceed;
  if (!options.screenshot.empty()) return RunScreenshot(options);
  if (options.headless || !engine::Window::IsDisplayAvailable()) return RunHeadless(options);
  RunWindow(options);
}

}  // namespace
}  // namespace Velora::App

int main(int argc, char** argv) {
  using Velora::App::Options;
  Options options;
  try {
    options = Options::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    engine::Log::Error(std::string(error.what()) + " (see --help)");
    return 2;
  }
  if (options.help) {
    std::fputs(std::string(Options::Usage()).c_str(), stdout);
    return 0;
  }
  engine::Guarded([&options] { Velora::App::Run(options); });
  // Also after a failure: the saved values are then in the save file alone.
  engine::Prefs::Close();
  return engine::Log::errorCount() == 0 ? 0 : 1;
}
