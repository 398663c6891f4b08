/*
 * Plays the gift box from its fall to the payout. A showing hides everything, drops the box and
 * waits for a tap; opening it bursts the box, picks a reward and offers videos or, without one, a
 * collect button. A double video raises the amount, while a free-box video pays the first reward
 * at once and drops a second box holding the other currency. Leaving counts the reward down,
 * credits it when the particles arrive and moves to the Finish state. Controls are locked during
 * the fall and the payout, and each sequence unlocks them itself.
 */
#include "game/ui/popups/gift.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/results/finish.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using State = StatesManager::State;

constexpr float kFallHeight = 1000;
constexpr float kBoxAppearDelay = 0.15f;
constexpr float kFallenDelay = 0.35f;
constexpr float kFallTime = 0.5f;
constexpr float kHopStartDelay = 0.15f;
constexpr float kTapTextDelay = 1.1f;
constexpr float kTapTextFade = 0.1f;
constexpr float kTapTextHide = 0.2f;
constexpr float kOpenRise = 35;
constexpr float kOpenRiseTime = 1.35f;
// The burst takes the box's scale times this, so a box scaled to 100 gives a burst of scale 1.
constexpr float kExplosionScale = 0.01f;
constexpr float kRevealDelay = 0.2f;
constexpr float kVideoButtonTime = 0.2f;
constexpr float kDoubleButtonDelay = 1;
constexpr float kFreeBoxDelay = 1.3f;
constexpr float kNoThanksDelay = 2.5f;
constexpr float kNoThanksFade = 0.2f;
constexpr float kCollectDelay = 0.1f;
constexpr float kCollectTime = 0.2f;
constexpr float kHideVideoTime = 0.1f;
constexpr float kCountTime = 0.3f;
constexpr float kUnlockDelay = 0.3f;
constexpr float kLeaveDelay = 0.4f;

// Gems 10 to 90 in tens, coins 200 to 800 in hundreds.
constexpr int kGemsUnit = 10;
// The upper bound of the random range is excluded, so the factor is 1 to 9 for gems and 1 to 4 for
// coins. Coin rewards are therefore 200, 400, 600 or 800.
constexpr int kGemsSteps = 10;
constexpr int kCoinsUnit = 200;
constexpr int kCoinsSteps = 5;

bool IsVideoAvailable() { return Incentivized::IsAvailable(""); }

// Also hides a node of the template that was never created, which Dispose alone leaves in view.
void Conceal(Node& node) {
  node.Dispose();
  node.Deactivate();
}

void Credit(CounterManager::RewardType type, int amount) {
  // Every type other than gems is paid as coins. Saving follows at once, so the credited amount
  // does not wait for a later save.
  if (type == CounterManager::RewardType::Gems) {
    CounterManager::AddGems(amount);
  } else {
    CounterManager::AddCoins(amount);
  }
  CounterManager::Save();
}

}  // namespace

void Gift::OnAwake() {
  Screen::OnAwake();
  initialBoxesContainerPosition = boxesContainer->GetPosition();
  defaultFreeBoxButtonPosition = buttons.freeBox->GetPosition();
}

void Gift::Subscribe() {
  Screen::Subscribe();
  Events::GiftState += Bind<&Gift::OnGiftState>(this);
  Events::StateChanged += Bind<&Gift::OnStateChanged>(this);
}

void Gift::Unsubscribe() {
  Screen::Unsubscribe();
  Events::GiftState -= Bind<&Gift::OnGiftState>(this);
  Events::StateChanged -= Bind<&Gift::OnStateChanged>(this);
}

// A state change that the screen did not make takes it away, so that it never covers another screen.
void Gift::OnStateChanged() {
  // The screen's own exit also changes the state, but from the callback given to Hide; the check
  // for a running hide animation is there to keep that exit from being cut short.
  if (isCreated && !hideAnimationRunning && StatesManager::currentState() != State::Gift) InstantHide();
}

void Gift::OnStartShowing() {
  Screen::OnStartShowing();
  // Cleared for each visit, so the first box draws a new reward and can offer videos again.
  isVideoReward = false;
  HideAll();
  AnimateShow();
}

void Gift::OnFocusChanged(bool) { texts.noThanks->SetFade(1); }

