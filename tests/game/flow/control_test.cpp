#include "game/flow/control_manager.h"
#include "game/flow/events.h"
#include "tests/game/flow/pause_popup.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application;
using engine::Vector2;
using Managers::ControlManager;

class ControlTest : public test::GameTest {};

TEST_F(ControlTest, ATouchChangesTheStateBeforeItIsRelayed) {
  const Names start = {"StateChanged", "GameState", "LevelStarted", "PointerDown", "PointerUp"};
  // Off the pause popup's panel, on its dimmed background.
  constexpr Vector2 kAbovePanel{540, 1800};
  const struct {
    std::vector<State> path;
    Names expected;
    Vector2 at = kTouchPoint;
  } cases[] = {
      {{}, start},
      {{State::MenuTutorial}, start},
      {{State::Game, State::Pause, State::Prepare},
       {"StateChanged", "GameState", "LevelStarted", "Resume", "PointerDown", "PointerUp"}},
      {{State::Game, State::Pause}, {}, kAbovePanel},  // the pause popup takes the touch
      // A state with no screen over the control (the other screens take their touches themselves).
      {{State::Game}, {"PointerDown", "PointerUp"}},
  };
  BootToMenu();
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      for (const State state : row.path) {
        // Prepare comes after a pause through the pause popup's continue button.
        if (state == State::Prepare && CurrentState() == State::Pause) {
          test::LeavePause(harness);
        } else {
          ChangeState(state);
        }
      }
      Record({"StateChanged", "GameState", "LevelStarted", "Resume", "PointerDown", "PointerUp"});
      harness.Tap(row.at);
      EXPECT_EQ(TakeEvents(), row.expected) << &row - cases;
    });
  }
}

TEST_F(ControlTest, AHeldPointerReportsItsMoveEveryFrame) {
  std::vector<Vector2> deltas;
  Events::PointerMove += [&](Vector2 delta) { deltas.push_back(delta); };
  StartRace();
  EXPECT_TRUE(ControlManager::action());
  harness.PointerMove(kTouchPoint + Vector2{30, -4});
  harness.Step(2);
  harness.PointerUp();
  harness.Step(2);
  EXPECT_FALSE(ControlManager::action());
  EXPECT_EQ(deltas, (std::vector<Vector2>{{0, 0}, {30, -4}, {0, 0}}));
}

}  // namespace
