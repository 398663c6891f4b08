#include "game/ui/screens/overlays.h"

#include <utility>

#include "engine/core/math.h"
#include "framework/core/director.h"
#include "framework/entities/text.h"
#include "game/flow/events.h"
#include "game/flow/rent_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/locations_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using State = StatesManager::State;

constexpr float kBackgroundFadeTime = 0.2f;

}  // namespace

// Background

void Background::OnAwake() {
  Screen::OnAwake();
  backgroundDefaultFade = background->GetFade();
}

void Background::Subscribe() {
  Screen::Subscribe();
  Events::MenuState += {this, &Background::OnMenuState};
  Events::StoreState += {this, &Background::OnStoreState};
  Events::GameState += {this, &Background::OnGameState};
  Events::LoseState += {this, &Background::OnLoseState};
  Events::FinishState += {this, &Background::OnFinishState};
  Events::MissionsState += {this, &Background::OnMissionsState};
  Events::GiftState += {this, &Background::OnGiftState};
  Events::PauseState += {this, &Background::OnPauseState};
  Events::ReviveState += {this, &Background::OnReviveState};
  Events::MenuTutorialState += {this, &Background::OnMenuTutorialState};
}

void Background::Unsubscribe() {
  Screen::Unsubscribe();
  Events::MenuState -= {this, &Background::OnMenuState};
  Events::StoreState -= {this, &Background::OnStoreState};
  Events::GameState -= {this, &Background::OnGameState};
  Events::LoseState -= {this, &Background::OnLoseState};
  Events::FinishState -= {this, &Background::OnFinishState};
  Events::MissionsState -= {this, &Background::OnMissionsState};
  Events::GiftState -= {this, &Background::OnGiftState};
  Events::PauseState -= {this, &Background::OnPauseState};
  Events::ReviveState -= {this, &Background::OnReviveState};
  Events::MenuTutorialState -= {this, &Background::OnMenuTutorialState};
}

void Background::OnMenuTutorialState() {
  if (LevelsManager::isTutorial()) {
    Hide();
  } else {
    Show();
  }
}

void Background::OnStartShowing() {
  Screen::OnStartShowing();
  if (StatesManager::previousState() == State::None) {
    background->SetFade(backgroundDefaultFade);
    return;
  }
  background->SetFade(0);
  background->Sequence(
      {background->Fade(kBackgroundFadeTime, backgroundDefaultFade).SetEase(Ease::OutCubic)});
}

void Background::OnStartHiding() {
  Screen::OnStartHiding();
  background->Sequence({background->Fade(kBackgroundFadeTime, 0).SetEase(Ease::InCubic)});
}

// BlackSplash

void BlackSplash::Subscribe() {
  Events::CoinToCounterFinish += {this, &BlackSplash::OnCoinToCounterFinish};
  Events::FinishRestartButtonClicked += {this, &BlackSplash::OnFinishRestartButtonClicked};
  Events::PauseRestartButtonClicked += {this, &BlackSplash::OnPauseRestartButtonClicked};
  Events::RestartFromRevive += {this, &BlackSplash::OnRestartFromRevive};
  Events::BlackSplashRequest += {this, &BlackSplash::OnBlackSplashRequest};
  Events::StateChanged += {this, &BlackSplash::OnStateChanged};
}

void BlackSplash::Unsubscribe() {
  Events::CoinToCounterFinish -= {this, &BlackSplash::OnCoinToCounterFinish};
  Events::FinishRestartButtonClicked -= {this, &BlackSplash::OnFinishRestartButtonClicked};
  Events::PauseRestartButtonClicked -= {this, &BlackSplash::OnPauseRestartButtonClicked};
  Events::RestartFromRevive -= {this, &BlackSplash::OnRestartFromRevive};
  Events::BlackSplashRequest -= {this, &BlackSplash::OnBlackSplashRequest};
  Events::StateChanged -= {this, &BlackSplash::OnStateChanged};
}

