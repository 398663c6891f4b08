/*
 * Drives the ad, promotion and privacy calls as scripts and compares the trace that each step
 * leaves. A row of a table pairs an action with the exact text expected after it, so the order of
 * entries is checked too. The rows of a table run in turn on the same state, so an earlier row can
 * decide what a later one may show.
 */
#include "engine/ui/rect_transform.h"
#include "framework/services/ads.h"
#include "framework/services/permissions.h"
#include "framework/services/times.h"
#include "tests/integrations/launched.h"

namespace Velora {
namespace {

class PublisherBridge : public Launched {
 protected:
  // With the clock at that many seconds after the application started.
  std::function<void()> At(int seconds, std::function<void()> act) {
    // The moment is worked out while the table is being built, before a step has moved the clock,
    // so the rows share one start: 70 means start + 70.
    return Answered([this, moment = Times::NowSeconds() + seconds, act] {
      harness.clock.SetUtcSeconds(moment);
      act();
    });
  }

  // The result is noted after Show returns, so a callback made inside the call comes first, as in
  // `refused`; a later one follows shown(true).
  static void ShowInterstitial() { trace.Note("shown", Interstitial::Show("menu", trace.Spy("closed"))); }
  static void ShowVideo() { Incentivized::Show("revive", trace.Spy("paid")); }

  const std::string refused = "closed shown(false)";
};

TEST_F(PublisherBridge, InterstitialsKeepThirtySecondsFromTheStartEachOtherAndPaidVideos) {
  trace.Watch({"InterstitialHidden", "IncentivizedHidden", "IncentivizedSucceed", "IncentivizedFailed"});
  const std::string shown = "shown(true) closed InterstitialHidden ShowInterstitial(menu)";
  const auto skipVideo = [this] {
    sdk.rewardEarned = false;
    ShowVideo();
  };
  // The interstitial at 30 blocks 59. The paid video at 70 starts the wait again and blocks 99,
  // but the unpaid one at 99 does not, so 100 = 70 + 30 shows.
  trace.Expect({
      {At(29, ShowInterstitial), refused},
      {At(30, ShowInterstitial), shown},
      {At(59, ShowInterstitial), refused},
      {At(70, ShowVideo), "paid(true) IncentivizedHidden IncentivizedSucceed ShowRewardedVideo(revive)"},
      {At(99, ShowInterstitial), refused},
      {At(99, skipVideo), "paid(false) IncentivizedHidden IncentivizedFailed ShowRewardedVideo(revive)"},
      {At(100, ShowInterstitial), shown},
  });
}

TEST_F(PublisherBridge, WithNothingLoadedEachCallbackRunsOnce) {
  sdk.interstitialLoaded = sdk.rewardedVideoLoaded = false;
  trace.Expect(
      {{At(30, ShowInterstitial), refused + " ShowInterstitial(menu)"}, {At(30, ShowVideo), "paid(false)"}});
}

TEST_F(PublisherBridge, SquaresNeedTheirAreaAndKeepThirtySecondsApart) {
  // Retagging is what ends this loop.
  while (engine::GameObject* authored = engine::Scene::FindWithTag("Zent.Square"))
    authored->SetTag("Untagged");
  engine::GameObject& area = engine::GameObject::Create("area");
  area.AddComponent<engine::RectTransform>();
  const auto show = [] { Square::Show(0, 0); };
  const auto tagged = [&area, show](const char* tag) {
    return [&area, show, tag] {
      area.SetTag(tag);
      show();
    };
  };
  // At 60 the wait since 30 is over but the area has lost its tag. That empty try starts no new
  // wait, so 61 shows.
  trace.Expect({{At(29, tagged("Zent.Square")), ""},
                {At(30, show), "ShowSquare(area)"},
                {At(40, show), ""},
                {At(59, show), ""},
                {At(60, tagged("Untagged")), ""},
                {At(61, tagged("Zent.Square")), "ShowSquare(area)"}});
}

TEST_F(PublisherBridge, TheOtherSlotsReachTheSdk) {
  trace.Watch({"PrivacyAccepted"});
  trace.Expect({{Answered(Ad::Disable), "HideBanner()"},
                {Answered(Ad::Enable), "ShowBanner()"},
                {Answered(Mediation::Show), "ShowTestSuite()"},
                {Answered(Promotion::Show), "CrossPromo.ShowInterstitial()"},
                {Answered(Square::Fetch), "RequestSquare()"},
                {Answered(Square::Hide), "HideSquare()"},
                {Answered(Permissions::ShowPrivacySettings), "PrivacyAccepted ShowGdpr()"}});
  EXPECT_TRUE(Square::IsAvailable());
  EXPECT_FALSE(Square::IsSupported());
  EXPECT_FALSE(Promotion::IsSupported());
  EXPECT_FALSE(Permissions::IsPrivacySettingsAvailable());
  EXPECT_TRUE(Permissions::IsPrivacySettingsAccepted());
}

}  // namespace
}  // namespace Velora
