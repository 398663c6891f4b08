#pragma once

namespace Velora::Content {

// "Prefabs/UI/Screens/<Name>": the race's HUD (Game, Progress, PauseButton, SettingsButton) and the tutorial
// overlays (Tutorial, TutorialHint), which the main scene places on its canvas above the control surface.
void RegisterUiHud();

}  // namespace Velora::Content
