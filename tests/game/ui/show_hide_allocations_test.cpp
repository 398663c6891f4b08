// Showing and hiding a view is on the per-frame path: once a view has gone through both steps, doing so again
// must not touch the heap.

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "framework/presentations/presentation.h"
#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/daily_reward.h"
#include "game/ui/collection/store.h"
#include "game/ui/hud/corner_buttons.h"
#include "game/ui/hud/game.h"
#include "game/ui/hud/progress.h"
#include "game/ui/hud/tutorial.h"
#include "game/ui/menu/map.h"
#include "game/ui/menu/menu.h"
#include "game/ui/menu/rent.h"
#include "game/ui/menu/upgrades.h"
#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/popups/popups.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/screens/currency.h"
#include "game/ui/screens/overlays.h"
#include "tests/game/game_fixture.h"
#include "tests/support/allocation_counter.h"

namespace Velora::Application {
namespace {

using Presentations::Presentation;
using State = Managers::StatesManager::State;

template <class T>
Presentation& Find() {
  const std::vector<T*> found = engine::Scene::FindAll<T>(engine::Inactive::Include);
  if (found.size() != 1) throw std::runtime_error("Not one view of that class in the scene");
  return *found.front();
}

// A view is shown either by its state, and hidden by the menu state or else by its own Hide as its back
// button would, or, for those that a race or another view drives, by its own Show and Hide.
struct View {
  const char* name;
  Presentation& (*find)();
  State state = State::None;
};

const View kViews[] = {
    {"Menu", &Find<Screens::Menu>},
    {"Store", &Find<Screens::Store>, State::Store},
    {"Cloakroom", &Find<Screens::Cloakroom>, State::Cloakroom},
    {"DailyReward", &Find<Screens::DailyReward>, State::DailyReward},
    {"Map", &Find<Screens::Map>, State::Map},
    {"Upgrades", &Find<Screens::Upgrades>},
    {"Rent", &Find<Screens::Rent>, State::Rent},
    {"Missions", &Find<Screens::Missions>, State::Missions},
    {"Gift", &Find<Screens::Gift>},
    {"Settings", &Find<Popups::Settings>, State::Settings},
    {"RateUs", &Find<Popups::RateUs>, State::Rate},
    {"Exchange", &Find<Popups::Exchange>, State::Exchange},
    {"BonusRace", &Find<Popups::BonusRace>, State::BonusRacePopup},
    {"PVP", &Find<Popups::PVP>, State::OfferPVP},
    {"GemsForAd", &Find<Popups::GemsForAd>},
    {"Pause", &Find<Popups::Pause>},
    {"Game", &Find<Screens::Game>},
    {"Progress", &Find<Screens::Progress>},
    {"PauseButton", &Find<Screens::PauseButton>},
    {"SettingsButton", &Find<Screens::SettingsButton>},
    {"Tutorial", &Find<Screens::Tutorial>},
    {"TutorialHint", &Find<Screens::TutorialHint>},
    {"Complete", &Find<Screens::Complete>},
    {"Lose", &Find<Screens::Lose>},
    {"Revive", &Find<Screens::Revive>},
    {"FinishPVP", &Find<Screens::FinishPVP>},
    {"Currency", &Find<Screens::Currency>},
    {"Background", &Find<Screens::Background>},
    {"BlackSplash", &Find<Screens::BlackSplash>},
    {"WhiteSplash", &Find<Screens::WhiteSplash>},
    {"LockControl", &Find<Screens::LockControl>},
    {"Preloader", &Find<Screens::Preloader>},
};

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
  for (const View& view : kViews) {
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
