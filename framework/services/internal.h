#pragma once

#include <optional>
#include <string>

#include "framework/services/slot.h"

namespace Velora {

// The application's identity.
class Internal {
 public:
  static inline Slot<std::optional<std::string>()> getStoreLink, getBuild;

  // The application's identifier in the store.
  static std::string GetApplicationID();
  static std::string GetPackageName();
  static std::string GetVersion();
  static std::optional<std::string> GetBuild();
  static std::optional<std::string> GetStoreLink();
};

}  // namespace Velora
