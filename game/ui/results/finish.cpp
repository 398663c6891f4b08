/*
 * Runs what the result screens have in common: it works out the payout, flies it to its counter
 * and rotates one offer per result. Finish::OnStartShowing writes the amount, starts the pulse of
 * the offer buttons, lets the derived ShowScreen pick the offer and only then places the buttons.
 * A click on a video offer goes through ShowAds to OnAdsAnswer, which calls one of the Give
 * methods if the video was rewarded. The offer types and the social button index are function
 * statics, so the turns carry on from one screen object to the next.
 */
#include "game/ui/results/finish.h"

#include "engine/core/math.h"
#include "framework/core/events.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "framework/services/ads.h"
#include "framework/services/media.h"
#include "framework/services/services.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/currency_receiver_manager.h"
#include "game/progression/locations_manager.h"
#include "game/progression/missions_manager.h"
#include "game/ui/widgets/small_widgets.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using RewardType = CounterManager::RewardType;
using VideoButtonType = Finish::VideoButtonType;
using Velora::Entities::Text;

constexpr float kCountDownTime = 0.3f;
constexpr float kCoinsRewardCountTime = 0.5f;
constexpr float kOfferShrinkTime = 0.3f;
constexpr Vector2 kGemsRewardStart{50, -250};
// The offer buttons pulse between these two scales; with the yoyo loop a full beat takes two
// halves, 0.5 seconds.
constexpr float kLoopScaleFrom = 1.07f;
constexpr float kLoopScaleTo = 1.15f;
constexpr float kLoopHalfTime = 0.25f;
constexpr float kDelayWithFullProgress = 1.8f;
constexpr float kDelayWithProgress = 1.2f;

void ShowNumber(Text& text, float value) { text.SetData({engine::TruncateToInt(value)}); }

// Coins, Gems, Missions, Bike, Share, Rate, and round again.
VideoButtonType NextOffer(VideoButtonType type) {
  // Relies on the enumerators being contiguous with Rate last. None (0) steps to Coins (1), and
  // Rate (6) gives 7, which wraps to Coins, so None never comes out.
  const int next = static_cast<int>(type) + 1;
  return next > static_cast<int>(VideoButtonType::Rate) ? VideoButtonType::Coins
                                                        : static_cast<VideoButtonType>(next);
}

bool IsOfferAvailable(VideoButtonType type) {
  switch (type) {
    // The coins offer adds the level's coins a second time, which would be nothing after a race
    // without coins.
    case VideoButtonType::Coins: return CounterManager::values().levelCoins != 0;
    case VideoButtonType::Missions: return !MissionsManager::IsAnyMissionActive();
    case VideoButtonType::Gems:
    case VideoButtonType::Share:
    case VideoButtonType::Rate: return true;
    case VideoButtonType::None:
    // The rotation passes over Bike; only the forced case in RefreshVideoRewardButtonState offers
    // it.
    case VideoButtonType::Bike: break;
  }
  return false;
}

bool NeedsNoVideo(VideoButtonType type) {
  return type == VideoButtonType::Share || type == VideoButtonType::Rate;
}

}  // namespace

void ActivateNode(Node& node) {
  node.Create(true);
  node.Activate();
}

// FinishBase

RewardType FinishBase::GetRewardType() const { return CurrencyReceiverManager::displayedRewardType(); }

// GetRewardType is virtual, so a screen that pays another currency changes the shown amount and
// the payout together. None yields 0, which makes AnimateCollect stop after the countdown.
int FinishBase::GetRewardAmount() const {
  const auto& values = CounterManager::values();
  switch (GetRewardType()) {
    case RewardType::Coins: return values.levelCoinsWithBoost;
    case RewardType::Gems: return values.levelGems;
    case RewardType::None: break;
  }
  return 0;
}

void FinishBase::OnStartShowing() {
  Screen::OnStartShowing();
  rewardAmountText->SetData({GetRewardAmount()});
}

