#pragma once

#include "framework/core/static_class.h"
#include "game/ui/daily_progress_item.h"

namespace Velora::Application::Entities {
class DailyRewardGarageItem;
class DailyRewardScene;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Managers {

// The daily calendar: what each step of the rewards timer pays. Days count from 0.
class DailyRewardManager : public StaticClass<DailyRewardManager> {
 public:
  using RewardType = Entities::DailyProgressItem::RewardType;

  // Null until the application is loaded.
  VELORA_STATIC_FIELD(dailyRewardScene, Entities::DailyRewardScene*)
  // The day in view.
  VELORA_STATIC_FIELD(page, int)

  // The current step, or the first one before the first step opens: the screens never show a day -1.
  static int GetToday();

  // Throws for a negative day.
  static RewardType GetRewardType(int day);
  static RewardType GetRealBoxRewardType(int day);
  // The currency that the day pays: Coin or Gem, and RewardType{} for a bike.
  static RewardType GetRewardTypeByDay(int day);
  static int GetItemRewardAmount(int day);
  static int GetRewardValue(int startValue, int stepIncreaseValue, int day, RewardType type);
  // The days of the completed circles.
  static int GetDaysShift();
  static bool IsItemReceived(int day);
  // The day, counted from 1, that gives the Daily bike at this position of its store page.
  static int GetBikeDay(int elementNumberInPage);

  // World units from the first day's bay to the last.
  static int GetFullGarageLength();
  // From 0 (the first day) to -1 (the last).
  static float GetStartScrollPosition();
  static int GetCurrentPage() { return page(); }
  static void SetCurrentPage(int value) { page() = value; }

  // Selects the scene's current item, if it has one.
  static void AnimateBike();
  // Pays today's step. Throws, changing nothing, unless a reward is available.
  static void ReceiveReward();

 private:
  friend StaticClass;
  static void StaticInit();
  static void OnApplicationLoaded();
  static void OnDailyRewardState();
};

}  // namespace Velora::Application::Managers
