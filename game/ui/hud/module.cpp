/*
 * Hands the race's screen types to the framework as one Module; a new HUD screen has to join this
 * list.
 */
#include "game/module.h"

#include "game/ui/hud/corner_buttons.h"
#include "game/ui/hud/game.h"
#include "game/ui/hud/progress.h"
#include "game/ui/hud/tutorial.h"

namespace Velora {

// The screens over a race.
Module HudModule() {
  using namespace Application::Screens;
  return {
      .uiTypes = UITypes<Game, Progress, PauseButton, SettingsButton, Tutorial, TutorialHint>(),
  };
}

}  // namespace Velora
