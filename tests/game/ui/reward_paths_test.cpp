/*
 * Follows rewards from the button press to the stored balance: the doubled coins, the gems and the
 * bike offered by the results, the exchange, and the two kinds of revive. The tests finish or
 * crash a race through the fixture, press buttons by screen and object name, and step until the
 * landing event or the next state. The balance is read before the press, at the landing and
 * afterwards, which shows that a reward arrives once and not early. TakeVideos returns the video
 * calls made since it was last asked.
 */
#include <optional>
#include <string>
#include <vector>

#include "framework/entities/text.h"
#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cells.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/revive.h"
#include "game/ui/screens/currency.h"
#include "game/ui/screens/overlays.h"
#include "game/ui/widgets/small_widgets.h"
#include "tests/game/ui/results_fixture.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using VideoButtonType = Finish::VideoButtonType;

// Read the live balance on each call, so a value kept from an earlier call can be compared with
// the present one.
int Coins() { return CounterManager::values().coins; }
int Gems() { return CounterManager::values().gems; }

using RewardPaths = test::ResultsFlowTest;
using test::FindOne;
using test::Shown;

// The offers of the results

TEST_F(RewardPaths, TheCoinsOfferDoublesTheRaceCoinsOnceAndTheCollectPaysThemOnArrival) {
  Finish::currentVideoButtonType() = VideoButtonType::None;  // the coins come next
  // The first argument decides between the Complete and the Lose screen, and the second gives the
  // race its coins. A race without coins is used below for the gems, where nothing else may be
  // paid.
  FinishRace(true, 10);
  auto& complete = FindOne<Complete>();
  const int earned = CounterManager::values().levelCoinsWithBoost;
  ASSERT_GT(earned, 0);
  test::PressButton(harness, "Complete", "CoinsForVideo");
  harness.Step();  // the answer
  EXPECT_EQ(TakeVideos(), std::vector<std::string>{"ShowRewardedVideo(incentivized_finish)"});
  // The video doubles the pending race amount, not the balance: 10 earned coins become 20 still to
  // be collected. The button goes away with it, and the text needs a moment to reach the new
  // number.
  EXPECT_EQ(CounterManager::values().levelCoinsWithBoost, 2 * earned);
  EXPECT_FALSE(Shown(*complete.videoButtonCoins)) << "a second video would double them again";
  harness.StepSeconds(0.6f);
  EXPECT_EQ(complete.rewardAmountText->GetValue(), std::to_string(2 * earned));

  const int before = Coins();
  std::optional<int> atArrival;
  // Keeps the balance at the first landing. It must still be the old one there, as the credit
  // follows the event.
  Events::CoinToCounterFinish += [&atArrival] {
    if (!atArrival) atArrival = Coins();
  };
  test::PressButton(harness, "Complete", "Collect");
  ASSERT_TRUE(harness.StepUntil([&atArrival] { return atArrival.has_value(); }, 3 * 60));
  EXPECT_EQ(*atArrival, before);
  // Two more seconds give a second payment time to show up. The exact total, and no further video
  // call, rule it out.
  harness.StepSeconds(2);
  EXPECT_EQ(Coins(), before + 2 * earned);
  EXPECT_THAT(TakeVideos(), testing::IsEmpty());
}

TEST_F(RewardPaths, TheGemsOfferPaysItsGemsWhenTheirIconLands) {
  Finish::currentVideoButtonType() = VideoButtonType::Coins;  // the gems come next
  FinishRace(false, 0);
  auto& lose = FindOne<Lose>();
  const int before = Gems();
  std::optional<int> atLanding;
  Events::GemsToCounterFinish += [&atLanding] {
    if (!atLanding) atLanding = Gems();
  };
  test::PressButton(harness, "Lose", "GemsForVideo");
  harness.Step();  // the answer
  EXPECT_EQ(TakeVideos(), std::vector<std::string>{"ShowRewardedVideo(incentivized_finish)"});
  // The finished video alone pays nothing. The gems are credited when their icon lands, one frame
  // after the event.
  EXPECT_EQ(Gems(), before);
  ASSERT_TRUE(harness.StepUntil([&atLanding] { return atLanding.has_value(); }, 3 * 60));
  EXPECT_EQ(*atLanding, before);
  harness.Step();
  EXPECT_EQ(Gems(), before + Finish::gemsReward);
  EXPECT_FALSE(Shown(*lose.videoButtonGems));
  EXPECT_FALSE(Shown(FindOne<LockControl>()));
  harness.StepSeconds(2);
  // The balance is looked at again later, when a repeated landing would have added the gems a
  // second time.
  EXPECT_EQ(Gems(), before + Finish::gemsReward) << "once";
}

