/*
 * Lays out the daily reward calendar as a horizontal strip, snaps it to one item after a drag, and
 * animates the move to today's item and the bar below. FillContent sizes the content, sets the bar
 * and spawns the items; ClearContent has to run before the next fill, because spawning appends.
 * While neither a drag nor a glide is in progress, OnFrame pulls the strip towards currentPage.
 * MoveContentForCurrentItem glides, then fills the bar, whose finish event makes the item
 * container mark today's item as received.
 */
#include "game/ui/daily_scroll.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll.h"
#include "framework/core/director.h"
#include "framework/managers/pools_manager.h"
#include "game/flow/events.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"

namespace Velora::Application::Entities {

using Managers::DailyRewardManager;
using Rewards::RewardsManager;
using Velora::Managers::PoolsManager;

namespace {

constexpr float kFillTime = 0.5f;
constexpr float kGlideBase = 0.2f, kGlidePerItem = 0.2f;
constexpr float kBikeWait = 0.6f, kDayWait = 0.1f;
constexpr float kEasing = 0.5f;  // of the way left, in each frame

}  // namespace

// The bar.

void DailyProgressbar::SetProgressbar(int amount, float value) {
  SetProgressbarWidth(amount);
  SetProgress(value);
}

// The finish event goes out even when the width is already right, because today's item is marked
// received from it; the start event is raised only for a real change of width.
void DailyProgressbar::FillProgress(float value, float fillingTime) {
  Events::LockControlRequest.Call();
  const float from = fillingLine->GetWidth();
  if (from != value) Events::DailyRewardProgressFillingStarted.Call();
  Sequence({
      Value(fillingTime, from, value, [this](float width) { fillingLine->SetWidth(width); })
          .SetEase(Ease::OutCubic),
      Finish([] {
        Events::UnlockControlRequest.Call();
        Events::DailyRewardProgressFinishFilled.Call();
      }),
  });
}

void DailyProgressbar::SetProgress(float value) { fillingLine->SetWidth(std::max(value, 0.0f)); }

void DailyProgressbar::SetProgressbarWidth(int amount) {
  // One gap fewer than items: 7 items give 6 x 500 = 3000, and 0 or 1 item gives 0.
  SetWidth(static_cast<float>(std::max(amount - 1, 0)) * distanceBetweenItems);
}

// The items.

void DailyProgressbarItemContainer::OnEnable() {
  Node::OnEnable();
  // listening_ keeps a repeated enable from subscribing twice. Before the application has started
  // nothing is subscribed and the flag stays false, so the matching disable removes nothing.
  if (listening_ || !Directors::Director::IsApplicationStarted()) return;
  listening_ = true;
  Events::DailyRewardProgressFinishFilled +=
      Bind<&DailyProgressbarItemContainer::OnDailyRewardProgressFinishFilled>(this);
  Rewards::Events::RewardStateAvailable += Bind<&DailyProgressbarItemContainer::OnRewardStateAvailable>(this);
}

void DailyProgressbarItemContainer::OnDisable() {
  StopListening();
  Node::OnDisable();
}

void DailyProgressbarItemContainer::StopListening() {
  if (!std::exchange(listening_, false)) return;
  Events::DailyRewardProgressFinishFilled -=
      Bind<&DailyProgressbarItemContainer::OnDailyRewardProgressFinishFilled>(this);
  Rewards::Events::RewardStateAvailable -= Bind<&DailyProgressbarItemContainer::OnRewardStateAvailable>(this);
}

void DailyProgressbarItemContainer::OnDailyRewardProgressFinishFilled() {
  if (DailyProgressItem* item = GetCurrentItem()) item->MarkReceived();
}

void DailyProgressbarItemContainer::OnRewardStateAvailable() {
  const int today = RewardsManager::GetCurrentIndex();
  for (size_t i = 0; i < items.size(); ++i) items[i]->UpdateDayText(static_cast<int>(i) == today);
}

void DailyProgressbarItemContainer::SpawnItems(int itemsAmount) {
  for (int i = 0; i < itemsAmount; ++i) SpawnItem(i);
}

DailyProgressItem* DailyProgressbarItemContainer::GetCurrentItem() const {
  return GetItemByIndex(DailyRewardManager::GetToday());
}

DailyProgressItem* DailyProgressbarItemContainer::GetNextItem() const {
  return GetItemByIndex(DailyRewardManager::GetToday() + 1);
}

DailyProgressItem* DailyProgressbarItemContainer::GetItemByIndex(int index) const {
  // The size is cast to int so that -1 is compared as a negative number and gives null, as does
  // the index past the end that GetNextItem asks for on the last day.
  return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : nullptr;
}

// Appends, so the place in items matches the step only if the container was empty before
// SpawnItems. The position comes from the step: index 3 sits at x = 1500.
void DailyProgressbarItemContainer::SpawnItem(int index) {
  auto& item = PoolsManager::CreateElement<DailyProgressItem>();
  items.push_back(&item);
  item.SetParent(this, false);
  item.SetPosition(GetItemPosition(index), 0, 0);
  item.Initialize(index);
}

float DailyProgressbarItemContainer::GetItemPosition(int placeOrder) const {
  return static_cast<float>(placeOrder) * distanceBetweenItems + offsetToFirstItem;
}

// items holds bare pointers to pooled elements, so it is emptied together with the pool; otherwise
// the lookups would hand out items already given back.
void DailyProgressbarItemContainer::ClearItemContainer() {
  PoolsManager::ClearPool<DailyProgressItem>();
  items.clear();
}

// The strip.

void DailyScrollController::OnBeginDrag() { isDragging = true; }

void DailyScrollController::OnEndDrag() {
  isDragging = false;
  constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
  // Positive when the strip was dragged towards later items. However far the drag went, the page
  // changes by one step at most: with 7 items on page 2, whose position is 0.333, a release at 0.9
  // goes to page 3.
  const float shift = scroll->normalizedPosition() - GetPagePosition(currentPage);
  if (currentPage < maxPageAmount - 1 && shift > kEpsilon) {
    ChangeCurrentPage(currentPage + 1);
    Events::DailyScrollMoved.Call();
  }
  if (shift < -kEpsilon && currentPage > 0) {
    ChangeCurrentPage(currentPage - 1);
    Events::DailyScrollMoved.Call();
  }
}

DailyProgressItem* DailyScrollController::GetCurrentItem() const { return itemContainer->GetCurrentItem(); }

DailyProgressItem* DailyScrollController::GetNextItem() const { return itemContainer->GetNextItem(); }

DailyProgressItem* DailyScrollController::GetSelectedItem() const {
  return itemContainer->GetItemByIndex(currentPage);
}

float DailyScrollController::GetBorderWidth() const {
  const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  const float referenceHeight = canvas ? canvas->referenceResolution.y : 1920.0f;
  // On a 1080 x 2400 screen with a reference height of 1920, this is 1920 / 2400 x 1080 x 0.5 =
  // 432.
  return referenceHeight / static_cast<float>(engine::Display::height()) *
         static_cast<float>(engine::Display::width()) * 0.5f;
}

float DailyScrollController::GetPagePosition(int page) const {
  // With 7 items, page 3 is at 3 / 6 = 0.5; a single item would divide by zero.
  return maxPageAmount > 1 ? static_cast<float>(page) / static_cast<float>(maxPageAmount - 1) : 0.0f;
}

void DailyScrollController::FillContent(int itemsAmount, int currentDay) {
  maxPageAmount = itemsAmount;
  // Set directly rather than through ChangeCurrentPage, so a fill raises no page event and does
  // not write the page to DailyRewardManager.
  currentPage = std::max(currentDay, 0);

  const float border = GetBorderWidth();
  leftBorder->SetWidth(border);
  rightBorder->SetWidth(border);
  // The content is laid out by hand: the borders, and the items between them.
  const float span = static_cast<float>(std::max(itemsAmount - 1, 0)) * distanceBetweenItems;
  content->SetWidth(border + span + border);
  leftBorder->SetPositionX(0);
  itemContainer->SetPositionX(border);
  progressbar->SetPositionX(border);
  rightBorder->SetPositionX(border + span);

  // While today's reward waits, the bar reaches yesterday's item only.
  const bool available = RewardsManager::GetState() == RewardsManager::State::Available;
  // On the first day with its reward waiting, the day passed is -1, which gives -500, and
  // SetProgress turns that into an empty bar.
  progressbar->SetProgressbar(itemsAmount,
                              GetItemPositionInScrollByDay(available ? currentPage - 1 : currentPage));
  itemContainer->SpawnItems(itemsAmount);
}

void DailyScrollController::ClearContent() {
  itemContainer->ClearItemContainer();
  isContentMoved = false;
}

void DailyScrollController::MoveContentForCurrentItemInstant() {
  const DailyProgressItem* item = GetCurrentItem();
  if (item) content->SetPositionX(-item->GetItemPositionXInContent());
}

void DailyScrollController::MoveContentForCurrentItem() {
  const DailyProgressItem* item = GetCurrentItem();
  if (!item) return;
  // Keeps OnFrame from pulling the strip back to currentPage while the tween moves it.
  isContentMoved = true;
  // day counts from 1, pages and indexes from 0.
  const int today = item->day - 1;
  const float from = scroll->normalizedPosition();
  const int inView = DailyRewardManager::GetCurrentPage();
  // The farther the strip is from today, the longer the glide: from page 2 to page 5 it takes 3 x
  // 0.2 + 0.2 = 0.8 seconds.
  const float glide = static_cast<float>(std::abs(inView - today)) * kGlidePerItem + kGlideBase;
  const float wait = item->day == 1 ? 0.0f : item->IsBikeType() ? kBikeWait : kDayWait;
  Sequence({
      Value(glide, from, GetPagePosition(today),
            [this](float position) { scroll->SetNormalizedPosition(position); })
          .SetEase(Ease::InOutCubic),
      Finish([this, today] {
        Events::UnlockControlRequest.Call();
        // currentPage has to be today before OnFrame takes over again, or it would ease the strip
        // back to the page it came from.
        ChangeCurrentPage(today);
        isContentMoved = false;
        Events::DailyContentMoveToItemFinished.Call();
      }),
      Delay(wait),
      Finish([this, today] {
        progressbar->FillProgress(GetItemPositionInScrollByDay(today), today == 0 ? 0.0f : kFillTime);
      }),
  });
}

void DailyScrollController::CheckContentMovement() {
  const float x = content->GetPositionX();
  if (x == previousContentPosition) return;
  previousContentPosition = x;
  currentContentPosition = x;
  // The content moves left from 0 to -span, so the progress runs from 0 at the first item to -1 at
  // the last: x = -1500 in a span of 3000 gives -0.5. Clamping drops the overshoot past either
  // end.
  const float span = content->GetWidth() - leftBorder->GetWidth() - rightBorder->GetWidth();
  // A strip of one item has nowhere to go.
  const float progress = span > 0 ? std::clamp(x / span, -1.0f, 0.0f) : 0.0f;
  Events::DailyRewardScrollMoved.Call(progress);
}

void DailyScrollController::ChangeCurrentPage(int newPageIndex) {
  if (newPageIndex == currentPage) return;
  currentPage = newPageIndex;
  DailyRewardManager::SetCurrentPage(newPageIndex);
  Events::DailyRewardPageChanged.Call();
}

float DailyScrollController::GetItemPositionInScrollByDay(int day) const {
  return static_cast<float>(day) * distanceBetweenItems + offsetToFirstItem;
}

void DailyScrollController::OnFrame() {
  if (isDragging || isContentMoved || !scroll) return;
  const float position = scroll->normalizedPosition();
  // Halves the distance left: 0.4 away becomes 0.2, then 0.1.
  scroll->SetNormalizedPosition(position + (GetPagePosition(currentPage) - position) * kEasing);
}

}  // namespace Velora::Application::Entities
