/*
 * Connects the framework's ad, promotion and consent facades to the publisher's SDK.
 * RuntimeInitialize registers the static methods as handlers, and a facade call then runs through
 * them to TornavenSDK. Registration itself does not touch the SDK, but the handlers that call it
 * need TornavenSDK::SetUp to have run, as its accessors demand a non-null manager. Interstitials
 * and squares each keep a time of their own, and a show request within the cooldown is dropped.
 * Unqualified names such as Banner mean the classes of this namespace, while Velora::Banner is the
 * facade.
 */
#include "integrations/zent/zent.h"

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events.h"
#include "framework/services/accounts.h"
#include "framework/services/permissions.h"
#include "framework/services/publisher.h"
#include "framework/services/times.h"
#include "integrations/zent/tornaven_sdk.h"

namespace Velora::Packages::Zent {
namespace {

// Shared by interstitials and squares, though each counts from its own time.
constexpr int kCooldownSeconds = 30;

}  // namespace

void RuntimeInitialize() {
  Banner::RuntimeInitialize();
  Incentivized::RuntimeInitialize();
  Interstitial::RuntimeInitialize();
  Mediation::RuntimeInitialize();
  Promotion::RuntimeInitialize();
  Square::RuntimeInitialize();
  Permissions::RuntimeInitialize();
  Publisher::RuntimeInitialize();
}

void Banner::RuntimeInitialize() {
  Velora::Banner::show() += &Show;
  Velora::Banner::hide() += &Hide;
}

void Banner::Show() { TornavenSDK::Advertisement().ShowBanner(nullptr); }

void Banner::Hide() { TornavenSDK::Advertisement().HideBanner(); }

void Incentivized::RuntimeInitialize() {
  Velora::Incentivized::show += &Show;
  Velora::Incentivized::fetch += &Fetch;
  Velora::Incentivized::isAvailable += &IsAvailable;
}

// The callback is copied into the completion, as the reference may be gone by the time the video
// ends. It runs before the events. The success event also restarts the interstitial cooldown,
// while a failed video leaves it as it was.
void Incentivized::Show(std::string_view tag, const Velora::Incentivized::Callback& callback) {
  TornavenSDK::Advertisement().ShowRewardedVideo(tag, [callback](bool success) {
    if (callback) callback(success);
    Events::IncentivizedHidden.Call();
    (success ? Events::IncentivizedSucceed : Events::IncentivizedFailed).Call();
  });
}

bool Incentivized::IsAvailable(std::string_view) {
  return TornavenSDK::Advertisement().IsRewardedVideoAvailable();
}

void Interstitial::Model::Subscribe() {
  Events::ApplicationStarted += &FetchAndResetTimer;
  Events::IncentivizedSucceed += &ResetTimer;
  // The cooldown runs from the closing of an ad, not from its opening: closed at second 100, a
  // request at 110 finds 10 of the 30 seconds passed and is refused.
  Events::InterstitialHidden += &FetchAndResetTimer;
}

bool Interstitial::Model::IsAvailable(std::string_view) {
  return Times::IsSecondsElapsedSince(time, kCooldownSeconds);
}

void Interstitial::Model::ResetTimer() { time = Times::NowSeconds(); }

void Interstitial::Model::Fetch() { Velora::Interstitial::Fetch(); }

void Interstitial::Model::FetchAndResetTimer() {
  Fetch();
  ResetTimer();
}

void Interstitial::RuntimeInitialize() {
  Velora::Interstitial::show += &Show;
  Velora::Interstitial::fetch += &Fetch;
  Velora::Interstitial::isAvailable += &IsAvailable;
  // Now, so that the cooldown already runs when the game's own start handlers open the menu.
  Model::Subscribe();
}

// A false result means either that the cooldown still runs, in which case the SDK is not asked, or
// that no ad was available after the request.
bool Interstitial::Show(std::string_view tag, const Velora::Interstitial::Callback& callback) {
  if (!Model::IsAvailable(tag)) return false;
  // When nothing is loaded after the request the facade runs the callback, so the completion must not again.
  const auto pending = std::make_shared<Velora::Interstitial::Callback>(callback);
  TornavenSDK::Advertisement().ShowInterstitial(tag, [pending](bool) {
    if (*pending) (*pending)();
    Events::InterstitialHidden.Call();
  });
  const bool shown = IsAvailable(tag);
  // The completion shares this object, so emptying it here also disarms the callback there. The
  // hidden event still fires if the completion runs.
  if (!shown) *pending = nullptr;
  return shown;
}

bool Interstitial::IsAvailable(std::string_view) {
  return TornavenSDK::Advertisement().IsInterstitialAvailable();
}

void Mediation::RuntimeInitialize() { Velora::Mediation::show += &Show; }

void Mediation::Show() { TornavenSDK::Advertisement().ShowTestSuite(); }

void Promotion::RuntimeInitialize() {
  Velora::Promotion::fetch += &Fetch;
  Velora::Promotion::show += &Show;
  Velora::Promotion::hide += &Hide;
}

void Promotion::Show() { TornavenSDK::CrossPromo().ShowInterstitial(nullptr); }

bool Square::Model::IsAvailable(std::string_view) {
  return Times::IsSecondsElapsedSince(time, kCooldownSeconds);
}

void Square::Model::Reset() { time = Times::NowSeconds(); }

void Square::RuntimeInitialize() {
  Velora::Square::show += &Show;
  Velora::Square::hide += &Hide;
  Velora::Square::fetch += &Fetch;
  Velora::Square::isAvailable += &IsAvailable;
  Velora::Square::isSupported += &IsSupported;
  Events::ApplicationStarted += &Model::Reset;
}

// The coordinates are ignored, since the place comes from the object tagged areaTag. The cooldown
// restarts only once a square is requested, so a call that found no area can be repeated at once.
void Square::Show(float, float) {
  if (!Model::IsAvailable({})) return;
  const engine::GameObject* object = engine::Scene::FindWithTag(areaTag);
  const auto* area = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  if (!area) return;
  TornavenSDK::CrossPromo().ShowSquare(*area);
  Model::Reset();
}

void Square::Hide() { TornavenSDK::CrossPromo().HideSquare(); }

void Square::Fetch() { TornavenSDK::CrossPromo().RequestSquare(); }

void Permissions::RuntimeInitialize() {
  Velora::Permissions::showPrivacySettings += &ShowPrivacySettings;
  Velora::Permissions::hidePrivacySettings += &HidePrivacySettings;
  Velora::Permissions::isPrivacySettingsAvailable += &IsPrivacySettingsAvailable;
  Velora::Permissions::isPrivacySettingsAccepted += &IsPrivacySettingsAccepted;
}

void Permissions::ShowPrivacySettings() { TornavenSDK::CrossPromo().ShowGdpr(nullptr); }

bool Permissions::IsPrivacySettingsAvailable() { return TornavenSDK::CrossPromo().CheckGdprCountry(); }

bool Permissions::IsPrivacySettingsAccepted() { return TornavenSDK::CrossPromo().GetGdprValue(); }

void Publisher::RuntimeInitialize() {
  // Assigned rather than added, so a later assignment would replace it. The lambdas read the
  // account on each call, not once at registration.
  Velora::Publisher::getPublisherTwitterId = [] { return Accounts::Get().publisher.twitterId; };
  Velora::Publisher::getPublisherTwitterName = [] { return Accounts::Get().publisher.twitterName; };
  Velora::Publisher::getPublisherFacebookId = [] { return Accounts::Get().publisher.facebookId; };
  Velora::Publisher::getPublisherInstagramId = [] { return Accounts::Get().publisher.instagramId; };
  Velora::Publisher::getPublisherYoutubeId = [] { return Accounts::Get().publisher.youtubeId; };
}

}  // namespace Velora::Packages::Zent
