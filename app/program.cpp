/*
 * Boots the game in two stages: Prepare loads the modules and registers the content, and Launch
 * hands the engine loop the functions to run around the first scene. Launch goes through Prepare
 * itself, so a caller may use either one first.
 */
#include "app/program.h"

#include <utility>

#include "content/content.h"
#include "engine/core/loop.h"
#include "framework/managers/scenes_manager.h"
#include "framework/managers/settings_manager.h"
#include "game/flow/state_machines.h"
#include "game/module.h"
#include "game/progression/ad_manager.h"
#include "game/ui/screens/overlays.h"
#include "integrations/desktop/native_plugin.h"
#include "integrations/desktop/publisher_sdk.h"
#include "integrations/module.h"
#include "integrations/notifications/backend.h"
#include "integrations/notifications/events.h"
#include "integrations/zent/zent.h"

namespace Velora::App {

void Prepare() {
  static bool prepared = false;
  // The flag is set before the work starts, and later calls return here. Content replaced between
  // Prepare and Launch is therefore not registered over again.
  if (std::exchange(prepared, true)) return;
  Modules::Load({GameModule(), SpineModule(), FrameworkModule(), RewardsModule(), NotificationsModule(),
                 InterfaceModule(), HudModule(), PopupsModule()});
  EventRegistry::events();
  Content::Register();
}

// The listener has to be in place before the loop is launched, or the first steps of the boot
// could pass unheard.
void Launch(Directors::Director::InitStepDelegate onProgress) {
  Prepare();
  // The main scene's preloader starts the boot when it wakes up.
  Application::Screens::Preloader::stepListener() = std::move(onProgress);
  // The functions are passed, not called: even the main scene is built only when the loop asks for
  // it.
  engine::Loop::Launch({
      .subsystemRegistration = {Packages::Desktop::PublisherSdk::RuntimeInitialize,
                                Packages::Desktop::NativePlugin::RuntimeInitialize,
                                Packages::Zent::RuntimeInitialize, Packages::Android::RuntimeInitialize,
                                Notifications::_Notifications::Android_RuntimeInitialize},
      .afterCodeLoad = {Application::Controllers::CreateStateMachines},
      .beforeFirstScene = {Managers::SettingsManager::EnsureInit},
      .scene = Content::BuildMainScene,
      .afterFirstScene = {Packages::Android::Replies::RuntimeInitialize,
                          Notifications::Events::RuntimeInitialize, Managers::ScenesManager::Initialize,
                          Application::Managers::AdManager::EnsureInit},
  });
}

}  // namespace Velora::App
