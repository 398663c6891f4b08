#pragma once

#include <concepts>

#include "content/templates/bikes.h"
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

// The meshes, textures and animator controllers that the pieces below use.
void RegisterRiderModel();

// A helmet's three parts as children of its object, in a plain design.
void BuildHelmet(Application::Entities::Helmet& helmet, Stage stage);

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
