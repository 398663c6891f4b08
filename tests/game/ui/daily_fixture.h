#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/ui_daily.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/templates.h"
#include "engine/ui/scroll.h"
#include "framework/core/catalogue.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/canvas_manager.h"
#include "framework/managers/settings_manager.h"
#include "framework/services/times.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/ui/collection/daily_reward.h"
#include "game/ui/daily_reward_scene.h"
#include "game/ui/daily_scroll.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application::Entities {

// The game booted on a calendar of its own, with the daily strip placed on the canvas as the daily screen
// places it. Each row of a table boots in its own child process.
class DailyTest : public test::GameTest {
 protected:
  using Daily = Managers::DailyRewardManager;
  using RewardsManager = Rewards::RewardsManager;
  using Kind = DailyProgressItem::RewardType;

  static constexpr int kDay = 86400;

  DailyTest() {
    EditSettings(
        [this] { Velora::Managers::SettingsManager::GetSettings<Rewards::Settings>().rewardsData = data; });
  }

  void SetSteps(int steps) { data.stepValues.assign(steps, {}); }

  // A save whose current step opened just now; `taken` when its reward was received.
  void SaveStep(int index, int circle = 0, bool taken = false) {
    Storage::SetInt("rewards.time", Times::NowSeconds());
    Storage::SetInt("rewards.index", index);
    Storage::SetInt("rewards.circle", circle);
    Storage::SetBool("rewards.received", taken);
  }

  // Boots, shows the daily state and fills the strip as the screen does.
  void ShowDaily() {
    BootToMenu();
    auto* reference =
        engine::Templates::Load<DailyScrollController>(std::string(Content::kDailyFolder) + "DailyScroll");
    strip = &engine::Templates::Instantiate(*reference);
    strip->transform().SetParent(&Velora::Managers::CanvasManager::canvas()->transform(), false);
    ChangeState(State::DailyReward);
    strip->FillContent(RewardsManager::GetStepsCount(), RewardsManager::GetCurrentIndex());
    strip->MoveContentForCurrentItemInstant();
    harness.Step();
    garage = Daily::dailyRewardScene()->garageController;
  }

  // Drags the strip as a finger would: `pixels` to the left shows later days.
  void Drag(float pixels) {
    strip->OnBeginDrag();
    engine::ScrollView& view = *strip->scroll;
    const float range = static_cast<float>(RewardsManager::GetStepsCount() - 1) * 500;
    view.SetNormalizedPosition(view.normalizedPosition() + (range > 0 ? pixels / range : 0));
    harness.Step();
    strip->OnEndDrag();
  }

  // Lets the strip and the camera settle on the page in view.
  void Settle() { harness.Step(40); }

  // Drags the strip to `page`, one item at a time, and lets the camera follow.
  void WalkTo(int page) {
    while (strip->currentPage != page) {
      Drag(page > strip->currentPage ? 200.0f : -200.0f);
      Settle();
    }
  }

  // The garage's bay of that day; throws when the window holds none.
  DailyRewardGarageItem& Bay(int day) {
    GenerationGarageItem* item = garage->itemsContainer.GetItemByDay(day);
    if (!item) throw std::runtime_error("No bay for day " + std::to_string(day));
    return *item->garageItem;
  }

  std::vector<int> WindowDays() const {
    std::vector<int> days;
    for (const GenerationGarageItem* item = garage->itemsContainer.GetFirst(); item; item = item->Next) {
      days.push_back(item->garageItem->day);
    }
    return days;
  }

  // The game's own daily screen, whose strip is not the one placed here.
  static Screens::DailyReward& DailyScreen() {
    const std::vector<Screens::DailyReward*> found =
        engine::Scene::FindAll<Screens::DailyReward>(engine::Inactive::Include);
    if (found.size() != 1) throw std::runtime_error("Not one daily screen in the scene");
    return *found.front();
  }

  float CameraX() const { return Velora::Managers::CameraManager::camera()->transform().position().x; }

  // Records when each of `names` is raised, in unscaled seconds from now.
  void Time(const std::vector<std::string>& names) {
    start_ = engine::Time::unscaledTime();
    for (const std::string& name : names) {
      Velora::EventRegistry::events().at(name)->Subscribe(
          [this, name] { times.emplace_back(name, engine::Time::unscaledTime() - start_); });
    }
  }

  // When `name` was first raised since Time; -1 when it was not.
  double TimeOf(const std::string& name) const {
    for (const auto& [raised, at] : times) {
      if (raised == name) return at;
    }
    return -1;
  }

  Rewards::Settings::RewardsData data{.timeBetweenSteps = kDay,
                                      .stepValues = std::vector<Rewards::Settings::StepValue>(14)};
  DailyScrollController* strip = nullptr;
  DailyRewardGarageController* garage = nullptr;
  std::vector<std::pair<std::string, double>> times;

 private:
  double start_ = 0;
};

}  // namespace Velora::Application::Entities
