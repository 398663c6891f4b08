#pragma once

#include <vector>

#include "framework/entities/node.h"
#include "game/ui/daily_progress_item.h"

namespace engine {
class ScrollView;
}

namespace Velora::Application::Entities {

// The bar under the strip's items: as long as the strip, with a line that fills from item to item.
class DailyProgressbar : public Node {
 public:
  static constexpr float distanceBetweenItems = 500;
  static constexpr float offsetToFirstItem = 0;

  virtual void SetProgressbar(int amount, float value);
  // Holds the input lock while it fills.
  virtual void FillProgress(float value, float fillingTime);
  // The fill's width, never below 0.
  void SetProgress(float value) override;
  virtual void SetProgressbarWidth(int amount);

  Node* fillingLine = nullptr;
};

// The strip's items, one for each step, in the order of the steps.
class DailyProgressbarItemContainer : public Node {
 public:
  static constexpr float distanceBetweenItems = 500;
  static constexpr float offsetToFirstItem = 0;

  virtual void OnDailyRewardProgressFinishFilled();
  virtual void OnRewardStateAvailable();
  virtual void SpawnItems(int itemsAmount);
  // Today's item and the one after it; null where there is none.
  virtual DailyProgressItem* GetCurrentItem() const;
  virtual DailyProgressItem* GetNextItem() const;
  virtual DailyProgressItem* GetItemByIndex(int index) const;
  virtual void SpawnItem(int index);
  virtual float GetItemPosition(int placeOrder) const;
  virtual void ClearItemContainer();

  // It listens while it is enabled, once the application has started.
  void OnEnable() override;
  void OnDisable() override;

  std::vector<DailyProgressItem*> items;

 private:
  void StopListening();
  bool listening_ = false;
};

// The daily calendar as a strip that scrolls one item at a time. The garage behind it follows its events.
class DailyScrollController : public Node {
 public:
  static constexpr float scrollSpeed = 30.0f;
  static constexpr float distanceBetweenItems = 500;
  static constexpr float offsetToFirstItem = 0;

  virtual void OnBeginDrag();
  virtual void OnEndDrag();
  virtual DailyProgressItem* GetCurrentItem() const;
  virtual DailyProgressItem* GetNextItem() const;
  // `currentDay` is today's step; one before the first step counts as the first.
  virtual void FillContent(int itemsAmount, int currentDay);
  virtual void ClearContent();
  // Glides to today's item, then fills the bar up to it.
  virtual void MoveContentForCurrentItem();
  virtual void MoveContentForCurrentItemInstant();
  virtual DailyProgressItem* GetSelectedItem() const;
  virtual void CheckContentMovement();
  virtual void ChangeCurrentPage(int newPageIndex);
  virtual float GetItemPositionInScrollByDay(int day) const;
  void OnLateFrame() override { CheckContentMovement(); }
  void OnFrame() override;

  // Half the screen's width in canvas units, so that the first and the last item can be centred.
  float GetBorderWidth() const;
  // The normalised position that centres the item of `page`; 0 for a strip of one item.
  float GetPagePosition(int page) const;

  engine::ScrollView* scroll = nullptr;
  DailyProgressbar* progressbar = nullptr;
  DailyProgressbarItemContainer* itemContainer = nullptr;
  Node* content = nullptr;
  Node* leftBorder = nullptr;
  Node* rightBorder = nullptr;

  bool isContentMoved = false;
  bool isDragging = false;
  int maxPageAmount = 0;
  int currentPage = 0;
  float previousContentPosition = 0;
  float currentContentPosition = 0;
};

}  // namespace Velora::Application::Entities
