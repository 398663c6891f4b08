#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Velora {

template <class Signature>
class Slot;

// Where an integration plugs into a facade. A call runs the targets in order and answers the last one's
// result; an empty slot does nothing and answers false or null. Slots are filled at start-up, never from
// inside their own call.
template <class R, class... Args>
class Slot<R(Args...)> {
 public:
  using Target = std::function<R(Args...)>;

  void operator+=(Target target) {
    if (target) targets.push_back(std::move(target));
  }
  // Replaces every target; null empties the slot.
  void operator=(Target target) {
    targets.clear();
    *this += std::move(target);
  }

  explicit operator bool() const { return !targets.empty(); }

  R operator()(Args... arguments) const {
    if (targets.empty()) return R();
    for (size_t i = 0; i + 1 < targets.size(); ++i) targets[i](arguments...);
    return targets.back()(arguments...);
  }

 private:
  std::vector<Target> targets;
};

}  // namespace Velora
