#pragma once

#include <string>

namespace Velora::Application::Managers {

// Short texts for large numbers; digits are cut off, never rounded up.
class FormatManager {
 public:
  // "999", "1.2K", "123.4K", "1.2M".
  static std::string FormatNumberForCounter(int num);
  // The same, but "123K".
  static std::string FormatNumberForButtons(int num);
};

}  // namespace Velora::Application::Managers
