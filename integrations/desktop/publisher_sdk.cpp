/*
 * Records requests to show, hide or load advertising in `calls` and answers from the public flags.
 * Where a request takes a callback, Complete posts it to the engine loop, so it does not run
 * inside the call that made the request. The privacy dialog also answers with a native message.
 */
#include "integrations/desktop/publisher_sdk.h"

#include "engine/core/loop.h"
#include "engine/platform/messages.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events.h"

namespace Velora::Packages::Desktop {
namespace {

// Skips an empty callback, which would throw when called. The result is captured now, so a flag
// changed before the callback runs does not alter it.
template <class... Ts>
void Complete(std::function<void(Ts...)> callback, Ts... result) {
  if (callback) engine::Loop::Post([callback = std::move(callback), result...] { callback(result...); });
}

}  // namespace

PublisherSdk& PublisherSdk::Get() {
  static PublisherSdk sdk;
  return sdk;
}

void PublisherSdk::ShowBanner(std::function<void()> onDone) {
  calls.Record("ShowBanner");
  Complete(std::move(onDone));
}

void PublisherSdk::HideBanner() { calls.Record("HideBanner"); }

void PublisherSdk::ShowInterstitial(std::string_view placementName, std::function<void(bool)> onDone) {
  calls.Record("ShowInterstitial", {placementName});
  Complete(std::move(onDone), interstitialLoaded);
}

void PublisherSdk::ShowRewardedVideo(std::string_view placementName,
                                     std::function<void(bool)> rewardedFinished) {
  calls.Record("ShowRewardedVideo", {placementName});
  // Both flags must hold: a loaded video with rewardEarned off reports false.
  Complete(std::move(rewardedFinished), rewardedVideoLoaded && rewardEarned);
}

void PublisherSdk::ShowTestSuite() { calls.Record("ShowTestSuite"); }

void PublisherSdk::ShowInterstitial(std::function<void()> onInterstitialClosed) {
  // The prefix tells this record from that of the other ShowInterstitial, which takes a placement.
  calls.Record("CrossPromo.ShowInterstitial");
  Complete(std::move(onInterstitialClosed));
}

void PublisherSdk::RequestSquare() { calls.Record("RequestSquare"); }

void PublisherSdk::ShowSquare(const engine::RectTransform& area) {
  calls.Record("ShowSquare", {area.gameObject().name()});
}

void PublisherSdk::HideSquare() { calls.Record("HideSquare"); }

void PublisherSdk::ShowGdpr(std::function<void()> onGdprClosed) {
  calls.Record("ShowGdpr");
  // The user's choice travels only in this message, which Replies::OnPrivacy turns into an event.
  // The callback just tells that the dialog has closed.
  engine::SendMessage(Events::instanceName, "OnPrivacy", gdprAccepted ? "Accepted" : "Rejected");
  Complete(std::move(onGdprClosed));
}

}  // namespace Velora::Packages::Desktop
