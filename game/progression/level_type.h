/*
 * Numbers the level types that LevelsManager stores and passes on in LevelTypeChanged.
 */
#pragma once

namespace Velora::Application::Managers {

enum class LevelType { Regular = 0, PVP = 1, Bonus = 2 };

}  // namespace Velora::Application::Managers
