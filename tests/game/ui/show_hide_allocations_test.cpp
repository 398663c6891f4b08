// Showing and hiding a view is on the per-frame path: once a view has gone through both steps, doing so again
// must not touch the heap.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/presentations/presentation.h"
#include "tests/game/game_fixture.h"
#include "tests/game/views.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application {
namespace {

using Presentations::Presentation;
using State = Managers::StatesManager::State;
using test::View;

constexpr int kWarmPasses = 2;

class ShowHideAllocations : public test::GameTest {
 protected:
  void SetUp() override {
    BootToMenu();
    harness.StepSeconds(1);
  }

  // The show, the frames until its step is over, the hide and the frames until the view is gone.
  void ShowAndHide(const View& view, Presentation& presentation) {
    if (view.state != State::None) {
      ChangeState(view.state);
    } else {
      presentation.Show();
    }
    StepOver(presentation.showingAnimationTime);
    if (!presentation.isCreated) throw std::runtime_error("Not shown");
    // Some views of a state close themselves, through their own back button, before the menu comes back.
    if (view.state != State::None) {
      ChangeState(State::Menu);
      StepOver(presentation.hidingAnimationTime);
    }
    if (presentation.isCreated) {
      presentation.Hide();
      StepOver(presentation.hidingAnimationTime);
    }
    if (presentation.isCreated) throw std::runtime_error("Not hidden");
  }

  void StepOver(float seconds) {
    const int frames = static_cast<int>(std::ceil(std::max(seconds, 0.0f) * 60)) + 30;
    for (int frame = 0; frame < frames; ++frame) harness.Step();
  }
};

TEST_F(ShowHideAllocations, EveryViewShowsAndHidesWithoutAllocatingOnceWarm) {
  for (const View& view : test::Views()) {
    SCOPED_TRACE(view.name);
    Presentation& presentation = view.find();
    // Twice: which pooled element serves which cell or slot shifts from one pass to the next, and each must
    // have been used once.
    for (int pass = 0; pass < kWarmPasses; ++pass) ASSERT_NO_THROW(ShowAndHide(view, presentation));
    EXPECT_EQ(test::CountAllocations([&] { ShowAndHide(view, presentation); }), 0) << view.name;
  }
}

}  // namespace
}  // namespace Velora::Application
