#pragma once

#include <string_view>

namespace Velora::Content {

inline constexpr std::string_view kDailyFolder = "Prefabs/UI/Daily/";

// "Prefabs/UI/Daily/": the strip of the daily calendar (DailyScroll), its pooled DailyProgressItem and the
// DailyRewardPrizePanel, for the daily-reward screen to place.
void RegisterUiDaily();

}  // namespace Velora::Content
