#pragma once

namespace Velora::Content {

// "Prefabs/UI/Screens/<Name>": the menu hub's screens Menu, Upgrades, Map and Rent, which the main scene
// places on its canvas.
void RegisterUiMenu();

}  // namespace Velora::Content
