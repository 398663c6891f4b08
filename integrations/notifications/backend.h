/*
 * Ties the native notifications class to the shared Backend template, which reaches
 * AddDependenciesMethods through the nested `Android`.
 */
#pragma once

#include "integrations/android/backends.h"

namespace Velora::Notifications {

struct _Notifications : Packages::Android::Backend<_Notifications> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.notifications.Notifications"};
    static void AddDependenciesMethods();
  };
};

}  // namespace Velora::Notifications
