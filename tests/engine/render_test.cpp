/*
 * Checks meshes, materials, textures, the camera, particles and trails against numbers that can be
 * worked out by hand. Meshes are judged by their bounds and enclosed volume, images by reading
 * pixels back, and the effects by counting particles or trail points after a known number of
 * frames. The Effects fixture shares one moving emitter among its tests, and Drive moves it before
 * each step, so distance and time advance together. Two tests also count allocations, after
 * warm-up runs that let the storage grow.
 */
#include <png.h>

#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using test::Near;

constexpr Rgba kRed{1, 0, 0}, kBlue{0, 0, 1};

// Positive only for a closed surface that winds outward.
float Volume(const Mesh& mesh) {
  // Adds up signed tetrahedra between the origin and the triangles: faces turned away from the
  // origin add and the others subtract, so it need not lie inside. For a box of 1 by 2 by 3 about
  // the origin, an x face gives 0.5 * 6 / 3 = 1, and so do the other five, 6 in all. A normal that
  // points against its face fails on the way.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices().size(); i += 3) {
    const Vertex* corners[3];
    for (int c = 0; c < 3; ++c) corners[c] = &mesh.vertices()[mesh.indices()[i + c]];
    const Vector3 a = corners[0]->position;
    const Vector3 face = Cross(corners[1]->position - a, corners[2]->position - a);
    for (const Vertex* corner : corners) EXPECT_GE(Dot(face, corner->normal), -1e-6f) << "triangle " << i / 3;
    volume += Dot(a, face) / 6;
  }
  return volume;
}

TEST(Mesh, SolidsHaveTheirSizeAndFaceOutward) {
  constexpr int kSides = 64;
  // The capsule's height of 3 takes in both caps, so a cylinder of height 1 and a whole sphere
  // give kPi + 4 * kPi / 3. A scale of -1 turns the winding inside out, and Add has to turn it
  // back for the mirrored wedge to have a positive volume.
  const struct {
    const char* name;
    Mesh mesh;
    Vector3 size;
    float volume;
  } cases[] = {
      {"box", Mesh::Box({1, 2, 3}), {1, 2, 3}, 6},
      {"wedge", Mesh::Wedge({1, 2, 3}), {1, 2, 3}, 3},
      {"counter-clockwise prism", Mesh::Prism({{0, 0}, {3, 0}, {3, 2}, {0, 2}}, 1), {1, 2, 3}, 6},
      {"cylinder", Mesh::Cylinder(1, 3, kSides), {2, 3, 2}, 3 * kPi},
      {"cone", Mesh::Cone(1, 3, 0, kSides), {2, 3, 2}, kPi},
      {"tube", Mesh::Tube({1, 1, 1}, {1, 1, 4}, 1, kSides), {2, 2, 3}, 3 * kPi},
      {"downward tube", Mesh::Tube({0, 3, 0}, {}, 1, kSides), {2, 3, 2}, 3 * kPi},
      {"sphere", Mesh::Sphere(1, kSides), {2, 2, 2}, 4 * kPi / 3},
      {"faceted capsule", Mesh::Capsule(1, 3, kSides).Faceted(), {2, 3, 2}, 7 * kPi / 3},
      {"torus", Mesh::Torus(2, 1, kSides), {6, 2, 6}, 4 * kPi * 2.828f},
      {"mirrored", Mesh().Add(Mesh::Wedge(), kRed, {.scale = {-1, 2, 3}}), {1, 2, 3}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(c.mesh.bounds().size, Near(c.size));
    EXPECT_NEAR(Volume(c.mesh), c.volume, c.volume / 100);
  }
  EXPECT_THAT(Mesh::Quad().vertices()[0].normal, Near({0, 0, -1}));
  EXPECT_THAT(Mesh::Ring(1, 2).vertices()[0].normal, Near({0, 1, 0}));
}

TEST(Mesh, CombinesPlacedAndTintedPartsWithoutAllocatingOnceWarm) {
  const Mesh box = Mesh::Box();
  Mesh combined;
  const auto combine = [&] {
    combined.Clear();
    combined.Add(box, kRed, {{10, 0, 0}}).Add(box, kBlue, {{14, 0, 0}, {0, 90, 0}, {3, 1, 1}});
  };
  combine();
  const uint64_t revision = combined.revision();
  EXPECT_EQ(test::CountAllocations(combine), 0);
  EXPECT_NE(combined.revision(), revision);
  // The second box is stretched along its own x before the quarter turn lays that length along z.
  // Both boxes together run from x = 9.5 to 14.5, hence the centre 12 and the size 5.
  EXPECT_THAT(combined.bounds().center, Near({12, 0, 0}));
  EXPECT_THAT(combined.bounds().size, Near({5, 1, 3}));
  EXPECT_EQ(combined.vertices().front().color, kRed);
  EXPECT_EQ(combined.vertices().back().color, kBlue);

  // The mesh is its own source, so Add reads vertices from the storage it is extending. The
  // volumes 1 and 3 then count twice.
  combined.Add(combined);
  EXPECT_NEAR(Volume(combined), 8, 1e-3f);
  const uint32_t stray[] = {0, 1, 24};
  EXPECT_THROW(combined.AddTriangles(box.vertices(), stray), std::out_of_range);
}

TEST(Renderer, OwnMaterialIsACopyThatANewAssetReplaces) {
  const auto asset = std::make_shared<Material>(kRed);
  auto& renderer = GameObject::Create("box").AddComponent<MeshRenderer>(nullptr, asset);
  const std::shared_ptr<Material> held = renderer.material();
  held->SetMainColor(kBlue);
  EXPECT_EQ(renderer.drawnMaterial()->mainColor(), kBlue);
  EXPECT_EQ(renderer.sharedMaterial()->mainColor(), kRed);

  renderer.SetSharedMaterial(asset);
  EXPECT_EQ(renderer.drawnMaterial(), asset.get());
  // Setting the shared material dropped the copy, so this makes a new one from the red asset.
  // `held` keeps the old copy alive, so the new one cannot happen to get its address.
  EXPECT_EQ(renderer.material()->mainColor(), kRed);
  EXPECT_NE(renderer.material(), held);
}

TEST(Renderer, BoundsAreInWorldSpaceAndOnlyLiveRenderersAreListed) {
  Harness harness;
  std::vector<Renderer*> all;
  for (int i = 0; i < 4; ++i) {
    all.push_back(
        &GameObject::Create("box").AddComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::Box({1, 2, 3}))));
  }
  all[3]->transform().SetLocalPosition({5, 0, 0});
  all[3]->transform().SetLocalEulerAngles({0, 90, 0});
  // The quarter turn swaps the half sizes 0.5 and 1.5 of x and z, so the far side in x is 5 + 1.5
  // = 6.5.
  EXPECT_THAT(all[3]->bounds().Max(), Near({6.5f, 1, 0.5f}));

  all[0]->SetEnabled(false);
  all[3]->gameObject().Destroy();
  all[1]->gameObject().SetActive(false);
  harness.Step();
  EXPECT_THAT(Renderer::active(), testing::ElementsAre(all[2]));
}

