#pragma once

namespace Velora::Application::Managers {

// The numbers are saved.
enum class MissionType { None = 0, Games = 1, Win = 2, Coins = 3, Meters = 4, Flips = 5, BotHits = 6 };

}  // namespace Velora::Application::Managers
