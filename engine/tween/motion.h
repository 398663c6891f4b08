#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

// Lands exactly on `to`, which plain interpolation can miss by a rounding error.
template <class T>
T Blend(const T& from, const T& to, double progress) {
  return progress == 1 ? to : LerpUnclamped(from, to, static_cast<float>(progress));
}
inline Quaternion Blend(Quaternion from, Quaternion to, double progress) {
  return Quaternion::SlerpUnclamped(from, to, static_cast<float>(progress));
}

// What a tween does to its target: a `step(Target&, double progress)` closure, stored without allocating.
// Progress is eased, runs from 0 to 1, and goes on past 1 in incremental loops. The first call is the start
// of the tween, so that is where a step captures its start value.
//
// Start is defined in tween.cpp, with the other ways of making a tween.
class Motion {
 public:
  Motion() = default;

  template <class Target, class Step>
  Motion(Target& target, Step step) : target_(target.id()) {
    static_assert(sizeof(Step) <= sizeof state_ && alignof(Step) <= alignof(double));
    static_assert(std::is_trivially_copy_constructible_v<Step> && std::is_trivially_destructible_v<Step>);
    new (state_) Step(step);
    step_ = [](void* state, Object& object, double progress) {
      (*std::launder(static_cast<Step*>(state)))(static_cast<Target&>(object), progress);
    };
  }

  // Makes the tween, which ends quietly when the target goes.
  Tween Start(float seconds) const;

  Object::Id target() const { return target_; }
  void Apply(double progress) {
    if (Object* object = Object::Resolve(target_)) step_(state_, *object, progress);
  }

 private:
  static constexpr size_t kStateBytes = 88;

  Object::Id target_;
  void (*step_)(void*, Object&, double) = nullptr;
  alignas(double) unsigned char state_[kStateBytes] = {};
};

}  // namespace engine
