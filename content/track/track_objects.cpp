/*
 * Registers the ground and calls the other groups of track objects, and holds the helpers that
 * their builders share. A typical builder asks SharedMesh for its model, measures it with AddHull
 * and shows it with AddLook. The scenery material has to be registered by the time AddLook runs.
 */
#include "content/track/track_objects.h"

#include <string>

#include "engine/physics/collider.h"
#include "engine/resources/templates.h"
#include "game/flow/layers.h"
#include "game/track/generation_item.h"
#include "game/track/ground.h"

namespace Velora::Content {

using engine::GameObject;
using engine::Mesh;
using engine::Resources;

namespace {

// From well behind the bots that are sent in at the start to well past the finish, and wide enough to catch
// the props that are knocked off the road.
constexpr float kGroundStart = -300, kGroundEnd = 2500, kGroundWidth = 80, kGroundDepth = 2;

void BuildGround(GameObject& root) {
  root.SetLayer(Application::Layer::kGround);
  root.AddComponent<Application::Entities::Ground>();
  // Half the depth is taken off the centre's height, so the top face lies exactly at kHeight.
  // Along z the box is 2800 long around 1100, which gives -300 to 2500.
  root.AddComponent<engine::BoxCollider>(Vector3{kGroundWidth, kGroundDepth, kGroundEnd - kGroundStart})
      .SetCenter({0, Application::Entities::GenerationItem::kHeight - kGroundDepth / 2,
                  (kGroundStart + kGroundEnd) / 2});
}

}  // namespace

void RegisterTrackObjects() {
  engine::Templates::Register("Prefabs/Track/Ground", BuildGround);
  TrackObjects::RegisterPickups();
  TrackObjects::RegisterProps();
  TrackObjects::RegisterTraffic();
  TrackObjects::RegisterFinish();
}

namespace TrackObjects {

std::shared_ptr<Mesh> SharedMesh(std::string_view name, Mesh (*make)()) {
  const std::string path = "Meshes/TrackObjects/" + std::string(name);
  // The name alone identifies a mesh: if it is already registered, `make` is ignored. Two
  // different models must therefore never share a name.
  if (auto mesh = Resources::Load<Mesh>(path)) return mesh;
  Resources::Register(path, [make] { return std::make_shared<Mesh>(make()); });
  return Resources::Load<Mesh>(path);
}

engine::MeshRenderer& AddLook(GameObject& object, std::shared_ptr<Mesh> mesh) {
  return object.AddComponent<engine::MeshRenderer>(
      std::move(mesh), Resources::Load<engine::Material>("Materials/Track/scenery"));
}

void AddHull(GameObject& object, const Mesh& mesh) {
  // Models stand on their origin, so the centre has to be passed on as well: a box 1.2 high needs
  // its collider centred at y 0.6.
  object.AddComponent<engine::BoxCollider>(mesh.bounds().size).SetCenter(mesh.bounds().center);
}

}  // namespace TrackObjects

}  // namespace Velora::Content
