/*
 * Registers the cars and trains that cross the road, the spawners that send them, and the train
 * that runs along with the riders. Crossing vehicles share AddCrossingVehicle, which gives them
 * their timing, a kinematic body, a hull and a look. Cars carry their wheels in the mesh, while
 * crossing trains get a child object for each axle and hand these to the Train component. Vehicles
 * are measured in world units but spawners in a chunk's units, so the crossing distance is divided
 * by the scale before it places the spawn points.
 */
#include "game/track/traffic.h"

#include "content/track/track_objects.h"
#include "engine/physics/rigid_body.h"
#include "engine/resources/templates.h"
#include "game/audio/sound_translator.h"
#include "game/flow/layers.h"
#include "game/track/generation_item.h"

// Vehicles are modelled in world units, standing on their origin and facing +z.
namespace Velora::Content::TrackObjects {

using namespace Application::Entities;
using namespace Scenery;
using engine::GameObject;
using engine::Templates;
using Place = Application::Managers::Location::Type;

namespace {

// Records put a spawner this far left of the road's centre, in a chunk's units.
constexpr float kSpawnerOffset = 20;
// Long enough to start and end out of sight.
constexpr float kCrossingDistance = 80;
// Over the crossing distance of 80 this makes 10 units a second; a train, with half the time, does
// 20, and the following train 600 / 15 = 40.
constexpr float kCarTime = 8, kCarDelay = 3, kCarLane = 2.8f;
// Both directions share one pair of rails, so a train must be gone when the next one comes.
constexpr float kTrainTime = 4, kTrainDelay = kTrainTime;
// Faster than the riders, or those that start behind them would never be seen.
constexpr float kFollowingDistance = 600, kFollowingTime = 15;

// Carriages are 3 long and 3.4 apart, which leaves gaps of 0.4. Only the first place is above 0,
// and TrainModel puts the locomotive there.
constexpr float kCarriageZ[] = {3.4f, 0, -3.4f};
constexpr float kAxleOffset = 0.9f, kTrainWheelRadius = 0.36f, kRailX = 0.7f;

constexpr Rgba kGlass = Hex(0xa8dcf5), kRubber = Hex(0x2a2c33), kLamp = Hex(0xfff2b8);

Mesh WheelPair(float radius, float x) {
  Mesh pair;
  for (const float side : {-x, x}) {
    pair.Add(Mesh::Cylinder(radius, 0.22f, 10), kRubber, {{side, 0, 0}, {0, 0, 90}});
    // The hub is a bar and not a disc, so that the turning of a wheel can be seen. It is 0.04
    // thicker than the wheel and shows on both faces.
    pair.Add(Mesh::Box({0.26f, radius * 1.3f, radius * 0.4f}), Hex(0xd5d9e0), {{side, 0, 0}, {}});
  }
  return pair;
}

// The cabin reaches back to `cabinEnd`.
Mesh CarModel(Rgba paint, float cabinEnd, float roof) {
  Mesh car;
  // The glass is a side profile across the car, and the roof overhangs its top edge by 0.05 at
  // either end: with `cabinEnd` -0.7 it runs from z -0.75 to 0.45. `roof` must be above 0.75,
  // where the glass starts, and `cabinEnd` no lower than -1.3, or the rear window would reach past
  // the body's end at -1.5.
  car.Add(Block({1.4f, 0.5f, 3}, {0, 0.25f, 0}), paint)
      .Add(Mesh::Prism({{cabinEnd - 0.2f, 0.75f}, {cabinEnd, roof}, {0.4f, roof}, {0.85f, 0.75f}}, 1.25f),
           kGlass)
      .Add(Block({1.3f, 0.08f, 0.5f - cabinEnd}, {0, roof, (0.4f + cabinEnd) / 2}), paint)
      .Add(Block({1.32f, roof - 0.75f, 0.14f}, {0, 0.75f, -0.2f}), paint);
  // `side` has two meanings here: rear and front for the axles, left and right for the lamps,
  // which both sit at the front.
  for (const float side : {-1.0f, 1.0f}) {
    car.Add(WheelPair(0.3f, 0.64f), Rgba::White(), {{0, 0.3f, side * 0.95f}, {}});
    car.Add(Block({0.34f, 0.16f, 0.2f}, {side * 0.55f, 0.52f, 1.42f}), kLamp);
  }
  return car;
}

Mesh Carriage(Rgba paint) {
  Mesh carriage;
  carriage.Add(Block({1.6f, 1.4f, 3}, {0, 0.7f, 0}), paint)
      .Add(Block({1.7f, 0.15f, 3.1f}, {0, 2.1f, 0}), kRubber);
  // Slightly wider than the body, 1.64 against 1.6, so that each window shows on both sides.
  for (const float z : {-0.95f, 0.0f, 0.95f})
    carriage.Add(Block({1.64f, 0.55f, 0.65f}, {0, 1.35f, z}), kGlass);
  return carriage;
}

Mesh Locomotive(Rgba paint) {
  return Mesh()
      .Add(Mesh::Cylinder(0.6f, 2), paint, {{0, 1.25f, 0.5f}, {90, 0, 0}})
      .Add(Mesh::Cone(0.16f, 0.7f, 0.3f), kRubber, {{0, 2.1f, 1.05f}, {}})
      .Add(Mesh::Sphere(0.2f, 6), kLamp, {{0, 1.4f, 1.5f}, {}})
      .Add(Block({1.6f, 1.6f, 1.1f}, {0, 0.7f, -0.95f}), paint)
      .Add(Block({1.64f, 0.55f, 0.65f}, {0, 1.5f, -0.95f}), kGlass)
      .Add(Block({1.75f, 0.15f, 1.4f}, {0, 2.3f, -0.95f}), kRubber);
}

// Without its wheels.
Mesh TrainModel(Rgba locomotive, Rgba carriages) {
  Mesh train;
  // 9.8 is the distance between the outer ends of the first and the last carriage: 2 * 3.4 + 3.
  // Its top at 0.7 is where their bodies begin.
  train.Add(Block({1.1f, 0.35f, 9.8f}, {0, 0.35f, 0}), kRubber);
  for (const float z : kCarriageZ) {
    train.Add(z > 0 ? Locomotive(locomotive) : Carriage(carriages), Rgba::White(), {{0, 0, z}, {}});
  }
  return train;
}

Mesh TrainAxle() { return WheelPair(kTrainWheelRadius, kRailX); }

// Visits six positions, two under each carriage, at the height of the wheel's radius so that the
// wheels touch y 0. Both kinds of train take their axles from here and so stay alike.
template <class Visitor>
void ForEachAxle(Visitor visit) {
  for (const float z : kCarriageZ) {
    for (const float offset : {-kAxleOffset, kAxleOffset}) visit(Vector3{0, kTrainWheelRadius, z + offset});
  }
}

Mesh FollowingTrainModel() {
  Mesh train = TrainModel(Hex(0x1fa9d6), Hex(0xf7f3e8));
  // Merged into the one mesh, so these wheels cannot turn by themselves.
  ForEachAxle([&](Vector3 position) { train.Add(TrainAxle(), Rgba::White(), {position, {}}); });
  return train;
}

template <class T>
T& AddCrossingVehicle(GameObject& root, const std::shared_ptr<Mesh>& mesh, float time) {
  root.SetLayer(Application::Layer::kObstacles);
  T& vehicle = root.AddComponent<T>();
  vehicle.movementTime = time;
  vehicle.movementDistance = kCrossingDistance;
  // Kinematic, so that contact with other bodies does not push the vehicle off its course.
  root.AddComponent<engine::RigidBody>(engine::RigidBody::Kind::Kinematic);
  AddHull(root, *mesh);
  AddLook(root, mesh);
  return vehicle;
}

template <class T>
void RegisterCar(const std::string& name, Mesh (*model)()) {
  Templates::Register("Prefabs/Track/" + name, [=](GameObject& root) {
    AddCrossingVehicle<T>(root, SharedMesh(name, model), kCarTime);
  });
}

template <class T>
void RegisterTrain(const std::string& name, Place skin, Mesh (*model)()) {
  Templates::Register("Prefabs/Track/" + name, [=](GameObject& root) {
    // T has to derive from Train for this reference to bind. The hull is measured before the axles
    // are added and covers only the body of the train.
    Train& train = AddCrossingVehicle<T>(root, SharedMesh(name, model), kTrainTime);
    train.trainSkin = skin;
    ForEachAxle([&](Vector3 position) {
      GameObject& axle = root.AddChild("Wheels", position);
      train.wheels.push_back(&axle.AddComponent<Node>());
      // One axle mesh serves all the trains, hence a name of its own and not the template's.
      AddLook(axle, SharedMesh("TrainAxle", TrainAxle));
    });
  });
}

// The sound of the traffic, heard within the zone's reach of the crossing's middle.
template <class T>
void RegisterSpawner(const std::string& name, float delay, float lane,
                     SoundTranslator::TranslatorType sound) {
  Templates::Register("Prefabs/Track/" + name, [=](GameObject& root) {
    // Half of the crossing distance, converted from world units into those of the chunk.
    constexpr float kReach = kCrossingDistance / 2 / GenerationItem::kScale;
    MovingItemsSpawner& spawner = root.AddComponent<T>();
    spawner.soundTranslator =
        &root.AddChild("SoundTranslator", {kSpawnerOffset, 0, 0}).AddComponent<SoundTranslator>();
    spawner.soundTranslator->translatorType = sound;
    spawner.spawnDelay = delay;
    spawner.sides = {1, -1};
    // One spawn point for each entry of `sides`, in the same order, so an index means the same
    // direction in both lists. `sides` must be filled before this loop.
    for (const int sign : spawner.sides) {
      const float side = static_cast<float>(sign);
      // The road's centre is at x 20 from the spawner. Side 1 starts kReach to the left of it at z
      // -lane, side -1 as far to the right at z +lane; a lane of 0 puts both on the same line.
      spawner.spawnPoints.push_back(
          &root.AddChild("SpawnPoint", {kSpawnerOffset - side * kReach, 0, -side * lane}).transform());
    }
  });
}

}  // namespace

void RegisterTraffic() {
  // The models are lambdas without captures, because SharedMesh takes a plain function pointer.
  RegisterCar<Car1>("Car1", [] { return CarModel(Hex(0xffc921), -0.7f, 1.2f); });
  RegisterCar<Car2>("Car2", [] { return CarModel(Hex(0xe5483c), -0.5f, 1.1f); });
  RegisterCar<Car3>("Car3", [] { return CarModel(Hex(0x3b8be8), -1.28f, 1.45f); });
  RegisterTrain<Train1>("Train1", Place::WildWest, [] { return TrainModel(Hex(0x454955), Hex(0xb5482f)); });
  RegisterTrain<Train2>("Train2", Place::Forest, [] { return TrainModel(Hex(0xd93f35), Hex(0xf0b23a)); });
  RegisterTrain<Train3>("Train3", Place::Egypt, [] { return TrainModel(Hex(0x2f6fb5), Hex(0xf3e2bb)); });
  // This train gets no rigid body, hull or layer here: it is only moved and drawn.
  Templates::Register("Prefabs/Track/TrainFollowing", [](GameObject& root) {
    auto& train = root.AddComponent<TrainFollowing>();
    train.movementTime = kFollowingTime;
    train.movementDistance = kFollowingDistance;
    AddLook(root, SharedMesh("TrainFollowing", FollowingTrainModel));
  });
  using Sound = SoundTranslator::TranslatorType;
  RegisterSpawner<CarSpawner>("CarSpawner", kCarDelay, kCarLane, Sound::Car);
  // One spawner serves every location with trains, so its zone has one sound.
  RegisterSpawner<TrainSpawner>("TrainSpawner", kTrainDelay, 0, Sound::WestTrain);
}

}  // namespace Velora::Content::TrackObjects
