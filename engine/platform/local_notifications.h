#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// What the system's notification service holds for the application. The desktop never displays them.
struct LocalNotifications {
  struct Notification {
    std::string text;
    int64_t dueSeconds = 0;  // since 1970, on the local clock

    bool operator==(const Notification&) const = default;
  };

  static inline bool permissionGranted = false;
  static inline std::vector<Notification> pending;
};

}  // namespace engine
