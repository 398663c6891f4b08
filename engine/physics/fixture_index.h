#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/records.h"

namespace engine::physics {

// The physics keeps its lists at this room from the start. A race has a few dozen colliders moving, touching
// or waiting at once, so no high-water mark of play grows them.
constexpr size_t kListRoom = 256;

// The bounds of all colliders, in flat lists by layer. For the few hundred of a scene, scanning the wanted
// layers is as quick as walking a tree, and moving a collider costs one write.
class FixtureIndex {
 public:
  enum class Scope { All, Bodies };

  // Adds the fixture, or updates its layer, body and bounds.
  void Put(Fixture& fixture) {
    const int bucket = fixture.layer + (fixture.body ? 0 : Layers::kCount);
    if (fixture.bucket != bucket) {
      Remove(fixture);
      fixture.bucket = bucket;
      fixture.slot = buckets_[bucket].size();
      if (buckets_[bucket].capacity() == 0) buckets_[bucket].reserve(kListRoom);
      buckets_[bucket].emplace_back();
      occupied_ |= uint64_t{1} << bucket;
    }
    buckets_[bucket][fixture.slot] = {fixture.bounds, &fixture};
  }

  void Remove(Fixture& fixture) {
    if (fixture.bucket < 0) return;
    std::vector<Entry>& entries = buckets_[fixture.bucket];
    entries[fixture.slot] = entries.back();
    entries[fixture.slot].fixture->slot = fixture.slot;
    entries.pop_back();
    if (entries.empty()) occupied_ &= ~(uint64_t{1} << fixture.bucket);
    fixture.bucket = -1;
  }

  template <class Visitor>
  void ForEach(const Aabb area, LayerMask mask, Scope scope, Visitor&& visit) const {
    uint64_t wanted = mask;
    if (scope == Scope::All) wanted |= wanted << Layers::kCount;
    for (wanted &= occupied_; wanted != 0; wanted &= wanted - 1) {
      for (const Entry& entry : buckets_[std::countr_zero(wanted)]) {
        if (entry.bounds.Overlaps(area)) visit(*entry.fixture);
      }
    }
  }

 private:
  struct Entry {
    Aabb bounds;
    Fixture* fixture;
  };

  // One list for each layer's colliders with a body, then one for each layer's static ones.
  std::array<std::vector<Entry>, 2 * Layers::kCount> buckets_;
  uint64_t occupied_ = 0;
};

}  // namespace engine::physics
