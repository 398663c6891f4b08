#include "engine/testing/harness.h"

#include "engine/core/input.h"
#include "engine/core/random.h"

namespace engine {

Harness::Harness(uint64_t seed) {
  Clock::Set(&clock);
  Random::Seed(seed);
}

Harness::~Harness() { Clock::Set(nullptr); }

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) StepOnce(kFrameSeconds);
}

void Harness::StepOnce(float seconds) {
  clock.Advance(seconds);
  Loop::Step(seconds);
}

void Harness::StepSeconds(float seconds) { Step(RoundToInt(seconds / kFrameSeconds)); }

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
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
