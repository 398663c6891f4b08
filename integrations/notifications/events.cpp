/*
 * Receives the answer to a permission request on the module's own object and raises the accepted
 * or the rejected event.
 */
#include "integrations/notifications/events.h"

#include "engine/core/game_object.h"

namespace Velora::Notifications {

VELORA_DEFINE_CATALOGUE(Events, "Velora.Notifications.Events", VELORA_NOTIFICATIONS_EVENTS)

void Events::RuntimeInitialize() { engine::GameObject::Create(instanceName).AddComponent<Events>(); }

void Events::OnMessage(std::string_view message, std::string_view parameter) {
  if (message == "OnNotifications") OnNotifications(parameter);
}

void Events::OnNotifications(std::string_view parameter) {
  // Only the first part counts, so "Accepted|x" is still an acceptance. Other answers raise
  // nothing.
  const std::string_view answer = Field(parameter, 0);
  if (answer == "Accepted") NotificationsPermissionsAccepted.Call();
  if (answer == "Rejected") NotificationsPermissionsRejected.Call();
}

}  // namespace Velora::Notifications
