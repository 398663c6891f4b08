/*
 * Each frame moves the clock first, then runs the loop, then renders audio, so sound reflects the
 * frame just stepped. StepOnce does this work and the other stepping calls lead to it.
 */
#include "engine/testing/harness.h"

#include <cmath>

#include "engine/audio/output_mix.h"
#include "engine/core/input.h"
#include "engine/core/random.h"

namespace engine {

Harness::Harness(uint64_t seed) {
  Clock::Set(&clock);
  Random::Seed(seed);
}

// The clock is a member, so the global pointer to it must go before it does.
Harness::~Harness() { Clock::Set(nullptr); }

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepOnce(kFrameSeconds);
}

void Harness::StepOnce(float seconds) {
  clock.Advance(seconds);
  Loop::Step(seconds);
  if (!mix_) return;
  // Carries the fraction over: at 22,050 Hz a 1/60 s frame is owed 367.5, so 367 are rendered,
  // then 368.
  owedFrames_ += static_cast<double>(seconds) * mix_->sampleRate();
  const double frames = std::floor(owedFrames_);
  owedFrames_ -= frames;
  const size_t start = heard.size();
  heard.resize(start + static_cast<size_t>(frames) * OutputMix::kChannels);
  mix_->Render(std::span(heard).subspan(start));
}

void Harness::Listen(OutputMix* mix) {
  mix_ = mix;
  owedFrames_ = 0;
}

void Harness::StepSeconds(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
  // `done` runs again after the loop, even once it has held, so it must bear repeated calls.
  for (int i = 0; i < maxFrames && !done(); ++i) Step();
  return done();
}

void Harness::PointerDown(Vector2 position) {
  Input::Queue({PointerInput::Phase::Down, pointer_ = position});
}

void Harness::PointerMove(Vector2 position) {
  Input::Queue({PointerInput::Phase::Move, pointer_ = position});
}

void Harness::PointerUp() { Input::Queue({PointerInput::Phase::Up, pointer_}); }

void Harness::Tap(Vector2 position) {
  PointerDown(position);
  Step();
  PointerUp();
  Step();
}

}  // namespace engine
