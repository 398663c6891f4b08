#pragma once

#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/loop.h"
#include "engine/core/scratch.h"
#include "engine/core/time.h"

namespace engine {

// The enabled components of one class, advanced in the animation stage in the order they were enabled.
template <class T>
class Animated {
 public:
  static void Add(T& component) {
    [[maybe_unused]] static const bool added = (Loop::AddSystem(Stage::Animation, &AdvanceAll), true);
    Components().push_back(&component);
  }
  static void Remove(T& component) { std::erase(Components(), &component); }

 private:
  static std::vector<T*>& Components() { return Immortal<std::vector<T*>>(); }

  static void AdvanceAll() {
    // Callbacks may switch components on and off; none is deleted before the end of the frame.
    for (T* component : Scratch<T*>(Components())) {
      if (component->isActiveAndEnabled()) component->Advance(Time::deltaTime());
    }
  }
};

}  // namespace engine
