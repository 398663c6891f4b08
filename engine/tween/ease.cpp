#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

constexpr float kBackPull = 1.70158f;  // overshoots by a tenth
constexpr float kElasticPeriod = 0.3f;
// InOut runs each half at double speed; these keep its overshoot and swing close to the other forms'.
constexpr float kInOutBackFactor = 1.525f;
constexpr float kInOutElasticFactor = 1.5f;

// A ball dropped onto 1 that rebounds three times, each time for half as long and a quarter as high.
float Drop(float t) {
  constexpr float kLengthInFalls = 2.75f;
  float x = t * kLengthInFalls;  // from the top of the current arc
  float halfWidth = 1;
  for (int arc = 0; arc < 3 && x > halfWidth; ++arc) {
    x -= halfWidth * 1.5f;
    halfWidth /= 2;
  }
  return 1 + x * x - halfWidth * halfWidth;
}

// The In form; the other two are mirror images of it.
float Accelerate(Family family, float t, bool inOut) {
  switch (family) {
    case Family::Sine: return 1 - std::cos(t * kPi / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    case Family::Quint: return t * t * t * t * t;
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Circ: return 1 - std::sqrt(1 - t * t);
    case Family::Back: {
      const float pull = inOut ? kBackPull * kInOutBackFactor : kBackPull;
      return t * t * ((pull + 1) * t - pull);
    }
    case Family::Elastic: {
      const float period = inOut ? kElasticPeriod * kInOutElasticFactor : kElasticPeriod;
      return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    }
    case Family::Bounce: return 1 - Drop(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / kFormCount);
  const auto form = static_cast<Form>(index % kFormCount);
  if (form == Form::In) return Accelerate(family, t, false);
  if (form == Form::Out) return 1 - Accelerate(family, 1 - t, false);
  return t < 0.5f ? Accelerate(family, 2 * t, true) / 2 : 1 - Accelerate(family, 2 - 2 * t, true) / 2;
}

}  // namespace engine
