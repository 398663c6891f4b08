/*
 * Checks that the helpers for materials and particle systems change what they are meant to and
 * leave the rest alone.
 */
#include "framework/helpers/render_extensions.h"

#include "tests/support/support.h"

namespace Velora::Extensions {
namespace {

TEST(RenderExtensions, SetColorIgnoresAlpha) {
  engine::Material material(Rgba::Clear());
  SetColor(material, Rgba{0.1f, 0.2f, 0.3f, 0.5f});
  EXPECT_EQ(material.GetColor("_BaseColor"), (Rgba{0.1f, 0.2f, 0.3f, 1}));
}

TEST(RenderExtensions, SettersSteerEmission) {
  engine::Harness harness;
  auto& system = engine::GameObject::Create("sparks").AddComponent<engine::ParticleSystem>();
  // With no speed, particles stay where they were born. The corners of a 6 by 8 quad lie at 3 and
  // 4 from its centre, so each distance must be 5.
  system.speed = {};
  SetShapeMesh(system, std::make_shared<engine::Mesh>(engine::Mesh::Quad({6, 8})));
  SetEmissionRate(system, 61);
  system.Play();
  harness.Step(10);
  SetEmission(system, false);
  harness.Step(10);

  EXPECT_FALSE(GetEmission(system));
  EXPECT_EQ(system.particles().size(), 10u);
  for (const engine::Particle& particle : system.particles()) EXPECT_FLOAT_EQ(particle.position.Length(), 5);
}

}  // namespace
}  // namespace Velora::Extensions
