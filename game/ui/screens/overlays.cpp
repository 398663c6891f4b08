/*
 * Fades full-screen images in and out on game events and shows the start-up progress. For the
 * background and the two splashes, event handlers decide on Show or Hide, and the OnStartShowing
 * and OnStartHiding overrides then run the fades on the image. The splashes name their fade so
 * that hiding can stop one still under way. LockControl connects two requests to its handlers,
 * while Preloader starts the director and displays the steps it reports.
 */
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
  // Read before any fade changes it: this is the level that later showings return to.
  backgroundDefaultFade = background->GetFade();
}

void Background::Subscribe() {
  Screen::Subscribe();
  Events::MenuState += Bind<&Background::OnMenuState>(this);
  Events::StoreState += Bind<&Background::OnStoreState>(this);
  Events::GameState += Bind<&Background::OnGameState>(this);
  Events::LoseState += Bind<&Background::OnLoseState>(this);
  Events::FinishState += Bind<&Background::OnFinishState>(this);
  Events::MissionsState += Bind<&Background::OnMissionsState>(this);
  Events::GiftState += Bind<&Background::OnGiftState>(this);
  Events::PauseState += Bind<&Background::OnPauseState>(this);
  Events::ReviveState += Bind<&Background::OnReviveState>(this);
  Events::MenuTutorialState += Bind<&Background::OnMenuTutorialState>(this);
}

void Background::Unsubscribe() {
  Screen::Unsubscribe();
  Events::MenuState -= Bind<&Background::OnMenuState>(this);
  Events::StoreState -= Bind<&Background::OnStoreState>(this);
  Events::GameState -= Bind<&Background::OnGameState>(this);
  Events::LoseState -= Bind<&Background::OnLoseState>(this);
  Events::FinishState -= Bind<&Background::OnFinishState>(this);
  Events::MissionsState -= Bind<&Background::OnMissionsState>(this);
  Events::GiftState -= Bind<&Background::OnGiftState>(this);
  Events::PauseState -= Bind<&Background::OnPauseState>(this);
  Events::ReviveState -= Bind<&Background::OnReviveState>(this);
  Events::MenuTutorialState -= Bind<&Background::OnMenuTutorialState>(this);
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
  // No earlier state means the first one of the run, so the image is there at once; later showings
  // start from zero and fade in over 0.2 seconds.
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
  Events::CoinToCounterFinish += Bind<&BlackSplash::OnCoinToCounterFinish>(this);
  Events::FinishRestartButtonClicked += Bind<&BlackSplash::OnFinishRestartButtonClicked>(this);
  Events::PauseRestartButtonClicked += Bind<&BlackSplash::OnPauseRestartButtonClicked>(this);
  Events::RestartFromRevive += Bind<&BlackSplash::OnRestartFromRevive>(this);
  Events::BlackSplashRequest += Bind<&BlackSplash::OnBlackSplashRequest>(this);
  Events::StateChanged += Bind<&BlackSplash::OnStateChanged>(this);
}

void BlackSplash::Unsubscribe() {
  Events::CoinToCounterFinish -= Bind<&BlackSplash::OnCoinToCounterFinish>(this);
  Events::FinishRestartButtonClicked -= Bind<&BlackSplash::OnFinishRestartButtonClicked>(this);
  Events::PauseRestartButtonClicked -= Bind<&BlackSplash::OnPauseRestartButtonClicked>(this);
  Events::RestartFromRevive -= Bind<&BlackSplash::OnRestartFromRevive>(this);
  Events::BlackSplashRequest -= Bind<&BlackSplash::OnBlackSplashRequest>(this);
  Events::StateChanged -= Bind<&BlackSplash::OnStateChanged>(this);
}

void BlackSplash::OnCoinToCounterFinish() {
  // Coins also land in the revive state, which sends its own RestartFromRevive, so only Finish
  // counts here; duels are left out.
  if (StatesManager::currentState() != State::Finish || LevelsManager::IsPVP()) return;
  const Entities::Player* player = PlayerManager::player();
  const bool crashed = player && player->GetState() == Entities::Character::State::Crash;
  // After a plain win with nothing else due, the splash stays away. Any place but the first, a
  // crash, a due rent screen or a due location change is enough to bring it on. A null player
  // counts as not crashed.
  if (CharactersManager::GetPlayerPosition() != 1 || crashed || RentManager::IsRentScreenNeeded() ||
      LocationsManager::isLocationShouldUpdate()) {
    Show();
  }
}

