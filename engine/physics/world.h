#pragma once

#include <array>
#include <vector>

#include "engine/physics/fixture_index.h"
#include "engine/physics/solver.h"
#include "engine/physics/touches.h"

namespace engine::physics {

// Keeps the index, the touches and the solver in line with the scene. Changes are only noted as they happen,
// and worked out together before the next query or step.
class World {
 public:
  // For each layer, the layers it collides with.
  using LayerMatrix = std::array<LayerMask, Layers::kCount>;

  World();
  static World& Get();

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  void NoteMoved(Fixture& fixture);
  // Anything other than the pose changed.
  void Invalidate(Fixture& fixture);
  void SetLayerMatrix(const LayerMatrix& matrix);

  // Brought up to date with the scene.
  const FixtureIndex& Sync();
  Solver& solver() { return solver_; }

 private:
  void Step();
  void Queue(Fixture& fixture);
  void Detach(Fixture& fixture);
  void Update(Fixture& fixture);

  LayerMatrix matrix_;
  std::vector<Fixture*> queued_;
  FixtureIndex index_;
  Touches touches_;
  Solver solver_;
};

}  // namespace engine::physics