void FinishBase::AnimateCollect() {
  Events::LockControlRequest.Call();
  const int amount = GetRewardAmount();
  Text* const text = rewardAmountText;
  text->Sequence({text->Value(kCountDownTime, static_cast<float>(amount), 0,
                              [text](float value) { ShowNumber(*text, value); })});
  // The controls are already locked and the text is counting by now; an empty payout only leaves
  // out the flight and the credit.
  if (amount <= 0) return;
  switch (GetRewardType()) {
    case RewardType::Gems:
      // The callback reads the level values when it runs, not the amount taken above, so they must
      // not be reset while the payout is still in flight. The coins below work the same way.
      Events::GemsParticleNodeRequest.Call(coinImage, [] {
        CounterManager::AddGems(CounterManager::values().levelGems, false);
        CounterManager::Save();
      });
      break;
    case RewardType::Coins:
      Events::CoinsParticleNodeRequest.Call(coinImage, [] {
        CounterManager::AddCoins(CounterManager::values().levelCoinsWithBoost, false);
        CounterManager::Save();
      });
      break;
    case RewardType::None: break;
  }
}

void FinishBase::OnFinishHiding() {
  Screen::OnFinishHiding();
  Events::UnlockControlRequest.Call();
}

void FinishBase::OnFocusChanged(bool focused) {
  Screen::OnFocusChanged(focused);
  // Only losing focus matters. The state check keeps the final layout from being forced while the
  // game is somewhere else, such as in the menu.
  if (focused) return;
  const StatesManager::State state = StatesManager::currentState();
  if (state == StatesManager::State::Revive || state == StatesManager::State::Finish) ShowImmediately();
}

// ButtonSpine

void ButtonSpine::OnAwake() {
  Node::OnAwake();
  // The first run must not loop either: the repeats come from the timer in OnEnable, which plays
  // the animation once per interval.
  if (buttonSpine && buttonSpine->skeletonGraphic) buttonSpine->skeletonGraphic->startingLoop = false;
}

void ButtonSpine::OnEnable() {
  Node::OnEnable();
  SpineNode* const spine = buttonSpine;
  Sequence({Delay(replayInterval,
                  [spine] {
                    spine->Reset();
                    spine->StartAnimation(0, "Idle", false);
                  }),
            Loops()});
}

// SocialButtonsGroup

int& SocialButtonsGroup::activeSocialButtonIndex() {
  static int index = 0;
  return index;
}

// A group without social buttons still resets its rate animation: there is nothing to take turns.
void SocialButtonsGroup::ActivateNextSocialButton() {
  const int count = static_cast<int>(interchangeableButtons.size());
  if (count > 0) {
    int& index = activeSocialButtonIndex();
    // The index is shared by groups that may differ in size and can be written from outside, so it
    // is folded into range first. With 3 buttons, 5 becomes 2 and -1 becomes 2 as well.
    index = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i) {
      ExtendedButton& button = *interchangeableButtons[static_cast<size_t>(i)];
      i == index ? ActivateNode(button) : button.Deactivate();
    }
    // Stored for the next call, not this one: after the last of 3 buttons, index 2, it goes back
    // to 0.
    index = (index + 1) % count;
  }
  if (rateSpineAnimation) rateSpineAnimation->Reset();
}

void SocialButtonsGroup::PlayRateButtonAnimation() {
  if (rateSpineAnimation) rateSpineAnimation->StartAnimation(0, "Idle", true);
}

void SocialButtonsGroup::OnLeadersButtonClicked() { Services::ShowLeaderboards(); }
void SocialButtonsGroup::OnRateButtonClicked() { Media::OpenReview(); }
void SocialButtonsGroup::OnInstagramButtonClicked() { Media::OpenPublisherInstagram(); }
void SocialButtonsGroup::OnTwitterButtonClicked() { Media::OpenPublisherTwitter(); }
void SocialButtonsGroup::OnFacebookButtonClicked() { Media::OpenPublisherFacebook(); }

// Finish

VideoButtonType& Finish::currentVideoButtonType() {
  static VideoButtonType type = VideoButtonType::None;
  return type;
}

// Holds the offer that a forced bike pushed aside, so that the rotation can go on from there.
VideoButtonType& Finish::stashedVideoButtonType() {
  static VideoButtonType type = VideoButtonType::None;
  return type;
}

