/*
 * Connects the slots of Notifications to static calls on the native notifications class.
 */
#include "integrations/notifications/backend.h"

#include "framework/core/exceptions.h"
#include "integrations/notifications/notifications.h"

namespace Velora::Notifications {

void _Notifications::Android::AddDependenciesMethods() {
  Notifications::requestPermissions += [] { class_.CallStatic("requestPermissions"); };
  // Cancelling has no native call here, so using this slot throws rather than doing nothing
  // unnoticed.
  Notifications::cancelPermissions +=
      [] { throw Exceptions::NotImplementedException("Notifications.CancelPermissions"); };
  Notifications::clearNotifications += [] { class_.CallStatic("clearNotifications"); };
  Notifications::createNotification += [](std::string_view text, int64_t time) {
    // Text first, then time: the desktop handler reads them by position.
    class_.CallStatic("createNotification", {text, time});
  };
  Notifications::isPermissionsGranted += [] { return class_.CallStatic<bool>("isPermissionsGranted"); };
}

}  // namespace Velora::Notifications
