/*
 * Boots the whole game and checks the order of its initialization steps, the time they take, the
 * state it opens in and the scene objects it leaves behind. The fixture counts the events, and its
 * harness advances the frames, so load time is measured in frames rather than seconds.
 */
#include <fstream>

#include "app/program.h"
#include "engine/core/scene.h"
#include "framework/managers/canvas_manager.h"
#include "game/flow/control.h"
#include "game/flow/events.h"
#include "game/flow/scene_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/missions_manager.h"
#include "game/ui/store_scene.h"
#include "tests/game/game_fixture.h"

namespace {

using namespace Velora::Application;
using namespace Velora::Application::Managers;
using Velora::Directors::Director;

class BootTest : public test::GameTest {};

TEST_F(BootTest, TheStepsAndTheEventsAreThePinnedOnes) {
  Names pinned, steps;
  std::ifstream file(test::FixturePath("boot_order.txt"));
  for (std::string line; std::getline(file, line);) pinned.push_back(line);
  for (const Velora::TypeInfo& type : Director::GetInitializationTypes()) steps.emplace_back(type.name);
  // Compares order as well as content, so moving a step fails until boot_order.txt is changed to
  // match.
  EXPECT_EQ(steps, pinned);
  EXPECT_EQ(steps.size(), 115u);
  EXPECT_EQ(Velora::EventRegistry::events().size(), 289u);
}

TEST_F(BootTest, LoadsTwoFramesPerStepAfterTheDirectorIsCreated) {
  Velora::App::Launch();
  ASSERT_TRUE(harness.StepUntil([] { return Director::instance != nullptr; }, 100));
  // The 115 steps at two frames each make 230 frames, so after 229 the event must still be absent
  // and the next frame must bring it.
  harness.Step(229);
  EXPECT_EQ(Count("ApplicationLoaded"), 0);
  harness.Step();
  EXPECT_EQ(Count("ApplicationLoaded"), 1);
  EXPECT_TRUE(Director::IsApplicationStartedAndReset());
}

TEST_F(BootTest, TheFirstStateFollowsTheSaveAndComesAfterAReset) {
  const struct {
    int level;
    bool missionsActive;
    std::string first;
  } cases[] = {{0, true, "MenuTutorialState"}, {1, true, "MissionsState"}, {1, false, "MenuState"}};
  for (const auto& row : cases) {
    test::InChildProcess([&] {
      // Replaces the level 1 that the fixture's constructor stored, so it has to be written before
      // Boot.
      Storage::SetInt(CounterManager::levelStorageKey, row.level);
      EditSettings([&] {
        // With each reward marked as received no mission is active, and level 1 opens in MenuState
        // instead of MissionsState.
        for (const auto& mission : MissionsManager::missions()) mission->rewardReceived = !row.missionsActive;
      });
      Record({"ApplicationStarted", "Reset", "MenuTutorialState", "MissionsState", "MenuState"});
      Boot();
      EXPECT_EQ(TakeEvents(), (Names{"ApplicationStarted", "Reset", row.first, "Reset"}));
    });
  }
}

TEST_F(BootTest, TheSceneObjectsAreMadeOnceAndSurviveResets) {
  BootToMenu();
  EXPECT_NE(SceneManager::directionalLight(), nullptr);
  const engine::Transform& canvas = Velora::Managers::CanvasManager::canvas()->transform();
  EXPECT_NE(canvas.children().front()->gameObject().GetComponent<Entities::Control>(), nullptr);

  Events::RequestReset();
  // The store is inactive outside its own state, so the search must include inactive objects. A
  // reset that made a second store would give a size of 2.
  const auto stores = engine::Scene::FindAll<Entities::StoreScene>(engine::Inactive::Include);
  ASSERT_EQ(stores.size(), 1u);
  engine::Transform* shown = nullptr;
  Events::StoreShowed += [&](engine::Transform* point) { shown = point; };
  EXPECT_FALSE(stores[0]->gameObject().activeSelf());
  ChangeState(State::Store);
  EXPECT_TRUE(stores[0]->gameObject().activeSelf());
  EXPECT_EQ(shown, &stores[0]->cameraPoint->transform());
  ChangeState(State::Menu);
  EXPECT_FALSE(stores[0]->gameObject().activeSelf());
}

}  // namespace
