#include "content/content.h"
#include "content/templates/screens_overlays.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/resources/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/canvas.h"
#include "framework/managers/camera_manager.h"
#include "game/track/main_camera.h"

namespace Velora::Content {

namespace {

// The track ends a little beyond the fog.
constexpr float kFogStart = 45;
constexpr float kFogEnd = 145;
constexpr float kFarClip = 170;

void BuildCamera(engine::GameObject& root) {
  root.SetTag(Managers::CameraManager::cameraMainTag);
  auto& rig = root.AddComponent<Application::Entities::MainCamera>();
  // The rig trails a rider at speed by some 2 units. This keeps the rider in the lower half of a portrait
  // view, with the road ahead above.
  rig.cameraGamePos = {0.5f, 4.3f, -4.4f};
  rig.cameraGameRot = {22, -3, 0};

  engine::GameObject& view = root.AddChild("Component");
  auto& camera = view.AddComponent<engine::Camera>();
  camera.fieldOfView = rig.fieldDefault;
  camera.farClip = kFarClip;
  // Spatial sounds are heard from the view.
  view.AddComponent<engine::AudioListener>();
  rig.component = &view.AddComponent<Entities::Node>();
}

// Its colour comes from the lighting records.
void SetFog() {
  engine::RenderSettings::fog = true;
  engine::RenderSettings::fogStart = kFogStart;
  engine::RenderSettings::fogEnd = kFogEnd;
}

// The views on the canvas, back to front. The control surface, made when the application starts, goes
// behind them all. Currency is above the popups, which pay into it; the Preloader covers everything at
// launch.
constexpr std::string_view kViews[] = {
    // the HUD of the race
    "Game",
    "TutorialHint",
    "PauseButton",
    // the screens
    "Menu",
    "Upgrades",
    "Map",
    "Store",
    "Cloakroom",
    "DailyReward",
    "Background",
    // the HUD that shows with the dimming, clear of it: the race's progress and the settings button with the
    // results and the revive offer, the instructions before a duel and after a pause
    "Tutorial",
    "Progress",
    "SettingsButton",
    // the results, and the rent offer that may follow them while the dimming stays, over the dimming
    "Complete",
    "Lose",
    "Revive",
    "FinishPVP",
    "Gift",
    "Missions",
    "Rent",
    // the popups
    "PVP",
    "Pause",
    "Settings",
    "RateUs",
    "Exchange",
    "BonusRace",
    "GemsForAd",
    "Currency",
    "LockControl",
    "BlackSplash",
    "WhiteSplash",
    "Preloader",
};

// Screens and popups go under the canvas, active: each hides itself before its first frame.
void BuildCanvas(engine::GameObject& canvas) {
  engine::PlaceRect(canvas, {});
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<Entities::Canvas>();
  for (std::string_view view : kViews)
    engine::Templates::Nest(std::string(kScreensFolder) + std::string(view), canvas);
}

}  // namespace

void BuildMainScene(engine::GameObject& root) {
  SetFog();
  BuildCamera(root.AddChild("Camera"));
  BuildCanvas(root.AddChild("Canvas"));
}

}  // namespace Velora::Content
