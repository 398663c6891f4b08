#pragma once

#include "framework/core/static_class.h"

namespace Velora::Application::Managers {

// The gift box on the track and the gift screen that opens it.
class GiftManager : public StaticClass<GiftManager> {
 public:
  VELORA_STATIC_FIELD(isGiftBoxCollected, bool)
  VELORA_STATIC_FIELD(isGiftReceived, bool)

  static bool IsGiftBoxCollected() { return isGiftBoxCollected(); }
  static bool IsGiftReceived() { return isGiftReceived(); }

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnReset() { isGiftBoxCollected() = false; }
  static void OnPlayerGiftBoxCollected() { isGiftBoxCollected() = true; }
  static void OnGiftReceived() { isGiftReceived() = true; }
  static void OnFinishState();
};

}  // namespace Velora::Application::Managers
