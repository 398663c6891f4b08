/*
 * Runs the end of a duel and the popup that leads to the next one. FinishPVP answers the Finish
 * state on PVP levels, pays what was picked up and, after a win, offers the token, single or
 * doubled for a video; each way out leads to the OfferPVP state. The PVP popup then moves its bar
 * from the count it last showed to the present one, and either hands over the reward bike or
 * offers another duel. The two classes never call each other: they meet through StatesManager and
 * the token count in PVPManager.
 */
#include "game/ui/results/pvp.h"

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "framework/entities/text.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/character_preview.h"
#include "game/progression/currency_receiver_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/pvp_manager.h"
#include "game/race/bike.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using RewardType = CounterManager::RewardType;
using State = StatesManager::State;

constexpr float kTitleFadeTime = 0.3f;
constexpr float kRewardTime = 0.3f;
constexpr float kRewardDelay = 0.2f;
constexpr float kCollectWait = 1;
constexpr float kRewardShrinkTime = 0.2f;
constexpr float kTokenTime = 0.3f;
constexpr float kTokenDelay = 0.15f;
constexpr float kButtonTime = 0.2f;
constexpr float kDoubleDelay = 0.7f;
constexpr float kCollectDelay = 0.7f;
// Three seconds later than the usual delay, so the double button stands alone for a while before
// the plain one joins it.
constexpr float kCollectDelayAfterDouble = 3.7f;
// Two full turns in 2.4 seconds, so one every 1.2; the glow turns once in 5 seconds about another
// axis.
constexpr float kTokenTurn = 720;
constexpr float kTokenTurnTime = 2.4f;
constexpr float kGlowTurn = -360;
constexpr float kGlowTurnTime = 5;

void SetShown(Node& node, bool shown) { shown ? ActivateNode(node) : node.Deactivate(); }

}  // namespace

void FinishPVP::Subscribe() {
  FinishBase::Subscribe();
  // Each handler added here needs its removal in Unsubscribe, written with the same Bind.
  Events::FinishState += Bind<&FinishPVP::OnFinishState>(this);
}

void FinishPVP::Unsubscribe() {
  FinishBase::Unsubscribe();
  Events::FinishState -= Bind<&FinishPVP::OnFinishState>(this);
}

void FinishPVP::OnFinishState() {
  // The Finish state also ends regular races, which have their own screens.
  if (LevelsManager::IsPVP()) Show();
}

void FinishPVP::OnStartShowing() {
  FinishBase::OnStartShowing();
  const bool won = LevelsManager::currentLevelSucceed();
  SetShown(*youWonText, won);
  SetShown(*tryAgainText, !won);

  // An earlier win may have left these visible. They stay hidden after a defeat, and ShowTokenUI
  // brings them back after a win. The casts give the list a single element type.
  for (Node* node : {tokenParent, tokenTextsParent, static_cast<Node*>(collectButton),
                     static_cast<Node*>(doubleCollectButton)}) {
    node->Deactivate();
  }
  titleParent->SetFade(0);
  titleParent->Sequence({titleParent->Fade(kTitleFadeTime, 1).SetEase(Ease::InSine)});

  const RewardType type = GetRewardType();
  if (type == RewardType::Gems) {
    ActivateNode(*gemImage);
    coinImage->Deactivate();
  } else if (type == RewardType::Coins) {
    ActivateNode(*coinImage);
    gemImage->Deactivate();
  }
  ScaleNodeFromZero(*rewardParent, kRewardTime, kRewardDelay, Ease::OutBack);

  const int left = PVPManager::GetLeftTokens();
  if (left > 1) {
    ActivateNode(*tokensLeftText);
    // The token of this duel is not added until it is collected, so it is taken off here: 3 left
    // reads 2, and with 1 left the line is hidden.
    tokensLeftText->SetData({left - 1});
  } else {
    tokensLeftText->Deactivate();
  }

  // On what is paid, not on the coins alone: a duel of gems may have picked up no coin.
  const bool collect = GetRewardAmount() > 0;
  // The two delays run one after the other: with a payout the next step comes after 2 seconds,
  // leaving time for the flight, without one after 1.
  Sequence({Delay(kCollectWait,
                  [this, collect] {
                    if (collect) AnimateCollect();
                  }),
            Delay(collect ? kCollectWait : 0, [this, won] {
              if (won) {
                ShowTokenUI();
              } else {
                LeaveToOffer();
              }
              // AnimateCollect locks the controls until the screen has hidden, but a winner has to
              // press a collect button on this very screen, so they are released early.
              Events::UnlockControlRequest.Call();
            })});
}

void FinishPVP::LeaveToOffer() {
  // The change of state is handed to Hide as its callback instead of being made right here.
  Hide([] { StatesManager::ChangeState(State::OfferPVP); });
}

