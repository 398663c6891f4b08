#pragma once

#include <cstdint>

namespace engine {

// After Linear, each family comes as In, Out, InOut: Evaluate relies on that order.
// clang-format off
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The progress at time `t` of 1: exactly 0 and 1 at the ends. Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
