/*
 * Builds the showroom models: the cloakroom with its rider, the store bike, the daily bike and a
 * drawer that pictures single items. RegisterShowcase pairs the Build functions with template
 * paths; each gets a root, sets its layer, then adds children and wires them into components. The
 * layer comes first because AddCharacterPreview and the drawer's camera read it back while they
 * build. The store bike and the drawer both get their posing rider from AddCharacterPreview.
 */
#include "content/templates/showcase.h"

#include "content/templates/bikes.h"
#include "content/templates/rider.h"
#include "content/templates/rider_model.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"
#include "game/progression/cloakroom_scene.h"
#include "game/progression/daily_bike.h"
#include "game/progression/helmet.h"
#include "game/progression/store_bike.h"
#include "game/ui/model_img_drawer.h"

namespace Velora::Content {

using namespace Application::Entities;
namespace Layer = Application::Layer;
using engine::GameObject;
using engine::Mesh;
using engine::MeshRenderer;
using ClothType = Skeleton::ClothType;
using PreviewType = CharacterPreview::PreviewSettingsType;

namespace {

// Seen from a camera that looks along +z.
constexpr Vector3 kSideOn{0, -90, 0};
constexpr Vector3 kThreeQuarters{0, -120, 0};

void BuildCloakroomScene(GameObject& root) {
  root.SetLayer(Layer::kCloakroom);
  auto& scene = root.AddComponent<CloakroomScene>();
  // Tilted down, to leave the lower half of the screen to the cells.
  scene.cameraPoint = &root.AddChild("CameraPoint", {0, 1.3f, -4.2f}).AddComponent<Node>();
  scene.cameraPoint->SetRotation(16, 0, 0);

  // The stand is 0.12 high around y -0.06, so its top is at y 0, where the rider's object is, and
  // its underside at -0.12 meets the top of the floor box, 0.1 thick around -0.17. Moving one
  // means moving the others.
  auto room = std::make_shared<Mesh>();
  room->Add(Mesh::Cylinder(0.8f, 0.12f, 24), {0.95f, 0.95f, 1}, {{0, -0.06f, 0}});
  room->Add(Mesh::Box({30, 0.1f, 12}), {0.36f, 0.42f, 0.62f}, {{0, -0.17f, 0}});
  room->Add(Mesh::Box({30, 12, 0.1f}), {0.5f, 0.62f, 0.88f}, {{0, 5, 3}});
  root.AddChild("Room").AddComponent<MeshRenderer>(room, LoadRigMaterial("Parts", Stage::Showroom));

  auto& rider = AddRiderModel<CloakroomSkeleton>(root, RiderRole::Standing);
  // The animator exists once AddRiderModel has returned, so this copy can't come earlier.
  rider.characterAnimator = rider.animator;
  // The camera point is on the -z side and the helmet faces +z: 180 would face it squarely, and
  // 200 leaves the rider 20 degrees aside.
  rider.SetRotation(0, 200, 0);
}

void BuildStoreBike(GameObject& root) {
  root.SetLayer(Layer::kStoreBike);
  auto& bike = root.AddComponent<StoreBike>();
  bike.defaultMaterial = LoadRigMaterial("Parts", Stage::Showroom);
  bike.lockedMaterial = LoadRigMaterial("Locked", Stage::Showroom);
  // On the root and not on the stand, so it keeps its place when the stand is turned.
  bike.unlockAnimPositionTransform = &root.AddChild("UnlockSpot", {0, 0.4f, -0.8f}).transform();

  GameObject& stand = root.AddChild("FrameParent");
  // Bike and rider both hang below this node, so one rotation turns them together.
  bike.frameParent = &stand.AddComponent<Node>();
  bike.frameParent->SetRotation(kThreeQuarters);
  bike.defaultBikePreview = &stand.AddChild("DefaultBikePreview").AddComponent<Node>();
  AddShowBike(bike, bike.defaultBikePreview->gameObject());
  bike.characterPreview = &AddCharacterPreview(stand, PreviewType::Default);
}

// It rides off along -x, and its frame rests unturned, so the turn goes on an object between the two.
void BuildDailyBike(GameObject& root) {
  root.SetLayer(Layer::kDailyReward);
  GameObject& heading = root.AddChild("Heading");
  heading.transform().SetLocalEulerAngles(kSideOn);
  AddShowBike(root.AddComponent<DailyBike>(), heading);
}

// One box and two tubes make a garment; `length` is that of a sleeve or a leg. Legwear puts its
// box half that length above the origin, which keeps it about centred: for shorts (0.28) the box
// spans y 0.015 to 0.265 and the legs end near -0.24, for pants (0.6) the top is at 0.425 and the
// legs end at -0.4.
std::shared_ptr<Mesh> Garment(ClothType type) {
  const bool top = type == ClothType::TShirt || type == ClothType::Shirt;
  const float length = type == ClothType::Shirt || type == ClothType::Pants ? 0.6f : 0.28f;
  auto mesh = std::make_shared<Mesh>();
  mesh->Add(Mesh::Box({0.5f, top ? 0.7f : 0.25f, 0.2f}), Rgba::White(), {{0, top ? 0 : length / 2, 0}});
  for (const float side : {-1.0f, 1.0f}) {
    const Vector3 joint = top ? Vector3{side * 0.22f, 0.28f, 0} : Vector3{side * 0.13f, length / 2 - 0.1f, 0};
    const Vector3 direction{side * (top ? 0.5f : 0.1f), top ? -0.85f : -1, 0};
    mesh->Add(Mesh::Tube(joint, joint + direction * length, top ? 0.09f : 0.12f, 8));
  }
  return mesh;
}

ClothPreviewController& AddClothPreviews(GameObject& parent) {
  GameObject& clothes = parent.AddChild("Clothes", {0, 0.35f, 0});
  auto& controller = clothes.AddComponent<ClothPreviewController>();
  for (const ClothType type : {ClothType::Shorts, ClothType::Pants, ClothType::TShirt, ClothType::Shirt}) {
    GameObject& object = clothes.AddChild("Cloth");
    auto& element = object.AddComponent<ClothPreviewElement>();
    element.clothType = type;
    element.meshRenderer =
        &object.AddComponent<MeshRenderer>(Garment(type), LoadRigMaterial("Parts", Stage::Showroom));
    // The garments share one spot, so they start hidden; otherwise they would be drawn through
    // each other.
    object.SetActive(false);
    controller.clothPreviewElements.push_back(&element);
  }
  return controller;
}

void BuildModelImgDrawer(GameObject& root) {
  root.SetLayer(Layer::kStoreBike);
  root.transform().SetLocalPosition({0, -100, 0});  // out of sight of the store's own bike
  auto& drawer = root.AddComponent<ModelImgDrawer>();

  drawer.camera = &root.AddChild("Camera", {0, 0.35f, -2.4f}).AddComponent<engine::Camera>();
  drawer.camera->fieldOfView = 30;
  drawer.camera->farClip = 10;
  // The store's bike is on the same layer, so the mask alone doesn't keep it out of the picture;
  // the offset of 100 units together with the far clip of 10 does.
  drawer.camera->cullingMask = engine::Layers::Bit(root.layer());
  drawer.camera->clear = engine::Camera::Clear::Color;
  drawer.camera->backgroundColor = Rgba::Clear();
  drawer.camera->SetEnabled(false);

  drawer.characterPreview = &AddCharacterPreview(root, PreviewType::StoreCell);
  drawer.characterPreview->SetRotation(kThreeQuarters);
  drawer.characterPreview->Deactivate();
  drawer.clothPreviewController = &AddClothPreviews(root);

  drawer.helmet = &root.AddChild("Helmet", {0, 0.35f, 0}).AddComponent<PreviewHelmet>();
  BuildHelmet(*drawer.helmet, Stage::Showroom);
  drawer.helmet->SetRotation(kThreeQuarters);
  // Takes the head radius from 0.15 to 0.33, closer to the size of the garments shown at the same
  // spot.
  drawer.helmet->SetScale(2.2f);
  drawer.helmet->Deactivate();
}

}  // namespace

CharacterPreview& AddCharacterPreview(GameObject& parent, PreviewType type) {
  auto& preview = parent.AddChild("CharacterPreview").AddComponent<CharacterPreview>();
  AddRiderBody(preview);
  // The rider model added below is drawn on the layer of the frame, so the layer must be set
  // before AddRiderModel runs.
  preview.SetLayerRecursive(parent.layer());
  preview.collider = &preview.frame->gameObject().RequireComponent<engine::CapsuleCollider>();
  preview.collider->SetEnabled(false);
  preview.skeleton = &AddRiderModel<PlayerSkeleton>(preview.frame->gameObject(), RiderRole::Preview);
  preview.bikeFrameGame = LoadRigMaterial("Frame", Stage::Race);
  preview.bikeDefaultGame = LoadRigMaterial("Parts", Stage::Race);
  preview.bikeFramePreview = LoadRigMaterial("Frame", Stage::Showroom);
  preview.bikeDefaultPreview = LoadRigMaterial("Parts", Stage::Showroom);
  preview.drawingLayer = engine::Layers::Name(parent.layer());
  preview.previewSettingsType = type;
  return preview;
}

void RegisterShowcase() {
  engine::Templates::Register("Prefabs/Showcase/CloakroomScene", BuildCloakroomScene);
  engine::Templates::Register("Prefabs/Showcase/DailyBike", BuildDailyBike);
  engine::Templates::Register("Prefabs/Showcase/ModelImgDrawer", BuildModelImgDrawer);
  engine::Templates::Register("Prefabs/Showcase/StoreBike", BuildStoreBike);
}

}  // namespace Velora::Content
