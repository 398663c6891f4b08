/*
 * Turns two start-up events into scene set-up. When the director starts and wants the default
 * set-up, the scene's cameras, canvas and presentations are adopted and further templates are
 * cloned; when the application has loaded, the automatic templates follow. CreateCameraStack
 * stands outside this sequence and needs the main camera to be set first.
 */
#include "framework/managers/scenes_manager.h"

#include "engine/render/camera.h"
#include "framework/core/director.h"
#include "framework/core/events.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/canvas_manager.h"
#include "framework/managers/prefabs_manager.h"
#include "framework/presentations/presentation.h"

namespace Velora::Managers {

using Baked = PrefabsManager::Baked;

void ScenesManager::Subscribe() {
  Events::DirectorStarted += &OnDirectorStarted;
  Events::ApplicationLoaded += &OnApplicationLoaded;
}

void ScenesManager::OnDirectorStarted() {
  if (Directors::Director::IsDefaultInitNeeded()) InstantiateBaseScenePrefabs();
}

void ScenesManager::OnApplicationLoaded() { InstantiatePrefabs(autoPrefabsPath); }

void ScenesManager::InstantiateBaseScenePrefabs() {
  InstantiateCameras();
  InstantiateCanvas();
  InstantiatePresentations();
  InstantiatePrefabs(miscPrefabsPath);
  // Raised last, so listeners run after the scene objects are adopted and the clones exist.
  Events::ScenePrepared.Call();
}

void ScenesManager::InstantiateCameras() {
  EnsureInit();
  // If no object carries the tag, null is stored here; CreateCameraStack then stops at its NotNull
  // check.
  CameraManager::camera() = Baked::Instantiate<Entities::Camera>(CameraManager::cameraMainTag);
}

void ScenesManager::InstantiateCanvas() {
  EnsureInit();
  CanvasManager::canvas() = Baked::Instantiate<Entities::Canvas>();
}

void ScenesManager::InstantiatePresentations() {
  EnsureInit();
  Baked::InstantiateAll<Presentations::Presentation>();
}

void ScenesManager::InstantiatePrefabs(std::string_view path) {
  EnsureInit();
  // InstantiateAll clones only as it is walked, so ToList is what makes the clones. The list
  // itself can be dropped, since PrefabsManager keeps a handle to each.
  PrefabsManager::InstantiateAll<Entities::Node>(path).ToList();
}

void ScenesManager::CreateCameraStack() {
  EnsureInit();
  CameraManager::ui() = Baked::Instantiate<Entities::Camera>(CameraManager::cameraUITag);
  engine::Camera* overlay = engine::NotNull(CameraManager::ui(), "The UI camera").GetCamera();
  engine::Camera* main = engine::NotNull(CameraManager::camera(), "The main camera").GetCamera();
  // This appends, so a second call would list the UI camera twice.
  engine::NotNull(main, "The main camera's component").overlayStack.emplace_back(overlay);
}

}  // namespace Velora::Managers
