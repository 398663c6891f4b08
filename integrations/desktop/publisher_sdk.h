#pragma once

#include "engine/platform/call_log.h"
#include "integrations/zent/tornaven_sdk.h"

namespace Velora::Packages::Desktop {

// Stands in for the publisher's SDK. It shows nothing: a request is recorded and completes in the next frame.
class PublisherSdk final : public Zent::AdvertisementManager, public Zent::CrossPromoManager {
 public:
  static PublisherSdk& Get();
  // For the subsystem-registration phase.
  static void RuntimeInitialize() { Zent::TornavenSDK::SetUp(Get(), Get()); }

  // Showing an ad never uses it up.
  bool interstitialLoaded = true;
  bool rewardedVideoLoaded = true;
  bool rewardEarned = true;
  bool gdprCountry = false;
  bool gdprAccepted = true;
  // Leaves out the questions, which the game asks often enough to crowd out everything else.
  engine::CallLog calls;

  void ShowBanner(std::function<void()> onDone) override;
  void HideBanner() override;
  void ShowInterstitial(std::string_view placementName, std::function<void(bool)> onDone) override;
  bool IsInterstitialAvailable() override { return interstitialLoaded; }
  void ShowRewardedVideo(std::string_view placementName, std::function<void(bool)> rewardedFinished) override;
  bool IsRewardedVideoAvailable() override { return rewardedVideoLoaded; }
  void ShowTestSuite() override;

  void ShowInterstitial(std::function<void()> onInterstitialClosed) override;
  void RequestSquare() override;
  void ShowSquare(const engine::RectTransform& area) override;
  void HideSquare() override;
  void ShowGdpr(std::function<void()> onGdprClosed) override;
  bool CheckGdprCountry() override { return gdprCountry; }
  bool GetGdprValue() override { return gdprAccepted; }
};

}  // namespace Velora::Packages::Desktop
