#pragma once

#include <vector>

#include "game/flow/entity.h"
#include "game/progression/location.h"

namespace Velora::Application::Entities {

class SoundTranslator;

// A vehicle that makes one straight run and goes back to its pool. A `side` is +1 or -1: the direction along
// the axis of the run.
class MovingObject : public Element, public IPoolable {
 public:
  int GetPoolStartElementsCount() const override { return 4; }

  // Across the track.
  virtual void StartCrossMovement(int side);
  // Along the track.
  virtual void StartFollowingMovement(int side);

  float movementTime = 0;
  float movementDistance = 0;

 private:
  void Run(float heading, Vector3 direction);
};

// Pools go by class, so each model has one of its own.
class Car : public MovingObject {};
class Car1 : public Car {};
class Car2 : public Car {};
class Car3 : public Car {};

class Train : public MovingObject {
 public:
  void StartCrossMovement(int side) override;

  std::vector<Node*> wheels;
  Managers::Location::Type trainSkin = Managers::Location::Type::None;
};
class Train1 : public Train {};
class Train2 : public Train {};
class Train3 : public Train {};

// Runs beside the track.
class TrainFollowing : public MovingObject {
 public:
  Vector3 GetSize() const override { return {}; }
};

// While active, sends a vehicle across the track every `spawnDelay`, from each spawn point in turn.
class MovingItemsSpawner : public Entity, public IPoolable {
 public:
  void OnEnable() override;
  // The crossing's sound zone, if it has one, comes and goes with the spawner. It is poolable, so the
  // spawner's own release sends it away first, while it can still stop its loop.
  void OnCreate() override;

  virtual void SpawnMovingObject() = 0;
  virtual void StartMovement();

  std::vector<engine::Transform*> spawnPoints;
  std::vector<int> sides;  // one for each spawn point
  float spawnDelay = 0;
  int index = 0;
  engine::Handle<MovingObject> lastSpawnedObject;
  SoundTranslator* soundTranslator = nullptr;  // may be null
};

class CarSpawner : public MovingItemsSpawner {
 public:
  void SpawnMovingObject() override;
};

// Spawns only the trains of the current location, if it has any.
class TrainSpawner : public MovingItemsSpawner {
 public:
  void SpawnMovingObject() override;
};

}  // namespace Velora::Application::Entities
