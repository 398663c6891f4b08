#include "engine/tween/properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

// `add(transform, before, now)` applies the change between two progress values.
template <class Add>
Tween TweenAdditive(Transform& target, float seconds, Add add) {
  const auto step = [add, before = 0.0](Transform& object, double progress) mutable {
    add(object, before, progress);
    before = progress;
  };
  return Motion(target, step).Start(seconds);
}

template <class Target, class Get, class Set>
Tween TweenAngles(Target& target, Get get, Set set, Vector3 end, RotateMode mode, float seconds) {
  const auto step = [=, start = std::optional<Vector3>()](Target& object, double progress) mutable {
    if (!start) {
      start = std::invoke(get, object);
      for (int axis = 0; axis < 3 && mode == RotateMode::Shortest; ++axis) {
        end[axis] = (*start)[axis] + DeltaAngle((*start)[axis], end[axis]);
      }
    }
    std::invoke(set, object, Quaternion::Euler(Blend(*start, end, progress)));
  };
  return Motion(target, step).Start(seconds);
}

// What fmod(turned, 360) gives, without the library's bit-by-bit loop, which a spin past its first turn
// would pay at every step. Exact all the same: below 2^44 the multiple of 360 and the difference are
// exact for any whole count of turns, and a count one off, as the rounded product may give, is mended.
double WrapTurns(double turned) {
  const double size = std::abs(turned);
  if (size < 360) return turned;
  if (!(size < 0x1p44)) return std::fmod(turned, 360);
  // A product rather than a quotient, and a cast, which truncates without the call std::trunc makes on a
  // baseline x86-64.
  double rest = size - 360 * static_cast<double>(static_cast<int64_t>(size * (1.0 / 360)));
  if (rest < 0) rest += 360;
  if (rest >= 360) rest -= 360;
  return std::copysign(rest, turned);
}

// Whole turns are dropped in double precision, so that an endless spin stays smooth.
Quaternion PartialTurn(Vector3 angles, double progress) {
  const auto part = [progress](float angle) { return static_cast<float>(WrapTurns(angle * progress)); };
  return Quaternion::Euler(part(angles.x), part(angles.y), part(angles.z));
}

float Snap(float value, bool snapping) { return snapping ? std::nearbyint(value) : value; }

// A zigzag from the origin back to it. Its corners are worked out from a seed, so nothing needs storing.
class ShakePath {
 public:
  ShakePath(const ShakeStyle& style, float seconds)
      : style_(style),
        swings_(std::max(2, TruncateToInt(static_cast<float>(style.vibrato) * seconds))),
        heading_(Random::Range(0.0f, 360.0f)),
        seed_(static_cast<uint32_t>(Random::Bits())) {}

  Vector3 At(double progress) const {
    const double place = (progress - std::floor(progress)) * swings_;
    const int corner = static_cast<int>(place);
    return Blend(Corner(corner), Corner(corner + 1), place - corner);
  }

 private:
  Vector3 Corner(int index) const {
    if (index == 0 || index >= swings_) return {};
    constexpr uint32_t kScatter = 2654435761u;  // neighbouring seeds would give similar first draws
    std::minstd_rand draws((seed_ + index) * kScatter);
    std::uniform_real_distribution<float> spread(-1, 1);
    const float turn = heading_ + (index % 2 == 0 ? 0 : 180) + spread(draws) * style_.randomness;
    const float tilt = spread(draws) * style_.randomness;
    const float reach = style_.fadeOut ? 1 - static_cast<float>(index - 1) / static_cast<float>(swings_) : 1;
    return Quaternion::Euler(0, tilt, turn) * Vector3::Right() * style_.strength * reach;
  }

  ShakeStyle style_;
  int swings_;
  float heading_;
  uint32_t seed_;
};

}  // namespace

Tween TweenEulerAngles(Transform& target, Vector3 angles, Space space, float seconds) {
  const bool local = space == Space::Local;
  return TweenAngles(target, local ? &Transform::localEulerAngles : &Transform::eulerAngles,
                     local ? &Transform::SetLocalRotation : &Transform::SetRotation, angles,
                     RotateMode::Shortest, seconds);
}

