#pragma once

namespace Velora::Application::Managers {

class RateManager {
 public:
  // Whether the finish that is being entered should ask for a rating first.
  static bool IsRateAvailable();
};

}  // namespace Velora::Application::Managers
