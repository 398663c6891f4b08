/*
 * Keeps a sorted list of the touching pairs and tells components about new ones. NoteMoved
 * collects changed fixtures, Refresh tests the pairs around them, drops those that were not
 * confirmed and gathers those that began, and Announce runs the callbacks. Announcing apart from
 * the search keeps callbacks from changing the scene in the middle of it.
 */
#include "engine/physics/touches.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/narrow_phase.h"

namespace engine::physics {
namespace {

// A touch ends farther out than it begins, so that a settling body does not enter again and again.
constexpr float kEnterGap = 0.025f;
constexpr float kLeaveGap = 0.05f;

// Who hears of a collider's touch; settled before any callback can rearrange the scene.
class Audience {
 public:
  explicit Audience(Collider& collider) : collider_(&collider), object_(&collider.gameObject()) {
    RigidBody* body = collider.isTrigger() ? nullptr : collider.body();
    // Left empty when the body sits on the collider's own object, whose components would otherwise
    // hear of the touch twice.
    if (body && &body->gameObject() != &collider.gameObject()) bodyObject_ = &body->gameObject();
  }

  void Tell(Collider& other, bool isTrigger) const {
    for (const Handle<GameObject>& object : {object_, bodyObject_}) {
      // The handle and the size are read again each time round, since a callback may remove the
      // object or change its components.
      for (size_t i = 0; object && i < object->components().size(); ++i) {
        Component& component = *object->components()[i];
        if (!component.isActiveAndEnabled()) continue;
        Guarded([&] {
          isTrigger ? component.OnTriggerEnter(other) : component.OnContactEnter({*collider_, other});
        });
      }
    }
  }

 private:
  Collider* collider_;
  Handle<GameObject> object_, bodyObject_;
};

}  // namespace

Touches::Touches() {
  moved_.reserve(kListRoom);
  touches_.reserve(kListRoom);
  begun_.reserve(kListRoom);
}

void Touches::Touch::WakeBodies() const {
  // A trigger holds nothing up, so its touches disturb no body.
  if (first->collider.isTrigger() || second->collider.isTrigger()) return;
  if (first->body) first->body->Wake();
  if (second->body) second->body->Wake();
}

void Touches::NoteMoved(Fixture& fixture) {
  if (!std::exchange(fixture.moved, true)) moved_.push_back(&fixture);
}

void Touches::Forget(Fixture& fixture) {
  if (std::exchange(fixture.moved, false)) std::erase(moved_, &fixture);
  std::erase_if(touches_, [&fixture](const Touch& touch) {
    const bool ends = touch.first == &fixture || touch.second == &fixture;
    // A body that rested on this collider has to wake to fall.
    if (ends) touch.WakeBodies();
    return ends;
  });
}

void Touches::Refresh(const FixtureIndex& index) {
  // Precedes the early return, so that Announce does not repeat the touches of an earlier Refresh.
  begun_.clear();
  if (moved_.empty()) return;
  // A pair in which neither side moved stands without a test.
  for (Touch& touch : touches_) touch.confirmed = !touch.first->moved && !touch.second->moved;
  for (Fixture* mover : moved_) {
    // MayMeet refuses two colliders without a body, so a mover without one can use the narrower
    // search.
    const auto scope = mover->body ? FixtureIndex::Scope::All : FixtureIndex::Scope::Bodies;
    // Grown by the larger gap, or a known touch 0.04 apart could be missed and dropped.
    index.ForEach(mover->bounds.Grown(kLeaveGap), mover->mask, scope, [&](Fixture& other) {
      // Of two that moved, the older one does the test.
      if (!other.moved || mover->serial < other.serial) Test(*mover, other);
    });
  }
  // Only after all searches, since each of them reads the flags of the others.
  for (Fixture* mover : moved_) mover->moved = false;
  moved_.clear();
  std::erase_if(touches_, [](const Touch& touch) {
    if (!touch.confirmed) touch.WakeBodies();
    return !touch.confirmed;
  });
}

void Touches::Test(Fixture& mover, Fixture& other) {
  if (!MayMeet(mover.body, other.body)) return;
  // Putting the older one first gives a pair a single form, whichever side moved.
  const Touch touch = mover.serial < other.serial ? Touch{&mover, &other} : Touch{&other, &mover};
  const auto place = std::lower_bound(touches_.begin(), touches_.end(), touch);
  const bool known = place != touches_.end() && *place == touch;
  // At 0.03 apart, a known touch goes on but a new one does not begin.
  if (!AreWithin(known ? kLeaveGap : kEnterGap, mover.geometry, mover.pose, other.geometry, other.pose))
    return;

  if (known) {
    place->confirmed = true;
  } else {
    touches_.insert(place, touch);
    begun_.push_back(touch);
  }
  // A kinematic mover wakes what it touches at each move, so that a body resting on a platform
  // does not sleep on when it leaves.
  if (!known || (mover.body && mover.body->kinematic)) touch.WakeBodies();
}

void Touches::Announce() {
  std::sort(begun_.begin(), begun_.end());
  for (const Touch& touch : begun_) {
    if (!std::binary_search(touches_.begin(), touches_.end(), touch)) continue;
    Collider& first = touch.first->collider;
    Collider& second = touch.second->collider;
    const bool isTrigger = first.isTrigger() || second.isTrigger();
    const Audience ofFirst(first), ofSecond(second);
    ofFirst.Tell(second, isTrigger);
    ofSecond.Tell(first, isTrigger);
  }
}

}  // namespace engine::physics
