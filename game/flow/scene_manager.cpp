#include "game/flow/scene_manager.h"

#include "framework/managers/canvas_manager.h"
#include "framework/managers/prefabs_manager.h"
#include "game/flow/control.h"
#include "game/flow/events.h"
#include "game/track/ground.h"
#include "game/track/light.h"
#include "game/ui/store_scene.h"

namespace Velora::Application::Managers {

using Velora::Managers::CanvasManager;
using Velora::Managers::PrefabsManager;

void SceneManager::StaticInit() {
  Events::ApplicationLoaded += &OnApplicationLoaded;
  Events::ApplicationStarted += &OnApplicationStarted;
}

void SceneManager::OnApplicationLoaded() {
  directionalLight() = &PrefabsManager::Instantiate<Entities::Light>();
}

void SceneManager::OnApplicationStarted() {
  PrefabsManager::Instantiate<Entities::Ground>();
  PrefabsManager::Instantiate<Entities::StoreScene>();
  PrefabsManager::Instantiate<Entities::Control>().SetParent(CanvasManager::canvas(), false);
}

}  // namespace Velora::Application::Managers
