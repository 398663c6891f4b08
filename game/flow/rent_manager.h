#pragma once

namespace Velora::Application::Managers {

class RentManager {
 public:
  // Whether a bike is to be offered for rent on the way from the finish to the menu.
  static bool IsRentScreenNeeded();
};

}  // namespace Velora::Application::Managers