void Gift::HideAll() {
  for (Node* node : {static_cast<Node*>(buttons.collect), static_cast<Node*>(buttons.freeBox),
                     static_cast<Node*>(buttons.noThanks), rewardParent, static_cast<Node*>(texts.title)}) {
    Conceal(*node);
  }
  // These are just deactivated. ShowBox and AnimateOpen bring the two boxes back with a plain
  // Activate.
  for (Node* node : {normalBox, static_cast<Node*>(explosionBox), static_cast<Node*>(buttons.x2CoinsButton),
                     static_cast<Node*>(buttons.x2GemsButton)}) {
    node->Deactivate();
  }
}

void Gift::AnimateShow() {
  Events::LockControlRequest.Call();
  ShowBox();
}

void Gift::ShowBox() {
  ActivateNode(*backgroundGlowSpine);
  backgroundGlowSpine->Reset();
  // The button stays away until the tap text has faded in, so the box cannot be opened while it
  // falls.
  Conceal(*buttons.open);

  Node& container = *boxesContainer;
  // Left-over tweens of an earlier box would fight the new fall, and a running hop would move the
  // box off the origin it is about to be given.
  container.StopTweens();
  container.SetPosition(initialBoxesContainerPosition + Vector3{0, kFallHeight, 0});
  Node& box = *normalBox;
  box.StopTween(boxJumpAnimationName);
  // The container falls while the box inside it hops, so the two movements do not disturb each
  // other. The box appears at 0.15 s, the fall begins at 0.5 s and ends at 1.0 s, and hopping
  // starts at 1.15 s.
  container.Sequence({container.Delay(kBoxAppearDelay,
                                      [&box] {
                                        box.Activate();
                                        box.SetPosition(0, 0, 0);
                                      }),
                      container.Delay(kFallenDelay, [] { Events::GiftBoxAnimationFirstFallen.Call(); }),
                      container.Move(kFallTime, initialBoxesContainerPosition).SetEase(Ease::InQuint),
                      container.Finish([this] {
                        Events::UnlockControlRequest.Call();
                        backgroundGlowSpine->Reset();
                        backgroundGlowSpine->StartAnimation(0, glowSpineAnimationName, true);
                      }),
                      container.Delay(kHopStartDelay, [&box] {
                        box.Sequence({box.Delay(hopRest, [] { Events::GiftBoxAnimationJumped.Call(); }),
                                      box.MoveBy(hopTime, 0, hopHeight, true).SetEase(Ease::OutQuad),
                                      box.MoveBy(hopTime, 0, -hopHeight, true).SetEase(Ease::InQuad),
                                      box.Finish([] { Events::GiftBoxAnimationLanded.Call(); }),
                                      box.Delay(hopLandedRest), box.Loops(), box.Name(boxJumpAnimationName)});
                      })});

  Velora::Entities::Text& tap = *texts.tapToOpen;
  ActivateNode(tap);
  tap.StopTweens();
  tap.SetFade(0);
  Button& open = *buttons.open;
  // The text is fully visible and the button active after 1.1 + 0.1 = 1.2 s, shortly after the
  // landing at 1.0 s.
  tap.Sequence(
      {tap.Delay(kTapTextDelay), tap.Fade(kTapTextFade, 1), tap.Finish([&open] { ActivateNode(open); })});
}

void Gift::OnOpenButtonClicked() {
  AnimateOpen();
  Conceal(*buttons.open);
}

void Gift::AnimateOpen() {
  normalBox->StopTween(boxJumpAnimationName);
  // The animator is optional; without one the box still rises and bursts.
  if (normalBoxAnimator) normalBoxAnimator->SetBool(normalBoxOpenAnimationName, true);
  backgroundGlowSpine->StartAnimation(0, openAnimationName, false);
  Events::GiftBoxAnimationOpenStarted.Call();

  Velora::Entities::Text& tap = *texts.tapToOpen;
  tap.StopTweens();
  tap.Sequence({tap.Fade(kTapTextHide, 0), tap.Finish([&tap] { Conceal(tap); })});

  Node& container = *boxesContainer;
  // Rises for 1.35 s, then swaps the box for the burst in a single callback, so there is no gap
  // between them. The rewards follow 0.2 s later. The burst copies the place and scale of the box
  // before it is activated.
  container.Sequence({container.MoveBy(kOpenRiseTime, 0, kOpenRise, true), container.Finish([this] {
                        engine::Transform& burst = explosionBox->transform();
                        burst.SetPosition(normalBox->transform().position());
                        burst.SetLocalScale(normalBox->transform().localScale() * kExplosionScale);
                        explosionBox->Activate();
                        normalBox->Deactivate();
                        explosionBox->Bang();
                        Events::GiftBoxAnimationOpenFinished.Call();
                      }),
                      container.Delay(kRevealDelay, [this] { HideGiftBoxAndShowRewards(); })});
}

