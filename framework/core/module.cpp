/*
 * Holds the program's list of modules and describes the two built-in ones. A module pairs event
 * catalogues with rows of types; the Director walks the rows through Modules::Loaded to decide
 * what to initialize and in which order. The list is set once, either by an explicit Load or by
 * the first call of Loaded, which falls back to the built-in pair. A custom list must therefore be
 * loaded before anything asks for the modules.
 */
#include "framework/core/module.h"

#include <optional>

#include "engine/core/immortal.h"
#include "framework/audio/music.h"
#include "framework/audio/sound.h"
#include "framework/core/events.h"
#include "framework/entities/spine.h"
#include "framework/managers/audio_manager.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/canvas_manager.h"
#include "framework/managers/dependencies_manager.h"
#include "framework/managers/lightening_manager.h"
#include "framework/managers/materials_manager.h"
#include "framework/managers/pools_manager.h"
#include "framework/managers/prefabs_manager.h"
#include "framework/managers/scenes_manager.h"
#include "framework/managers/settings_manager.h"
#include "framework/managers/sprites_manager.h"
#include "framework/managers/tweens_manager.h"
#include "framework/services/ads.h"
#include "framework/services/analytics.h"
#include "framework/services/build.h"
#include "framework/services/gyroscope.h"
#include "framework/services/services.h"
#include "framework/services/share.h"
#include "framework/services/vibration.h"

namespace Velora {
namespace {

constexpr std::string_view kRoot = "Velora";
// The Director chooses these rows by the ending "Managers", so they carry no
// RuntimeInitialization; rows under the root do not match and need it.
constexpr std::string_view kManagers = "Velora.Managers";

// The optional tells "not loaded yet" from "loaded with no modules": an empty list counts as
// loaded and keeps the built-in pair out.
std::optional<std::vector<Module>>& LoadedModules() {
  return engine::Immortal<std::optional<std::vector<Module>>>();
}

}  // namespace

void Modules::Load(std::vector<Module> modules) {
  // Also refuses once Loaded has filled in the built-in pair. As the vector is not replaced after
  // that, references answered by Loaded stay valid.
  if (LoadedModules())
    throw std::logic_error("Modules must be loaded once, before the first use of any event");
  LoadedModules() = std::move(modules);
}

const std::vector<Module>& Modules::Loaded() {
  // Spine comes first but has no type rows, so the initialization order is that of the framework's
  // rows alone.
  if (!LoadedModules()) Load({SpineModule(), FrameworkModule()});
  return *LoadedModules();
}

Module SpineModule() { return {.catalogues = {Packages::Spine::Events::Describe()}}; }

// The order of the rows is the order in which the classes hear events.
Module FrameworkModule() {
  // Describe answers a span over a static table, so copying or moving the module leaves its
  // catalogue valid. A row without a class still takes its turn in the boot: it is reported and
  // costs two frames. With all 31 rows chosen that makes 62 frames, and the last report is 30 /
  // 31, about 0.97.
  return {
      .catalogues = {Events::Describe()},
      .types =
          {
              RuntimeInitialization({kRoot, "Ad"}),
              RuntimeInitialization(StaticType<Banner>(kRoot, "Banner")),
              RuntimeInitialization({kRoot, "Incentivized"}),
              RuntimeInitialization({kRoot, "Interstitial"}),
              RuntimeInitialization({kRoot, "Promotion"}),
              RuntimeInitialization({kRoot, "Square"}),
              RuntimeInitialization({kRoot, "Alert"}),
              RuntimeInitialization(StaticType<Analytics>(kRoot, "Analytics")),
              RuntimeInitialization(StaticType<Build>(kRoot, "Build")),
              RuntimeInitialization({kRoot, "Develop"}),
              RuntimeInitialization(StaticType<Gyroscope>(kRoot, "Gyroscope")),
              RuntimeInitialization(StaticType<Music>(kRoot, "Music")),
              RuntimeInitialization({kRoot, "Prompt"}),
              RuntimeInitialization(StaticType<Services>(kRoot, "Services")),
              RuntimeInitialization(StaticType<Share>(kRoot, "Share")),
              RuntimeInitialization(StaticType<Sound>(kRoot, "Sound")),
              RuntimeInitialization(StaticType<Vibration>(kRoot, "Vibration")),
              StaticType<Managers::AudioManager>(kManagers, "AudioManager"),
              StaticType<Managers::CameraManager>(kManagers, "CameraManager"),
              StaticType<Managers::CanvasManager>(kManagers, "CanvasManager"),
              StaticType<Managers::DependenciesManager>(kManagers, "DependenciesManager"),
              StaticType<Managers::LighteningManager>(kManagers, "LighteningManager"),
              StaticType<Managers::MaterialsManager>(kManagers, "MaterialsManager"),
              StaticType<Managers::PoolsManager>(kManagers, "PoolsManager"),
              {kManagers, "PrefabsManager.Baked"},
              StaticType<Managers::PrefabsManager>(kManagers, "PrefabsManager"),
              StaticType<Managers::ScenesManager>(kManagers, "ScenesManager"),
              StaticType<Managers::SettingsManager>(kManagers, "SettingsManager"),
              StaticType<Managers::SpritesManager>(kManagers, "SpritesManager"),
              {kManagers, "StorageManager"},
              StaticType<Managers::TweensManager>(kManagers, "TweensManager"),
          },
  };
}

}  // namespace Velora
