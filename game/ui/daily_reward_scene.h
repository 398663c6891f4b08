#pragma once

#include "framework/entities/node.h"
#include "game/ui/daily_progress_item.h"

namespace Velora::Application::Entities {

// The garage bay of one calendar day.
class DailyRewardGarageItem : public Velora::Entities::Node {
 public:
  void Setup(int calendarDay);

  int day = 0;
  DailyProgressItem::RewardType rewardType = DailyProgressItem::RewardType::Coin;
  bool isSelected = false;
};

// The row of bays along -x. So far it has a single bay, which stands for the day in view.
class DailyRewardGarageController : public Velora::Entities::Node {
 public:
  static constexpr int distanceBetweenItems = 4;

  void Subscribe() override;
  void Unsubscribe() override;

  DailyRewardGarageItem* bay = nullptr;
  DailyRewardGarageItem* currentItem = nullptr;  // null until a day has been in view

 private:
  void ShowCurrentPage();
};

// The scene behind the daily-reward screen.
class DailyRewardScene : public Velora::Entities::Node {
 public:
  void Subscribe() override;
  void Unsubscribe() override;

  // In front of today's bay.
  float GetCameraStartedXPosition() const;

  Node* cameraPoint = nullptr;
  DailyRewardGarageController* garageController = nullptr;

 private:
  void OnDailyRewardState();
  void OnMenuState() { Deactivate(); }
};

}  // namespace Velora::Application::Entities
