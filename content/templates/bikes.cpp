/*
 * Registers the meshes, rig materials and templates of the bikes, and builds a bike from a row of
 * a table. Models() gives one Model per bike template; RegisterBikes() turns it into resource
 * paths and template callbacks, and BuildBike() reads the same paths back through AddParts(). The
 * part names and axle numbers in those paths therefore have to match on both sides. AddParts()
 * serves race bikes and show bikes alike, with the stage choosing the material set. Rigid bodies,
 * hulls and particles come on top in BuildBike(), so AddShowBike() adds none of them.
 */
#include "content/templates/bikes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/bike_meshes.h"
#include "content/templates/race_particles.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"
#include "game/race/bike.h"
#include "game/race/bike_part.h"
#include "game/race/rider_pose.h"
#include "game/race/wheel.h"

namespace Velora::Content {

using namespace Application::Entities;
using engine::GameObject;
using engine::Mesh;
using engine::MeshRenderer;
using engine::Resources;

namespace {

namespace Shapes = BikeMeshes;

const std::string kMeshFolder = "Meshes/Bikes/";
// For the bike that the duel offer calls immortal: it survives a landing at any angle.
constexpr float kAnyLandingAngle = 180;

struct Axle {
  float z;
  float radius = Shapes::kWheelRadius;
  float track = 0;  // the distance between its two wheels; 0 for a single one
  float tyreWidth = 0.1f;
};

// Every model seats the rider alike. Without a `body` it is the assembled bike.
struct Model {
  // Names both the mesh folder and the end of the template path, so it has to differ between
  // models.
  std::string name;
  Bike& (*addClass)(GameObject&) = nullptr;
  Mesh (*body)(Rgba) = nullptr;
  Rgba paint;
  // AddParts() relies on this order: index 0 may go into the fork, and the last axle is the one
  // with the trail.
  std::vector<Axle> axles = {{Shapes::kFrontAxle.z}, {Shapes::kRearAxle.z}};  // front first
  float width = 0.5f;
  float roll = 0.5f;
  float bonusSafeLandingAngle = 0;
  RiderPose::Style style = RiderPose::kPedalling;
  Rgba tyre{0.12f, 0.12f, 0.14f};

