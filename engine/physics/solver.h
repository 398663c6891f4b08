#pragma once

#include <memory>
#include <vector>

#include "engine/physics/fixture_index.h"

namespace engine::physics {

// Moves the dynamic bodies. Bullet's world holds only those and stand-ins for the colliders right around
// them, and is not stepped while they all sleep, so scenery and kinematic bodies cost it nothing.
class Solver {
 public:
  Solver();
  ~Solver();

  // Call when the body may have started or stopped being dynamic.
  void Track(Body& body);
  // Takes the body or the fixture out of Bullet's world. The next step builds it anew from the scene.
  void Withdraw(Body& body);
  void Withdraw(Fixture& fixture);
  // The transform of the body or of one of its colliders changed.
  void NoteMoved(Body& body);
  void NoteTravel(Body& body, Vector3 travel);

  void Step(float seconds, const FixtureIndex& index);

 private:
  class BulletWorld;

  void AdmitBodies();
  void Admit(Body& body);
  void GatherStandIns(float seconds, const FixtureIndex& index);
  void PlaceStandIn(Fixture& fixture, float seconds);
  void RemoveStandIn(Fixture& fixture);
  void WriteBack();

  std::unique_ptr<BulletWorld> world_;  // made for the first dynamic body
  std::vector<Body*> bodies_;           // ancestors before their descendants
  std::vector<Fixture*> standIns_;
  int64_t step_ = 0;
  bool writingBack_ = false;
};

}  // namespace engine::physics
