#pragma once

#include <string_view>

#include "framework/services/slot.h"

namespace Velora {

// The device's message box.
class Alert {
 public:
  static inline Slot<void(std::string_view title, std::string_view message)> show;

  static void Show(std::string_view title, std::string_view message);
};

}  // namespace Velora
