#include "app/program.h"

#include <utility>

#include "content/content.h"
#include "engine/core/loop.h"
#include "framework/managers/scenes_manager.h"
#include "framework/managers/settings_manager.h"
#include "game/flow/state_machines.h"
#include "game/module.h"
#include "integrations/module.h"

namespace Velora::App {

void Prepare() {
  static bool prepared = false;
  if (std::exchange(prepared, true)) return;
  Modules::Load({GameModule(), SpineModule(), FrameworkModule(), RewardsModule(), NotificationsModule()});
  EventRegistry::events();
  Content::Register();
}

void Launch(Directors::Director::InitStepDelegate onProgress) {
  Prepare();
  engine::Loop::Launch({
      .subsystemRegistration = {},
      .afterCodeLoad = {Application::Controllers::CreateStateMachines},
      .beforeFirstScene = {Managers::SettingsManager::EnsureInit},
      .scene = Content::BuildMainScene,
      .afterFirstScene = {Managers::ScenesManager::Initialize},
  });
  Directors::Director::Initialize(std::move(onProgress));
}

}  // namespace Velora::App