void BlackSplash::OnFinishRestartButtonClicked() {
  // Without level coins none will land, so the splash comes now; otherwise the decision is left to
  // OnCoinToCounterFinish.
  if (CounterManager::values().levelCoins == 0) Show();
}

void BlackSplash::OnStartShowing() {
  Screen::OnStartShowing();
  background->SetFade(0);
  background->Sequence({background->Fade(showingAnimationTime, 1), background->Name(fadeSequenceName)});
}

void BlackSplash::OnStartHiding() {
  Screen::OnStartHiding();
  // A hide may begin before the fade-in has ended; without this stop two tweens would pull the
  // same fade value in opposite directions.
  background->StopTween(fadeSequenceName);
  background->Sequence({background->Fade(hidingAnimationTime, 0), background->Name(fadeSequenceName)});
}

// WhiteSplash

void WhiteSplash::Subscribe() {
  Events::GiftBoxAnimationOpenFinished += Bind<&WhiteSplash::OnGiftBoxAnimationOpenFinished>(this);
}

void WhiteSplash::Unsubscribe() {
  Events::GiftBoxAnimationOpenFinished -= Bind<&WhiteSplash::OnGiftBoxAnimationOpenFinished>(this);
}

void WhiteSplash::OnGiftBoxAnimationOpenFinished() {
  Show();
  // The delay counts from Show, so it includes the fade-in, and holdTime is what remains at full
  // strength.
  Sequence({Delay(showingAnimationTime + holdTime, [this] { Hide(); })});
}

void WhiteSplash::OnStartShowing() {
  Screen::OnStartShowing();
  background->SetFade(0);
  // InQuart starts slowly and ends fast, while OutQuart in the hide does the reverse, so the
  // change is quickest on either side of the hold.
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
  Events::LockControlRequest += Bind<&LockControl::OnLockControlRequest>(this);
  Events::UnlockControlRequest += Bind<&LockControl::OnUnlockControlRequest>(this);
}

void LockControl::Unsubscribe() {
  Events::LockControlRequest -= Bind<&LockControl::OnLockControlRequest>(this);
  Events::UnlockControlRequest -= Bind<&LockControl::OnUnlockControlRequest>(this);
}

// Preloader

Preloader::StepListener& Preloader::stepListener() {
  // Created on first use and returned by reference, so a caller can assign a listener before a
  // preloader wakes. An empty one is skipped in OnAwake.
  static StepListener listener;
  return listener;
}

// Only the first preloader of the process boots: a second boot would make a second director. The handle is
// for a test that tears the scene down while the director still reports.
void Preloader::OnAwake() {
  Screen::OnAwake();
  // The flag is static and never reset, so a later preloader runs only the base OnAwake.
  static bool booting = false;
  if (std::exchange(booting, true)) return;
  const engine::Handle<Preloader> self = this;
  Directors::Director::Initialize([self](float progress, std::string_view name) {
    // The handle is tested on each report: once the preloader is gone its display is skipped, but
    // the listener still hears the step.
    if (self) self->OnInitStep(progress, name);
    if (const StepListener& listener = stepListener()) listener(progress, name);
  });
}

void Preloader::OnInitStep(float progress, std::string_view) {
  // In single precision, so that 0.42 reads 42.
  const float percent = progress * 100;
  // In double precision 0.42f times 100 is about 41.9999987, which would truncate to 41; rounded
  // to float it is 42. Truncation keeps 0.999 at 99.
  text->SetData({engine::TruncateToInt(percent)});
  foreground->SetProgress(progress);
}

void Preloader::Subscribe() {
  Screen::Subscribe();
  Events::ApplicationStarted += Bind<&Preloader::OnApplicationStarted>(this);
}

void Preloader::Unsubscribe() {
  Screen::Unsubscribe();
  Events::ApplicationStarted -= Bind<&Preloader::OnApplicationStarted>(this);
}

void Preloader::OnStartHiding() {
  Screen::OnStartHiding();
  // The fade follows the wait, so the last progress stays in view for hideDelay first.
  Sequence({Delay(hideDelay), Fade(fadeTime, 0)});
}

}  // namespace Velora::Application::Screens
