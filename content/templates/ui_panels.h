#pragma once

#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace Velora::Content {

// Narrow enough for the narrowest display with its margins.
inline constexpr engine::Vector2 kLocationPanelSize{780, 200};
// Where the location panel stands, in the menu and the map as after a race: under the corner buttons and the
// level's bar.
inline constexpr engine::Placement kLocationPanelPlacement{.position = {0, -340},
                                                           .size = kLocationPanelSize,
                                                           .anchor = engine::anchor::kTop,
                                                           .pivot = engine::anchor::kTop};

// The store's decor ("Prefabs/UI/Widgets/": RarityPanel, RaritySpine, StoreTitleSpines, ClothTypePanel,
// SkinTonePanel), the upgrade, mission and location panels (UpgradeButtonContainer, MissionPanel,
// LocationProgressPanel), and the pooled effects "Prefabs/UI/CoinToCounter", "Prefabs/UI/GemsToCounter" and
// "Prefabs/UI/NotEnoughTextEffect".
void RegisterUiPanels();

}  // namespace Velora::Content
