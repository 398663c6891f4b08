#pragma once

#include <string_view>

namespace Velora::Content {

// "Prefabs/UI/Screens/": the result screens Complete, Lose, Revive and FinishPVP, and the duel offer popup
// PVP, which the main scene places on its canvas.
void RegisterUiResults();

}  // namespace Velora::Content
