/*
 * Drives the choice between reviving and restarting through one timed entrance and guarded ways
 * out. OnStartShowing picks the buttons and ShowAnimated plays them in, releases them for pressing
 * and pauses the race; coming back from the settings skips that timeline through ShowImmediately.
 * A free or video revive respawns the rider, while the other two buttons reach RestartGame,
 * directly or after the level coins have flown to the counter. The flags restartPending and
 * restarting keep that path from running twice, and visit tickets stop a routine whose visit has
 * ended.
 */
#include "game/ui/results/revive.h"

#include <utility>

#include "engine/core/math.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using State = StatesManager::State;

constexpr float kPanelTime = 0.3f;
constexpr float kPanelDelay = 0.3f;
constexpr float kSpineDelay = 0.5f;
constexpr float kButtonTime = 0.4f;
// 0.9 + 0.4 = 1.3 seconds, the same as buttonsDelay: the buttons reach full size just as
// ReleaseButtons makes them pressable.
constexpr float kButtonDelay = 0.9f;
constexpr float kNoThanksFadeTime = 0.2f;
constexpr float kRestartHideDelay = 0.3f;

bool IsInRevive() { return StatesManager::currentState() == State::Revive; }

}  // namespace

CounterManager::RewardType Revive::GetRewardType() const { return CounterManager::RewardType::Coins; }

void Revive::Subscribe() {
  FinishBase::Subscribe();
  Events::ReviveState += Bind<&Revive::OnReviveState>(this);
  Events::SettingsState += Bind<&Revive::OnSettingsState>(this);
  Events::CoinToCounterFinish += Bind<&Revive::OnCoinToCounterFinish>(this);
  Events::GemsToCounterFinish += Bind<&Revive::OnGemsToCounterFinish>(this);
}

void Revive::Unsubscribe() {
  FinishBase::Unsubscribe();
  Events::ReviveState -= Bind<&Revive::OnReviveState>(this);
  Events::SettingsState -= Bind<&Revive::OnSettingsState>(this);
  Events::CoinToCounterFinish -= Bind<&Revive::OnCoinToCounterFinish>(this);
  Events::GemsToCounterFinish -= Bind<&Revive::OnGemsToCounterFinish>(this);
}

void Revive::OnStartShowing() {
  buttonsReleased = false;
  restartPending = false;
  restarting = false;
  FinishBase::OnStartShowing();
  Events::UnlockControlRequest.Call();
  for (ExtendedButton* button : Buttons()) button->DisableInteractions();
  // The settings hid this screen at once, so coming back restores its end state instead of
  // replaying the entrance.
  if (StatesManager::previousState() == State::Settings) {
    ShowImmediately();
    return;
  }
  for (ExtendedButton* button : Buttons()) button->Deactivate();
  // A counter of exactly 1 gives the free revive; any other value needs a video at hand, and
  // without one only the collect button appears.
  if (PlayerManager::reviveCounter() == 1) {
    ActivateNode(*freeReviveButton);
    ActivateNode(*noThanksButton);
  } else if (Incentivized::IsAvailable("")) {
    ActivateNode(*videoReviveButton);
    ActivateNode(*noThanksButton);
  } else {
    ActivateNode(*collectButton);
  }
  ShowAnimated();
}

void Revive::OnFinishShowing() {
  FinishBase::OnFinishShowing();
  // Until the timeline has released the buttons they are locked again here. After ShowImmediately
  // the flag is already set, so they stay pressable.
  if (!buttonsReleased) {
    for (ExtendedButton* button : Buttons()) button->DisableInteractions();
  }
}

void Revive::ReleaseButtons() {
  buttonsReleased = true;
  for (ExtendedButton* button : Buttons()) button->EnableInteractions();
}

void Revive::ShowAnimated() {
  ScaleNodeFromZero(*animatedParent, kPanelTime, kPanelDelay, Ease::OutSine);

  reviveSpineAnimationNode->Deactivate();
  Sequence({Delay(kSpineDelay, [this] {
    ActivateNode(*reviveSpineAnimationNode);
    reviveSpineAnimation->Reset();
    reviveSpineAnimation->StartAnimation(0, "In", false);
    reviveSpineAnimation->AddAnimation(0, "Idle", true);
  })});

  for (ExtendedButton* button : {freeReviveButton, videoReviveButton, collectButton}) {
    if (button->gameObject().activeSelf())
      ScaleNodeFromZero(*button, kButtonTime, kButtonDelay, Ease::OutBack);
  }

  noThanksText->StopTween(noThanksTweenName);
  noThanksText->SetFade(0);
  noThanksButton->DisableInteractions();

  // The player may have left the revive state by now, and then neither the release nor the pause
  // may happen. An active no-thanks button means that it was offered: it goes away here and
  // LoadAfterWait brings it back late. With only the collect button shown, no routine starts.
  Sequence({Delay(buttonsDelay, [this] {
    if (!IsInRevive()) return;
    ReleaseButtons();
    Events::Pause.Call();
    if (!noThanksButton->gameObject().activeSelf()) return;
    noThanksButton->Deactivate();
    engine::StartRoutine(*this, LoadAfterWait(visit.Take()));
  })});
}

