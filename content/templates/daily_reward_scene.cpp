/*
 * Builds three templates in code: the daily reward scene with its camera point, a garage item with
 * bays and rewards, and the map's world model. A garage item holds a coin box, a gem box, a gift
 * box and a bike at once, hidden, and its components get pointers to the parts so that they can be
 * shown later. Props are made of coloured shapes and share one material without world bend. The
 * garage item also nests the daily bike's template, which has to be registered before an item is
 * built.
 */
#include "content/templates/daily_reward_scene.h"

#include <memory>

#include "content/templates/showcase.h"
#include "content/templates/ui_art.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"
#include "game/progression/character_preview.h"
#include "game/progression/daily_bike.h"
#include "game/ui/daily_reward_scene.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/map_scene.h"

namespace Velora::Content {

namespace {

using namespace Application::Entities;
namespace Layer = Application::Layer;
using engine::GameObject;
using engine::Mesh;

constexpr Rgba kFloor{0.36f, 0.38f, 0.43f};
constexpr Rgba kWall{0.55f, 0.6f, 0.7f};
constexpr Rgba kWallWarm{0.66f, 0.58f, 0.52f};
constexpr Rgba kWallCool{0.45f, 0.56f, 0.72f};
constexpr Rgba kCrate{0.62f, 0.44f, 0.26f};
constexpr Rgba kGiftRed{0.86f, 0.24f, 0.3f};

std::shared_ptr<engine::Material> ShowroomMaterial() {
  // Made on the first call and shared by the props from then on, so a change to it shows on all of
  // them.
  static const std::shared_ptr<engine::Material> material = [] {
    auto made = std::make_shared<engine::Material>();
    made->bent = false;
    return made;
  }();
  return material;
}

Node& AddMesh(GameObject& parent, std::string_view name, Mesh mesh, Vector3 position = {}) {
  GameObject& object = parent.AddChild(name, position);
  object.AddComponent<engine::MeshRenderer>(std::make_shared<Mesh>(std::move(mesh)), ShowroomMaterial());
  return object.AddComponent<Node>();
}

// One bay: a floor, a back wall, two posts and a sign of the bay's colour.
Node& AddBay(GameObject& parent, std::string_view name, Rgba wall) {
  Mesh mesh;
  // The floor is 0.2 thick and centred at -0.1, so its top is y = 0, the height that the wall and
  // posts stand on.
  mesh.Add(Mesh::Box({3.8f, 0.2f, 4}), kFloor, {{0, -0.1f, 0}})
      .Add(Mesh::Box({3.8f, 3.2f, 0.2f}), wall, {{0, 1.6f, -2}})
      .Add(Mesh::Box({0.2f, 3.2f, 0.2f}), UiArt::kAsphalt, {{1.9f, 1.6f, -1.9f}})
      .Add(Mesh::Box({0.2f, 3.2f, 0.2f}), UiArt::kAsphalt, {{-1.9f, 1.6f, -1.9f}})
      .Add(Mesh::Box({1.6f, 0.4f, 0.05f}), UiArt::kAccent, {{0, 2.7f, -1.88f}});
  Node& bay = AddMesh(parent, name, std::move(mesh));
  bay.gameObject().SetActive(false);
  return bay;
}

engine::ParticleSystem& AddSparkles(GameObject& parent, std::string_view name, Rgba color, bool looping) {
  GameObject& object = parent.AddChild(name, {0, 0.8f, 0});
  auto& sparkles = object.AddComponent<engine::ParticleSystem>();
  // A looping system gives 8 particles a second and starts by itself; the other waits to be played
  // and then gives 24 at once.
  sparkles.loop = looping;
  sparkles.playOnEnable = looping;
  sparkles.maxParticles = 48;
  sparkles.emission = {.rateOverTime = looping ? 8.0f : 0.0f, .burst = looping ? 0 : 24};
  sparkles.shape = {.type = engine::ParticleSystem::ShapeType::Sphere, .radius = 0.4f};
  sparkles.lifetime = {0.5f, 1};
  sparkles.speed = {0.3f, 1.2f};
  sparkles.size = {0.06f, 0.14f};
  sparkles.color = color;
  return sparkles;
}

// The root holds a full and an empty box. The full one is split into a node to show and a model
// below it to animate, with the crate, the loose pieces and the explosion point under the model.
// The sparkles sit beside the model, so its animation doesn't move them.
template <class Box>
Box& AddCurrencyBox(GameObject& parent, std::string_view name, Rgba color) {
  GameObject& root = parent.AddChild(name);
  auto& box = root.AddComponent<Box>();
  box.power = 4;

  GameObject& full = root.AddChild("FullBox");
  box.fullBox = &full.AddComponent<Node>();
  GameObject& model = full.AddChild("Model");
  box.fullBoxModel = &model.AddComponent<Node>();
  auto controller = std::make_shared<engine::AnimatorController>();
  // Starts in "Idle"; the single transition pairs the name that DailyRewardCurrencyBox gives with
  // the "Open" state.
  controller->defaultState = "Idle";
  controller->transitions.push_back({std::string(DailyRewardCurrencyBox::openAnimationName), "Open"});
  model.AddComponent<engine::Animator>().SetController(std::move(controller));
  AddMesh(model, "Crate", Mesh().Add(Mesh::Box({1.2f, 0.8f, 1.2f}), color), {0, 0.4f, 0});
  box.explosionPoint = &model.AddChild("ExplosionPoint", {0, 0.4f, 0}).transform();
  // The lid and the front pieces fly off.
  const Vector3 pieces[] = {{0, 0.85f, 0}, {0, 1.0f, 0.2f}, {0.3f, 1.0f, -0.2f}, {-0.3f, 1.0f, -0.1f}};
  const Vector3 sizes[] = {{1.3f, 0.12f, 1.3f}, {0.35f, 0.2f, 0.35f}, {0.3f, 0.2f, 0.3f}, {0.3f, 0.2f, 0.3f}};
  for (int i = 0; i < 4; ++i) {
    Node& piece = AddMesh(model, i == 0 ? "Lid" : "Piece", Mesh::Box(sizes[i]), pieces[i]);
    auto& meshPiece = *piece.gameObject().GetComponent<engine::MeshRenderer>();
    // Mesh::Add() is what gives a box its colour, so a tinted mesh takes the place of the bare one
    // passed to AddMesh().
    meshPiece.mesh = std::make_shared<Mesh>(Mesh().Add(Mesh::Box(sizes[i]), i == 0 ? kCrate : color));
    // A kinematic body doesn't fall, so the pieces rest on the crate until something changes their
    // kind. The lid is the first entry.
    box.rigidbodies.push_back(
        &piece.gameObject().AddComponent<engine::RigidBody>(engine::RigidBody::Kind::Kinematic));
  }
  box.sparkingParticle = &AddSparkles(full, "Sparkle", color, true).gameObject().AddComponent<Node>();
  box.shaningParticle = &AddSparkles(full, "Shine", Rgba::White(), false);

  Mesh empty;
  // A bottom and three walls: the +z side, which faces the scene's camera, stays open.
  empty.Add(Mesh::Box({1.2f, 0.1f, 1.2f}), kCrate, {{0, 0.05f, 0}})
      .Add(Mesh::Box({1.2f, 0.7f, 0.1f}), kCrate, {{0, 0.4f, -0.55f}})
      .Add(Mesh::Box({0.1f, 0.7f, 1.2f}), kCrate, {{0.55f, 0.4f, 0}})
      .Add(Mesh::Box({0.1f, 0.7f, 1.2f}), kCrate, {{-0.55f, 0.4f, 0}});
  box.emptyBox = &AddMesh(root, "EmptyBox", std::move(empty));
  full.SetActive(false);
  box.emptyBox->gameObject().SetActive(false);
  return box;
}

DailyRewardGiftBox& AddGiftBox(GameObject& parent) {
  GameObject& root = parent.AddChild("LuckyBox");
  auto& gift = root.AddComponent<DailyRewardGiftBox>();
  Mesh whole;
  // The bands are 1.14 wide on a box of 1.1, so they stand 0.02 out of its faces instead of
  // flickering against them.
  whole.Add(Mesh::Box({1.1f, 1.1f, 1.1f}), kGiftRed, {{0, 0.55f, 0}})
      .Add(Mesh::Box({1.14f, 1.14f, 0.2f}), UiArt::kCoin, {{0, 0.55f, 0}})
      .Add(Mesh::Box({0.2f, 1.14f, 1.14f}), UiArt::kCoin, {{0, 0.55f, 0}});
  gift.box = &AddMesh(root, "Box", std::move(whole));
  gift.boxAnimator = &gift.box->gameObject().AddComponent<engine::Animator>();
  gift.boxAnimator->SetEnabled(false);

  // The origin is the middle of the whole box, 0.55 up, so the pieces' local positions point
  // outward from it.
  GameObject& broken = root.AddChild("BoxBroken", {0, 0.55f, 0});
  // The bang draws on each piece's local position: x and z spread out from the middle, y drops.
  const Vector3 pieces[] = {{0.3f, 0.3f, 0.3f},   {-0.3f, 0.3f, 0.3f},  {0.3f, 0.3f, -0.3f},
                            {-0.3f, 0.3f, -0.3f}, {0.3f, -0.3f, 0.3f},  {-0.3f, -0.3f, 0.3f},
                            {0.3f, -0.3f, -0.3f}, {-0.3f, -0.3f, -0.3f}};
  for (const Vector3 piece : pieces) {
    // Eight pieces of 0.55 at offsets of 0.3 fill about the volume of the whole box, with gaps of
    // 0.05 between them.
    AddMesh(broken, "Piece", Mesh::Box({0.55f, 0.55f, 0.55f}), piece)
        .gameObject()
        .GetComponent<engine::MeshRenderer>()
        ->mesh = std::make_shared<Mesh>(Mesh().Add(Mesh::Box({0.55f, 0.55f, 0.55f}), kGiftRed));
  }
  gift.boxBroken = &broken.AddComponent<ExplosionBox>();
  gift.box->gameObject().SetActive(false);
  broken.SetActive(false);
  return gift;
}

void BuildGarageItem(GameObject& root) {
  root.SetLayer(Layer::kDailyReward);
  auto& item = root.AddComponent<DailyRewardGarageItem>();
  item.firstGarageItemModel = &AddBay(root, "FirstBay", kWall);
  item.garageItemModels = {&AddBay(root, "WarmBay", kWallWarm), &AddBay(root, "CoolBay", kWallCool)};

  GameObject& reward = root.AddChild("Reward");
  auto& controller = reward.AddComponent<DailyRewardController>();
  item.rewardController = &controller;
  controller.coinReward = &AddCurrencyBox<DailyRewardCoin>(reward, "CoinBox", UiArt::kCoin);
  controller.gemReward = &AddCurrencyBox<DailyRewardGem>(reward, "GemBox", UiArt::kGem);
  controller.boxReward = &AddGiftBox(reward);
  GameObject& bike = reward.AddChild("Bike");
  auto& bikeReward = bike.AddComponent<DailyRewardBike>();
  // The result is used as a reference to a DailyBike, so the nested template has to carry that
  // component.
  bikeReward.bike =
      &engine::Templates::Nest("Prefabs/Showcase/DailyBike", bike).RequireComponent<DailyBike>();
  bikeReward.bike->gameObject().SetActive(false);
  controller.bikeReward = &bikeReward;
}

void BuildDailyRewardScene(GameObject& root) {
  root.SetLayer(Layer::kDailyReward);
  auto& scene = root.AddComponent<DailyRewardScene>();

  // Looking along -z, the later days lie to the right.
  scene.cameraPoint = &root.AddChild("CameraPoint").AddComponent<Node>();
  // From 6.5 in front and 2.6 up, the 14 degree tilt brings the line of sight down to about y = 1
  // at z = 0.
  scene.cameraPoint->SetPosition(0, 2.6f, 6.5f);
  scene.cameraPoint->SetRotation(14, 180, 0);

  // The scene's light spot, which travels with the camera. The one directional light of the game lights it.
  scene.dailyLight = &root.AddChild("DailyLight", {0, 4, 3}).AddComponent<Node>();

  scene.garageController = &root.AddChild("Garage").AddComponent<DailyRewardGarageController>();
}

// The world model of the map: one block per location along +z, in front of the map camera (which looks
// along +x from x = 2).
void BuildMapScene(GameObject& root) {
  root.SetLayer(Layer::kMaps);
  auto& map = root.AddComponent<MapScene>();
  constexpr float kStep = 6;
  // World positions by location index: location 2 sits at z = 12 in the model, and moving the
  // world to -12 brings it to z = 0.
  map.positions = {0,          -kStep,     -2 * kStep, -3 * kStep, -4 * kStep,
                   -5 * kStep, -6 * kStep, -7 * kStep, -8 * kStep};
  map.colors = {
      .newyork = {0.42f, 0.71f, 0.94f},
      .beach = {0.98f, 0.82f, 0.55f},
      .bridge = {0.55f, 0.7f, 0.86f},
      .forest = {0.4f, 0.7f, 0.45f},
      .wildwest = {0.9f, 0.62f, 0.38f},
      .egypt = {0.95f, 0.78f, 0.45f},
      .moon = {0.16f, 0.17f, 0.3f},
      .cave = {0.3f, 0.26f, 0.3f},
      .underconstruction = {0.85f, 0.7f, 0.3f},
  };
  // In the order of map.positions; a new location needs an entry here and there, a colour, and one
  // more turn of the loop below.
  const Rgba tints[] = {map.colors.newyork, map.colors.beach,    map.colors.bridge,
                        map.colors.forest,  map.colors.wildwest, map.colors.egypt,
                        map.colors.moon,    map.colors.cave,     map.colors.underconstruction};

  GameObject& world = root.AddChild("World");
  map.world = &world.AddComponent<Node>();
  Mesh blocks;
  for (int i = 0; i < 9; ++i) {
    // A world z of -kStep * i brings location i in front of the camera.
    const float z = kStep * static_cast<float>(i);
    // The ground blocks are 4.5 deep on a step of 6, which leaves gaps of 1.5 between locations.
    blocks.Add(Mesh::Box({4, 0.4f, 4.5f}), UiArt::kAsphaltLight, {{10, -0.2f, z}})
        .Add(Mesh::Box({1.2f, 1.5f + 0.3f * static_cast<float>(i % 3), 1.2f}), tints[i],
             {{11, 0.9f, z - 0.8f}})
        .Add(Mesh::Cylinder(0.5f, 1, 12), tints[i], {{9.4f, 0.5f, z + 1}});
  }
  world.AddComponent<engine::MeshRenderer>(std::make_shared<Mesh>(std::move(blocks)), ShowroomMaterial());

  // A child of the root, not of World, so it stays put while the row of locations slides by; the
  // character preview below does the same.
  GameObject& background = root.AddChild("Background", {30, 0, 0});
  background.transform().SetLocalEulerAngles({0, 90, 0});
  auto& wall = background.AddComponent<engine::MeshRenderer>(std::make_shared<Mesh>(Mesh::Quad({120, 60})),
                                                             std::make_shared<engine::Material>());
  // These flags change the background's own material; setting them on the one from
  // ShowroomMaterial() would take the blocks with it.
  wall.sharedMaterial()->lit = false;
  wall.sharedMaterial()->fogged = false;
  wall.sharedMaterial()->bent = false;
  map.background = &background.AddComponent<Node>();
  map.backgroundRenderer = &wall;

  map.characterPreview = &AddCharacterPreview(root, CharacterPreview::PreviewSettingsType::Default);
  map.characterPreview->SetPosition(8, 0, 0);
  map.characterPreview->SetRotation(0, -120, 0);
}

}  // namespace

void RegisterDailyRewardScene() {
  engine::Templates::Register("Prefabs/DailyRewardScene", BuildDailyRewardScene);
  engine::Templates::Register("Prefabs/DailyRewardGarageItem", BuildGarageItem);
  engine::Templates::Register("Prefabs/Auto/MapScene", BuildMapScene);
}

}  // namespace Velora::Content
