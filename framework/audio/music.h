#pragma once

#include "framework/core/static_class.h"
#include "framework/services/slot.h"

namespace Velora {

class Music : public StaticClass<Music> {
 public:
  // Answers true until an integration replaces it.
  VELORA_STATIC_FIELD(isAvailable, Slot<bool()>)

  static bool IsAvailable() { return isAvailable()(); }

 private:
  friend StaticClass;
  static void StaticInit();
};

}  // namespace Velora
