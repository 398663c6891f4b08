/*
 * Boots the game for tests and records the events it raises. The constructor subscribes a counting
 * handler to each registered event before anything starts, and Boot, BootToMenu and StartRace each
 * build on the one before. Tests call Record to choose which events are logged and TakeEvents to
 * read them in order.
 */
#include "tests/game/game_fixture.h"

#include <stdexcept>
#include <utility>

#include "app/program.h"
#include "engine/core/input.h"
#include "game/progression/counter_manager.h"

namespace test {

using Velora::EventRegistry;
using Velora::Application::Managers::CounterManager;
using Velora::Application::Managers::StatesManager;
using Velora::Directors::Director;

namespace {

constexpr int kMaxBootFrames = 400;

}  // namespace

// Listening from the very start makes the fixture the first handler of every event.
GameTest::GameTest() {
  Velora::App::Prepare();
  // A stored level of 0 would open the menu tutorial instead.
  Storage::SetInt(CounterManager::levelStorageKey, 1);
  for (const auto& entry : EventRegistry::events()) {
    Watch& watch = watches_[entry.first];
    // The handler refers to the map entry, the registry's key and this fixture, so all three must
    // stay in place until the destructor unsubscribes it.
    watch.subscription = entry.second->Subscribe([this, &watch, &name = entry.first] {
      // Counts grow for each event, while the ordered log takes only the recorded ones.
      ++watch.count;
      if (watch.recorded) events_.push_back(name);
    });
  }
}

GameTest::~GameTest() {
  for (const auto& [name, watch] : watches_)
    EventRegistry::events().at(name)->Unsubscribe(watch.subscription);
}

void GameTest::Boot() {
  Velora::App::Launch([this](float, std::string_view) {
    if (!Director::IsDirectorStarted()) return;
    // The list is emptied before its edits run, so later progress calls do not apply them again.
    for (const auto& edit : std::exchange(edits_, {})) edit();
  });
  // As the program does, a boot that a failure stopped is not waited for.
  harness.StepUntil([] { return Director::IsApplicationStartedAndReset() || Director::IsBootStopped(); },
                    kMaxBootFrames);
  if (!Director::IsApplicationStartedAndReset()) {
    throw std::runtime_error("The game did not start");
  }
}

void GameTest::BootToMenu() {
  if (!Director::IsApplicationStarted()) Boot();
  if (CurrentState() == State::Missions) ChangeState(State::Menu);
  // What the reset created gets its first frame.
  harness.Step();
}

void GameTest::StartRace() {
  BootToMenu();
  // A pointer still held from before must be released for the next press to count as a new touch.
  if (engine::Input::isPointerDown()) harness.PointerUp();
  harness.PointerDown(kTouchPoint);
  harness.Step();
  if (CurrentState() != State::Game) throw std::runtime_error("The touch did not start a race");
}

GameTest::State GameTest::CurrentState() { return StatesManager::currentState(); }

void GameTest::ChangeState(State state) { StatesManager::ChangeState(state); }

void GameTest::Record(const Names& names) {
  events_.clear();
  // Resets the counts of all events, not just the named ones. A name that is not registered makes
  // at() throw.
  for (auto& [name, watch] : watches_) {
    watch.recorded = false;
    watch.count = 0;
  }
  for (const std::string& name : names) watches_.at(name).recorded = true;
}

// Empties the log but leaves the counts, so successive calls return separate stretches of events.
GameTest::Names GameTest::TakeEvents() { return std::exchange(events_, {}); }

}  // namespace test
