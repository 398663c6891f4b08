#include "engine/core/object.h"

#include <vector>

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct Slots {
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;

    void Expire() {
      if (++generation == 0) generation = 1;
    }
  };

  std::vector<Slot> all = std::vector<Slot>(1);  // slot 0 stays empty, for the null handle
  std::vector<uint32_t> free;
};

}  // namespace

Object::Object() {
  auto& slots = Immortal<Slots>();
  if (slots.free.empty()) {
    id_.slot = static_cast<uint32_t>(slots.all.size());
    slots.all.emplace_back();
  } else {
    id_.slot = slots.free.back();
    slots.free.pop_back();
  }
  slots.all[id_.slot].object = this;
  id_.generation = slots.all[id_.slot].generation;
}

Object::~Object() {
  auto& slots = Immortal<Slots>();
  slots.all[id_.slot].object = nullptr;
  slots.all[id_.slot].Expire();
  slots.free.push_back(id_.slot);
}

Object* Object::Resolve(Id id) {
  const auto& slot = Immortal<Slots>().all[id.slot];
  return slot.generation == id.generation ? slot.object : nullptr;
}

void Object::ExpireHandles() {
  auto& slot = Immortal<Slots>().all[id_.slot];
  slot.Expire();
  id_.generation = slot.generation;
}

}  // namespace engine
