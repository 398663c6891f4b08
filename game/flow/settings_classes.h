#pragma once

#include <vector>

#include "framework/helpers/record.h"

namespace Velora::Application::Settings {

// The game module's `settingsClasses`.
std::vector<Records::AssetClass> Classes();

}  // namespace Velora::Application::Settings
