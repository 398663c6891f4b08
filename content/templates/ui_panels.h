#pragma once

namespace Velora::Content {

// The store's decor ("Prefabs/UI/Widgets/": RarityPanel, RaritySpine, StoreTitleSpines, ClothTypePanel,
// SkinTonePanel), the upgrade, mission and location panels (UpgradeButtonContainer, MissionPanel,
// LocationProgressPanel), and the pooled effects "Prefabs/UI/CoinToCounter", "Prefabs/UI/GemsToCounter" and
// "Prefabs/UI/NotEnoughTextEffect".
void RegisterUiPanels();

}  // namespace Velora::Content
