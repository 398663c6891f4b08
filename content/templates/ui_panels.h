#pragma once

#include "engine/core/math.h"

namespace Velora::Content {

// Narrow enough for the narrowest display with its margins.
inline constexpr engine::Vector2 kLocationPanelSize{780, 200};
// How far below the top edge the location panel stands, in the menu as after a race: under the corner
// buttons and the level's bar.
inline constexpr float kLocationPanelTop = 340;

// The store's decor ("Prefabs/UI/Widgets/": RarityPanel, RaritySpine, StoreTitleSpines, ClothTypePanel,
// SkinTonePanel), the upgrade, mission and location panels (UpgradeButtonContainer, MissionPanel,
// LocationProgressPanel), and the pooled effects "Prefabs/UI/CoinToCounter", "Prefabs/UI/GemsToCounter" and
// "Prefabs/UI/NotEnoughTextEffect".
void RegisterUiPanels();

}  // namespace Velora::Content
