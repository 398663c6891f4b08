#include "integrations/module.h"

namespace Velora {

Module NotificationsModule() {
  constexpr std::string_view kSpace = "Velora.Notifications";
  return {
      .catalogues = {},
      .types =
          {
              RuntimeInitialization({kSpace, "NotificationsManager"}),
              RuntimeInitialization({kSpace, "Notifications"}),
          },
  };
}

}  // namespace Velora