// A routine, not a tween: the pause that was just raised holds every tween still.
engine::Routine Revive::LoadAfterWait(Visit::Ticket shown) {
  co_await engine::WaitMilliseconds(loadedDelayMilliseconds);
  if (!visit.Holds(shown) || !IsInRevive()) co_return;
  Events::ReviveStateLoaded.Call();
  Velora::Entities::Text* const text = noThanksText;
  ExtendedButton* const button = noThanksButton;
  text->Sequence({text->Delay(noThanksDelay, [button] { ActivateNode(*button); }),
                  text->Fade(kNoThanksFadeTime, 1), text->Name(noThanksTweenName)});
}

void Revive::ShowImmediately() {
  // A tween left running would overwrite the final scale and fade set below.
  for (Node* node : {animatedParent, reviveSpineAnimationNode}) node->StopTweens();
  for (ExtendedButton* button : Buttons()) button->StopTweens();
  noThanksText->StopTweens();
  if (Incentivized::IsAvailable("")) {
    ActivateNode(*videoReviveButton);
    ActivateNode(*noThanksButton);
    ActivateNode(*reviveSpineAnimationNode);
    reviveSpineAnimationNode->SetScale(1);
  } else {
    ActivateNode(*collectButton);
    reviveSpineAnimationNode->Deactivate();
  }
  animatedParent->SetScale(1);
  for (ExtendedButton* button : Buttons()) button->SetScale(1);
  noThanksText->SetFade(1);
  ReleaseButtons();
  Events::ReviveStateLoaded.Call();
}

void Revive::OnFreeReviveClicked() {
  Events::LockControlRequest.Call();
  // The pause holds tweens still, so Resume comes before Hide. Control stays locked until the
  // hiding ends and the rider is placed.
  Events::Resume.Call();
  Hide([] {
    StatesManager::ChangeState(State::Game);
    PlayerManager::SpawnPlayerAfterRevive(true);
    Events::UnlockControlRequest.Call();
  });
}

// An answer after the player gave up, or after the screen went, would respawn the rider wherever the game is.
void Revive::OnVideoReviveClicked() { AskVideo<&Revive::OnVideoReviveAnswer>(videoPlacement, *this); }

void Revive::OnVideoReviveAnswer(bool rewarded) {
  if (!rewarded) {
    videoReviveButton->Shake();
    return;
  }
  InstantHide();
  StatesManager::ChangeState(State::Prepare);
  PlayerManager::SpawnPlayerAfterRevive(false);
}

void Revive::CollectAndRestart() {
  if (restartPending || restarting) return;
  // Tickets taken earlier stop counting here, so a LoadAfterWait still waiting cannot bring the
  // no-thanks button in; the timeout below takes its own ticket afterwards.
  visit.End();
  if (CounterManager::values().levelCoins <= 0) {
    RestartGame();
    return;
  }
  restartPending = true;
  AnimateCollect();
  engine::StartRoutine(*this, RestartAfterTimeout(visit.Take()));
}

// Wall-clock time too: a restart pressed just after the pause has its coin frozen until the Resume.
engine::Routine Revive::RestartAfterTimeout(Visit::Ticket shown) {
  // A flight of 0.6 seconds gives 600 + 1000 = 1600 milliseconds. If the coin landed first,
  // RestartGame has cleared restartPending and this routine ends without effect.
  const float flight = SettingsManager::settings().coinToCounterTime;
  co_await engine::WaitMilliseconds(engine::RoundToInt(flight * 1000) + restartTimeoutMarginMilliseconds);
  if (visit.Holds(shown) && restartPending) RestartGame();
}

void Revive::OnCoinToCounterFinish() {
  if (restartPending && IsInRevive()) RestartGame();
}

void Revive::RestartGame() {
  if (std::exchange(restarting, true)) return;
  restartPending = false;
  // Resume must precede the delayed hide, which is a tween and would otherwise stand still behind
  // the pause.
  Events::Resume.Call();
  Events::RestartFromRevive.Call();
  Sequence({Delay(kRestartHideDelay, [this] { Hide([] { StatesManager::ChangeState(State::Menu); }); })});
}

}  // namespace Velora::Application::Screens
