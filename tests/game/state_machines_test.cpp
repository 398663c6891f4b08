/*
 * Launches the whole program and checks that both state machines exist, but have no current state,
 * once the director has started and reset.
 */
#include "game/flow/state_machines.h"

#include "app/program.h"
#include "tests/support/support.h"

namespace Velora::Application::Controllers {
namespace {

TEST(GameStateMachines, StartUpBuildsBothAndLeavesThemWithoutACurrentState) {
  engine::Harness harness;
  App::Launch([](float, std::string_view) {});
  ASSERT_TRUE(harness.StepUntil(Directors::Director::IsApplicationStartedAndReset, 1000));
  // The cast to a reference throws on another type, so it also checks which machine was built.
  EXPECT_EQ(dynamic_cast<GlobalStateMachine&>(BaseGlobalStateMachine::GetInstance()).GetCurrentState(),
            nullptr);
  EXPECT_EQ(dynamic_cast<UIStateMachine&>(BaseUIStateMachine::GetInstance()).GetCurrentState(), nullptr);
}

}  // namespace
}  // namespace Velora::Application::Controllers
