/*
 * Drives the pause, settings, rating, exchange, gems and bonus race popups, each opened by an
 * event and closed through Hide. All but the gems popup belong to a state: they also listen to
 * every state change and vanish at once when it leads elsewhere, unless their own hide is already
 * running. The exchange and the gems popup share one path for paying out: the purchase asks for
 * flying icons, the counters change and are saved in that request's callback, and the locked popup
 * hides after a delay. Popups are shown again and again, so each showing has to undo what the last
 * one left behind.
 */
#include "game/ui/popups/popups.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "framework/services/internet.h"
#include "framework/services/media.h"
#include "framework/services/permissions.h"
#include "framework/services/services.h"
#include "framework/services/vibration.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/format_manager.h"
#include "game/ui/results/finish.h"
#include "game/ui/widgets/small_widgets.h"

namespace Velora::Application::Popups {
namespace {

using namespace Managers;
using Screens::ActivateNode;
using State = StatesManager::State;

// The rating popup's pop-in differs from the base's in its dimming.
constexpr float kRateDimFrom = 0.5f;
constexpr float kRateDimTo = 0.63f;
constexpr float kRateDimTime = 0.2f;
constexpr float kPanelScale = 0.95f;
constexpr float kPanelTilt = -1;
constexpr float kScaleTime = 0.8f;
constexpr float kTiltTime = 1.1f;
constexpr float kCloseButtonScale = 0.8f;
constexpr float kCloseButtonTime = 0.1f;
constexpr float kSpineFadeTime = 0.2f;
constexpr int kStoreStars = 3;  // more than this opens the store page

// A plain function without arguments, which both exits of the rating popup hand to Hide as its
// callback.
void ChangeStateToPrevious() { StatesManager::ChangeStateToPrevious(); }

}  // namespace

// Pause

void Pause::Subscribe() {
  Velora::Popups::Popup::Subscribe();
  Events::PauseState += Bind<&Pause::OnPauseState>(this);
  Events::StateChanged += Bind<&Pause::OnStateChanged>(this);
}

void Pause::Unsubscribe() {
  // Mirrors Subscribe: the base's handlers and this popup's own are both taken off.
  Velora::Popups::Popup::Unsubscribe();
  Events::PauseState -= Bind<&Pause::OnPauseState>(this);
  Events::StateChanged -= Bind<&Pause::OnStateChanged>(this);
}

// The results, the rating, the missions, the gift and the revive take its place at once. So does any other
// state that the popup's own buttons did not lead to, except the settings, which open over it.
void Pause::OnStateChanged() {
  switch (StatesManager::currentState()) {
    case State::Pause:
    // Opening the settings keeps the pause up beneath them, and so does the return from them to
    // the pause.
    case State::Settings: break;
    default:
      // While the popup's own hide runs, the state change belongs to its buttons and must not cut
      // that hide short.
      if (!hideAnimationRunning) InstantHide();
      break;
  }
}

void Pause::OnStartShowing() {
  Popup::OnStartShowing();
  // Cleared at each showing; left set from the last restart, it would make the restart button
  // dead.
  restarting = false;
  restartButton->SetScale(1);
  continueButton->SetScale(1);
  // The switch is hidden where there is no vibration to switch.
  vibrationToggle->gameObject().SetActive(Vibration::IsAvailable());
}

void Pause::OnContinueButtonClicked() {
  Hide([] { StatesManager::ChangeState(State::Prepare); });
}

void Pause::OnRestartButtonClicked() {
  // The popup stays up during the wait, so without this guard a second press would start a second
  // routine and raise Resume and the menu state twice.
  if (restarting) return;
  restarting = true;
  Events::PauseRestartButtonClicked.Call();
  engine::StartRoutine(*this, RestartAfterDelay());
}

// Wall-clock time: the pause holds every tween still, also one started just after it began.
engine::Routine Pause::RestartAfterDelay() {
  // 0.25 seconds become 250 milliseconds.
  co_await engine::WaitMilliseconds(engine::RoundToInt(restartHideDelay * 1000));
  // A reset does not end the pause, so the restart raises Resume before the menu.
  Hide([] {
    Events::Resume.Call();
    StatesManager::ChangeState(State::Menu);
  });
}

// Settings

void Settings::Subscribe() {
  Velora::Popups::Popup::Subscribe();
  Events::SettingsState += Bind<&Settings::OnSettingsState>(this);
  Events::StateChanged += Bind<&Settings::OnStateChanged>(this);
}

void Settings::Unsubscribe() {
  Velora::Popups::Popup::Unsubscribe();
  Events::SettingsState -= Bind<&Settings::OnSettingsState>(this);
  Events::StateChanged -= Bind<&Settings::OnStateChanged>(this);
}

// A state change that the popup did not make takes it away, so that it never covers another screen.
void Settings::OnStateChanged() {
  // The isCreated test leaves a popup that is not up alone, since the event arrives for every
  // state change in the game.
  if (isCreated && !hideAnimationRunning && StatesManager::currentState() != State::Settings) InstantHide();
}

void Settings::OnStartShowing() {
  Popup::OnStartShowing();
  developToggle->Deactivate();
  // Set to the full height first, because an earlier showing may have cut it. Without the privacy
  // row it ends at 1200 - 100 = 1100.
  foreground->SetHeight(panelHeight);
  vibrationToggle->gameObject().SetActive(Vibration::IsAvailable());
  if (Permissions::IsPrivacySettingsAvailable()) {
    ActivateNode(*privacyButton);
    // Enabled at every showing along with the activation, so the button never comes back unable to
    // take a press.
    privacyButton->EnableInteractions();
  } else {
    privacyButton->Deactivate();
    foreground->SetHeight(panelHeight - privacyRowHeight);
  }
}

void Settings::OnFinishShowing() {
  Velora::Popups::Popup::OnFinishShowing();
  leaderBoardsButton->ResetDefaultPosition();
}

void Settings::OnBackButtonClicked() {
  Events::HideSetting.Call();
  // The state changes right after the hide begins and not in its callback, as the other popups do
  // it. Hide has to come first: OnStateChanged spares the popup only while hideAnimationRunning is
  // set.
  Hide();
  ChangeStateToPrevious();
}

void Settings::OnPrivacyButtonClicked() { Permissions::ShowPrivacySettings(); }

// Any kind of connection counts.
void Settings::OnLeaderboardsButtonClicked() {
  if (Internet::IsReachable()) {
    Services::ShowLeaderboards();
  } else {
    leaderBoardsButton->Shake();
  }
}

// RateUs

void RateUs::Subscribe() {
  Velora::Popups::Popup::Subscribe();
  // The children are subscribed with the popup, and Unsubscribe has to release them in the same
  // way.
  SubscribeChildren();
  Events::RateState += Bind<&RateUs::OnRateState>(this);
  Events::StateChanged += Bind<&RateUs::OnStateChanged>(this);
}

void RateUs::Unsubscribe() {
  Velora::Popups::Popup::Unsubscribe();
  UnsubscribeChildren();
  Events::RateState -= Bind<&RateUs::OnRateState>(this);
  Events::StateChanged -= Bind<&RateUs::OnStateChanged>(this);
}

void RateUs::OnStateChanged() {
  // Same rule as in the settings, with the rating state as the one that keeps the popup up.
  if (isCreated && !hideAnimationRunning && StatesManager::currentState() != State::Rate) InstantHide();
}

void RateUs::OnStartShowing() {
  Velora::Popups::Popup::OnStartShowing();
  // The background is optional. Its fade restarts from 0.5 each time and ends at 0.63.
  if (background) {
    background->SetFade(kRateDimFrom);
    background->Sequence({background->Fade(kRateDimTime, kRateDimTo)});
  }
  foreground->SetScale(kPanelScale);
  foreground->SetRotation(0, 0, kPanelTilt);
  // Scale and tilt run as two separate sequences side by side, because they last 0.8 and 1.1
  // seconds; in a single one the tilt would wait for the scale.
  foreground->Sequence({foreground->Scale(kScaleTime, 1).SetEase(Ease::OutElastic)});
  foreground->Sequence({foreground->Rotate(kTiltTime, 0, 0, 0, true).SetEase(Ease::OutElastic)});

  // No star is chosen yet, and the rate button stays unavailable until OnStarsButtonClicked sets a
  // count.
  starsCount = 0;
  Button& close = *closeButton;
  close.Deactivate();
  // A countdown left over from an earlier showing would bring the close button in too soon.
  counter->StopTweens();
  counter->SetProgress(1);
  // The ring empties over 4 seconds, and only its end brings the close button in. Until then the
  // popup offers no visible way to refuse.
  counter->Sequence({counter->Progress(screenCloseDelay, 0), counter->Finish([&close] {
                       ActivateNode(close);
                       close.SetScale(kCloseButtonScale);
                       close.Sequence({close.Scale(kCloseButtonTime, 1).SetEase(Ease::OutSine)});
                     })});
  rateButton->SetAvailability(false);
  // Choosing a star stops the animation and fades the figure to 0, so it has to be reset and made
  // visible again before it can play.
  spine->StopTweens();
  spine->Reset();
  spine->SetFade(1);
  spine->StartAnimation(0, pressAnimationName, true);
}

void RateUs::OnFinishShowing() {
  Velora::Popups::Popup::OnFinishShowing();
  Events::RateShowed.Call();
}

void RateUs::OnFinishHiding() {
  Velora::Popups::Popup::OnFinishHiding();
  Events::RateHidden.Call();
}

void RateUs::OnStarsButtonClicked(int index) {
  starsCount = index;
  for (size_t i = 0; i < starsButtons.size(); ++i) {
    starsButtons[i]->StopTweens();
    // The index counts from 1 and the loop from 0: index 3 lights buttons 0, 1 and 2 and turns 3
    // and 4 off, so a lower choice also takes stars back.
    starsButtons[i]->SetButtonActivation(static_cast<int>(i) < starsCount);
  }
  rateButton->SetAvailability(true);
  spine->StopAnimations();
  spine->Sequence({spine->Fade(kSpineFadeTime, 0)});
}

void RateUs::OnRateUsButtonClicked() {
  // Zero means that no star has been pressed since the popup was shown.
  if (starsCount == 0) return;
  // Four or five stars open the store and record the rating. With one to three, ratingSet keeps
  // its value, and only the event below reports the count.
  if (starsCount > kStoreStars) {
    Media::OpenStore();
    CounterManager::values().ratingSet = true;
    CounterManager::Save();
  }
  Events::RateAccepted.Call(starsCount);
  Hide(ChangeStateToPrevious);
}

void RateUs::OnBackButtonClicked() {
  Events::RateCancelled.Call();
  Hide(ChangeStateToPrevious);
}

// Exchange

void Exchange::Subscribe() {
  // Neither this method nor Unsubscribe calls the base, unlike those of the other state popups
  // here; the two have to stay alike in that.
  Events::ExchangeScreenRequest += Bind<&Exchange::OnExchangeScreenRequest>(this);
  Events::ExchangeState += Bind<&Exchange::OnExchangeState>(this);
  Events::StateChanged += Bind<&Exchange::OnStateChanged>(this);
}

void Exchange::Unsubscribe() {
  Events::ExchangeScreenRequest -= Bind<&Exchange::OnExchangeScreenRequest>(this);
  Events::ExchangeState -= Bind<&Exchange::OnExchangeState>(this);
  Events::StateChanged -= Bind<&Exchange::OnStateChanged>(this);
}

void Exchange::OnStateChanged() {
  if (isCreated && !hideAnimationRunning && StatesManager::currentState() != State::Exchange) InstantHide();
}

int Exchange::DrawSteps() {
  const auto& settings = SettingsManager::settings();
  // Equal or reversed bounds end here, so Range is only ever asked for a span whose lower end is
  // below its upper end.
  if (settings.minStep >= settings.maxStep) return settings.minStep;
  return engine::Random::Range(settings.minStep, settings.maxStep);
}

int Exchange::OfferedCoins(int steps) {
  const auto& settings = SettingsManager::settings();
  // A fixed base plus a part for the steps: with a base of 100 and 5 coins a step, 20 steps give
  // 200. The wrapping helpers keep extreme settings from running into signed overflow, which is
  // undefined in C++.
  return engine::WrapAdd(settings.minimumAmountOfCoinsPerPurchase,
                         engine::WrapMul(steps, settings.coinsPerStep));
}

// The missing amount is not needed: the offer is always the same size.
void Exchange::OnExchangeScreenRequest(int) {
  gemsToExchange = SettingsManager::settings().minimumGemsQuantityForExchange;
  // Drawn once per request and kept, so that the two texts and the later payout all use the same
  // amount.
  resultCoins = OfferedCoins(DrawSteps());
  gemsText->SetText(FormatManager::FormatNumberForButtons(gemsToExchange));
  coinsPanelText->SetText(FormatManager::FormatNumberForButtons(resultCoins));
  coinsButtonText->SetText(FormatManager::FormatNumberForButtons(resultCoins));
  // Comes last: the state change is what shows the popup, and the texts must be ready by then.
  StatesManager::ChangeState(State::Exchange);
}

void Exchange::OnExchangeButtonClicked() {
  // Holding exactly the price is enough. A refusal leaves the popup open, so the video can still
  // be chosen.
  if (CounterManager::values().gems < gemsToExchange) {
    purchaseButton->Shake();
    Events::DeniedGemsPurchase.Call();
    return;
  }
  MakePurchase(true);
}

void Exchange::OnAdButtonClicked() { AskVideo<&Exchange::OnAdAnswer>(videoPlacement, *this); }

void Exchange::OnAdAnswer(bool rewarded) {
  if (rewarded) {
    MakePurchase(false);
  } else {
    adButton->Shake();
  }
}

void Exchange::MakePurchase(bool removeGems) {
  visit.End();
  // Copied for the callback, which may run after a new request has overwritten the fields. A video
  // purchase carries 0 gems and so removes none.
  const int coins = resultCoins;
  const int gems = removeGems ? gemsToExchange : 0;
  // Coins and gems change in the same callback, before a single save, so the saved values hold
  // both sides of the exchange.
  Events::CoinsParticleNodeRequest.Call(coinsIcon, [coins, gems] {
    CounterManager::AddCoins(coins);
    if (gems > 0) CounterManager::RemoveGems(gems);
    CounterManager::Save();
  });
  // The popup stays visible for another 0.8 seconds, in which a second press would otherwise pay
  // out again.
  LockControlUntilHidden();
  Sequence({Delay(hideDelay,
                  [this] { Hide([] { StatesManager::ChangeState(StatesManager::previousState()); }); })});
}

void Exchange::OnBackButtonClicked() {
  Hide([] { StatesManager::ChangeState(StatesManager::previousState()); });
}

// GemsForAd

int GemsForAd::gemsForAdCount() { return SettingsManager::settings().gemsForAdCount; }

// Opened by a request and not by a state, so there is no StateChanged handler and a change of
// state does not dismiss it.
void GemsForAd::Subscribe() { Events::GemsForAdPopupShowRequest += Bind<&GemsForAd::OnShowRequest>(this); }

void GemsForAd::Unsubscribe() { Events::GemsForAdPopupShowRequest -= Bind<&GemsForAd::OnShowRequest>(this); }

void GemsForAd::OnStartShowing() {
  Popup::OnStartShowing();
  // The popup shows the same settings value that MakePurchase reads when it pays.
  gemsText->SetData({gemsForAdCount()});
}

void GemsForAd::OnAdButtonClicked() { AskVideo<&GemsForAd::OnAdAnswer>(videoPlacement, *this); }

void GemsForAd::OnAdAnswer(bool rewarded) {
  if (rewarded) {
    MakePurchase();
  } else {
    adButton->Shake();
  }
}

void GemsForAd::MakePurchase() {
  visit.End();
  const int gems = gemsForAdCount();
  // The amount is captured by value, so the callback needs nothing from the popup, which may be
  // hidden by the time it runs.
  Events::GemsParticleNodeRequest.Call(gemsIcon, [gems] {
    CounterManager::AddGems(gems);
    CounterManager::Save();
  });
  LockControlUntilHidden();
  // Hide gets no callback here, as there is no state to go back to.
  Sequence({Delay(hideDelay, [this] { Hide(); })});
}

// BonusRace

void BonusRace::Subscribe() {
  Velora::Popups::Popup::Subscribe();
  Events::BonusRacePopupState += Bind<&BonusRace::OnBonusRacePopupState>(this);
  Events::StateChanged += Bind<&BonusRace::OnStateChanged>(this);
}

void BonusRace::Unsubscribe() {
  Velora::Popups::Popup::Unsubscribe();
  Events::BonusRacePopupState -= Bind<&BonusRace::OnBonusRacePopupState>(this);
  Events::StateChanged -= Bind<&BonusRace::OnStateChanged>(this);
}

void BonusRace::OnStateChanged() {
  // Any state but its own dismisses the popup, as with the settings.
  if (isCreated && !hideAnimationRunning && StatesManager::currentState() != State::BonusRacePopup)
    InstantHide();
}

void BonusRace::OnBackButtonClicked() {
  // The previous state is looked up when the callback runs, not at the press.
  Hide([] { StatesManager::ChangeState(StatesManager::previousState()); });
}

}  // namespace Velora::Application::Popups
