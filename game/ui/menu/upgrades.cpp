/*
 * Runs the menu panel that sells two upgrades, each for coins or for a watched video. State
 * changes decide whether the panel is shown. On showing, the prices are refreshed, the skeletons
 * are prepared, and the panel slides up while a looping tween animates the containers in turn. A
 * coin purchase goes through Buy and completes at once; a video purchase leaves its request in
 * adRequests and completes in OnAdAnswer. OnAwake must run before the first slide, since it
 * measures both ends of it.
 */
#include "game/ui/menu/upgrades.h"

#include "framework/helpers/collections.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/ui/widgets/upgrade_buttons.h"

namespace Velora::Application::Screens {

using namespace Managers;
using Entities::UpgradeButtonContainer;
using State = StatesManager::State;

void Upgrades::OnAwake() {
  Screen::OnAwake();
  // The position set in the layout is the resting place on screen, and the hidden place is derived
  // from it. With a start of 100 the hidden y is 100 - 500 = -400.
  yStartPosition = background->GetPositionY();
  yFinishPosition = yStartPosition - slideDistance;
}

void Upgrades::Subscribe() {
  Screen::Subscribe();
  Events::StateChanged += Bind<&Upgrades::OnStateChanged>(this);
  Events::CoinsChanged += Bind<&Upgrades::OnCoinsChanged>(this);
  Events::GemsChanged += Bind<&Upgrades::OnGemsChanged>(this);
}

void Upgrades::Unsubscribe() {
  Screen::Unsubscribe();
  Events::StateChanged -= Bind<&Upgrades::OnStateChanged>(this);
  Events::CoinsChanged -= Bind<&Upgrades::OnCoinsChanged>(this);
  Events::GemsChanged -= Bind<&Upgrades::OnGemsChanged>(this);
}

void Upgrades::OnStateChanged() {
  switch (StatesManager::currentState()) {
    case State::Menu: Show(); break;
    // A race fades the panel out, while states other than Menu and Game use the plain Hide.
    case State::Game: FadeHide(); break;
    default: Hide(); break;
  }
}

void Upgrades::OnStartShowing() {
  Screen::OnStartShowing();
  ShowNecessaryButtons();
  PrepareSpines();
  ActivateRandomSpine();
  AnimateShow();
}

void Upgrades::OnStartHiding() {
  Screen::OnStartHiding();
  AnimateHide();
}

void Upgrades::ShowNecessaryButtons() {
  coinContainer->ShowNecessaryButtons(UpgradeManager::GetCoinPrice(), UpgradeManager::GetCoinBoost(),
                                      UpgradeManager::GetDescription(UpgradeItemType::Coin));
  flipContainer->ShowNecessaryButtons(UpgradeManager::GetFlipPrice(), UpgradeManager::GetFlipBoost(),
                                      UpgradeManager::GetDescription(UpgradeItemType::Flip));
}

void Upgrades::OnCoinsChanged(int, bool) {
  // The new amount is not used, as the containers are handed prices and boosts again. Outside the
  // menu the refresh can be skipped, because OnStartShowing repeats it at the next showing.
  if (StatesManager::currentState() == State::Menu) ShowNecessaryButtons();
}

void Upgrades::OnGemsChanged(int, bool) {
  if (StatesManager::currentState() == State::Menu) ShowNecessaryButtons();
}

void Upgrades::Buy(UpgradeButtonContainer& container, int price, void (*upgrade)()) {
  Events::UpgradeButtonClicked.Call();
  const int coins = CounterManager::values().coins;
  // Having exactly the price is enough. When coins are short, nothing is taken and the exchange
  // screen is asked for the missing part: with 120 coins and a price of 300 it is asked for 180.
  if (coins < price) {
    Events::ExchangeScreenRequest.Call(price - coins);
  } else {
    CounterManager::RemoveCoins(price);
    CounterManager::Save();
    upgrade();
    container.ActivateParticle();
  }
  // Runs on both paths, so after a purchase the buttons show the next price and boost.
  ShowNecessaryButtons();
}

void Upgrades::OnUpgradeCoinButtonClicked() {
  Buy(*coinContainer, UpgradeManager::GetCoinPrice(), &UpgradeManager::OnCoinUpgraded);
}

void Upgrades::OnUpgradeFlipButtonClicked() {
  Buy(*flipContainer, UpgradeManager::GetFlipPrice(), &UpgradeManager::OnFlipUpgraded);
}

void Upgrades::OnUpgradeRewardCoinButtonClicked() {
  TryShowAd(*coinContainer, &UpgradeManager::OnCoinUpgraded);
}

void Upgrades::OnUpgradeRewardFlipButtonClicked() {
  TryShowAd(*flipContainer, &UpgradeManager::OnFlipUpgraded);
}

// The answer captures its ticket and the slot of the button that asked: after the menu has gone, or once a
// first answer has bought the upgrade, it does nothing.
void Upgrades::TryShowAd(UpgradeButtonContainer& container, void (*upgrade)()) {
  // Each container has a slot of its own, so asking for one upgrade does not overwrite a pending
  // request for the other. Anything that is not flipContainer lands in slot 0.
  const auto slot = static_cast<uint8_t>(&container == flipContainer ? 1 : 0);
  adRequests[slot] = {&container, upgrade};
  AskVideo<&Upgrades::OnAdAnswer>(videoPlacement, *this, slot);
}

void Upgrades::OnAdAnswer(uint8_t slot, bool rewarded) {
  const AdRequest request = adRequests[slot];
  if (rewarded) {
    // Ending the visit comes before the upgrade, so a repeated answer cannot buy it again. A
    // refused video leaves the visit open and just shakes the button.
    visit.End();
    request.upgrade();
    request.container->ActivateParticle();
  } else {
    request.container->ShakeButton();
  }
  ShowNecessaryButtons();
}

void Upgrades::AnimateShow() {
  // Starts from the hidden place whatever the last slide left behind. With a resting y of 100 the
  // panel rises from -400 to 120, then settles back to 100.
  background->SetPositionY(yFinishPosition);
  background->Sequence({background->Delay(delay),
                        background->Move(0.2f, 0, yStartPosition + overshoot, 0).SetEase(Ease::OutSine),
                        background->Move(0.1f, 0, yStartPosition, 0).SetEase(Ease::InSine)});
}

void Upgrades::AnimateHide() {
  background->Sequence({background->Delay(delay),
                        background->Move(0.1f, 0, yStartPosition + overshoot, 0).SetEase(Ease::OutSine),
                        background->Move(0.2f, 0, yFinishPosition, 0).SetEase(Ease::InSine)});
}

// A skeleton sizes its tracks when it first plays. Playing and resetting each one here, unseen, keeps the
// walk below free of allocations from its first step.
void Upgrades::PrepareSpines() {
  for (UpgradeButtonContainer* container : buttonsContainers) {
    if (!container) continue;
    // Single spines may be null and are skipped, but both buttons of a container are dereferenced
    // unchecked and must be set.
    Entities::UpgradeButtonSpine* const spines[] = {
        container->upgradeButton->spine, container->upgradeButton->spineLight,
        container->upgradeRewardButton->spineLight, container->upgradeRewardButton->spineArrow};
    for (Entities::UpgradeButtonSpine* spine : spines) {
      if (!spine) continue;
      spine->StartAnimation(0, Entities::UpgradeButton::spineIdleName, false);
      spine->Reset();
    }
  }
}

void Upgrades::ActivateRandomSpine() {
  // Stops the walk of an earlier showing by name; otherwise two loops would advance the same
  // counter.
  StopTween(spineSequenceName);
  spineCounter = 0;
  if (buttonsContainers.empty()) return;  // nothing to walk over, and no modulo by zero
  Extensions::ShuffleArray(buttonsContainers);
  Sequence({Delay(spineInterval,
                  [this] {
                    // The size is read again at each step because the vector is public and may
                    // change between steps. With two containers the counter runs 0, 1, 0, so the
                    // shuffled order repeats until the next showing.
                    const int count = static_cast<int>(buttonsContainers.size());
                    if (count == 0) return;
                    UpgradeButtonContainer* container = buttonsContainers[spineCounter % count];
                    spineCounter = (spineCounter + 1) % count;
                    if (container) container->ActivateSpine();
                  }),
            Loops(), Name(spineSequenceName)});
}

}  // namespace Velora::Application::Screens
