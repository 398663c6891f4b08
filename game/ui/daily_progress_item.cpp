/*
 * Fills one day's cell on the calendar strip and blanks it again for the pool. Initialize asks the
 * reward managers about the step, then sets the background, prize text, separator, check mark and
 * day label. It turns the prize description and the check mark on but not off, so Reset has to run
 * before a cell is initialized for another step.
 */
#include "game/ui/daily_progress_item.h"

#include <stdexcept>

#include "framework/entities/text.h"
#include "game/progression/bike_data.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Entities {

using Managers::DailyRewardManager;
using Rewards::RewardsManager;

namespace {

constexpr int kDaysInWeek = 7;
constexpr float kFirstSeparatorExtra = 10;
constexpr float kMarkTime = 0.2f;

}  // namespace

void DailyProgressItem::Initialize(int index) {
  rewardType = DailyRewardManager::GetRewardType(index);
  day = index + 1;
  if (background) background->SetSprite(rewardType == RewardType::Bike ? bikeBackground : defaultBackground);
  // Read before day 1 stretches the separator, because Reset puts this saved height back.
  defaultSeparatorHeight = separator->GetHeight();
  ActivateDescription(rewardType, GetItemRewardPrizeText(index));
  if (day == 1) separator->SetHeight(defaultSeparatorHeight + kFirstSeparatorExtra);
  if (DailyRewardManager::IsItemReceived(index)) checkMark->Activate();
  UpdateDayText(index == RewardsManager::GetCurrentIndex());
}

void DailyProgressItem::UpdateDayText(bool isToday) {
  if (isToday) {
    dayText->SetText("TODAY");
  } else {
    dayText->SetText("DAY " + std::to_string(engine::WrapAdd(day, DailyRewardManager::GetDaysShift())));
  }
}

void DailyProgressItem::ActivateDescription(RewardType type, std::string_view reward) {
  // The enum starts at 1 and the slots at 0, so Box = 3 uses slot 2. A type outside the array
  // shows nothing.
  const int slot = static_cast<int>(type) - 1;
  if (slot < 0 || slot >= static_cast<int>(descriptions.size())) return;
  const RewardDescriptions& description = descriptions[slot];
  description.rewardText->SetText(reward);
  description.container->Activate();
}

std::string DailyProgressItem::GetItemRewardPrizeText(int itemDay) const {
  // Step 9 gives 9 % 7 = 2, a lucky box. A negative step passes through unchanged and throws
  // below.
  const int weekDay = itemDay < kDaysInWeek ? itemDay : itemDay % kDaysInWeek;
  if (weekDay < 0) throw std::out_of_range("The day of the week is not correct");
  switch (weekDay) {
    case 2:
    case 5: return "LUCKY BOX";
    // Steps 6, 13 and so on name their bike while the circle is 0 or less; after that they show an
    // amount like an ordinary day.
    case 6:
      if (RewardsManager::GetCurrentCircle() <= 0) {
        const auto& cell = Managers::BikesManager::GetDailyRewardBikeByDay(itemDay);
        return cell.bikeData ? cell.bikeData->GetName() : std::string();
      }
      [[fallthrough]];
    default: return std::to_string(DailyRewardManager::GetItemRewardAmount(itemDay));
  }
}

void DailyProgressItem::Reset() {
  for (const RewardDescriptions& description : descriptions) {
    if (description.container) description.container->Deactivate();
  }
  checkMark->Deactivate();
  checkMark->SetScale(1);
  separator->SetHeight(defaultSeparatorHeight);
}

void DailyProgressItem::MarkReceived() {
  // An earlier tween still running would compete with the new one for the scale.
  checkMark->StopTweens();
  checkMark->SetScale(0);
  checkMark->Activate();
  checkMark->Sequence({checkMark->Scale(kMarkTime, 1).SetEase(Ease::OutBack)});
}

}  // namespace Velora::Application::Entities
