/*
 * Gives the layer numbers their names and then tells the physics which pairs of names collide,
 * with DefineProject running the two steps in that order.
 */
#include "content/project.h"

#include <utility>

#include "engine/physics/physics.h"
#include "game/flow/layers.h"

namespace Velora::Content {

namespace {

void DefineLayers() {
  using namespace Application::Layer;
  // The names are repeated as plain strings in the collision pairs below, so a renamed layer has
  // to be changed in both places.
  constexpr std::pair<int, const char*> kNames[] = {
      {kGround, "Ground"},
      {kBoostPlatform, "BoostPlatform"},
      {kTrampoline, "Trampoline"},
      {kObstacles, "Obstacles"},
      {kBox, "Box"},
      {kPickups, "Pickups"},
      {kCharacter, "Character"},
      {kCharacterCollider, "CharacterCollider"},
      {kBike, "Bike"},
      {kStore, "Store"},
      {kStoreBike, "StoreBike"},
      {kDailyReward, "DailyReward"},
      {kMaps, "Maps"},
      {kCloakroom, "Cloakroom"},
      {kHitArea, "HitArea"},
  };
  for (const auto& [layer, name] : kNames) engine::Layers::Define(layer, name);
}

void DefineCollisions() {
  // Each pair is listed in one order only, and a layer that meets itself is paired with itself, as
  // Character and Box are. Pickups meet only Character, and Bike is not paired with Character.
  engine::Physics::SetCollidingLayers({
      {"Character", "Ground"},
      {"Character", "BoostPlatform"},
      {"Character", "Trampoline"},
      {"Character", "Obstacles"},
      {"Character", "Box"},
      {"Character", "Pickups"},
      {"Character", "Character"},
      {"HitArea", "Character"},
      // Not boxes too, or every hit would push them twice.
      {"CharacterCollider", "Obstacles"},
      // Whatever is knocked loose lands on the track and on the props.
      {"Box", "Ground"},
      {"Box", "BoostPlatform"},
      {"Box", "Trampoline"},
      {"Box", "Box"},
      {"Box", "Obstacles"},
      {"Bike", "Ground"},
      {"Bike", "BoostPlatform"},
      {"Bike", "Trampoline"},
      {"Bike", "Box"},
      {"Bike", "Obstacles"},
  });
}

}  // namespace

void DefineProject() {
  // Layers come before collisions, because the pairs refer to them by name.
  DefineLayers();
  DefineCollisions();
}

}  // namespace Velora::Content
