#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/program.h"
#include "engine/backend/window/window.h"
#include "engine/core/input.h"
#include "engine/core/loop.h"
#include "framework/core/director.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "tests/game/screen_buttons.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"
#include "tests/window/x_pointer.h"

namespace Velora::Application {
namespace {

using engine::Vector2;
using Managers::CounterManager;
using Managers::StatesManager;
using State = StatesManager::State;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kMaxFrames = 5 * 60;

engine::Window OpenWindow() { return test::OpenSilentWindow("Focus", kWidth, kHeight); }

// The game in the window, past the tutorial, whose only pointer is the X server's.
class FocusClick : public testing::Test {
 protected:
  FocusClick() {
    App::Prepare();
    Velora::Managers::StorageManager::SetInt(CounterManager::levelStorageKey, 1);
    App::Launch();
  }

  // At the display's own pace: SDL reports a lost focus only once it has lasted a moment.
  void Frame() {
    window.Pace();
    window.PumpInput();
    harness.Step();
  }

  bool RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < kMaxFrames && !done(); ++frame) Frame();
    return done();
  }

  void PointAt(Vector2 point) {
    pointer.MoveTo(static_cast<int>(std::floor(point.x)),
                   static_cast<int>(std::floor(static_cast<float>(engine::Display::height()) - point.y)));
  }

  // Waits for the button to take presses and points at its middle.
  void PointAtButton(std::string_view view, std::string_view button) {
    RunUntil([&] { return test::WhyNotPressable(view, button).empty(); });
    if (const std::string why = test::WhyNotPressable(view, button); !why.empty())
      throw std::runtime_error(why);
    PointAt(test::MiddleOf(*test::FindButton(view, button)));
  }

  engine::Harness harness;
  engine::Window window = OpenWindow();
  test::XPointer pointer;
};

// A click into the unfocused window both gives it the focus and presses what it lands on, as on a desktop.
TEST_F(FocusClick, TheClickThatBringsTheFocusBackPressesTheButton) {
  ASSERT_TRUE(RunUntil(Directors::Director::IsApplicationStartedAndReset));
  pointer.Focus();
  // It may open on the missions.
  if (StatesManager::currentState() != State::Menu) StatesManager::ChangeState(State::Menu);

  PointAtButton("SettingsButton", "Button");
  pointer.Press();
  Frame();
  pointer.Release();
  ASSERT_TRUE(RunUntil([] { return StatesManager::currentState() == State::Settings; }));
  PointAtButton("Settings", "Close");

  pointer.FocusElsewhere();
  ASSERT_TRUE(RunUntil([] { return !engine::Loop::hasFocus(); })) << "the window kept its focus";

  // The window manager focuses the window and passes the press on: both reach SDL in one poll.
  pointer.Focus();
  pointer.Press();
  pointer.Release();
  EXPECT_TRUE(RunUntil([] { return StatesManager::currentState() == State::Menu; }))
      << "one click did not close the settings; shown: " << test::ShownViews();
  EXPECT_TRUE(engine::Loop::hasFocus());
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Velora::Application