Tween TweenMoveBy(Transform& target, Vector3 offset, Space space, float seconds) {
  return TweenAdditive(target, seconds, [offset, space](Transform& object, double before, double now) {
    const Vector3 share = offset * static_cast<float>(now - before);
    if (space == Space::Local) {
      object.SetLocalPosition(object.localPosition() + share);
    } else {
      object.SetPosition(object.position() + share);
    }
  });
}

Tween TweenRotateBy(Transform& target, Vector3 angles, float seconds) {
  // A spin about one axis, the usual case, needs one sine and cosine where Euler angles need three.
  const int turning = (angles.x != 0) + (angles.y != 0) + (angles.z != 0);
  if (turning == 1) {
    const int axis = angles.x != 0 ? 0 : angles.y != 0 ? 1 : 2;
    const float angle = angles[axis];
    // Keeps the previous step's turn, as (sin, cos) of its half angle, rather than working it out again.
    const auto step = [angle, axis, sinBefore = 0.0f, cosBefore = 1.0f](Transform& object,
                                                                        double progress) mutable {
      const float half = static_cast<float>(WrapTurns(angle * progress)) * (kDegToRad / 2);
      const float sinNow = std::sin(half), cosNow = std::cos(half);
      float turn[3] = {};
      turn[axis] = cosBefore * sinNow - sinBefore * cosNow;
      const Quaternion change(turn[0], turn[1], turn[2], cosBefore * cosNow + sinBefore * sinNow);
      object.SetLocalRotation(object.localRotation() * change);  // which normalizes
      sinBefore = sinNow;
      cosBefore = cosNow;
    };
    return Motion(target, step).Start(seconds);
  }
  // Keeps the previous step's turn rather than working it out again: the trigonometry is most of the cost.
  const auto step = [angles, before = PartialTurn(angles, 0)](Transform& object, double progress) mutable {
    const Quaternion now = PartialTurn(angles, progress);
    object.SetLocalRotation((object.localRotation() * (before.Inverse() * now)).Normalized());
    before = now;
  };
  return Motion(target, step).Start(seconds);
}

Tween TweenScaleBy(Transform& target, Vector3 amount, float seconds) {
  return TweenAdditive(target, seconds, [amount](Transform& object, double before, double now) {
    object.SetLocalScale(object.localScale() + amount * static_cast<float>(now - before));
  });
}

Tween TweenShake(Transform& target, const ShakeStyle& style, float seconds) {
  const ShakePath path(style, seconds);
  return TweenAdditive(target, seconds, [path](Transform& object, double before, double now) {
    object.SetLocalPosition(object.localPosition() + (path.At(now) - path.At(before)));
  });
}

Tween TweenBodyPosition(RigidBody& target, Vector3 position, bool snapping, float seconds) {
  const auto get = [](RigidBody& body) { return body.transform().position(); };
  const auto set = [snapping](RigidBody& body, Vector3 value) {
    body.MovePosition({Snap(value.x, snapping), Snap(value.y, snapping), Snap(value.z, snapping)});
  };
  return TweenTo(target, get, set, position, seconds);
}

Tween TweenBodyAxis(RigidBody& target, int axis, float position, bool snapping, float seconds) {
  const auto get = [axis](RigidBody& body) { return body.transform().position()[axis]; };
  const auto set = [axis, snapping](RigidBody& body, float value) {
    Vector3 moved = body.transform().position();
    moved[axis] = Snap(value, snapping);
    body.MovePosition(moved);
  };
  return TweenTo(target, get, set, position, seconds);
}

Tween TweenBodyRotation(RigidBody& target, Vector3 angles, RotateMode mode, float seconds) {
  const auto get = [](RigidBody& body) { return body.transform().eulerAngles(); };
  return TweenAngles(target, get, &RigidBody::MoveRotation, angles, mode, seconds);
}

}  // namespace engine
