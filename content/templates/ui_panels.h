#pragma once

#include "engine/core/math.h"

namespace Velora::Content {

// Narrow enough for the narrowest display with its margins.
inline constexpr engine::Vector2 kLocationPanelSize{780, 200};

// The store's decor ("Prefabs/UI/Widgets/": RarityPanel, RaritySpine, StoreTitleSpines, ClothTypePanel,
// SkinTonePanel), the upgrade, mission and location panels (UpgradeButtonContainer, MissionPanel,
// LocationProgressPanel), and the pooled effects "Prefabs/UI/CoinToCounter", "Prefabs/UI/GemsToCounter" and
// "Prefabs/UI/NotEnoughTextEffect".
void RegisterUiPanels();

}  // namespace Velora::Content
