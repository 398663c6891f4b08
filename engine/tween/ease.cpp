#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/math.h"

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
enum class Form { In, Out, InOut };
constexpr size_t kFormCount = 3;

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
template <Family family>
float Accelerate(float t, bool inOut) {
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

template <Family family, Form form>
float Curve(float t) {
  if constexpr (form == Form::In) {
    return Accelerate<family>(t, false);
  } else if constexpr (form == Form::Out) {
    return 1 - Accelerate<family>(1 - t, false);
  } else {
    return t < 0.5f ? Accelerate<family>(2 * t, true) / 2 : 1 - Accelerate<family>(2 - 2 * t, true) / 2;
  }
}

// One function per ease, each with its family and form fixed, so a step neither divides nor branches to
// find them.
using CurveFunction = float (*)(float);
constexpr size_t kCurveCount = static_cast<size_t>(Ease::InOutBounce) - static_cast<size_t>(Ease::InSine) + 1;

template <size_t... index>
constexpr std::array<CurveFunction, sizeof...(index)> MakeCurves(std::index_sequence<index...>) {
  return {&Curve<static_cast<Family>(index / kFormCount), static_cast<Form>(index % kFormCount)>...};
}
constexpr auto kCurves = MakeCurves(std::make_index_sequence<kCurveCount>());

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  const size_t index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::InSine);
  // An ease out of range, read from data, plays linearly.
  return index < kCurveCount ? kCurves[index](t) : t;
}

}  // namespace engine