TEST(Texture, EncodesAPngWithTheTopRowFirst) {
  const auto texture =
      Texture::Paint(1, 2, [](Vector2 uv) { return uv.y > 0.5f ? kRed : kBlue.WithAlpha(0.2f); });
  const std::string bytes = texture->EncodePng();
  png_image image{.version = PNG_IMAGE_VERSION};
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
  // This has to hold before the read below, which fills `rows` and would run past its end if the
  // image were larger.
  ASSERT_EQ(PNG_IMAGE_SIZE(image), 2 * sizeof(Pixel));
  Pixel rows[2];
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows, 0, nullptr));
  // Paint's v grows upwards while a PNG starts with its top row, so red comes first; alpha 0.2 *
  // 255 = 51.
  EXPECT_THAT(rows, testing::ElementsAre(Pixel{255, 0, 0, 255}, Pixel{0, 0, 255, 51}));

  EXPECT_THROW(texture->SetPixel(1, 0, kRed), std::out_of_range);
  EXPECT_THROW(Texture(0, 1), std::invalid_argument);
  EXPECT_THROW(RenderTexture(1, 1).EncodePng(), std::logic_error);
}

TEST(Camera, ProjectsToTheViewportOfItsTarget) {
  Display::SetSize(500, 1000);
  auto& camera = GameObject::Create("camera").AddComponent<Camera>();
  camera.fieldOfView = 90;
  camera.transform().SetLocalPosition({1, 2, 3});
  camera.transform().SetLocalEulerAngles({0, 90, 0});
  // The camera looks along x with -z to its right, so the point is 10 ahead, 5 right and 5 up. At
  // that depth the view reaches 10 up but, at 500 by 1000, only 5 sideways: x = 0.5 + 5 / 5 / 2 =
  // 1 and y = 0.5 + 5 / 10 / 2 = 0.75. The square target below widens it to 10, which makes x
  // 0.75.
  EXPECT_THAT(camera.WorldToViewportPoint({11, 7, -2}), Near({1, 0.75f, 10}));
  EXPECT_THAT(camera.WorldToViewportPoint({-9, 2, 3}), Near({0.5f, 0.5f, -10}));

  camera.targetTexture = std::make_shared<RenderTexture>(4, 4);
  EXPECT_THAT(camera.WorldToViewportPoint({11, 7, -2}), Near({0.75f, 0.75f, 10}));
  camera.backgroundColor = kRed;
  camera.Render();
  EXPECT_EQ(camera.targetTexture->ReadPixels()->GetPixel(3, 3), kRed);
}

