/*
 * Runs the daily reward screen, from the press of the take button to the payment. A press locks
 * the input, remembers the day and starts the strip; when the box has opened, a named sequence
 * sends off the coin or gem, hides the prize and gives the input back. Two flags carry an
 * unfinished take between these steps: `rewardPending` for a payment still owed and
 * `takeInProgress` for a lock still held. Hiding the screen settles both, so a take may be cut
 * short at either stage.
 */
#include "game/ui/collection/daily_reward.h"

#include <utility>

#include "framework/entities/spine.h"
#include "framework/entities/text.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/ui/daily_rewards.h"
#include "game/ui/daily_scroll.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/currency_to_counter.h"
#include "game/ui/widgets/menu_buttons.h"

namespace Velora::Application::Screens {

using namespace Managers;
using Rewards::RewardsManager;
using RewardType = Entities::DailyProgressItem::RewardType;
using State = StatesManager::State;

namespace {

constexpr float kRarityPanelTime = 0.08f;
constexpr float kRaritySpineDelay = 0.15f;

// Asked again at the press and at the payment, since the state can change while the screen is
// open.
bool IsAvailable() { return RewardsManager::GetState() == RewardsManager::State::Available; }

}  // namespace

void DailyReward::Subscribe() {
  Screen::Subscribe();
  Events::DailyRewardState += Bind<&DailyReward::OnDailyRewardState>(this);
  Events::MenuState += Bind<&DailyReward::OnMenuState>(this);
  Rewards::Events::RewardStateAvailable += Bind<&DailyReward::OnRewardStateAvailable>(this);
  Rewards::Events::RewardStateWaiting += Bind<&DailyReward::OnRewardStateWaiting>(this);
  Events::DailyRewardPageChanged += Bind<&DailyReward::OnDailyRewardPageChanged>(this);
  Events::DailyRewardBoxOpened += Bind<&DailyReward::OnDailyRewardBoxOpened>(this);
  Events::DailyRewardProgressFinishFilled += Bind<&DailyReward::OnDailyRewardProgressFinishFilled>(this);
}

void DailyReward::Unsubscribe() {
  Screen::Unsubscribe();
  Events::DailyRewardState -= Bind<&DailyReward::OnDailyRewardState>(this);
  Events::MenuState -= Bind<&DailyReward::OnMenuState>(this);
  Rewards::Events::RewardStateAvailable -= Bind<&DailyReward::OnRewardStateAvailable>(this);
  Rewards::Events::RewardStateWaiting -= Bind<&DailyReward::OnRewardStateWaiting>(this);
  Events::DailyRewardPageChanged -= Bind<&DailyReward::OnDailyRewardPageChanged>(this);
  Events::DailyRewardBoxOpened -= Bind<&DailyReward::OnDailyRewardBoxOpened>(this);
  Events::DailyRewardProgressFinishFilled -= Bind<&DailyReward::OnDailyRewardProgressFinishFilled>(this);
}

void DailyReward::OnStartShowing() {
  Screen::OnStartShowing();
  // Hiding the screen does not hide this panel, so a take cut short could have left it up.
  prizePanel->Hide();
  backButton->Show();
  // The strip is filled before anything else looks at it: the scroll needs its items, and the
  // rarity panel below depends on the selected one.
  scrollController->FillContent(RewardsManager::GetStepsCount(), RewardsManager::GetCurrentIndex());
  scrollController->MoveContentForCurrentItemInstant();
  takeButton->SetAvailability(IsAvailable());
  UpdateRarityPanelState();
  UpdateCurrentDayText();
}

void DailyReward::OnStartHiding() {
  Screen::OnStartHiding();
  // A coin or gem still on its way is paid now: clearing the pools below takes it away.
  PayPendingReward();
  // The steps of a take that hiding cuts short never lift the input lock they raised.
  if (std::exchange(takeInProgress, false)) Events::UnlockControlRequest.Call();
  backButton->Hide();
  scrollController->ClearContent();
  Velora::Managers::PoolsManager::ClearPools<Entities::CurrencyToCounter>();
}

void DailyReward::OnRewardStateAvailable() {
  takeButton->SetAvailability(true);
  // The day text is set again here because a new reward may become available while the screen is
  // open.
  UpdateCurrentDayText();
}

void DailyReward::OnRewardStateWaiting() { takeButton->SetAvailability(false); }

void DailyReward::OnDailyRewardPageChanged() { UpdateRarityPanelState(); }

void DailyReward::OnDailyRewardProgressFinishFilled() {
  if (IsSelectedItemBike()) ActivateRaritySpine();
}

void DailyReward::OnBackButtonClicked() {
  Events::DailyRewardBackButtonClicked.Call();
  StatesManager::ChangeState(State::Menu);
}

// The strip glides to today and fills up to it; the garage then opens today's reward.
void DailyReward::OnTakeButtonClicked() {
  // Both checks are needed. After a press the reward stays available until it is paid, and only
  // the button's own state, turned off below, refuses a second press in that time.
  if (!IsAvailable() || !takeButton->IsAvailable()) {
    takeButton->Shake();
    return;
  }
  Events::LockControlRequest.Call();
  takeInProgress = true;
  takeButton->SetAvailability(false);
  // Kept for the later steps, so that the box shows the prize of the day that was pressed even if
  // today's number changes before then.
  currentDay = DailyRewardManager::GetToday();
  scrollController->MoveContentForCurrentItem();
  Events::DailyRewardTakeButtonClicked.Call();
}

// A box pays its coins or gems when they reach the counter; a bike was paid by the garage.
void DailyReward::OnDailyRewardBoxOpened() {
  const RewardType type = DailyRewardManager::GetRewardTypeByDay(currentDay);
  prizePanel->Show(type, DailyRewardManager::GetItemRewardAmount(currentDay));
  Events::LockControlRequest.Call();
  // An earlier run under this name would otherwise clear `takeInProgress` and lift the lock in the
  // middle of this one.
  StopTween(rewardSequenceName);
  // The delays add up: the coin or gem leaves after 1 second, the prize panel hides after 2, and
  // the input is unlocked after 2.7.
  Sequence({Delay(particleDelay,
                  [this, type] {
                    // Other types skip only this step; the panel is still hidden and the input
                    // still unlocked by the steps after it.
                    if (type != RewardType::Gem && type != RewardType::Coin) return;
                    // Raised before the request, because PayPendingReward does nothing while it is
                    // false, however soon the arrival is reported.
                    rewardPending = true;
                    const auto arrived = [this] { PayPendingReward(); };
                    Node* from = prizePanel->spawnParticlePosition;
                    if (type == RewardType::Gem) {
                      Events::GemsParticleNodeRequest.Call(from, arrived);
                    } else {
                      Events::CoinsParticleNodeRequest.Call(from, arrived);
                    }
                  }),
            Delay(prizeHideDelay, [this] { prizePanel->Hide(); }),
            Delay(unlockDelay,
                  [this] {
                    // Cleared together with the unlock, so that hiding the screen later does not
                    // unlock a second time.
                    takeInProgress = false;
                    Events::UnlockControlRequest.Call();
                  }),
            Name(rewardSequenceName)});
}

// A day already taken, by whatever way, is not taken again.
void DailyReward::PayPendingReward() {
  // The flag is lowered as it is read. If the coin arrives and the screen hides afterwards, the
  // second call finds false and pays nothing. It is lowered even when the day turns out to be
  // taken, so no old debt is left for a later day.
  if (!std::exchange(rewardPending, false) || !IsAvailable()) return;
  DailyRewardManager::ReceiveReward();
}

bool DailyReward::IsSelectedItemBike() const {
  // With nothing selected the answer is no, and the rarity panel stays hidden.
  const Entities::DailyProgressItem* item = scrollController->GetSelectedItem();
  return item && item->IsBikeType();
}

void DailyReward::UpdateRarityPanelState() {
  if (IsSelectedItemBike()) {
    ShowRarityPanel();
  } else {
    HideRarityPanel();
  }
}

void DailyReward::ShowRarityPanel() {
  // Page changes call this again and again; a panel already up must not shrink to zero and grow
  // once more.
  if (rarityPanel->gameObject().activeSelf()) return;
  rarityPanel->Activate();
  rarityPanel->SetScale(0);
  rarityPanel->Sequence({rarityPanel->Scale(kRarityPanelTime, 1).SetEase(Ease::InSine),
                         rarityPanel->Name(raritypanelSequenceName)});
}

void DailyReward::HideRarityPanel() {
  // Stopped first, so that no half-done growth is left to run against the next showing, which
  // starts from scale 0.
  rarityPanel->StopTween(raritypanelSequenceName);
  rarityPanel->Deactivate();
}

void DailyReward::ActivateRaritySpine() {
  Sequence({Delay(kRaritySpineDelay, [this] {
    raritySpine->Reset();
    raritySpine->StartAnimation(0, raritySpineIdleName, false);
  })});
}

void DailyReward::UpdateCurrentDayText() {
  // The sum is shown counting from one: today 2 with a shift of 7 reads as day 10.
  currentDayText->SetData({DailyRewardManager::GetToday() + DailyRewardManager::GetDaysShift() + 1});
}

}  // namespace Velora::Application::Screens
