#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "framework/entities/node.h"
#include "framework/managers/storage_manager.h"
#include "game/flow/states_manager.h"
#include "tests/support/support.h"

namespace test {

// The one object of that class in the scene, shown or not.
template <class T>
T& FindOne() {
  const std::vector<T*> found = engine::Scene::FindAll<T>(engine::Inactive::Include);
  if (found.size() != 1) throw std::runtime_error("Not one object of that class in the scene");
  return *found.front();
}

inline bool Shown(const Velora::Entities::Node& node) { return node.gameObject().activeInHierarchy(); }

// The real program on a headless harness. The modules and the content are registered on construction, so
// before booting a test can seed the save (through Storage; it starts past the tutorial, at level 1) and
// replace resources or templates. A process boots once: table rows that need a fresh game each boot inside
// test::InChildProcess.
class GameTest : public testing::Test {
 protected:
  using State = Velora::Application::Managers::StatesManager::State;
  using Storage = Velora::Managers::StorageManager;
  using Names = std::vector<std::string>;

  // A point of the screen that only the control surface covers.
  static constexpr engine::Vector2 kTouchPoint{540, 960};

  GameTest();
  ~GameTest() override;

  // `edit` runs during the boot, when the settings are loaded and no manager has had its step yet.
  void EditSettings(std::function<void()> edit) { edits_.push_back(std::move(edit)); }

  // These throw when the game does not get there.
  // Until the application is started and reset: the state is MenuTutorial, Missions or Menu.
  void Boot();
  // Boots if need be and leaves the missions screen; the tutorial stays in MenuTutorial.
  void BootToMenu();
  // BootToMenu if need be, then a touch, which takes a frame and stays held: the rider keeps going until
  // `harness.PointerUp()`.
  void StartRace();

  static State CurrentState();
  static void ChangeState(State state);

  // Starts a new record of these bus events. It has them in the order their raises begin.
  void Record(const Names& names);
  // What was recorded since the last call.
  Names TakeEvents();
  // The raises of any bus event, recorded or not, since the last Record or else the start of the test.
  int Count(const std::string& name) const { return watches_.at(name).count; }

  engine::Harness harness;

 private:
  struct Watch {
    bool recorded = false;
    int count = 0;
    std::any subscription;
  };

  std::map<std::string, Watch> watches_;
  Names events_;
  std::vector<std::function<void()>> edits_;
};

}  // namespace test