void Finish::OnFirstFrame() {
  FinishBase::OnFirstFrame();
  // The undisturbed layout, taken before any drop. OnStartShowing always counts from these
  // positions, so repeated bike offers don't push the buttons lower and lower.
  initialCollectButtonPosition = collectButton->GetPosition();
  initialVideoButtonsRootPosition = videoButtonsRoot->GetPosition();
}

void Finish::OnStartShowing() {
  FinishBase::OnStartShowing();
  rewardAmountText->SetData({CounterManager::values().levelCoinsWithBoost});
  // The loop outlives a single showing, so it is looked up by name; without the check each new
  // showing would add another one on top.
  if (!videoButtonsRoot->GetTween(videoButtonsLoopTween)) {
    videoButtonsRoot->SetScale(kLoopScaleFrom);
    videoButtonsRoot->Sequence({videoButtonsRoot->Scale(kLoopHalfTime, kLoopScaleTo),
                                videoButtonsRoot->Loops(LoopType::Yoyo),
                                videoButtonsRoot->Name(videoButtonsLoopTween)});
  }
  // Must come before the lines below, which read the offer that the derived screen has picked.
  ShowScreen();
  // The type alone is not enough: it can be Bike while the button stayed hidden because no video
  // was ready.
  const bool bikeOffered = currentVideoButtonType() == VideoButtonType::Bike && IsVideoButtonActive();
  // Without a bike the drop is 0, which also puts the buttons back after an earlier bike offer.
  // With one, a button at y = -300 would move to -420.
  const Vector3 drop{0, bikeOffered ? bikeOfferDrop : 0, 0};
  collectButton->SetPosition(initialCollectButtonPosition - drop);
  videoButtonsRoot->SetPosition(initialVideoButtonsRootPosition - drop);
  if (socialButtonsGroup) {
    Node& container = *socialButtonsGroup->buttonsContainer;
    bikeOffered ? container.Deactivate() : ActivateNode(container);
  }
}

bool Finish::IsVideoButtonActive() const {
  const ExtendedButton* button = GetVideoRewardButton();
  return button && button->gameObject().activeSelf();
}

void Finish::ResetVideoButtons() {
  // The list type is spelled out because the pointers are of different button classes, from which
  // no common type would be deduced. Only the buttons are hidden; the current offer type stays, as
  // the rotation needs it.
  for (ExtendedButton* button :
       std::initializer_list<ExtendedButton*>{videoButtonCoins, videoButtonGems, videoButtonMissions,
                                              videoButtonBike, buttonShare, rateGameButton}) {
    if (button) button->Deactivate();
  }
}

ExtendedButton* Finish::GetVideoRewardButton() const {
  switch (currentVideoButtonType()) {
    case VideoButtonType::Coins: return videoButtonCoins;
    case VideoButtonType::Gems: return videoButtonGems;
    case VideoButtonType::Missions: return videoButtonMissions;
    case VideoButtonType::Bike: return videoButtonBike;
    case VideoButtonType::Share: return buttonShare;
    case VideoButtonType::Rate: return rateGameButton;
    case VideoButtonType::None: break;
  }
  return nullptr;
}

// Leaves time for the location progress to be seen: no wait if it did not change, 1.2 seconds for
// a progress of 0.6, and 1.8 once it reaches 1.
float Finish::GetShowingDelay() const {
  if (!LocationsManager::isCurrentProgressUpdated()) return 0;
  return LocationsManager::GetCurrentProgress() >= 1 ? kDelayWithFullProgress : kDelayWithProgress;
}

void Finish::RefreshVideoRewardButtonState(bool buttonIsActive) {
  if (!buttonIsActive) return;
  VideoButtonType& current = currentVideoButtonType();
  // True for 10, 20 and so on, and for 0 too, provided there is a bike to unlock by video and the
  // current one is not rented.
  const bool bikeForced = CounterManager::values().gamesCount % 10 == 0 &&
                          BikesManager::GetVideoCellToUnlock() >= 0 && !BikesManager::IsCurrentBikeRented();
  if (bikeForced) {
    stashedVideoButtonType() = current;
    current = VideoButtonType::Bike;
  } else {
    // Resumes behind the offer that the bike displaced: with Coins stashed, the loop moves on to
    // Gems.
    if (current == VideoButtonType::Bike) current = stashedVideoButtonType();
    // Gems, Share and Rate are always there, so this ends within a round.
    do {
      // Steps at least once, so the same offer is not simply repeated. From Gems with a mission
      // active, Missions and Bike are refused and Share is taken.
      current = NextOffer(current);
    } while (!IsOfferAvailable(current));
  }
  ExtendedButton* button = GetVideoRewardButton();
  // Without a ready video the button stays hidden, though the rotation has moved on. The button of
  // the previous offer is not hidden here; that is the work of ResetVideoButtons.
  if (button && (Incentivized::IsAvailable("") || NeedsNoVideo(current))) ActivateNode(*button);
}

