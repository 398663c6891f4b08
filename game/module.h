#pragma once

#include "framework/core/module.h"

namespace Velora {

Module GameModule();
Module RewardsModule();
// The screens and popups (game/ui/screens).
Module InterfaceModule();
// The race's HUD and the tutorial overlays (game/ui/hud).
Module HudModule();
// The gift and missions screens and the popups (game/ui/popups).
Module PopupsModule();

}  // namespace Velora
