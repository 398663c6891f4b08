// An open store eases its pages, redraws its showroom models and its texts every frame: once warm, sitting
// open must not touch the heap.

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application {
namespace {

class StoreFrameAllocations : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
  }

  void StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) harness.Step();
  }
};

TEST_F(StoreFrameAllocations, OpenStoreAllocatesNothingPerFrameOnceWarm) {
  ChangeState(State::Store);
  ASSERT_EQ(CurrentState(), State::Store);
  // Past the showing step and the first draw of every live page's models.
  StepFrames(700);
  EXPECT_EQ(test::CountAllocations([&] { StepFrames(400); }), 0);
  EXPECT_EQ(CurrentState(), State::Store);
}

}  // namespace
}  // namespace Velora::Application
