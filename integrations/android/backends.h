#pragma once

#include <cstdint>

#include "engine/platform/native_class.h"
#include "framework/services/prompt.h"
#include "framework/services/vibration.h"

// Fills the device facades with calls to the classes of the studio's native plugin.
namespace Velora::Packages::Android {

// Registers every back-end below; for the subsystem-registration phase.
void RuntimeInitialize();

// T's nested class `Android` holds the plugin class and fills the slots.
template <class T>
struct Backend {
  static void Android_RuntimeInitialize() { T::Android::AddDependenciesMethods(); }
};

struct _Alert : Backend<_Alert> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.alert.Alert"};
    static void AddDependenciesMethods();
  };
};

struct _Internal : Backend<_Internal> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.internal.Internal"};
    static void AddDependenciesMethods();
  };
};

struct _Media : Backend<_Media> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.media.Media"};
    static void AddDependenciesMethods();
  };
};

struct _Music : Backend<_Music> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.music.Music"};
    static void AddDependenciesMethods();
  };
};

struct _Prompt : Backend<_Prompt> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.prompt.Prompt"};
    static void AddDependenciesMethods();
    // Completes once the user has answered, however long that takes.
    static engine::Task<std::string> Show(std::string_view title, std::string_view message,
                                          std::string_view placeholder);
  };
};

struct _Share : Backend<_Share> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.share.Share"};
    static void AddDependenciesMethods();
  };
};

struct _Vibration : Backend<_Vibration> {
  struct Android {
    static constexpr engine::NativeClass class_{"com.velora.vibration.Vibration"};
    static inline int64_t latestVibrationTimeStamp = 0;
    static void AddDependenciesMethods();
    // Drops a pulse that follows the last one too closely.
    static void Vibrate(Vibration::Style style);
  };
};

}  // namespace Velora::Packages::Android
