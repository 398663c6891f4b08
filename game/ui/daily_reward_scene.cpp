/*
 * Keeps a sliding row of garage bays around the day in view and moves the daily light with the
 * camera. Entering the daily-reward state builds the row around the current page; each late frame
 * in that state compares the camera's x with two borders and adds bays on the side it moves to.
 * Bays come from a pool and are held by reusable links in a doubly linked list, so pointers to a
 * bay must be dropped before it goes back. When the progress has filled, today's bay plays its
 * collection, or the row acts for it if that bay is outside the window.
 */
#include "game/ui/daily_reward_scene.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/ui/daily_rewards.h"

namespace Velora::Application::Entities {

using Managers::DailyRewardManager;
using Managers::StatesManager;
using Rewards::RewardsManager;
using Velora::Managers::PoolsManager;

namespace {

constexpr float kSpacing = DailyRewardGarageController::distanceBetweenItems;
constexpr float kHalfSpacing = kSpacing / 2;

bool InDailyReward() { return StatesManager::currentState() == StatesManager::State::DailyReward; }

// Without a camera the view counts as standing at x = 0.
float CameraX() {
  const auto* camera = Velora::Managers::CameraManager::camera();
  return camera ? camera->transform().position().x : 0.0f;
}

}  // namespace

// A bay.

void DailyRewardGarageItem::Setup(int calendarDay) {
  day = calendarDay;
  isReceived = DailyRewardManager::IsItemReceived(day);
  rewardType = DailyRewardManager::GetRewardType(day);
  prize = DailyRewardManager::GetItemRewardAmount(day);
  SetPositionX(static_cast<float>(day) * -kSpacing);
  // Day 0, or a bay without alternatives, uses the fixed model. The choice is remembered so that
  // OnDispose can switch off the one model that was switched on.
  currentModel = day == 0 || garageItemModels.empty()
                     ? firstGarageItemModel
                     : garageItemModels[engine::Random::Range(0, static_cast<int>(garageItemModels.size()))];
  if (currentModel) currentModel->Activate();
  // This picks the reward object, so it has to come before the Show calls, which do nothing
  // without one.
  rewardController->SetReward(day, rewardType, prize);
  if (isReceived) {
    rewardController->ShowTakenReward();
  } else {
    rewardController->ShowNotTakenReward();
  }
}

void DailyRewardGarageItem::Subscribe() {
  Element::Subscribe();
  Events::DailyRewardProgressFinishFilled +=
      Bind<&DailyRewardGarageItem::OnDailyRewardProgressFinishFilled>(this);
}

void DailyRewardGarageItem::Unsubscribe() {
  Element::Unsubscribe();
  Events::DailyRewardProgressFinishFilled -=
      Bind<&DailyRewardGarageItem::OnDailyRewardProgressFinishFilled>(this);
}

void DailyRewardGarageItem::OnDailyRewardProgressFinishFilled() {
  // Each subscribed bay hears this event, and the day check lets only today's bay react.
  if (day == RewardsManager::GetCurrentIndex()) rewardController->AnimateCollectReward();
}

void DailyRewardGarageItem::OnDispose() {
  Element::OnDispose();
  rewardController->Reset();
  if (currentModel) currentModel->Deactivate();
  currentModel = nullptr;
}

// The window's links.

void GenerationGarageItem::SpawnGarageItem() {
  garageItem = &PoolsManager::CreateElement<DailyRewardGarageItem>();
  garageItem->SetParent(parent, false);
  garageItem->Setup(day);
}

GenerationGarageItem& GenerationGarageItemContainer::Make(Node& parent, int day) {
  // A link is allocated only when no spare is left. storage_ owns it through a unique_ptr, so the
  // raw pointers in the list and in spare_ stay valid when the vector grows.
  if (spare_.empty()) spare_.push_back(storage_.emplace_back(std::make_unique<GenerationGarageItem>()).get());
  GenerationGarageItem& item = *spare_.back();
  spare_.pop_back();
  item = GenerationGarageItem{};
  item.parent = &parent;
  item.day = day;
  return item;
}

// The item must come from Make and not be in the list yet, since both its neighbours are
// overwritten. In an empty list it becomes first as well as last.
void GenerationGarageItemContainer::Append(GenerationGarageItem& item) {
  item.Previous = last;
  item.Next = nullptr;
  (last ? last->Next : first) = &item;
  last = &item;
  ++count;
}

void GenerationGarageItemContainer::Prepend(GenerationGarageItem& item) {
  item.Next = first;
  item.Previous = nullptr;
  (first ? first->Previous : last) = &item;
  first = &item;
  ++count;
}

void GenerationGarageItemContainer::RemoveFirst() {
  GenerationGarageItem* item = first;
  if (!item) return;
  // When the only link is removed, first becomes null here and the next line clears last as well.
  first = item->Next;
  (first ? first->Previous : last) = nullptr;
  --count;
  // The bay is disposed of before Release, which wipes the link together with its pointer to the
  // bay.
  if (item->garageItem) item->garageItem->Dispose();
  Release(*item);
}

void GenerationGarageItemContainer::RemoveLast() {
  GenerationGarageItem* item = last;
  if (!item) return;
  last = item->Previous;
  (last ? last->Next : first) = nullptr;
  --count;
  if (item->garageItem) item->garageItem->Dispose();
  Release(*item);
}

GenerationGarageItem* GenerationGarageItemContainer::GetItemByDay(int day) const {
  for (GenerationGarageItem* item = first; item; item = item->Next) {
    if (item->garageItem && item->garageItem->day == day) return item;
  }
  return nullptr;
}

void GenerationGarageItemContainer::Clear() {
  while (first) {
    GenerationGarageItem* item = first;
    // Next is read before Release blanks the link.
    first = item->Next;
    Release(*item);
  }
  last = nullptr;
  count = 0;
}

void GenerationGarageItemContainer::Release(GenerationGarageItem& item) {
  item = GenerationGarageItem{};
  spare_.push_back(&item);
}

// The row.

void DailyRewardGarageController::Subscribe() {
  Node::Subscribe();
  Events::DailyRewardState += Bind<&DailyRewardGarageController::GenerateGarage>(this);
  Events::MenuState += Bind<&DailyRewardGarageController::OnMenuState>(this);
  Events::DailyRewardPageChanged += Bind<&DailyRewardGarageController::OnDailyRewardPageChanged>(this);
  Events::DailyRewardProgressFinishFilled +=
      Bind<&DailyRewardGarageController::OnDailyRewardProgressFinishFilled>(this);
}

void DailyRewardGarageController::Unsubscribe() {
  Node::Unsubscribe();
  Events::DailyRewardState -= Bind<&DailyRewardGarageController::GenerateGarage>(this);
  Events::MenuState -= Bind<&DailyRewardGarageController::OnMenuState>(this);
  Events::DailyRewardPageChanged -= Bind<&DailyRewardGarageController::OnDailyRewardPageChanged>(this);
  Events::DailyRewardProgressFinishFilled -=
      Bind<&DailyRewardGarageController::OnDailyRewardProgressFinishFilled>(this);
}

void DailyRewardGarageController::GenerateGarage() {
  Clear();
  const int page = DailyRewardManager::GetCurrentPage();
  const int last = RewardsManager::GetStepsCount() - 1;
  // With enough steps, page 0 gives days 0 to 2 and page 5 gives days 3 to 7. Near the end the
  // range is cut at the last step.
  for (int day = std::max(page - amountItemsOnSide, 0); day <= std::min(last, page + amountItemsOnSide);
       ++day) {
    AppendDay(day);
  }
  const GenerationGarageItem* shown = itemsContainer.GetItemByDay(page);
  currentItem = shown ? shown->garageItem : nullptr;
  if (!currentItem) return;
  const float x = currentItem->transform().position().x;
  // The borders lie half a spacing to each side of the bay in view: for a bay at x = -20 they are
  // -18 and -22. The left one is the greater because days advance towards negative x.
  leftCameraBoarder = x + kHalfSpacing;
  rightCameraBoarder = x - kHalfSpacing;
  if (currentItem->rewardType == DailyProgressItem::RewardType::Bike) DailyRewardManager::AnimateBike();
}

void DailyRewardGarageController::OnLateFrame() {
  if (InDailyReward() && itemsContainer.count > 0) UpdateWindow(CameraX());
}

// The loops add one bay per pass, so a camera that jumps past several bays in one frame is still
// caught up with. Example: with page 5, days 3 to 7 held and borders -18 and -22, a camera at -23
// adds day 8, drops day 3 and moves the borders to -22 and -26.
void DailyRewardGarageController::UpdateWindow(float cameraX) {
  const int page = DailyRewardManager::GetCurrentPage();
  const int last = RewardsManager::GetStepsCount() - 1;
  // Later days lie at more negative x.
  while (itemsContainer.GetLast() && itemsContainer.GetLast()->day < last && cameraX < rightCameraBoarder) {
    AppendDay(itemsContainer.GetLast()->day + 1);
    // On pages 0 to 2 the first bay is kept, so a window of days 0 to 2 grows towards 0 to 4
    // before it starts to slide.
    if (page >= 3) RemoveFirst();
    // The borders move only together with an added bay. Once the last day is held they stay put
    // while the camera goes on.
    leftCameraBoarder -= kSpacing;
    rightCameraBoarder -= kSpacing;
  }
  while (itemsContainer.GetFirst() && cameraX > leftCameraBoarder && itemsContainer.GetFirst()->day > 0) {
    PrependDay(itemsContainer.GetFirst()->day - 1);
    // The mirror case: on the last three pages the bay at the far end is kept.
    if (page < last - 2) RemoveLast();
    leftCameraBoarder += kSpacing;
    rightCameraBoarder += kSpacing;
  }
}

void DailyRewardGarageController::Clear() {
  // Links and bay pointers are dropped first, because clearing the pool takes back the bays they
  // point to.
  itemsContainer.Clear();
  currentItem = nullptr;
  previousItem = nullptr;
  if (PoolsManager::HasPool<DailyRewardGarageItem>()) PoolsManager::ClearPool<DailyRewardGarageItem>();
}

void DailyRewardGarageController::OnMenuState() {
  // Entering the menu from another state leaves the row alone.
  if (StatesManager::previousState() == StatesManager::State::DailyReward) Clear();
}

void DailyRewardGarageController::OnDailyRewardPageChanged() {
  const GenerationGarageItem* shown = itemsContainer.GetItemByDay(DailyRewardManager::GetCurrentPage());
  // The page can outrun the window during a glide or quick drags.
  if (!shown) return;
  // The lookup matches only links that hold a bay, so this pointer is not null.
  currentItem = shown->garageItem;
  currentItem->rewardController->StartSelectAnimation();
  // The same page reported again replays the select animation, but the bay must not then be
  // unselected as its own predecessor.
  if (currentItem == previousItem) return;
  if (previousItem) previousItem->rewardController->StartUnselectAnimation();
  previousItem = currentItem;
}

void DailyRewardGarageController::OnDailyRewardProgressFinishFilled() {
  // Today's bay pays through its own handler. When the view has run so far that it has left the window,
  // today is still paid, as that bay would have.
  if (itemsContainer.count == 0 || itemsContainer.GetItemByDay(RewardsManager::GetCurrentIndex())) return;
  // The same choice as in DailyRewardController::AnimateCollectReward: a bike is received at once,
  // another kind is announced as an opened box.
  if (DailyRewardManager::GetRewardType(DailyRewardManager::GetToday()) ==
      DailyProgressItem::RewardType::Bike) {
    DailyRewardManager::ReceiveReward();
  } else {
    Events::DailyRewardBoxOpened.Call();
  }
}

void DailyRewardGarageController::AppendDay(int day) {
  GenerationGarageItem& item = itemsContainer.Make(*this, day);
  item.SpawnGarageItem();
  itemsContainer.Append(item);
}

void DailyRewardGarageController::PrependDay(int day) {
  GenerationGarageItem& item = itemsContainer.Make(*this, day);
  item.SpawnGarageItem();
  itemsContainer.Prepend(item);
}

void DailyRewardGarageController::RemoveFirst() {
  // Forget compares the link's bay pointer, so it has to run before the container clears the link.
  Forget(itemsContainer.GetFirst());
  itemsContainer.RemoveFirst();
}

void DailyRewardGarageController::RemoveLast() {
  Forget(itemsContainer.GetLast());
  itemsContainer.RemoveLast();
}

// A bay going back to its pool may be handed out again for another day.
void DailyRewardGarageController::Forget(const GenerationGarageItem* item) {
  if (!item) return;
  if (currentItem == item->garageItem) currentItem = nullptr;
  if (previousItem == item->garageItem) previousItem = nullptr;
}

// The scene.

void DailyRewardScene::OnAwake() {
  Node::OnAwake();
  // The light's initial x serves as its offset from the camera: 1.5 with the camera at -8 puts the
  // light at -6.5.
  if (dailyLight) dailyLightPosition = dailyLight->GetPositionX();
}

void DailyRewardScene::Subscribe() {
  Node::Subscribe();
  SubscribeChildren();
  Events::DailyRewardState += Bind<&DailyRewardScene::OnDailyRewardState>(this);
  Events::MenuState += Bind<&DailyRewardScene::OnMenuState>(this);
}

void DailyRewardScene::Unsubscribe() {
  Node::Unsubscribe();
  UnsubscribeChildren();
  Events::DailyRewardState -= Bind<&DailyRewardScene::OnDailyRewardState>(this);
  Events::MenuState -= Bind<&DailyRewardScene::OnMenuState>(this);
}

void DailyRewardScene::OnLateFrame() {
  if (InDailyReward() && dailyLight) dailyLight->SetPositionX(CameraX() + dailyLightPosition);
}

float DailyRewardScene::GetCameraStartedXPosition() const {
  // Uses the spacing that places the bays, so for today = 3 the result is -12, the x given to bay
  // 3.
  return -static_cast<float>(DailyRewardGarageController::distanceBetweenItems *
                             DailyRewardManager::GetToday());
}

void DailyRewardScene::OnDailyRewardState() {
  // Activated before the event, so that its listeners find the scene already switched on.
  Activate();
  Events::DailyRewardShowed.Call();
}

}  // namespace Velora::Application::Entities
