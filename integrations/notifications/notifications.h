#pragma once

#include <cstdint>
#include <string_view>

#include "framework/services/slot.h"

namespace Velora::Notifications {

// The device's local notifications.
class Notifications {
 public:
  static inline Slot<void()> requestPermissions, cancelPermissions, clearNotifications;
  static inline Slot<void(std::string_view text, int64_t time)> createNotification;
  static inline Slot<bool()> isPermissionsGranted;

  static void RequestPermissions() { requestPermissions(); }
  static void CancelPermissions() { cancelPermissions(); }
  static void ClearNotifications() { clearNotifications(); }
  // `time` is when it is due, in seconds since 1970 on the local clock.
  static void CreateNotification(std::string_view text, int64_t time) { createNotification(text, time); }
  // False without a back-end: the handlers of a won level ask, and must not be cut short by an error.
  static bool IsPermissionsGranted() { return isPermissionsGranted(); }
};

}  // namespace Velora::Notifications
