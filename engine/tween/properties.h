#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/tween/motion.h"

// Tweens of scene objects and assets. Each reads its start value when it starts, not when it is made.
namespace engine {

class RigidBody;
class Transform;

// `get` and `set` are closures that take the target first.
template <class Target, class Get, class Set, class T>
Tween TweenTo(Target& target, Get get, Set set, T end, float seconds) {
  const auto step = [get, set, end, start = std::optional<T>()](Target& object, double progress) mutable {
    if (!start) start = get(object);
    set(object, Blend(*start, end, progress));
  };
  return Motion(target, step).Start(seconds);
}

// Of a property read by the member function `get` and written by `set`, both fixed at compile time so
// that a step calls them directly.
template <auto get, auto set, class Target,
          class T = std::decay_t<std::invoke_result_t<decltype(get), Target&>>>
Tween TweenTo(Target& target, std::type_identity_t<T> end, float seconds) {
  return TweenTo(
      target, [](Target& object) { return std::invoke(get, object); },
      [](Target& object, T value) { std::invoke(set, object, value); }, end, seconds);
}

// Of the data member `field`.
template <auto field, class Target, class T = std::remove_cvref_t<decltype(std::declval<Target&>().*field)>>
Tween TweenField(Target& target, std::type_identity_t<T> end, float seconds) {
  return TweenTo(
      target, [](Target& object) { return object.*field; },
      [](Target& object, T value) { object.*field = value; }, end, seconds);
}

// Of the target's `color`, leaving the other channels to others.
template <class Target>
Tween TweenAlpha(Target& target, float alpha, float seconds) {
  const auto get = [](Target& object) { return object.color.a; };
  const auto set = [](Target& object, float value) { object.color.a = value; };
  return TweenTo(target, get, set, alpha, seconds);
}

enum class Space { Local, World };

Tween TweenEulerAngles(Transform& target, Vector3 angles, Space space, float seconds);

// These add each step's share to the current value, so several of them can act on one property at once.
Tween TweenMoveBy(Transform& target, Vector3 offset, Space space, float seconds);
// About the object's own axes; whole turns count.
Tween TweenRotateBy(Transform& target, Vector3 angles, float seconds);
Tween TweenScaleBy(Transform& target, Vector3 amount, float seconds);

struct ShakeStyle {
  Vector3 strength;       // the widest swing on each axis
  int vibrato = 10;       // swings per second
  float randomness = 90;  // degrees by which a swing may stray from going straight back
  bool fadeOut = true;
};
// Of the local position, which ends where it started.
Tween TweenShake(Transform& target, const ShakeStyle& style, float seconds);

// In world space. `snapping` rounds every step to whole units.
Tween TweenBodyPosition(RigidBody& target, Vector3 position, bool snapping, float seconds);
Tween TweenBodyAxis(RigidBody& target, int axis, float position, bool snapping, float seconds);
Tween TweenBodyRotation(RigidBody& target, Vector3 angles, RotateMode mode, float seconds);

}  // namespace engine
