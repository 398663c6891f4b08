#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/immortal.h"

namespace engine {

// Base of a kind of component whose active and enabled instances can be walked without searching the scene.
template <class T, class Base = Component>
class ActiveList : public Base {
 public:
  // In no particular order.
  static const std::vector<T*>& active() { return List(); }

  void OnEnable() override {
    Base::OnEnable();
    slot_ = List().size();
    List().push_back(static_cast<T*>(this));
  }
  void OnDisable() override {
    T* last = List().back();
    List()[slot_] = last;
    static_cast<ActiveList*>(last)->slot_ = slot_;
    List().pop_back();
    Base::OnDisable();
  }

 private:
  // Room for more than a race shows at once, so that a new high (one more trail, a chunk's renderers)
  // grows nothing in play.
  struct Instances {
    Instances() { list.reserve(1024); }
    std::vector<T*> list;
  };

  static std::vector<T*>& List() { return Immortal<Instances>().list; }

  size_t slot_ = 0;
};

}  // namespace engine
