#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/task.h"
#include "framework/services/slot.h"

namespace Velora {

// The device's text prompt; one at a time.
class Prompt {
 public:
  // Empty without an integration.
  using Answer = std::optional<engine::Task<std::string>>;

  static inline Slot<Answer(std::string_view title, std::string_view message, std::string_view placeholder)>
      show;
  static inline bool isResponded = false;
  static inline std::string response;

  static Answer Show(std::string_view title, std::string_view message, std::string_view placeholder);
  static void OnResponse(std::string_view text);
};

}  // namespace Velora
