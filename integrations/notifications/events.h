#pragma once

#include "framework/core/catalogue.h"
#include "integrations/android/replies.h"

namespace Velora::Notifications {

#define VELORA_NOTIFICATIONS_EVENTS(X) \
  X(NotificationsPermissionsAccepted)  \
  X(NotificationsPermissionsRejected)  \
  X(EditorNotificationsSettingsChanged)

// The module's event catalogue, and the component that receives the device's answer to a permission request.
class Events final : public Packages::Android::ReplyReceiver {
 public:
  VELORA_CATALOGUE(VELORA_NOTIFICATIONS_EVENTS)

  static constexpr const char* instanceName = "events.notifications";

  // For the phase after the first scene.
  static void RuntimeInitialize();

  void OnMessage(std::string_view message, std::string_view parameter) override;

 private:
  static void OnNotifications(std::string_view parameter);
};

}  // namespace Velora::Notifications