void FinishPVP::ShowTokenUI() {
  rewardParent->Sequence({rewardParent->Scale(kRewardShrinkTime, 0).SetEase(Ease::InSine)});
  for (Node* node : {tokenParent, tokenTextsParent}) {
    ActivateNode(*node);
    ScaleNodeFromZero(*node, kTokenTime, kTokenDelay, Ease::OutBack);
  }
  float collectDelay = kCollectDelay;
  // With a single token left to earn a second one would have no use, so doubling is offered only
  // above 1, and only while a video is ready.
  if (PVPManager::GetLeftTokens() > 1 && Incentivized::IsAvailable("")) {
    ActivateNode(*doubleCollectButton);
    ScaleNodeFromZero(*doubleCollectButton, kButtonTime, kDoubleDelay, Ease::OutBack);
    collectDelay = kCollectDelayAfterDouble;
  }
  ActivateNode(*collectButton);
  ScaleNodeFromZero(*collectButton, kButtonTime, collectDelay, Ease::OutBack);
  RotateToken();
  Events::FinishTokenUIShowed.Call();
}

void FinishPVP::RotateToken() {
  // The loops of an earlier showing are stopped and the angle reset, or old and new turns would
  // add up and start from wherever the token had stopped.
  tokenMesh->StopTweens();
  tokenMesh->SetRotationY(180);
  tokenMesh->Sequence(
      {tokenMesh->RotateBy(kTokenTurnTime, 0, kTokenTurn, 0), tokenMesh->Loops(LoopType::Incremental)});
  tokenGlow->StopTweens();
  tokenGlow->SetRotationZ(0);
  tokenGlow->Sequence(
      {tokenGlow->RotateBy(kGlowTurnTime, 0, 0, kGlowTurn), tokenGlow->Loops(LoopType::Incremental)});
}

void FinishPVP::OnCollectButtonClicked() {
  visit.End();
  // Added before leaving, so that the popup finds the new count and can move its bar up to it.
  PVPManager::AddTokens(1);
  LeaveToOffer();
}

void FinishPVP::OnDoubleCollectButtonClicked() {
  AskVideo<&FinishPVP::OnDoubleCollectAnswer>(doublePlacement, *this);
}

void FinishPVP::OnDoubleCollectAnswer(bool rewarded) {
  // Without a reward no token is given and the visit stays open; the plain collect button remains
  // as the other way on.
  if (!rewarded) {
    doubleCollectButton->Shake();
    return;
  }
  visit.End();
  // Two in all: this replaces the single token of the plain button and does not come on top of it.
  PVPManager::AddTokens(2);
  LeaveToOffer();
}

}  // namespace Velora::Application::Screens

