/*
 * Assembles the player, the point and the separate character collider, and registers them as
 * templates. A racer has its kinematic body on the root and its capsule on a child frame; the
 * player's skeleton hangs from that frame too, so moving the frame carries both along, while the
 * crowns and the hit area stay with the root.
 */
#include "content/templates/rider.h"

#include "content/templates/crowns.h"
#include "content/templates/rider_model.h"
#include "engine/physics/collider.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"
#include "game/race/bot_hit_area.h"
#include "game/race/character_collider.h"
#include "game/race/player.h"
#include "game/race/point.h"

namespace Velora::Content {

using namespace Application;
using namespace Application::Entities;
using engine::CapsuleCollider;
using engine::GameObject;
using engine::RigidBody;

namespace {

// Low enough to meet pickups and props, and high enough to clear the track on a ramp and in a wheelie.
constexpr Vector3 kCapsuleCenter{0, 0.85f, 0};
constexpr float kCapsuleLength = 1.5f;
// Around the centre at y = 0.85 this spans from 0.41 to 1.29. Another radius moves both limits, so
// a wider bike also reaches lower.
constexpr float kCapsuleRadius = 0.44f;  // until a bike sets it

// Centred like the capsule, the box covers y from 0.1 to 1.6 and one unit to each side, ahead and
// behind.
constexpr Vector3 kHitAreaSize{2, 1.5f, 2};

CapsuleCollider& AddCapsule(GameObject& object, float radius) {
  auto& capsule = object.AddComponent<CapsuleCollider>(radius, kCapsuleLength, CapsuleCollider::Axis::Z);
  capsule.SetCenter(kCapsuleCenter);
  return capsule;
}

void AddHitArea(GameObject& root) {
  GameObject& area = root.AddChild("BotHitArea", kCapsuleCenter);
  area.SetLayer(Layer::kHitArea);
  auto& trigger = area.AddComponent<engine::BoxCollider>(kHitAreaSize);
  trigger.SetTrigger(true);
  // Starts switched off, so it detects nothing until something enables it.
  trigger.SetEnabled(false);
  area.AddComponent<BotHitArea>();
}

void BuildPlayer(GameObject& root) {
  auto& player = root.AddComponent<Player>();
  // Has to come before the skeleton, because it creates the frame that the next line attaches to.
  AddRiderBody(player);
  player.skeleton = &AddRiderModel<PlayerSkeleton>(player.frame->gameObject(), RiderRole::Player);
  player.defaultCrown = &AddCrown(root);
  player.tokenCrown = &AddTokenCrown(root);
  player.flipInterpolationTimeStart = 0.15f;
  player.flipInterpolationTimeFinish = 0.25f;
  AddHitArea(root);
}

void BuildCharacterCollider(GameObject& root) {
  root.SetLayer(Layer::kCharacterCollider);
  auto& follower = root.AddComponent<CharacterCollider>();
  // Body and capsule share the root here; there is no frame in between as there is on a rider.
  follower.rigidbody = &root.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
  // No wider than the capsule of the narrowest bike.
  follower.collider = &AddCapsule(root, 0.2f);
}

}  // namespace

void AddRiderBody(Character& rider) {
  GameObject& root = rider.gameObject();
  root.SetLayer(Layer::kCharacter);
  root.AddComponent<RigidBody>(RigidBody::Kind::Kinematic);
  GameObject& frame = root.AddChild("Frame");
  rider.frame = &frame.AddComponent<Node>();
  AddCapsule(frame, kCapsuleRadius);
}

void RegisterRiders() {
  engine::Templates::Register("Prefabs/Player", BuildPlayer);
  engine::Templates::Register("Prefabs/Point", [](GameObject& root) { root.AddComponent<Point>(); });
  engine::Templates::Register("Prefabs/CharacterCollider", BuildCharacterCollider);
}

}  // namespace Velora::Content
