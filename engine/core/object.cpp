/*
 * Gives each object a slot in one shared table and takes the slot back on destruction, under a new
 * generation so that old handles no longer match.
 */
#include "engine/core/object.h"

#include <vector>

#include "engine/core/immortal.h"

namespace engine {

// Every object's slot and the slots free for reuse.
struct ObjectSlots {
  static void Expire(ObjectSlot& slot) {
    // Wrapping skips 0, the null handle's generation: 4294967295 is followed by 1.
    if (++slot.generation == 0) slot.generation = 1;
  }

  std::vector<ObjectSlot> all = std::vector<ObjectSlot>(1);  // slot 0 stays empty, for the null handle
  std::vector<uint32_t> free;
};

Object::Object() {
  auto& slots = Immortal<ObjectSlots>();
  if (slots.free.empty()) {
    id_.slot = static_cast<uint32_t>(slots.all.size());
    slots.all.emplace_back();
    // Growing may move the storage, and Resolve reads through this pointer.
    slots_ = slots.all.data();
  } else {
    id_.slot = slots.free.back();
    slots.free.pop_back();
  }
  slots.all[id_.slot].object = this;
  id_.generation = slots.all[id_.slot].generation;
}

Object::~Object() {
  auto& slots = Immortal<ObjectSlots>();
  slots.all[id_.slot].object = nullptr;
  ObjectSlots::Expire(slots.all[id_.slot]);
  slots.free.push_back(id_.slot);
}

void Object::ExpireHandles() {
  auto& slot = Immortal<ObjectSlots>().all[id_.slot];
  ObjectSlots::Expire(slot);
  id_.generation = slot.generation;
}

}  // namespace engine
