#pragma once

#include "app/program.h"
#include "app/race_log.h"

namespace Velora::App {

// Launches the game on a save held in memory that is just past the tutorial, with the autopilot at the
// controls. It races for as long as frames are stepped.
const RaceLog& LaunchAutoplay(Directors::Director::InitStepDelegate onProgress = [](float, std::string_view) {
});

}  // namespace Velora::App
