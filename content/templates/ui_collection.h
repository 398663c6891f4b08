#pragma once

namespace Velora::Content {

// "Prefabs/UI/Screens/<Name>": the collection screens Store, Cloakroom and DailyReward, which the main scene
// places on its canvas. Each is transparent: the showroom behind it is the scene camera's.
void RegisterUiCollection();

}  // namespace Velora::Content