  // A fork holds one narrow front wheel and needs a second axle behind it. HalfBike passes with
  // track 0 and tyre 0.1; the quads fail on track 0.7, FlintStoneBike on tyre 0.5, and
  // MonoWheelBike on having one axle.
  bool HasFork() const { return axles.size() > 1 && axles[0].track == 0 && axles[0].tyreWidth < 0.13f; }
  std::string MeshPath(const std::string& part) const { return kMeshFolder + name + "/" + part; }
};

// Wraps the class in a plain function, so that a table row can hold it as a pointer.
template <class T>
Bike& AddClass(GameObject& root) {
  return root.AddComponent<T>();
}

Model Quad(const char* name, Bike& (*addClass)(GameObject&), Rgba paint, float frontRadius,
           float rearRadius) {
  const std::vector<Axle> axles = {{0.52f, frontRadius, 0.7f, 0.2f}, {-0.52f, rearRadius, 0.7f, 0.24f}};
  // The values follow the field order of Model, here up to style; a field inserted in the middle
  // would shift them.
  return {name, addClass, Shapes::QuadBody, paint, axles, 0.9f, 0.1f, 15, RiderPose::kCruising};
}

// The single front wheel keeps the default tyre width of 0.1, so HasFork() holds and the wheel
// turns with the handlebar.
Model Trike(const char* name, Bike& (*addClass)(GameObject&), Rgba paint, float rearRadius) {
  const std::vector<Axle> axles = {{Shapes::kFrontAxle.z}, {Shapes::kRearAxle.z, rearRadius, 0.7f, 0.16f}};
  return {name, addClass, Shapes::TrikeBody, paint, axles, 0.8f, 0.15f, 10};
}

std::vector<Model> Models() {
  return {
      {"DefaultBike", AddClass<DefaultBike>},
      {"MonoWheelBike",
       AddClass<MonoWheelBike>,
       Shapes::MonoWheelBody,
       {0.1f, 0.8f, 0.8f},
       {{RiderFit::kCrank.z, Shapes::kWheelRadius, 0, 0.08f}},
       0.5f,
       0.6f,
       kAnyLandingAngle},
      {"HalfBike",
       AddClass<HalfBike>,
       Shapes::HalfBikeBody,
       {0.6f, 0.9f, 0.2f},
       {{Shapes::kFrontAxle.z}, {-0.42f, 0.14f, 0.4f, 0.06f}},
       0.5f,
       0.4f,
       5},
      {"FlintStoneBike",
       AddClass<FlintStoneBike>,
       Shapes::LogBody,
       {0.55f, 0.36f, 0.18f},
       {{0.55f, 0.32f, 0, 0.5f}, {-0.55f, 0.32f, 0, 0.5f}},
       0.7f,
       0.1f,
       10,
       RiderPose::kPedalling,
       {0.62f, 0.62f, 0.6f}},
      Quad("QuadBike", AddClass<QuadBike>, {0.6f, 0.6f, 0.65f}, 0.26f, 0.26f),
      Quad("QuadBike1", AddClass<QuadBike1>, {0.9f, 0.2f, 0.15f}, 0.26f, 0.26f),
      Quad("QuadBike2", AddClass<QuadBike2>, {0.2f, 0.5f, 1}, 0.22f, 0.29f),
      Quad("QuadBike3", AddClass<QuadBike3>, {1, 0.75f, 0.1f}, 0.29f, 0.29f),
      Trike("TrikeBike", AddClass<TrikeBike>, {0.6f, 0.6f, 0.65f}, 0.26f),
      Trike("TrikeBike1", AddClass<TrikeBike1>, {1, 0.45f, 0.1f}, 0.24f),
      Trike("TrikeBike2", AddClass<TrikeBike2>, {0.6f, 0.3f, 0.9f}, 0.36f),
  };
}

// Gives "Materials/Rig/Frame" for a race and "Materials/Rig/Frame.preview" for a showroom.
std::string MaterialPath(const char* surface, Stage stage) {
  return std::string("Materials/Rig/") + surface + (stage == Stage::Race ? "" : ".preview");
}

void RegisterMaterials() {
  constexpr std::pair<const char*, Rgba> kSurfaces[] = {
      {"Frame", Rgba::White()},          {"Parts", Rgba::White()}, {"Mythic", {1, 0.8f, 0.25f}},
      {"Locked", {0.03f, 0.03f, 0.05f}}, {"Rider", Rgba::White()}, {"Helmet", Rgba::White()}};
  for (const auto& surface : kSurfaces) {
    for (const Stage stage : {Stage::Race, Stage::Showroom}) {
      // Captures by value, since the loop variables are gone once RegisterMaterials() returns.
      Resources::Register(MaterialPath(surface.first, stage), [color = surface.second, stage] {
        auto material = std::make_shared<engine::Material>(color);
        material->fogged = material->bent = stage == Stage::Race;
        return material;
      });
    }
  }
}

void RegisterMesh(const std::string& path, std::function<Mesh()> make) {
  Resources::Register(path, [make = std::move(make)] { return std::make_shared<Mesh>(make()); });
}

// Needs a model with a body, because the first factory calls that pointer; RegisterBikes() skips
// the others.
void RegisterMeshes(const Model& model) {
  RegisterMesh(model.MeshPath("body"), [model] { return model.body(model.paint); });
  RegisterMesh(model.MeshPath("handlebar"),
               [fork = model.HasFork()] { return fork ? Shapes::Handlebar(0) : Shapes::BareHandlebar(); });
  // One mesh per axle, not per wheel: both wheels of a pair load the same path.
  for (size_t i = 0; i < model.axles.size(); ++i) {
    RegisterMesh(model.MeshPath("wheel." + std::to_string(i)), [model, axle = model.axles[i]] {
      return Shapes::SolidWheel(axle.radius, axle.tyreWidth, model.tyre, model.paint);
    });
  }
}

template <class T = Node>
T& AddPart(GameObject& parent, const char* name, Vector3 position, const std::string& mesh, Stage stage) {
  GameObject& object = parent.AddChild(name, position);
  object.AddComponent<MeshRenderer>(Resources::Load<Mesh>(mesh), LoadRigMaterial("Parts", stage));
  return object.AddComponent<T>();
}

// Answers the steer.
Node& AddParts(BikeBase& bike, GameObject& parent, const Model& model, Stage stage) {
  // For the frame of QuadBike this gives "Meshes/Bikes/QuadBike/body", for an assembled bike
  // "Meshes/Bikes/frame.0".
  const auto mesh = [&](const char* assembled, const std::string& special) {
    return model.body ? model.MeshPath(special) : kMeshFolder + assembled;
  };
  bike.frame = &AddPart(parent, "Frame", {}, mesh("frame.0", "body"), stage);
  GameObject& frame = bike.frame->gameObject();
  // Hangs below the frame, so it follows the frame's movement while turning on its own pivot.
  Node& steer = AddPart(frame, "Steer", Shapes::kSteerPivot, mesh("handlebar.0", "handlebar"), stage);
  bike.pedalsBar = &AddPart(frame, "PedalsBar", RiderFit::kCrank, kMeshFolder + "pedals", stage);
  bike.frameMesh = frame.GetComponent<MeshRenderer>();
  bike.steerMesh = steer.gameObject().GetComponent<MeshRenderer>();
  bike.defaultFrameMaterial = LoadRigMaterial("Frame", stage);
  bike.mythicFrameMaterial = LoadRigMaterial("Mythic", stage);

  for (size_t i = 0; i < model.axles.size(); ++i) {
    const Axle& axle = model.axles[i];
    const bool inFork = i == 0 && model.HasFork();
    // A pair takes both passes; a single wheel leaves after the first, where its x is 0 because
    // the track is 0.
    for (const float side : {1.0f, -1.0f}) {
      // The hub sits one radius up, so the tyre touches y = 0 whatever its size.
      const Vector3 hub{side * axle.track / 2, axle.radius, axle.z};
      // A wheel in the fork is placed relative to the steer pivot: (0, 0.32, 0.52) becomes (0,
      // -0.48, 0.12).
      Wheel& wheel = AddPart<Wheel>(inFork ? steer.gameObject() : frame, "Wheel",
                                    inFork ? hub - Shapes::kSteerPivot : hub,
                                    mesh("wheel.0", "wheel." + std::to_string(i)), stage);
      // A smaller wheel has to spin faster over the same road: a radius of 0.26 gives 0.32 / 0.26,
      // about 1.23.
      wheel.rotateSpeedModification = Shapes::kWheelRadius / axle.radius;
      wheel.isTrailAvailable = i + 1 == model.axles.size();
      // Comes to 0.06 for a radius of 0.26 and -0.04 for 0.36; a standard wheel needs no
      // correction.
      wheel.trailPositionCorrection.y = Shapes::kWheelRadius - axle.radius;
      if (axle.track == 0) break;
      // A quad's front pair hangs from the frame and wouldn't follow the steer, so the bike gets
      // pointers to both wheels.
      if (auto* quad = bike.As<QuadBike>(); quad && i == 0) quad->steeringWheels.push_back(&wheel);
    }
  }
  return steer;
}

// The hull is a box around the part: a crash combines these, so they have to be small meshes.
BikePart& MakeBreakable(MeshRenderer& renderer) {
  const engine::Bounds bounds = renderer.mesh->bounds();
  auto hull = std::make_shared<Mesh>();
  // Short of the ground, or the physics would shoot the wheels out of it.
  hull->Add(Mesh::Box(bounds.size * 0.8f), Rgba::White(), {bounds.center});
  GameObject& object = renderer.gameObject();
  // The body is kinematic and the collider starts disabled, so the part just rides along until
  // something switches them.
  object.AddComponent<engine::RigidBody>(engine::RigidBody::Kind::Kinematic);
  object.AddComponent<engine::MeshCollider>(hull, true).SetEnabled(false);
  return object.AddComponent<BikePart>();
}

Bike::BikeSettings SettingsOf(const Model& model) {
  // The hand points live below the steer, so the grip is taken relative to its pivot; the left one
  // mirrors x.
  const Vector3 grip = RiderFit::kRightGrip - Shapes::kSteerPivot;
  // The pedalling factor is 4 times the roll: 2 for the default roll of 0.5, 0.4 for
  // FlintStoneBike, and 0 for the cruising quads.
  return {
      .bikeType = model.body ? Bike::BikeType::Special : Bike::BikeType::Default,
      .animatorIndex = model.style,
      .leftHandIkPoint = {-grip.x, grip.y, grip.z},
      .rightHandIkPoint = grip,
      .pedalingRotateFactor = model.style == RiderPose::kPedalling ? 4 * model.roll : 0,
      .rollFactor = model.roll,
      .yawFactor = 1,
      .wheelieSteerRotationFactor = 0.4f,
      .bonusSafeLandingAngle = model.bonusSafeLandingAngle,
      .bikeWidth = model.width,
      .pointsDistance = 0.6f,
      // The picture drawer shrinks special models more than assembled ones; this evens them out.
      .storeCellPreviewData = {.previewScale = model.body ? 1.5f : 1},
  };
}

void BuildBike(GameObject& root, const Model& model) {
  root.SetLayer(Application::Layer::kBike);
  // The bike component comes first, because AddParts() writes the part pointers into it.
  Bike& bike = model.addClass(root);
  bike.bikeSettings = SettingsOf(model);
  bike.steer = &AddParts(bike, root, model, Stage::Race);
  bike.leftIkPoint = &bike.steer->gameObject().AddChild("LeftIkPoint").AddComponent<Node>();
  bike.rightIkPoint = &bike.steer->gameObject().AddChild("RightIkPoint").AddComponent<Node>();
  // Runs before AddRaceParticles(), so nothing that call adds becomes a breakable part.
  for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    BikePart& part = MakeBreakable(*renderer);
    // The frame would be left standing in the air, and a wheel in a loose fork would sink into the road.
    const bool inFork = renderer->transform().parent() == &bike.steer->transform();
    if (renderer == bike.frameMesh || inFork) part.ragdollPropability = 100;
  }
  AddRaceParticles(root);
}

void BuildTrail(GameObject& root) {
  auto& mark = root.AddComponent<engine::TrailRenderer>();
  mark.flat = true;
  mark.time = 1.5f;
  mark.minVertexDistance = 0.4f;
  mark.startWidth = mark.endWidth = 0.12f;
  mark.startColor = Rgba::White().WithAlpha(0.7f);
  mark.endColor = Rgba::White().WithAlpha(0);
  root.AddComponent<Trail>();
}

}  // namespace