void Gift::HideGiftBoxAndShowRewards() {
  // For the second box OnFreeBoxAnswer has already set the type and amount, and drawing here would
  // replace them.
  if (!isVideoReward) SelectReward();
  normalBox->Deactivate();
  explosionBox->Deactivate();
  backgroundGlowSpine->Deactivate();
  Events::GiftCurrencyShowRequest.Call();
  ActivateNode(*texts.title);
  ActivateNode(*rewardParent);

  // A second box gets no further offers, and neither does a first one when no video is ready.
  if (isVideoReward || !IsVideoAvailable()) {
    ShowCollect();
    return;
  }
  ExtendedButton& twice = RewardButton();
  ActivateNode(twice);
  twice.SetFade(1);
  ScaleNodeFromZero(static_cast<Button&>(twice), kVideoButtonTime, kDoubleButtonDelay, Ease::OutQuad);
  ExtendedButton& freeBox = *buttons.freeBox;
  freeBox.SetPosition(defaultFreeBoxButtonPosition);
  ActivateNode(freeBox);
  freeBox.SetFade(1);
  ScaleNodeFromZero(static_cast<Button&>(freeBox), kVideoButtonTime, kFreeBoxDelay, Ease::OutQuad);

  Button& noThanks = *buttons.noThanks;
  ActivateNode(noThanks);
  // No-thanks cannot be pressed until its text is visible, after 2.5 + 0.2 = 2.7 s. The tween is
  // named so that OnDoubleAnswer can stop it and enable the button early.
  noThanks.DisableInteractions();
  Velora::Entities::Text& text = *texts.noThanks;
  ActivateNode(text);
  text.StopTween(noThanksTweenName);
  text.SetFade(0);
  text.Sequence({text.Delay(kNoThanksDelay), text.Fade(kNoThanksFade, 1),
                 text.Finish([&noThanks] { noThanks.EnableInteractions(); }), text.Name(noThanksTweenName)});
}

Gift::ExtendedButton& Gift::RewardButton() const {
  return currentRewardType == RewardType::Gems ? *buttons.x2GemsButton : *buttons.x2CoinsButton;
}

void Gift::SelectReward() {
  if (isVideoReward) {
    SwitchReward();
  } else {
    // An even draw between 0 and 1: 0 gives coins, 1 gives gems.
    currentRewardType = engine::Random::Range(0, 2) == 0 ? RewardType::Coins : RewardType::Gems;
  }
  if (IsVideoAvailable()) {
    const bool gems = currentRewardType == RewardType::Gems;
    buttons.x2GemsButton->gameObject().SetActive(gems);
    buttons.x2CoinsButton->gameObject().SetActive(!gems);
  }
  UpdateReward();
}

void Gift::SwitchReward() {
  currentRewardType = currentRewardType == RewardType::Coins ? RewardType::Gems : RewardType::Coins;
}

void Gift::UpdateReward() {
  // Both images go off first, so the one that stays active matches the type. AnimateCollect later
  // uses that image as the source of the particles.
  coinImage->Deactivate();
  gemImage->Deactivate();
  if (currentRewardType == RewardType::Gems) {
    ActivateNode(*gemImage);
    rewardAmount = kGemsUnit * engine::Random::Range(1, kGemsSteps);
  } else {
    ActivateNode(*coinImage);
    rewardAmount = kCoinsUnit * engine::Random::Range(1, kCoinsSteps);
  }
  texts.reward->SetData({rewardAmount});
}

void Gift::ShowCollect() {
  // For a second box the video buttons are already inactive, and the loop skips them.
  HideVideoButtons();
  Button& collect = *buttons.collect;
  ActivateNode(collect);
  // Needed because OnCollectButtonClicked disables the button, and it may have been used on an
  // earlier visit.
  collect.EnableInteractions();
  ScaleNodeFromZero(collect, kCollectTime, kCollectDelay, Ease::OutQuad);
}

