/*
 * Describes the notifications module to the framework in a single Module value, which holds its
 * event catalogue, the types that take part in runtime initialization and the class of its
 * settings asset.
 */
#include "integrations/module.h"

#include "integrations/notifications/events.h"
#include "integrations/notifications/notifications_manager.h"

namespace Velora {

Module NotificationsModule() {
  constexpr std::string_view kSpace = "Velora.Notifications";
  return {
      .catalogues = {Notifications::Events::Describe()},
      .types =
          {
              RuntimeInitialization(
                  StaticType<Notifications::NotificationsManager>(kSpace, "NotificationsManager")),
              RuntimeInitialization({kSpace, "Notifications"}),
          },
      .settingsClasses = {Records::AssetClass::Of<Notifications::Settings>()},
  };
}

}  // namespace Velora
