#pragma once

#include <string_view>

#include "framework/core/static_class.h"

namespace Velora::Managers {

// Prepares the loaded scene when the director starts, and clones the templates that are always present.
class ScenesManager : public StaticClass<ScenesManager> {
 public:
  static constexpr const char* miscPrefabsPath = "Misc";
  static constexpr const char* autoPrefabsPath = "Auto";

  // Start-up hook, after the first scene: the boot step would come too late to hear DirectorStarted.
  static void Initialize() { EnsureInit(); }

  static void InstantiateBaseScenePrefabs();
  static void InstantiateCameras();
  static void InstantiateCanvas();
  static void InstantiatePresentations();
  static void InstantiatePrefabs(std::string_view path);
  // Adopts the UI camera and draws it over the main one.
  static void CreateCameraStack();

 private:
  friend StaticClass;
  static void StaticInit() { Subscribe(); }
  static void Subscribe();
  static void OnDirectorStarted();
  static void OnApplicationLoaded();
};

}  // namespace Velora::Managers
