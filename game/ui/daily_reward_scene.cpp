#include "game/ui/daily_reward_scene.h"

#include "game/flow/events.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"

namespace Velora::Application::Entities {

using Managers::DailyRewardManager;

void DailyRewardGarageItem::Setup(int calendarDay) {
  day = calendarDay;
  rewardType = DailyRewardManager::GetRewardType(day);
  isSelected = false;
}

void DailyRewardGarageController::Subscribe() {
  Node::Subscribe();
  Events::DailyRewardState += {this, &DailyRewardGarageController::ShowCurrentPage};
  Events::DailyRewardPageChanged += {this, &DailyRewardGarageController::ShowCurrentPage};
}

void DailyRewardGarageController::Unsubscribe() {
  Node::Unsubscribe();
  Events::DailyRewardState -= {this, &DailyRewardGarageController::ShowCurrentPage};
  Events::DailyRewardPageChanged -= {this, &DailyRewardGarageController::ShowCurrentPage};
}

void DailyRewardGarageController::ShowCurrentPage() {
  const int page = DailyRewardManager::GetCurrentPage();
  currentItem = page < 0 ? nullptr : bay;
  if (currentItem) currentItem->Setup(page);
}

void DailyRewardScene::Subscribe() {
  Node::Subscribe();
  SubscribeChildren();
  Events::DailyRewardState += {this, &DailyRewardScene::OnDailyRewardState};
  Events::MenuState += {this, &DailyRewardScene::OnMenuState};
}

void DailyRewardScene::Unsubscribe() {
  Node::Unsubscribe();
  UnsubscribeChildren();
  Events::DailyRewardState -= {this, &DailyRewardScene::OnDailyRewardState};
  Events::MenuState -= {this, &DailyRewardScene::OnMenuState};
}

float DailyRewardScene::GetCameraStartedXPosition() const {
  return -DailyRewardGarageController::distanceBetweenItems * Rewards::RewardsManager::GetCurrentIndex();
}

void DailyRewardScene::OnDailyRewardState() {
  Activate();
  Events::DailyRewardShowed.Call();
}

}  // namespace Velora::Application::Entities