void BlackSplash::OnCoinToCounterFinish() {
  if (StatesManager::currentState() != State::Finish || LevelsManager::IsPVP()) return;
  const Entities::Player* player = PlayerManager::player();
  const bool crashed = player && player->GetState() == Entities::Character::State::Crash;
  if (CharactersManager::GetPlayerPosition() != 1 || crashed || RentManager::IsRentScreenNeeded() ||
      LocationsManager::isLocationShouldUpdate()) {
    Show();
  }
}

void BlackSplash::OnFinishRestartButtonClicked() {
  if (CounterManager::values().levelCoins == 0) Show();
}

void BlackSplash::OnStartShowing() {
  Screen::OnStartShowing();
  background->SetFade(0);
  background->Sequence({background->Fade(showingAnimationTime, 1), background->Name(fadeSequenceName)});
}

void BlackSplash::OnStartHiding() {
  Screen::OnStartHiding();
  background->StopTween(fadeSequenceName);
  background->Sequence({background->Fade(hidingAnimationTime, 0), background->Name(fadeSequenceName)});
}

// WhiteSplash

void WhiteSplash::Subscribe() {
  Events::GiftBoxAnimationOpenFinished += {this, &WhiteSplash::OnGiftBoxAnimationOpenFinished};
}

void WhiteSplash::Unsubscribe() {
  Events::GiftBoxAnimationOpenFinished -= {this, &WhiteSplash::OnGiftBoxAnimationOpenFinished};
}

void WhiteSplash::OnGiftBoxAnimationOpenFinished() {
  Show();
  Sequence({Delay(showingAnimationTime + holdTime, [this] { Hide(); })});
}

void WhiteSplash::OnStartShowing() {
  Screen::OnStartShowing();
  background->SetFade(0);
  background->Sequence(
      {background->Fade(showingAnimationTime, 1).SetEase(Ease::InQuart), background->Name(fadeSequenceName)});
}

void WhiteSplash::OnStartHiding() {
  Screen::OnStartHiding();
  background->StopTween(fadeSequenceName);
  background->Sequence(
      {background->Fade(hidingAnimationTime, 0).SetEase(Ease::OutQuart), background->Name(fadeSequenceName)});
}

// LockControl

void LockControl::Subscribe() {
  Events::LockControlRequest += {this, &LockControl::OnLockControlRequest};
  Events::UnlockControlRequest += {this, &LockControl::OnUnlockControlRequest};
}

void LockControl::Unsubscribe() {
  Events::LockControlRequest -= {this, &LockControl::OnLockControlRequest};
  Events::UnlockControlRequest -= {this, &LockControl::OnUnlockControlRequest};
}

// Preloader

Preloader::StepListener& Preloader::stepListener() {
  static StepListener listener;
  return listener;
}

// Only the first preloader of the process boots: a second boot would make a second director. The handle is
// for a test that tears the scene down while the director still reports.
void Preloader::OnAwake() {
  Screen::OnAwake();
  static bool booting = false;
  if (std::exchange(booting, true)) return;
  const engine::Handle<Preloader> self = this;
  Directors::Director::Initialize([self](float progress, std::string_view name) {
    if (self) self->OnInitStep(progress, name);
    if (const StepListener& listener = stepListener()) listener(progress, name);
  });
}

void Preloader::OnInitStep(float progress, std::string_view) {
  // In single precision, so that 0.42 reads 42.
  const float percent = progress * 100;
  text->SetData({engine::TruncateToInt(percent)});
  foreground->SetProgress(progress);
}

void Preloader::Subscribe() {
  Screen::Subscribe();
  Events::ApplicationStarted += {this, &Preloader::OnApplicationStarted};
}

void Preloader::Unsubscribe() {
  Screen::Unsubscribe();
  Events::ApplicationStarted -= {this, &Preloader::OnApplicationStarted};
}

void Preloader::OnStartHiding() {
  Screen::OnStartHiding();
  Sequence({Delay(hideDelay), Fade(fadeTime, 0)});
}

}  // namespace Velora::Application::Screens
