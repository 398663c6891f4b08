#pragma once

#include <concepts>

#include "game/progression/skeleton.h"

namespace Velora::Content {

enum class RiderRole {
  Player,   // hand and head IK, ragdoll bones
  Bot,      // hand IK, ragdoll bones
  Preview,  // sits still on a bike
  Standing,
};

// The helmet's meshes are modelled around the centre of a head of this radius, facing +z.
inline constexpr float kRiderHeadRadius = 0.15f;

// Builds the models, bones, helmet, animator and IK components on and below the skeleton's object.
void BuildRiderModel(Application::Entities::Skeleton& skeleton, RiderRole role);

// A rider's body as a new child of `frame`, drawn on its layer:
//   player.skeleton = &AddRiderModel<PlayerSkeleton>(frame, RiderRole::Player);
template <std::derived_from<Application::Entities::Skeleton> T>
T& AddRiderModel(engine::GameObject& frame, RiderRole role) {
  T& skeleton = frame.AddChild("Skeleton").AddComponent<T>();
  BuildRiderModel(skeleton, role);
  return skeleton;
}

}  // namespace Velora::Content
