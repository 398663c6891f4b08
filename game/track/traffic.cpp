/*
 * Sends cars and trains across the track from a crossing's spawn points on a timer. Each round of
 * a spawner's loop first puts a vehicle in `lastSpawnedObject`, then places it at the next spawn
 * point and starts its run. From there the vehicle moves by its own tween and disposes of itself
 * at the end.
 */
#include "game/track/traffic.h"

#include "framework/managers/pools_manager.h"
#include "game/audio/sound_translator.h"
#include "game/progression/locations_manager.h"

namespace Velora::Application::Entities {

using Velora::Managers::PoolsManager;

namespace {

constexpr float kWheelTurnsPerRun = 10;

}  // namespace

void MovingObject::StartCrossMovement(int side) {
  const auto sign = static_cast<float>(side);
  Run(sign * 90, {sign, 0, 0});
}

void MovingObject::StartFollowingMovement(int side) {
  Run(side == 1 ? 0 : 180, {0, 0, static_cast<float>(side)});
}

void MovingObject::Run(float heading, Vector3 direction) {
  SetRotationY(heading);
  Sequence({MoveBy(movementTime, direction * movementDistance, true), Finish([this] { Dispose(); })});
}

void Train::StartCrossMovement(int side) {
  MovingObject::StartCrossMovement(side);
  for (Node* wheel : wheels) {
    // With a `movementTime` of 5 one turn takes 0.5, so a wheel turns ten times in a run.
    wheel->Sequence({wheel->RotateBy(movementTime / kWheelTurnsPerRun, 360, 0, 0), wheel->Loops()});
  }
}

void MovingItemsSpawner::OnEnable() {
  Entity::OnEnable();
  Sequence({Finish([this] {
              SpawnMovingObject();
              StartMovement();
            }),
            Delay(spawnDelay), Loops()});
}

void MovingItemsSpawner::OnCreate() {
  Entity::OnCreate();
  if (soundTranslator) soundTranslator->Create(true);
}

void MovingItemsSpawner::StartMovement() {
  if (lastSpawnedObject) {
    lastSpawnedObject->transform().SetPosition(spawnPoints.at(index)->position());
    lastSpawnedObject->StartCrossMovement(sides.at(index));
  }
  // The index moves on even when nothing was spawned. Three points go 0, 1, 2, 0.
  if (++index >= std::ssize(spawnPoints)) index = 0;
}

void CarSpawner::SpawnMovingObject() { lastSpawnedObject = &PoolsManager::CreateRandomElement<Car>(); }

void TrainSpawner::SpawnMovingObject() {
  const auto place = Managers::LocationsManager::GetCurrentLocation().GetType();
  engine::Scratch<Pool*> local;
  for (Pool* trains : PoolsManager::GetPools<Train>()) {
    if (trains->GetReference().As<Train>()->trainSkin == place) local.push_back(trains);
  }
  // With no train for this place the handle is emptied, so StartMovement does not send the
  // previous train off again.
  lastSpawnedObject = local.empty() ? nullptr : &Extensions::Random(local)->Create<Train>();
}

}  // namespace Velora::Application::Entities
