#pragma once

namespace Velora::Content {

void RegisterDailyRewardScene();

}  // namespace Velora::Content