// The results choose their offer before the finish counts its game, so the one that follows ten games offers
// the bike.
TEST_F(RewardPaths, TheResultAfterEveryTenGamesOffersABikeWhoseVideoPaysTheCoinsAndPutsItInTheStore) {
  // The ninth game is already counted, so the first race still takes the ordinary turn, Gems after
  // Coins, and raises the count to 10. The second race then finds 10 and gets the bike.
  CounterManager::values().gamesCount = 9;
  Finish::currentVideoButtonType() = VideoButtonType::Coins;
  auto& complete = FindOne<Complete>();
  FinishRace(true, 10);
  harness.StepSeconds(1.5f);
  EXPECT_EQ(Finish::currentVideoButtonType(), VideoButtonType::Gems);
  EXPECT_FALSE(Shown(*complete.videoButtonBike));
  test::PressButton(harness, "Complete", "Collect");
  ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Menu; }, 3 * 60));

  ASSERT_EQ(CounterManager::values().gamesCount, 10);
  // Read before the video is watched, because afterwards the cell is filled and would no longer be
  // the one to unlock.
  const int cell = BikesManager::GetVideoCellToUnlock();
  ASSERT_GE(cell, 0);
  FinishRace(true, 10);
  harness.StepSeconds(1.5f);
  ASSERT_TRUE(Shown(*complete.videoButtonBike));
  // The other buttons make room for it.
  EXPECT_FLOAT_EQ(complete.collectButton->GetPositionY(),
                  complete.initialCollectButtonPosition.y - Finish::bikeOfferDrop);
  EXPECT_FALSE(Shown(*complete.socialButtonsGroup->buttonsContainer));

  // A copy, taken before the press, so that it still describes the offer after the screen has
  // moved on to the store.
  BikeData offered = complete.videoButtonBike->currentBikeData;
  const int earned = CounterManager::values().levelCoinsWithBoost;
  const int before = Coins();
  test::PressButton(harness, "Complete", "BikeForAdButton");
  harness.Step();  // the answer
  EXPECT_EQ(TakeVideos(), std::vector<std::string>{"ShowRewardedVideo(incentivized_finish)"});
  EXPECT_EQ(CurrentState(), State::Store);
  // This way out leaves the results without a coin flight, so the race coins are credited and
  // written to storage at once.
  EXPECT_EQ(Coins(), before + earned);
  EXPECT_EQ(Storage::GetInt(CounterManager::coinsStorageKey), before + earned);
  const Entities::BikeCell& given = BikesManager::GetBikeCellData(cell);
  ASSERT_TRUE(given.IsFilled());
  // The rarity may differ between the offer and the bike in the cell, so it is taken over from the
  // cell; everything else has to match.
  offered.SetRarity(given.bikeData->GetRarity());
  EXPECT_EQ(*given.bikeData, offered);
}

// Exchanged coins count up on the counter while the popup is still up.
TEST_F(RewardPaths, ExchangedCoinsCountUpOnTheCounter) {
  CounterManager::values().gems = 100;
  Events::ExchangeScreenRequest.Call(180);
  ASSERT_EQ(CurrentState(), State::Exchange);
  auto& currency = FindOne<Currency>();
  const int before = Coins();
  bool landed = false;
  Events::CoinToCounterFinish += [&landed] { landed = true; };
  Record({"CoinCounterIncremented"});
  test::PressButton(harness, "Exchange", "Purchase");
  ASSERT_TRUE(harness.StepUntil([&landed] { return landed; }, 3 * 60));
  ASSERT_EQ(CurrentState(), State::Exchange);
  // A few frames after the landing the balance is already complete while the text is still on its
  // way up. Half a second later the two agree.
  harness.Step(3);
  const int after = Coins();
  ASSERT_GT(after, before);
  EXPECT_NE(currency.coinsText->GetValue(), std::to_string(after)) << "still counting";
  EXPECT_GT(Count("CoinCounterIncremented"), 0);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(currency.coinsText->GetValue(), std::to_string(after));
}

// Revive

TEST_F(RewardPaths, AFreeReviveRespawnsBehindTheCameraAndAVideoOneAtItBothKeepingTheRaceCoins) {
  // The counter is the one before the crash, which adds 1 to it: 0 leads to the free revive and 1
  // to the one for a video.
  const struct {
    const char* name;
    int counter;  // before the crash
    const char* button;
    State state;
    float behindCamera;
    bool blinks;
    std::vector<std::string> videos;
  } cases[] = {
      {"free", 0, "FreeRevive", State::Game, PlayerManager::reviveOffsetZ, true, {}},
      {"for a video", 1, "VideoRevive", State::Prepare, 0, false, {"ShowRewardedVideo(incentivized_revive)"}},
  };
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      SCOPED_TRACE(row.name);
      StartRace();
      CounterManager::AddLevelCoins(10);
      // A copy of the counters, while `now` further down is a reference to the live ones, so the
      // two can be compared after the revive.
      const auto race = CounterManager::values();
      PlayerManager::reviveCounter() = row.counter;
      // Kept for its address: the revive must put a new player in the race rather than wake the
      // crashed one.
      Entities::Player& crashed = PlayerManager::RequirePlayer();
      crashed.SetState(Rider::Crash);
      ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Revive; }, 5 * 60));
      // Clears the SDK calls made up to here, so that the videos checked below belong to the
      // button press.
      sdk.calls.Take();
      test::PressButton(harness, "Revive", row.button);
      ASSERT_TRUE(harness.StepUntil([&row] { return CurrentState() == row.state; }, 60));
      const float camera = Velora::Managers::CameraManager::camera()->transform().position().z;
      Entities::Player& revived = PlayerManager::RequirePlayer();
      EXPECT_NE(&revived, &crashed);
      // The free revive places the player reviveOffsetZ behind the camera and lets it blink; the
      // one for a video stands level with the camera in the prepare state and does not.
      EXPECT_NEAR(revived.GetPositionZ(), camera - row.behindCamera, 0.5f);
      EXPECT_EQ(static_cast<bool>(revived.GetTween(Entities::Player::reviveBlinkingTweenName)), row.blinks);
      EXPECT_EQ(TakeVideos(), row.videos);
      const auto& now = CounterManager::values();
      EXPECT_EQ(now.coins, race.coins);
      EXPECT_EQ(now.gems, race.gems);
      EXPECT_EQ(now.levelCoins, race.levelCoins);
      EXPECT_EQ(now.levelCoinsWithBoost, race.levelCoinsWithBoost);
      // The crash alone raises the counter. Reviving must not add to it again, or the next offer
      // would be wrong.
      EXPECT_EQ(PlayerManager::reviveCounter(), row.counter + 1);
      EXPECT_FALSE(Shown(FindOne<Revive>()));
    });
  }
}

}  // namespace
}  // namespace Velora::Application::Screens
