#pragma once

#include <string_view>

#include "framework/services/ads.h"

// Fills the ad, consent and publisher facades with calls into the publisher's SDK. Each class serves the
// facade of its name from its RuntimeInitialize on.
namespace Velora::Packages::Zent {

// Registers every class below; for the subsystem-registration phase.
void RuntimeInitialize();

class Banner {
 public:
  static void RuntimeInitialize();
  static void Show();
  static void Hide();
};

class Incentivized {
 public:
  static void RuntimeInitialize();
  static void Show(std::string_view tag, const Velora::Incentivized::Callback& callback);
  static void Fetch(std::string_view) {}  // the SDK loads its ads by itself
  static bool IsAvailable(std::string_view tag);
};

class Interstitial {
 public:
  // Keeps an interstitial away from the start, the previous one and a video that paid out.
  class Model {
   public:
    static inline int time = 0;

    static void Subscribe();
    static bool IsAvailable(std::string_view tag);
    static void ResetTimer();
    static void Fetch();

   private:
    static void FetchAndResetTimer();
  };

  static void RuntimeInitialize();
  static bool Show(std::string_view tag, const Velora::Interstitial::Callback& callback);
  static void Fetch(std::string_view) {}
  static bool IsAvailable(std::string_view tag);
};

class Mediation {
 public:
  static void RuntimeInitialize();
  static void Show();
};

class Promotion {
 public:
  static void RuntimeInitialize();
  static void Show();
  static void Fetch() {}
  static void Hide() {}
};

class Square {
 public:
  // Keeps a square away from the start and the previous one.
  class Model {
   public:
    static inline int time = 0;

    static bool IsAvailable(std::string_view tag);
    static void Reset();
  };

  // The tag of the UI object that the square covers. While none is active, nothing is shown.
  static constexpr const char* areaTag = "Zent.Square";

  static void RuntimeInitialize();
  static void Show(float x, float y);
  static void Hide();
  static void Fetch();
  static bool IsAvailable() { return true; }
  static bool IsSupported() { return false; }
};

class Permissions {
 public:
  static void RuntimeInitialize();
  static void ShowPrivacySettings();
  static void HidePrivacySettings() {}
  static bool IsPrivacySettingsAvailable();
  static bool IsPrivacySettingsAccepted();
};

class Publisher {
 public:
  static void RuntimeInitialize();
};

}  // namespace Velora::Packages::Zent