// The reward is a template argument, so that the answer captures no more than its ticket.
template <Finish::Reward reward>
void Finish::ShowAds() {
  AskVideo<&Finish::OnAdsAnswer<reward>>(videoPlacement, *this);
}

template <Finish::Reward reward>
void Finish::OnAdsAnswer(bool rewarded) {
  // A video that was not rewarded leaves the offer and the visit as they are, so the player can
  // try again.
  if (!rewarded) {
    if (ExtendedButton* button = GetVideoRewardButton()) button->Shake();
    return;
  }
  // Paid once: the offer is settled.
  visit.End();
  (this->*reward)();
}

void Finish::OnCoinsForWatchingVideoClicked() { ShowAds<&Finish::GiveCoinsReward>(); }
void Finish::OnGemsForWatchingVideoClicked() { ShowAds<&Finish::GiveGemsReward>(); }
void Finish::OnNewMissionsForWatchingVideoClicked() { ShowAds<&Finish::GiveMissionsReward>(); }
void Finish::OnBikeForWatchingVideoClicked() { ShowAds<&Finish::GiveBikeReward>(); }
void Finish::OnRateGameClicked() { Media::OpenReview(); }

void Finish::GiveCoinsReward() {
  CounterManager::AddLevelCoins(CounterManager::values().levelCoins);
  // Read after the addition, so the text climbs from half of the new total: a total of 80 counts
  // from 40 to 80. Nothing reaches the balance here; AnimateCollect pays the raised level total
  // later.
  const float total = static_cast<float>(CounterManager::values().levelCoinsWithBoost);
  Text* const text = rewardAmountText;
  text->Sequence({text->Value(kCoinsRewardCountTime, total / 2, total,
                              [text](float value) { ShowNumber(*text, value); })});
  videoButtonCoins->Deactivate();
}

void Finish::ShrinkOffer(ExtendedButton& button, void (*then)()) {
  // Remembered before the tween, which ends at 0; without it the button would be invisible the
  // next time it is offered.
  const Vector3 scale = button.GetScale();
  ExtendedButton* const shrunk = &button;
  button.Sequence({button.Scale(kOfferShrinkTime, 0), button.Finish([shrunk, scale, then] {
                     then();
                     shrunk->SetScale(scale);
                     shrunk->Deactivate();
                   })});
}

void Finish::GiveGemsReward() {
  // The lock covers only the shrinking. It is lifted before the gems are requested, and they are
  // credited and saved in that request's callback.
  Events::LockControlRequest.Call();
  ShrinkOffer(*videoButtonGems, [] {
    Events::UnlockControlRequest.Call();
    Events::GemsParticleRequest.Call(kGemsRewardStart, [] {
      CounterManager::AddGems(gemsReward, false);
      CounterManager::Save();
    });
  });
}

void Finish::GiveMissionsReward() {
  ShrinkOffer(*videoButtonMissions, [] { MissionsManager::ResetMissions(); });
}

void Finish::GiveBikeReward() {
  // This reward leaves for the store without the collect animation, so the coins of the race are
  // credited and saved directly.
  CounterManager::AddCoins(CounterManager::values().levelCoinsWithBoost, false);
  CounterManager::Save();
  // Copied before the reset and the change of state, so the request at the end does not depend on
  // what these do to the button.
  const BikeData bike = videoButtonBike->currentBikeData;
  Velora::Events::RequestReset();
  StatesManager::ChangeState(StatesManager::State::Store);
  Events::StoreSetVideoBikeRequest.Call(bike);
}

}  // namespace Velora::Application::Screens
