/*
 * Gives a bike two particle children, sparks for the boost and dust. Both start from the same
 * spray, which sets place, direction and emission, and then add their own look. Each child also
 * gets the game component that holds a pointer to its particle system.
 */
#include "content/templates/race_particles.h"

#include "engine/render/particles.h"
#include "game/track/race_particles.h"

namespace Velora::Content {
namespace {

// Left behind in the world as the bike moves, thrown backward and up from the rear tyre.
engine::ParticleSystem& AddSpray(engine::GameObject& object, float rateOverDistance) {
  object.transform().SetLocalPosition({0, 0.1f, -0.6f});
  // The yaw of 180 degrees turns the spray backward, and the pitch of -35 tips it upward.
  object.transform().SetLocalEulerAngles({-35, 180, 0});
  auto& spray = object.AddComponent<engine::ParticleSystem>();
  spray.worldSpace = true;
  spray.maxParticles = 64;
  // Particles come with distance alone, so a bike that stands still gives off none.
  spray.emission = {.rateOverTime = 0, .rateOverDistance = rateOverDistance};
  spray.shape.radius = 0.1f;
  return spray;
}

void BuildBoost(engine::GameObject& object) {
  engine::ParticleSystem& sparks = AddSpray(object, 5);
  sparks.lifetime = {0.2f, 0.35f};
  sparks.speed = {1, 3};
  sparks.size = {0.15f, 0.35f};
  sparks.palette = {{1, 0.9f, 0.3f}, {1, 0.6f, 0.15f}, {1, 0.35f, 0.1f}};
  sparks.endScale = 0.3f;
  object.AddComponent<Application::Entities::BoostParticle>().perfectMoveParticles = &sparks;
}

void BuildDust(engine::GameObject& object) {
  engine::ParticleSystem& dust = AddSpray(object, 1.5f);
  dust.lifetime = {0.3f, 0.5f};
  dust.speed = {0.5f, 1.5f};
  dust.size = {0.25f, 0.45f};
  dust.color = {0.8f, 0.68f, 0.5f, 0.5f};
  // Dust spreads as it ages, where the sparks shrink: a puff of 0.45 ends at about 1.1.
  dust.endScale = 2.5f;
  object.AddComponent<Application::Entities::DustParticle>().particles = &dust;
}

}  // namespace

void AddRaceParticles(engine::GameObject& bike) {
  BuildBoost(bike.AddChild("BoostParticle"));
  BuildDust(bike.AddChild("DustParticle"));
}

}  // namespace Velora::Content
