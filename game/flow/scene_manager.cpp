/*
 * Builds the long-lived scene objects in two stages: the light once the application has loaded,
 * then the ground, store scene and pointer control once it starts. The second stage needs the
 * canvas, since the control is placed under it.
 */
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
  // Behind every view on the canvas, so that the screens, popups and LockControl take the pointer first.
  auto& control = PrefabsManager::Instantiate<Entities::Control>();
  control.SetParent(CanvasManager::canvas(), false);
  // The index counts among the children of the current parent, so this has to follow SetParent.
  control.transform().SetSiblingIndex(0);
}

}  // namespace Velora::Application::Managers
