#pragma once

#include <functional>
#include <string_view>

#include "framework/core/static_class.h"
#include "framework/services/slot.h"

namespace Velora {

// The ads switch. Unless it is Enabled, nothing but rewarded videos is shown or fetched. It is not saved.
class Ad {
 public:
  enum class State { Enabled, Disabled };

  static inline State state = State::Enabled;

  static void Enable();
  static void Disable();
  // Raises nothing.
  static void SetState(State value) { state = value; }
  static State ChangeState(State value);
  static State ToggleState();
};

// Follows the ads switch.
class Banner : public StaticClass<Banner> {
 public:
  VELORA_STATIC_FIELD(show, Slot<void()>)
  VELORA_STATIC_FIELD(hide, Slot<void()>)

  static void Show();
  static void Hide();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnAdEnabled() { Show(); }
  static void OnAdDisabled() { Hide(); }
};

class Interstitial {
 public:
  using Callback = std::function<void()>;

  static inline Slot<bool(std::string_view tag, const Callback& onClosed)> show;
  static inline Slot<void(std::string_view tag)> fetch;
  static inline Slot<bool(std::string_view tag)> isAvailable;

  // When there is nothing to show `onClosed` runs at once; with ads disabled it never runs.
  static bool Show(std::string_view tag = {}, const Callback& onClosed = nullptr);
  static void Fetch(std::string_view tag = {});
  static bool IsAvailable(std::string_view tag) { return isAvailable(tag); }
};

// Rewarded videos.
class Incentivized {
 public:
  using Callback = std::function<void(bool rewarded)>;

  static inline Slot<void(std::string_view tag, const Callback& callback)> show;
  static inline Slot<void(std::string_view tag)> fetch;
  static inline Slot<bool(std::string_view tag)> isAvailable;

  // `callback` gets false at once when no video is available, and otherwise runs in a later frame: it should
  // hold scene objects by handle.
  static void Show(std::string_view tag, const Callback& callback);
  static void Fetch(std::string_view tag = {}) { fetch(tag); }
  static bool IsAvailable(std::string_view tag) { return isAvailable(tag); }
};

// The ad mediation's test screen.
class Mediation {
 public:
  static inline Slot<void()> show;

  static void Show() { show(); }
};

// Cross-promotion.
class Promotion {
 public:
  static inline Slot<void()> fetch, show, hide;
  static inline Slot<bool()> isSupported;

  static void Fetch();
  static void Show();
  static void Hide() { hide(); }
  static bool IsSupported() { return isSupported(); }
};

// A square ad placed on the screen.
class Square {
 public:
  static inline Slot<void(float x, float y)> show;
  static inline Slot<void()> hide, fetch;
  static inline Slot<bool()> isAvailable, isSupported;

  static void Fetch();
  static void Show(float x, float y);
  static void Hide() { hide(); }
  static bool IsAvailable() { return isAvailable(); }
  static bool IsSupported() { return isSupported(); }
};

}  // namespace Velora