void Gift::HideVideoButtons() {
  for (Node* node : {static_cast<Node*>(buttons.x2CoinsButton), static_cast<Node*>(buttons.x2GemsButton),
                     static_cast<Node*>(buttons.freeBox), static_cast<Node*>(texts.noThanks)}) {
    // Inactive nodes are skipped, among them the double button of the other currency. The rest
    // drop their running tweens, so a pending fade-in cannot bring them back during the fade-out.
    if (!node->gameObject().activeSelf()) continue;
    node->StopTweens();
    node->Sequence({node->Fade(kHideVideoTime, 0), node->Finish([node] { Conceal(*node); })});
  }
  buttons.noThanks->DisableInteractions();
}

void Gift::OnNoThanksButtonClicked() {
  // Ends the visit before paying, so a video answer that arrives late can neither double the
  // reward nor drop another box.
  visit.End();
  HideVideoButtons();
  AnimateCollect();
}

void Gift::OnCollectButtonClicked() {
  visit.End();
  CollectReward(false);
  // A second tap would start the payout again and credit the reward twice.
  buttons.collect->DisableInteractions();
}

void Gift::CollectReward(bool isSilent) {
  // The normal way leaves crediting to the particles' arrival. The silent way credits immediately,
  // with no animation and no change of state.
  if (!isSilent) {
    AnimateCollect();
    return;
  }
  Credit(currentRewardType, rewardAmount);
}

void Gift::AnimateCollect() {
  Events::LockControlRequest.Call();
  // Type and amount are copied because the credit happens later; the callback then pays what was
  // shown, whatever the members hold by that time.
  const RewardType type = currentRewardType;
  const int amount = rewardAmount;
  const auto arrived = [type, amount] { Credit(type, amount); };
  if (type == RewardType::Gems) {
    Events::GemsParticleNodeRequest.Call(gemImage, arrived);
  } else {
    Events::CoinsParticleNodeRequest.Call(coinImage, arrived);
  }
  Velora::Entities::Text& text = *texts.reward;
  text.StopTweens();
  // Counts down to zero in 0.3 s, unlocks controls and reports the gift 0.3 s later, and hides
  // after another 0.4 s, so the screen starts to leave after 1.0 s.
  text.Sequence(
      {text.Value(kCountTime, static_cast<float>(amount), 0,
                  [&text](float value) { text.SetData({engine::TruncateToInt(value)}); }),
       text.Delay(kUnlockDelay,
                  [] {
                    Events::UnlockControlRequest.Call();
                    Events::GiftReceived.Call();
                  }),
       text.Delay(kLeaveDelay, [this] { Hide([] { StatesManager::ChangeState(State::Finish); }); })});
}

void Gift::ShowDoubleVideo() { AskVideo<&Gift::OnDoubleAnswer>(doublePlacement, *this); }

void Gift::OnDoubleAnswer(bool rewarded) {
  if (!rewarded) {
    // Both buttons are shaken, though one currency's button is in use at a time. The offer stays
    // open and the amount is unchanged.
    buttons.x2CoinsButton->Shake();
    buttons.x2GemsButton->Shake();
    return;
  }
  // Doubled once: a second answer, or one after no-thanks, would pay again.
  visit.End();
  // A reward of 400 becomes 800. Nothing is credited yet; the doubled amount is paid by
  // AnimateCollect.
  rewardAmount *= 2;
  texts.reward->SetData({rewardAmount});
  buttons.x2CoinsButton->Deactivate();
  buttons.x2GemsButton->Deactivate();
  // Stopping the fade also drops the callback that would have enabled no-thanks, so the text and
  // button are put in their final state by hand.
  texts.noThanks->StopTween(noThanksTweenName);
  texts.noThanks->SetFade(1);
  buttons.noThanks->EnableInteractions();
}

void Gift::ShowVideo() { AskVideo<&Gift::OnFreeBoxAnswer>(freeBoxPlacement, *this); }

// The first box is paid and a second one falls: the offers of the first are settled.
void Gift::OnFreeBoxAnswer(bool rewarded) {
  if (!rewarded) {
    buttons.freeBox->Shake();
    return;
  }
  visit.End();
  // Makes the next opening keep the reward prepared below and go straight to the collect button.
  isVideoReward = true;
  HideAll();
  AnimateShow();
  // Must come before the switch and the new draw, which overwrite type and amount. With 400 coins
  // on show, those 400 are credited here, and the second box then holds 10 to 90 gems.
  CollectReward(true);
  SwitchReward();
  UpdateReward();
  Events::GiftCurrencyHideRequest.Call();
}

}  // namespace Velora::Application::Screens