namespace Velora::Application::Popups {
namespace {

using namespace Managers;
using State = StatesManager::State;

constexpr float kProgressWait = 0.3f;
constexpr float kProgressTime = 0.3f;
// Longer than the 0.6 seconds that the bar needs to wait and fill, so the full bar is seen before
// the splash.
constexpr float kRewardWait = 1.3f;
constexpr float kSplashWait = 0.3f;
constexpr float kSkipHideTime = 0.3f;
constexpr float kPlayWait = 0.3f;

}  // namespace

void PVP::OnAwake() {
  Popup::OnAwake();
  renderTexture = std::make_shared<engine::RenderTexture>(previewWidth, previewHeight, 24);
  // The camera draws the character into this texture, and OnFrame passes it on to the preview
  // image.
  previewCamera->targetTexture = renderTexture;
}

void PVP::Subscribe() {
  Velora::Popups::Popup::Subscribe();
  SubscribeChildren();
  Velora::Events::ApplicationStarted += Bind<&PVP::OnApplicationStarted>(this);
  Events::OfferPVPState += Bind<&PVP::OnOfferPVPState>(this);
  Events::DuelBikeReceived += Bind<&PVP::OnDuelBikeReceived>(this);
  Events::DuelTimerFinished += Bind<&PVP::OnDuelTimerFinished>(this);
}

void PVP::Unsubscribe() {
  Velora::Popups::Popup::Unsubscribe();
  UnsubscribeChildren();
  Velora::Events::ApplicationStarted -= Bind<&PVP::OnApplicationStarted>(this);
  Events::OfferPVPState -= Bind<&PVP::OnOfferPVPState>(this);
  Events::DuelBikeReceived -= Bind<&PVP::OnDuelBikeReceived>(this);
  Events::DuelTimerFinished -= Bind<&PVP::OnDuelTimerFinished>(this);
}

// Starts from the count at launch, so tokens earned in earlier sessions don't make the bar move on
// the first opening.
void PVP::OnApplicationStarted() { lastShownTokens = PVPManager::currentTokensCollected(); }

void PVP::OnDuelTimerFinished() {
  Entities::ExtendedButton* const skip = skipTimerButton;
  skip->Sequence(
      {skip->Scale(kSkipHideTime, 0).SetEase(Ease::InBack), skip->Finish([skip] { skip->Deactivate(); })});
}

void PVP::OnStartShowing() {
  Popup::OnStartShowing();
  backButton->Show();
  playButton->Deactivate();
  skipTimerButton->Deactivate();
  UpdateProgress();

  // Once all duels are finished there is no reward bike to preview.
  if (!PVPManager::IsAllDuelsFinished()) {
    const BikeData& bike = PVPManager::GetCurrentRewardBike();
    characterPreview->SetBikeSkin(bike);
    // Compares exact types: a class derived from MonoWheelBike would not bring up the text.
    immortalText->gameObject().SetActive(bike.GetBikeType() == typeid(Entities::MonoWheelBike));
  } else {
    immortalText->Deactivate();
  }

  // A full bar leads to the store by itself, 1.6 seconds in all. The return keeps the play and
  // skip buttons hidden, as they were set above.
  if (PVPManager::GetTokensProgress() >= 1) {
    Events::LockControlRequest.Call();
    Sequence({Delay(kRewardWait, [] { Events::BlackSplashRequest.Call(); }), Delay(kSplashWait, [this] {
                Hide();
                StatesManager::ChangeState(State::Store);
                PVPManager::GiveRewardBike();
              })});
    return;
  }
  Screens::ActivateNode(*playButton);
  if (PVPManager::IsDuelAvaliable()) {
    playButton->SetAvailability(true);
  } else {
    // The button is shown even while the timer runs: OnFrame keeps its remaining time up to date,
    // and a click only shakes it.
    playButton->SetAvailability(false);
    Screens::ActivateNode(*skipTimerButton);
    // OnDuelTimerFinished shrinks this button to 0 and leaves it so.
    skipTimerButton->SetScale(1);
  }
}

// With no tokens needed the bar is full, rather than a division by zero.
void PVP::ShowProgress(float tokens) {
  const int needed = PVPManager::GetNeededTokensCount();
  // The count is fractional during the tween: 3.6 of 5 fills the bar to 0.72 while the text still
  // reads 3.
  progressFill->SetProgress(needed > 0 ? tokens / static_cast<float>(needed) : 1);
  progressText->SetData({engine::TruncateToInt(tokens), needed});
}

void PVP::UpdateProgress() {
  const int collected = PVPManager::currentTokensCollected();
  if (lastShownTokens == collected) {
    ShowProgress(static_cast<float>(collected));
  } else {
    // Drawn once at the old count, so the bar holds its former level during the wait before the
    // tween.
    ShowProgress(static_cast<float>(lastShownTokens));
    Node* const fill = progressFill;
    fill->Sequence({fill->Delay(kProgressWait, [] { Events::DuelProgressbarStarted.Call(kProgressTime); }),
                    fill->Value(kProgressTime, static_cast<float>(lastShownTokens),
                                static_cast<float>(collected), [this](float value) { ShowProgress(value); })
                        .SetEase(Ease::InSine)});
  }
  // Safe to update while the bar still moves, since the tween was given its start and end by
  // value. The next opening then starts from the new count.
  lastShownTokens = collected;
}

void PVP::OnFrame() {
  Popup::OnFrame();
  if (!playButton->isAvailability) playButton->UpdateTime(PVPManager::GetRemainingTime());
  previewImg->texture = previewCamera->targetTexture;
}

void PVP::OnPlayButtonClicked() {
  if (!playButton->isAvailability) {
    playButton->Shake();
    return;
  }
  Events::BlackSplashRequest.Call();
  Sequence({Delay(kPlayWait, [this] {
    Hide();
    // Set before the change of state, so that whatever answers it already finds a PVP level;
    // FinishPVP depends on this type at the end of the race.
    LevelsManager::currentLevelType() = LevelType::PVP;
    StatesManager::ChangeState(State::MenuTutorial);
    Events::LevelTypeChanged.Call(LevelType::PVP);
  })});
}

void PVP::OnSkipTimerButtonClicked() { AskVideo<&PVP::OnSkipTimerAnswer>(skipPlacement, *this); }

void PVP::OnSkipTimerAnswer(bool rewarded) {
  if (!rewarded) {
    skipTimerButton->Shake();
    return;
  }
  visit.End();
  PVPManager::FinishTimer();
  skipTimerButton->Deactivate();
}

void PVP::OnBackButtonClicked() {
  Hide();
  Events::OfferPVPClosed.Call();
  StatesManager::ChangeState(State::Menu);
}

}  // namespace Velora::Application::Popups
