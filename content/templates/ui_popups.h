#pragma once

namespace Velora::Content {

// "Prefabs/UI/Screens/": the screens Gift and Missions, and the popups Pause, Settings, RateUs, Exchange,
// GemsForAd and BonusRace, which the main scene places on its canvas.
void RegisterUiPopups();

}  // namespace Velora::Content