class Effects : public testing::Test {
 protected:
  void Drive(int frames, float step) {
    for (int i = 0; i < frames; ++i) {
      object.transform().SetLocalPosition(object.transform().localPosition() + Vector3{0, 0, step});
      harness.Step();
    }
  }

  Harness harness;
  GameObject& object = GameObject::Create("emitter");
  ParticleSystem& system = object.AddComponent<ParticleSystem>();
};

TEST_F(Effects, EmitsByTimeDistanceAndBurst) {
  const struct {
    const char* name;
    ParticleSystem::Emission emission;
    float step;
    bool loop;
    size_t count;
  } cases[] = {
      {"time", {true, 10.2f, 0, 0}, 1, true, 15},      {"distance", {true, 0, 0.5f, 0}, 1, true, 45},
      {"teleports", {true, 0, 0.5f, 0}, 500, true, 0}, {"a burst each cycle", {true, 0, 0, 7}, 0, true, 14},
      {"one cycle", {true, 0, 0, 7}, 0, false, 7},     {"switched off", {false, 10, 1, 7}, 1, true, 0},
      {"capped", {true, 1e4f, 0, 0}, 0, true, 128},
  };
  // A lifetime of 9 outlasts the 90 frames, which are 1.5 seconds, so the count misses none: 10.2
  // * 1.5 gives 15 whole particles, and 0.5 a unit over 90 units gives 45.
  system.lifetime = {9, 9};
  for (const auto& c : cases) {
    system.emission = c.emission;
    system.loop = c.loop;
    system.Play();
    Drive(90, c.step);
    EXPECT_EQ(system.particles().size(), c.count) << c.name;
    // Switching off and on has to clear the particles, or they would add to the next row's count.
    object.SetActive(false);
    object.SetActive(true);
  }
}

TEST_F(Effects, StoppedParticlesRunOutInScaledTimeAndStayWhereTheyWerePut) {
  auto& child = object.AddChild("sparks").AddComponent<ParticleSystem>();
  system.worldSpace = true;
  system.speed = {};
  object.transform().SetLocalPosition({0, 0, 50});
  system.Play();
  EXPECT_TRUE(child.isEmitting());
  system.Emit(1);
  system.Stop();
  EXPECT_FALSE(child.isEmitting());

  system.particles()[0].position.z -= 20;
  Time::SetTimeScale(0.5f);
  // 110 frames are 1.83 seconds but 0.92 scaled, so the particle still lives; the 15 after them
  // use up its time. The emitter moves on by 110 while the particle stays at 50 - 20 = 30.
  Drive(110, 1);
  ASSERT_EQ(system.particles().size(), 1u);
  EXPECT_THAT(system.particles()[0].position, Near({0, 0, 30}));
  harness.Step(15);
  EXPECT_FALSE(system.isPlaying());
}

TEST_F(Effects, TrailKeepsSpacedPointsUntilTheyExpire) {
  auto& trail = object.AddComponent<TrailRenderer>();
  trail.minVertexDistance = 1;
  Drive(10, 0.5f);
  // The object stops at 0.5, 1, 1.5 and so on up to 5; points at least 1 apart are 0.5, 1.5, 2.5,
  // 3.5 and 4.5.
  ASSERT_EQ(trail.points().size(), 5u);
  EXPECT_THAT(trail.points().front().position, Near({0, 0, 0.5f}));
  harness.StepSeconds(1.1f);
  EXPECT_EQ(trail.points().size(), 1u);
  trail.time = 100;
  Drive(300, 1);
  EXPECT_EQ(trail.points().size(), TrailRenderer::kMaxPoints);
}

TEST_F(Effects, SteadyStateNeitherAllocatesNorDrawsSharedRandomNumbers) {
  auto& trail = object.AddComponent<TrailRenderer>();
  const auto asset = std::make_shared<Material>();
  system.shape.type = ParticleSystem::ShapeType::Sphere;
  system.Play();
  const auto frame = [&] {
    // Setting the asset drops the trail's own copy and material() makes it again, so this work
    // recurs in every frame and has to manage without new storage.
    trail.SetSharedMaterial(asset);
    trail.material()->SetColor("_AColourWithALongName", kRed);
    trail.propertyBlock.SetColor("_Color", kBlue);
    ShaderGlobals::SetVector("_WorldBendPoint", {1, 2, 3});
    Drive(1, 1);
  };
  for (int i = 0; i < 3; ++i) frame();

  Random::Seed(5);
  const uint64_t first = Random::Bits();
  // Seeding again makes the next draw equal `first`, unless the frames between take numbers from
  // the shared generator.
  Random::Seed(5);
  EXPECT_EQ(test::CountAllocations([&] {
              for (int i = 0; i < 200; ++i) frame();
            }),
            0);
  EXPECT_EQ(Random::Bits(), first);
  EXPECT_EQ(ShaderGlobals::GetVector("_WorldBendPoint"), (Vector4{1, 2, 3}));
}

}  // namespace
}  // namespace engine
