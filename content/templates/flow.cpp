/*
 * Builds two prefabs in code, a transparent rect that takes the steering and the store's showroom.
 * RegisterFlow only hands the builders over by path, and each works on the root object it is
 * given. The showroom's scene component ends up with pointers to its nested bike and its camera
 * point.
 */
#include "content/templates/flow.h"

#include "engine/render/renderer.h"
#include "engine/resources/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/control.h"
#include "game/flow/layers.h"
#include "game/progression/store_bike.h"
#include "game/ui/store_scene.h"

namespace Velora::Content {

namespace {

using engine::GameObject;
using engine::Mesh;

void BuildControl(GameObject& root) {
  engine::StretchRect(root);
  root.AddComponent<engine::Image>().color = Rgba::Clear();
  // Steering is no button press, so it stays off the button events.
  root.AddComponent<Application::Entities::Control>().disableStaticHandlers = true;
}

void BuildPodium(GameObject& podium) {
  auto mesh = std::make_shared<Mesh>();
  // The disc is 0.2 high and centred at y = -0.1, so its top lies at y = 0 and the wide ring is
  // level with its underside.
  mesh->Add(Mesh::Cylinder(1.4f, 0.2f, 24), {0.95f, 0.95f, 1, 1}, {{0, -0.1f, 0}})
      .Add(Mesh::Ring(0, 30, 24), {0.3f, 0.42f, 0.7f, 1}, {{0, -0.2f, 0}});
  auto material = std::make_shared<engine::Material>();
  material->bent = false;
  podium.SetLayer(Application::Layer::kStore);
  podium.AddComponent<engine::MeshRenderer>(mesh, material);
}

void BuildStoreScene(GameObject& root) {
  auto& scene = root.AddComponent<Application::Entities::StoreScene>();
  BuildPodium(root.AddChild("Podium"));
  scene.storeBike = &engine::Templates::Nest("Prefabs/Showcase/StoreBike", root)
                         .RequireComponent<Application::Entities::StoreBike>();
  scene.cameraPoint = &root.AddChild("CameraPoint").AddComponent<Entities::Node>();
  // Pitched down by 22 degrees, the view meets y = 0 about 4 units ahead, near z = -0.5.
  scene.cameraPoint->transform().SetLocalPosition({0, 1.6f, -4.5f});
  scene.cameraPoint->transform().SetLocalEulerAngles({22, 0, 0});
}

}  // namespace

void RegisterFlow() {
  engine::Templates::Register("Prefabs/Control", BuildControl);
  engine::Templates::Register("Prefabs/StoreScene", BuildStoreScene);
}

}  // namespace Velora::Content
