#pragma once

#include <string_view>

namespace Velora::Content {

inline constexpr std::string_view kScreensFolder = "Prefabs/UI/Screens/";

// "Prefabs/UI/Screens/<Name>": the overlays Background, BlackSplash, WhiteSplash, LockControl, Preloader and
// Currency, which the main scene places on its canvas.
void RegisterScreensOverlays();

}  // namespace Velora::Content
