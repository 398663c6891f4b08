#include <filesystem>
#include <string>

#include "app/program.h"
#include "content/templates/ui_daily.h"
#include "engine/backend/window/window.h"
#include "engine/resources/templates.h"
#include "engine/ui/scroll.h"
#include "framework/core/director.h"
#include "framework/managers/canvas_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/daily_reward_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/ui/daily_reward_scene.h"
#include "game/ui/daily_scroll.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace Velora::Application::Entities {
namespace {

using Managers::StatesManager;
using Rewards::RewardsManager;

constexpr int kWidth = 540, kHeight = 960;

// The daily strip over the garage, as the daily screen shows them: a drag of the mouse moves it one day on,
// and the garage behind follows.
TEST(DailyWindow, TheStripScrollsUnderTheMouseOverTheGarage) {
  engine::Harness harness;
  engine::Window window = test::OpenSilentWindow("Daily", kWidth, kHeight);
  App::Launch();
  ASSERT_TRUE(harness.StepUntil(Directors::Director::IsApplicationStartedAndReset, 400));
  StatesManager::ChangeState(StatesManager::State::Menu);
  harness.Step();

  auto* reference =
      engine::Templates::Load<DailyScrollController>(std::string(Content::kDailyFolder) + "DailyScroll");
  ASSERT_NE(reference, nullptr);
  DailyScrollController& strip = engine::Templates::Instantiate(*reference);
  strip.transform().SetParent(&Velora::Managers::CanvasManager::canvas()->transform(), false);
  StatesManager::ChangeState(StatesManager::State::DailyReward);
  strip.FillContent(RewardsManager::GetStepsCount(), RewardsManager::GetCurrentIndex());
  strip.MoveContentForCurrentItemInstant();
  harness.Step(30);
  const int today = strip.currentPage;

  // From right to left across the strip, in small steps (pixels from the bottom-left corner).
  harness.PointerDown({400, 240});
  harness.Step();
  for (float x = 400; x > 250; x -= 10) {
    harness.PointerMove({x, 240});
    harness.Step();
  }
  harness.PointerUp();
  harness.Step(40);
  EXPECT_EQ(strip.currentPage, today + 1);
  EXPECT_EQ(Managers::DailyRewardManager::dailyRewardScene()->garageController->currentItem->day, today + 1);

  window.SaveScreenshot((test::PicturesFolder() / "DailyStripOverTheGarage.png").string());
  test::TakeErrors();
  test::TakeInfos();
}

}  // namespace
}  // namespace Velora::Application::Entities