std::shared_ptr<engine::Material> LoadRigMaterial(const char* surface, Stage stage) {
  return Resources::Load<engine::Material>(MaterialPath(surface, stage));
}

// The empty Model has no body and the default two axles, so this builds the style 0 meshes; the
// returned steer isn't stored here.
void AddShowBike(BikeBase& bike, GameObject& parent) { AddParts(bike, parent, {}, Stage::Showroom); }

void RegisterBikes() {
  RegisterMaterials();
  RegisterMesh(kMeshFolder + "pedals", Shapes::Pedals);
  for (int style = 0; style < Shapes::kStyles; ++style) {
    const std::string number = std::to_string(style);
    RegisterMesh(kMeshFolder + "frame." + number, [style] { return Shapes::Frame(style); });
    RegisterMesh(kMeshFolder + "handlebar." + number, [style] { return Shapes::Handlebar(style); });
    RegisterMesh(kMeshFolder + "wheel." + number, [style] { return Shapes::Wheel(style); });
  }
  for (const Model& model : Models()) {
    if (model.body) RegisterMeshes(model);
    // The callback keeps its own copy of the model, because the list from Models() is gone after
    // the loop.
    engine::Templates::Register("Prefabs/Bikes/" + model.name,
                                [model](GameObject& root) { BuildBike(root, model); });
  }
  engine::Templates::Register("Prefabs/Bikes/Trail", BuildTrail);
}

}  // namespace Velora::Content
