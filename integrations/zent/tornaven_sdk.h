#pragma once

#include <functional>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

// What the game needs of the publisher's SDK. Callbacks may be null; each runs once, on the main thread.
namespace Velora::Packages::Zent {

class AdvertisementManager {
 public:
  virtual ~AdvertisementManager() = default;

  virtual void ShowBanner(std::function<void()> onDone) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowInterstitial(std::string_view placementName, std::function<void(bool)> onDone) = 0;
  virtual bool IsInterstitialAvailable() = 0;
  // `rewardedFinished` gets whether the reward was earned.
  virtual void ShowRewardedVideo(std::string_view placementName,
                                 std::function<void(bool)> rewardedFinished) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowTestSuite() = 0;
};

class CrossPromoManager {
 public:
  virtual ~CrossPromoManager() = default;

  virtual void ShowInterstitial(std::function<void()> onInterstitialClosed) = 0;
  virtual void RequestSquare() = 0;
  virtual void ShowSquare(const engine::RectTransform& area) = 0;
  virtual void HideSquare() = 0;
  virtual void ShowGdpr(std::function<void()> onGdprClosed) = 0;
  // Whether the consent dialog applies where the user is.
  virtual bool CheckGdprCountry() = 0;
  // Whether the user has consented.
  virtual bool GetGdprValue() = 0;
};

class TornavenSDK {
 public:
  // By the SDK's own start-up hook. The managers must live as long as the process.
  static void SetUp(AdvertisementManager& ads, CrossPromoManager& promotions) {
    advertisement = &ads;
    crossPromo = &promotions;
  }

  static AdvertisementManager& Advertisement() { return engine::NotNull(advertisement, "The publisher SDK"); }
  static CrossPromoManager& CrossPromo() { return engine::NotNull(crossPromo, "The publisher SDK"); }

 private:
  static inline AdvertisementManager* advertisement = nullptr;
  static inline CrossPromoManager* crossPromo = nullptr;
};

}  // namespace Velora::Packages::Zent
