#pragma once

#include <vector>

#include "engine/physics/fixture_index.h"

namespace engine::physics {

// The pairs of colliders that touch. Only pairs with a changed collider are tested again.
class Touches {
 public:
  Touches();

  void NoteMoved(Fixture& fixture);
  // Ends the fixture's touches, so that it enters anew when it comes back.
  void Forget(Fixture& fixture);

  // Also wakes the bodies that a change of touches disturbs.
  void Refresh(const FixtureIndex& index);
  // Runs the callbacks of the touches that the last Refresh began, in the order the colliders were made.
  void Announce();

 private:
  struct Touch {
    Fixture* first;  // the older one
    Fixture* second;
    bool confirmed = true;

    bool operator<(const Touch& other) const {
      return first != other.first ? first->serial < other.first->serial
                                  : second->serial < other.second->serial;
    }
    bool operator==(const Touch& other) const { return first == other.first && second == other.second; }
    void WakeBodies() const;
  };

  void Test(Fixture& mover, Fixture& other);

  std::vector<Fixture*> moved_;
  std::vector<Touch> touches_;  // sorted
  std::vector<Touch> begun_;
};

}  // namespace engine::physics
