#pragma once

#include <memory>
#include <vector>

#include "game/flow/entity.h"
#include "game/ui/daily_progress_item.h"

namespace Velora::Application::Entities {

class DailyRewardController;

// The garage bay of one calendar day, with its reward.
class DailyRewardGarageItem : public Element, public IPoolable {
 public:
  using RewardType = DailyProgressItem::RewardType;

  int GetPoolStartElementsCount() const override { return 5; }

  // Places the bay at x = -4 * day and shows the day's reward, taken or not.
  void Setup(int calendarDay);
  void Subscribe() override;
  void Unsubscribe() override;
  void OnDispose() override;

  std::vector<Node*> garageItemModels;   // the alternative bays
  Node* firstGarageItemModel = nullptr;  // the bay of day 0
  DailyRewardController* rewardController = nullptr;
  Node* currentModel = nullptr;
  RewardType rewardType = RewardType::Coin;
  bool isReceived = false;
  int day = 0;
  int prize = 0;

 private:
  void OnDailyRewardProgressFinishFilled();
};

// A link of the garage's window of bays.
class GenerationGarageItem {
 public:
  // Takes a bay from its pool, under `parent`, for `day`.
  void SpawnGarageItem();

  GenerationGarageItem* Previous = nullptr;
  GenerationGarageItem* Next = nullptr;
  DailyRewardGarageItem* garageItem = nullptr;
  Node* parent = nullptr;
  int day = 0;
};

// The window of bays, in the order of their days. It keeps its links for reuse, so a slide allocates nothing
// once it has held as many as it does.
class GenerationGarageItemContainer {
 public:
  // A link for Append or Prepend.
  GenerationGarageItem& Make(Node& parent, int day);
  void Append(GenerationGarageItem& item);
  void Prepend(GenerationGarageItem& item);
  // A removed link sends its bay back to the pool and is cleared.
  void RemoveFirst();
  void RemoveLast();
  GenerationGarageItem* GetFirst() const { return first; }
  GenerationGarageItem* GetLast() const { return last; }
  // Null when the window does not hold that day.
  GenerationGarageItem* GetItemByDay(int day) const;
  // Forgets every link without touching the bays.
  void Clear();

  GenerationGarageItem* first = nullptr;
  GenerationGarageItem* last = nullptr;
  int count = 0;

 private:
  void Release(GenerationGarageItem& item);

  std::vector<std::unique_ptr<GenerationGarageItem>> storage_;  // every link ever made
  std::vector<GenerationGarageItem*> spare_;
};

// The row of bays along -x. Only the bays within two days of the one in view exist; the window slides as the
// camera passes half-way between two bays.
class DailyRewardGarageController : public Node {
 public:
  static constexpr int amountItemsOnSide = 2;
  static constexpr int distanceBetweenItems = 4;

  void Subscribe() override;
  void Unsubscribe() override;
  void OnLateFrame() override;

  void GenerateGarage();
  // Slides the window after the camera at x = `cameraX`.
  void UpdateWindow(float cameraX);
  // Forgets the window and sends every bay back to its pool.
  void Clear();

  GenerationGarageItemContainer itemsContainer;
  DailyRewardGarageItem* currentItem = nullptr;  // null when the day in view has no bay
  DailyRewardGarageItem* previousItem = nullptr;
  float leftCameraBoarder = 0;
  float rightCameraBoarder = 0;

 private:
  void OnMenuState();
  void OnDailyRewardPageChanged();
  void OnDailyRewardProgressFinishFilled();
  void AppendDay(int day);
  void PrependDay(int day);
  void RemoveFirst();
  void RemoveLast();
  void Forget(const GenerationGarageItem* item);
};

// The scene behind the daily-reward screen.
class DailyRewardScene : public Node {
 public:
  void OnAwake() override;
  void Subscribe() override;
  void Unsubscribe() override;
  void OnLateFrame() override;

  // In front of today's bay.
  float GetCameraStartedXPosition() const;

  Node* cameraPoint = nullptr;
  Node* dailyLight = nullptr;
  DailyRewardGarageController* garageController = nullptr;
  float dailyLightPosition = 0;

 private:
  void OnDailyRewardState();
  void OnMenuState() { Deactivate(); }
};

}  // namespace Velora::Application::Entities
