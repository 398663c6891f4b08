#pragma once

#include <string>

#include "engine/platform/call_log.h"

namespace Velora::Packages::Desktop {

// Stands in for the classes of the native plugin. It launches nothing: what a device would have opened
// becomes a log line, and the user's answer arrives in the next frame as a native reply.
class NativePlugin {
 public:
  // For the subsystem-registration phase.
  static void RuntimeInitialize();

  static inline bool musicAvailable = true;
  static inline bool vibrationAvailable = true;
  static inline bool grantsNotifications = true;
  static inline std::string shareReply = "Succeed";
  static inline std::string promptReply;

  // Every call that is not a question, as "com.velora.media.Media.openLink(...)".
  static engine::CallLog& calls();
};

}  // namespace Velora::Packages::Desktop
