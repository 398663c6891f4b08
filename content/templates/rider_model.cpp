/*
 * Builds the rider from simple meshes hung on a small tree of bones. RegisterRiderModel must run
 * first: it registers the pieces, plain textures and animator controllers under paths that
 * BuildRiderModel and BuildHelmet later load through the same path helpers. BuildRiderModel then
 * adds the animator, the bones, one model for each combination of clothes and the helmet. The
 * models share one set of bones, so a pose applies to whichever is showing. The role decides the
 * controller, the IK components and whether the ragdoll parts are added.
 */
#include "content/templates/rider_model.h"

#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/flow/layers.h"
#include "game/progression/helmet.h"
#include "game/race/bone.h"
#include "game/race/character.h"
#include "game/race/hands_ik.h"
#include "game/race/head_ik.h"
#include "game/race/rider_pose.h"

namespace Velora::Content {

using namespace Application::Entities;
using engine::GameObject;
using engine::Mesh;
using engine::Resources;
using engine::Transform;
using ClothType = Skeleton::ClothType;
using RiderFit::kLegSegment;

namespace {

// A body's vertex colours pick one of its three textures.
constexpr Rgba kSkin{1, 0, 0}, kTop{0, 1, 0}, kBottom{0, 0, 1}, kDark{0.08f, 0, 0.08f};
constexpr int kSides = 6;
constexpr const char* kControllers[] = {"Pedalling", "Cruising", "Standing"};  // by RiderPose::Style

Mesh Limb(Vector3 from, Vector3 to, float radius) { return Mesh::Tube(from, to, radius, kSides); }

Mesh Torso() {
  Mesh mesh;
  mesh.Add(Mesh::Sphere(0.17f, 8), kBottom, {{}, {180, 0, 0}, {1.1f, 0.8f, 0.85f}});
  // Flattened front to back. The chest is widest at 0.2 * 1.05 = 0.21, which is where AddBones
  // places the arms.
  mesh.Add(Mesh::Lathe({{0.165f, 0.04f}, {0.2f, 0.38f}, {0.17f, 0.47f}, {0, 0.5f}}, 8), kTop,
           {{}, {}, {1.05f, 1, 0.75f}});
  return mesh.Add(Limb({0, 0.45f, 0}, {0, 0.58f, 0}, 0.055f), kSkin);
}

Mesh Head() {
  Mesh mesh;
  // Slightly smaller than the nominal head radius, which leaves a gap under helmets that are
  // modelled around the full radius.
  mesh.Add(Mesh::Sphere(kRiderHeadRadius * 0.95f, 8), kSkin);
  for (const float x : {-0.05f, 0.05f}) mesh.Add(Mesh::Box({0.025f, 0.04f, 0.02f}), kDark, {{x, 0, 0.13f}});
  return mesh;
}

// Limbs hang down from their joint.
Mesh Arm(Rgba forearm) {
  // Upper arm and forearm form one rigid piece with a fixed bend, since the skeleton has a single
  // Arm bone on each side. The forearm's colour alone makes the difference between sleeved and
  // bare.
  constexpr Vector3 kElbow{0, -0.24f, -0.05f}, kHand{0, -0.47f, 0};
  Mesh mesh;
  mesh.Add(Mesh::Sphere(0.07f, kSides), kTop).Add(Limb({}, kElbow, 0.06f), kTop);
  return mesh.Add(Limb(kElbow, kHand, 0.045f), forearm).Add(Mesh::Sphere(0.055f, kSides), kSkin, {kHand});
}

Mesh Thigh() {
  // The knee lies where AddBones puts the Shin bone. The ball around it fills the gap that would
  // open between thigh and shin when the leg bends.
  constexpr Vector3 kKnee{0, -kLegSegment, 0};
  Mesh mesh;
  return mesh.Add(Limb({}, kKnee, 0.08f), kBottom).Add(Mesh::Sphere(0.078f, kSides), kBottom, {kKnee});
}

Mesh Shin(Rgba calf) {
  Mesh mesh;
  mesh.Add(Limb({}, {0, 0.06f - kLegSegment, 0}, 0.058f), calf);
  // The shoe is 0.08 high and centred 0.04 above the end of the shin, so its sole lies exactly at
  // -kLegSegment, at the Foot bone.
  return mesh.Add(Mesh::Box({0.11f, 0.08f, 0.22f}), kDark, {{0, 0.04f - kLegSegment, 0.04f}});
}

Mesh PlainHelmet() {
  constexpr float kRadius = kRiderHeadRadius * 1.2f;
  Mesh mesh;
  mesh.Add(Mesh::Lathe({{0, 0},
                        {kRadius, 0},
                        {kRadius * 0.9f, kRadius * 0.5f},
                        {kRadius / 2, kRadius * 0.88f},
                        {0, kRadius}},
                       10),
           Rgba::White(), {{0, 0.02f, -0.01f}, {-15, 0, 0}});
  return mesh.Add(Mesh::Box({0.2f, 0.02f, 0.1f}), {0.2f, 0.2f, 0.2f}, {{0, 0.08f, kRadius}});
}

std::string MeshPath(const char* piece) { return std::string("Meshes/Rider/") + piece; }
std::string ControllerPath(const char* style) { return std::string("Animators/Rider/") + style; }
std::string TexturePath(const char* property) { return std::string("Textures/Rider/") + property; }

// What a rider wears until somebody dresses it.
constexpr std::pair<const char*, Rgba> kPlainOutfit[] = {{Skeleton::BodyName, {0.95f, 0.74f, 0.58f}},
                                                         {Skeleton::TopClothesName, {0.9f, 0.9f, 0.9f}},
                                                         {Skeleton::BottomClothesName, {0.16f, 0.2f, 0.32f}}};

Transform* AddBone(Transform* parent, const char* name, Vector3 position) {
  return &parent->gameObject().AddChild(name, position).transform();
}

void AddBones(Skeleton& skeleton, RiderPose& pose) {
  skeleton.body = AddBone(&skeleton.transform(), "Hips", RiderFit::kHips);
  // The torso turns about the same point as the hips, and carries the head and arms with it. The
  // legs hang from the hips, so leaning the torso leaves them in place.
  skeleton.boneTorso = AddBone(skeleton.body, "Torso", {});
  skeleton.boneHead = AddBone(skeleton.boneTorso, "Head", {0, 0.65f, 0.02f});
  for (const bool right : {false, true}) {
    // The bool serves as the index: sides[0] is the left, with sign -1 and its arm at x = -0.21,
    // and sides[1] is the right.
    RiderPose::Side& side = pose.sides[right];
    side.sign = right ? 1 : -1;
    side.arm = AddBone(skeleton.boneTorso, "Arm", {side.sign * 0.21f, 0.42f, 0});
    side.thigh = AddBone(skeleton.body, "Thigh", {side.sign * 0.11f, 0, 0});
    side.shin = AddBone(side.thigh, "Shin", {0, -kLegSegment, 0});
    (right ? skeleton.rightFoot : skeleton.leftFoot) = AddBone(side.shin, "Foot", {0, -kLegSegment, 0});
  }
}

void AddModels(Skeleton& skeleton, const RiderPose& pose, Stage stage) {
  // The block is filled before the loop below assigns it to the models, so each of them starts
  // with the plain textures.
  for (const auto& [property, color] : kPlainOutfit) {
    skeleton.block.SetTexture(property, Resources::Load<engine::Texture>(TexturePath(property)));
  }
  for (const ClothType top : {ClothType::TShirt, ClothType::Shirt}) {
    for (const ClothType bottom : {ClothType::Pants, ClothType::Shorts}) {
      GameObject& object = skeleton.gameObject().AddChild("Model");
      // The list is empty only on the first pass, so the T-shirt with pants starts visible and the
      // other three combinations start hidden.
      object.SetActive(skeleton.playerModels.empty());
      // The renderer gets no mesh of its own; it is given a list of pieces, each tied to the bone
      // that moves it.
      auto& model =
          object.AddComponent<engine::SkinnedMeshRenderer>(nullptr, LoadRigMaterial("Rider", stage));
      model.propertyBlock = skeleton.block;
      const auto add = [&model](Transform* bone, const char* piece) {
        model.parts.push_back({bone, Resources::Load<Mesh>(MeshPath(piece))});
      };
      add(skeleton.boneTorso, "torso");
      add(skeleton.boneHead, "head");
      for (const RiderPose::Side& side : pose.sides) {
        // The top chooses only the arms and the bottom only the shins; torso, head and thighs are
        // the same meshes in all four models.
        add(side.arm, top == ClothType::Shirt ? "arm.sleeved" : "arm.bare");
        add(side.thigh, "thigh");
        add(side.shin, bottom == ClothType::Pants ? "shin.covered" : "shin.bare");
      }
      skeleton.playerModels.push_back({top, bottom, &model});
    }
  }
}

template <class T>
void MakeRagdollBone(GameObject& object, float mass, Vector3 size, Vector3 center) {
  object.SetLayer(Application::Layer::kBike);  // lands on the track, but passes through riders and bikes
  // Kinematic and with its collider off, the part neither falls nor collides until both are
  // switched over for a crash.
  object.AddComponent<engine::RigidBody>(engine::RigidBody::Kind::Kinematic).SetMass(mass);
  auto& collider = object.AddComponent<engine::BoxCollider>(size);
  collider.SetCenter(center);
  collider.SetEnabled(false);
  object.AddComponent<T>();
}

}  // namespace

void RegisterRiderModel() {
  constexpr std::pair<const char*, Mesh (*)()> kPieces[] = {
      {"torso", Torso},
      {"head", Head},
      {"arm.bare", [] { return Arm(kSkin); }},
      {"arm.sleeved", [] { return Arm(kTop); }},
      {"thigh", Thigh},
      {"shin.bare", [] { return Shin(kSkin); }},
      {"shin.covered", [] { return Shin(kBottom); }},
      {"helmet", PlainHelmet},
  };
  for (const auto& piece : kPieces) {
    // The function pointer is copied into the factory, because the table is local and gone once
    // this function returns.
    Resources::Register(MeshPath(piece.first),
                        [make = piece.second] { return std::make_shared<Mesh>(make()); });
  }
  for (const auto& cloth : kPlainOutfit) {
    // A single pixel is enough for a plain colour, as any texture coordinate gives the same
    // result.
    Resources::Register(TexturePath(cloth.first),
                        [color = cloth.second] { return std::make_shared<engine::Texture>(1, 1, color); });
  }
  for (const char* style : kControllers) {
    Resources::Register(ControllerPath(style), [style] {
      auto controller = std::make_shared<engine::AnimatorController>();
      controller->defaultState = "Idle";
      // Each controller has one way out of "Idle": the standing one goes to the cheer on the
      // buying trigger, the other two to the riding pose on the move flag.
      controller->transitions = {
          style == kControllers[RiderPose::kStanding]
              ? engine::AnimatorController::Transition{CloakroomSkeleton::BuyingAnimationName,
                                                       std::string(RiderPose::kCheerState)}
              : engine::AnimatorController::Transition{std::string(Character::animatorMoveFlag),
                                                       std::string(Character::animatorRidePoseName)}};
      return controller;
    });
  }
}

void BuildHelmet(Helmet& helmet, Stage stage) {
  const auto addPart = [stage](GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh) {
    GameObject& part = parent.AddChild(name);
    part.AddComponent<engine::MeshRenderer>(std::move(mesh), LoadRigMaterial("Helmet", stage));
    return &part;
  };
  helmet.helmet = addPart(helmet.gameObject(), "Shell", Resources::Load<Mesh>(MeshPath("helmet")));
  // Visor and jaw hang from the shell, so they follow it, and they start without a mesh, so that
  // the plain helmet shows its shell alone.
  helmet.visor = addPart(*helmet.helmet, "Visor", nullptr);
  helmet.jaw = addPart(*helmet.helmet, "Jaw", nullptr);
}

void BuildRiderModel(Skeleton& skeleton, RiderRole role) {
  GameObject& root = skeleton.gameObject();
  // Both the choice of materials and the ragdoll depend on this. A new role that races must be
  // added here, or it gets showroom materials and no ragdoll.
  const bool races = role == RiderRole::Player || role == RiderRole::Bot;
  const Stage stage = races ? Stage::Race : Stage::Showroom;

  skeleton.animator = &root.AddComponent<engine::Animator>();
  for (const char* style : kControllers) {
    skeleton.animatorControllers.push_back(
        Resources::Load<engine::AnimatorController>(ControllerPath(style)));
  }
  // The controllers are loaded in the order of RiderPose::Style before one is picked by style. A
  // bot, for example, gets the pedalling one, with hand IK but no head IK.
  skeleton.SetAnimator(role == RiderRole::Standing ? RiderPose::kStanding : RiderPose::kPedalling);
  if (role != RiderRole::Standing) skeleton.handsIk = &root.AddComponent<HandsIK>();
  if (role == RiderRole::Player) skeleton.headIk = &root.AddComponent<HeadIK>();

  RiderPose& pose = root.AddComponent<RiderPose>();
  pose.skeleton = &skeleton;
  // The order matters: AddBones fills the skeleton and the sides of the pose, AddModels ties its
  // pieces to those bones, and Rest comes once they exist.
  AddBones(skeleton, pose);
  AddModels(skeleton, pose, stage);
  pose.Rest();

  // Hung from the head bone, the helmet follows every movement of the head.
  skeleton.helmet = &skeleton.boneHead->gameObject().AddChild("Helmet").AddComponent<Helmet>();
  BuildHelmet(*skeleton.helmet, stage);

  if (!races) return;
  // The body tumbles in one piece and the helmet flies off. The masses set how far they are thrown.
  MakeRagdollBone<SkeletonBone>(skeleton.body->gameObject(), 8, {0.45f, 1.2f, 0.5f}, {0, 0.05f, 0.2f});
  // The helmet's box is a cube with sides as long as the head's diameter, centred on the helmet's
  // origin.
  MakeRagdollBone<Bone>(skeleton.helmet->gameObject(), 0.1f, Vector3::One() * (2 * kRiderHeadRadius), {});
}

}  // namespace Velora::Content
