#include "content/templates/daily_reward_scene.h"

#include "engine/resources/templates.h"
#include "game/ui/daily_reward_scene.h"

namespace Velora::Content {

void RegisterDailyRewardScene() {
  engine::Templates::Register("Prefabs/DailyRewardScene", [](engine::GameObject& root) {
    using namespace Application::Entities;
    auto& scene = root.AddComponent<DailyRewardScene>();

    // Looking along -z, the later days lie to the right.
    scene.cameraPoint = &root.AddChild("CameraPoint").AddComponent<Entities::Node>();
    scene.cameraPoint->SetPosition(0, 2.5f, 5);
    scene.cameraPoint->SetRotation(15, 180, 0);

    engine::GameObject& garage = root.AddChild("Garage");
    scene.garageController = &garage.AddComponent<DailyRewardGarageController>();
    scene.garageController->bay = &garage.AddChild("Bay").AddComponent<DailyRewardGarageItem>();
  });
}

}  // namespace Velora::Content
