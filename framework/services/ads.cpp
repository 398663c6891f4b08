/*
 * Puts the ads switch in front of the slots that integrations fill in. Requests to show or fetch
 * are dropped unless the switch is Enabled, except for rewarded videos, which depend on
 * availability alone. The banner also listens to the switch's events and so appears and disappears
 * with it.
 */
#include "framework/services/ads.h"

#include "framework/core/events.h"

namespace Velora {
namespace {

bool AdsAllowed() { return Ad::state == Ad::State::Enabled; }

}  // namespace

void Ad::Enable() {
  // Set before the event is raised: the banner's handler checks the state and would show nothing
  // if it still read Disabled.
  state = State::Enabled;
  Events::AdEnabled.Call();
}

void Ad::Disable() {
  state = State::Disabled;
  Events::AdDisabled.Call();
}

Ad::State Ad::ChangeState(State value) {
  if (value == state) return state;
  state = value;
  if (value == State::Disabled) Disable();
  if (value == State::Enabled) Enable();
  return state;
}

Ad::State Ad::ToggleState() {
  if (state == State::Disabled) {
    Enable();
  } else if (state == State::Enabled) {
    Disable();
  }
  return state;
}

void Banner::StaticInit() {
  Events::AdEnabled += &OnAdEnabled;
  Events::AdDisabled += &OnAdDisabled;
}

void Banner::Show() {
  EnsureInit();
  if (AdsAllowed()) show()();
}

// Has no check of the switch, since it is also called when the state is already Disabled.
void Banner::Hide() { hide()(); }

bool Interstitial::Show(std::string_view tag, const Callback& onClosed) {
  if (!AdsAllowed()) return false;
  if (show(tag, onClosed)) return true;
  // The slot reported that it showed nothing, so the caller's continuation runs here instead.
  if (onClosed) onClosed();
  return false;
}

void Interstitial::Fetch(std::string_view tag) {
  if (AdsAllowed()) fetch(tag);
}

void Incentivized::Show(std::string_view tag, const Callback& callback) {
  if (IsAvailable(tag) && show) {
    show(tag, callback);
  } else if (callback) {
    callback(false);
  }
}

void Promotion::Fetch() {
  if (AdsAllowed()) fetch();
}

void Promotion::Show() {
  if (AdsAllowed()) show();
}

void Square::Fetch() {
  if (AdsAllowed()) fetch();
}

void Square::Show(float x, float y) {
  if (AdsAllowed()) show(x, y);
}

}  // namespace Velora
