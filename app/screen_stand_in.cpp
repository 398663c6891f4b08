/*
 * Plays the part of the missing screens with a component on a caption object, which is created
 * when the application has started. State changes reset a timer and the tutorial hint. Each frame
 * then leaves a state that would wait for a button, if the window has focus, and rewrites the
 * caption from the state, the hint or the race's standing.
 */
#include "app/screen_stand_in.h"

#include <cstdio>

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/managers/canvas_manager.h"
#include "game/flow/events.h"
#include "game/flow/utils.h"
#include "game/progression/counter_manager.h"
#include "game/progression/levels_manager.h"
#include "game/progression/missions_manager.h"
#include "game/race/characters_manager.h"
#include "game/race/player_manager.h"

namespace Velora::App {
namespace {

using namespace Application::Managers;
using GameEvents = Application::Events;

// How long the Finish state stays before the coins are collected, in unscaled seconds.
constexpr double kResultSeconds = 2;

// The coins are added before the save, so that the save includes them, and the change to the menu
// comes last.
void CollectAndReturnToMenu() {
  const bool wonTutorial = LevelsManager::isTutorial() && CounterManager::values().level > 0;
  if (wonTutorial) GameEvents::TutorialFinishRequest.Call();
  CounterManager::AddCoins(CounterManager::values().levelCoinsWithBoost);
  CounterManager::Save();
  StatesManager::ChangeState(StatesManager::State::Menu);
}

}  // namespace

void ScreenStandIn::Install() {
  GameEvents::ApplicationStarted += [] {
    engine::GameObject& canvas = Velora::Managers::CanvasManager::canvas()->gameObject();
    engine::AddRect(canvas, "Caption",
                    {.position = {0, -140}, .size = {1000, 120}, .anchor = engine::anchor::kTop})
        .AddComponent<ScreenStandIn>();
  };
}

void ScreenStandIn::OnAwake() {
  caption = &gameObject().AddComponent<engine::UIText>();
  caption->fontSize = 56;
  caption->raycastTarget = false;
  // As long as the buffer in UpdateCaption, so rewriting the text every frame need not allocate.
  caption->text.reserve(64);

  GameEvents::StateChanged += {this, &ScreenStandIn::OnStateChanged};
  // The hint is only a view, which works because each of these texts is a literal that outlives
  // the component.
  GameEvents::TutorialDragHintShowRequest += [this] { hint = "HOLD AND DRAG"; };
  GameEvents::TutorialReleaseHintShowRequest += [this] { hint = "RELEASE"; };
  GameEvents::TutorialFlipHintShowRequest += [this] { hint = "HOLD TO FLIP"; };
  // The three hide events share one handler, so hiding any hint clears whichever is showing.
  for (auto* hidden : {&GameEvents::TutorialDragHintHideRequest, &GameEvents::TutorialReleaseHintHideRequest,
                       &GameEvents::TutorialFlipHintHideRequest}) {
    *hidden += [this] { hint = {}; };
  }
}

void ScreenStandIn::OnStateChanged() {
  // Must read the same clock as the Finish case in LeaveState, which subtracts this value.
  stateEntered = engine::Time::unscaledTime();
  hint = {};
}

void ScreenStandIn::OnFrame() {
  // Without focus no state is left, so a pause lasts until the focus returns. LeaveState may
  // change the state, hence the second read for the caption.
  if (engine::Loop::hasFocus()) LeaveState(StatesManager::currentState());
  UpdateCaption(StatesManager::currentState());
}

// Runs every frame with the current state. A state without a case here is left for the game to
// end.
void ScreenStandIn::LeaveState(State state) {
  switch (state) {
    case State::Finish:
      // A finish entered at 10.0 s is left on the first focused frame at 12.0 s or later.
      if (engine::Time::unscaledTime() - stateEntered >= kResultSeconds) CollectAndReturnToMenu();
      break;
    case State::Missions:
      // An unpaid mission and a rating offer would pass the finish back and forth for ever.
      MissionsManager::PayCompletedMissions();
      // With no state before Missions there is no finish to go back to, so the menu comes next.
      StatesManager::ChangeState(StatesManager::previousState() == State::None ? State::Menu : State::Finish);
      break;
    case State::Gift:
      GameEvents::GiftReceived.Call();
      StatesManager::ChangeState(State::Finish);
      break;
    case State::Rate: StatesManager::ChangeStateToPrevious(); break;
    case State::Rent: StatesManager::ChangeState(State::Menu); break;
    case State::Pause: StatesManager::ChangeState(State::Prepare); break;
    case State::Revive:
      GameEvents::Pause.Call();
      StatesManager::ChangeState(State::Prepare);
      PlayerManager::SpawnPlayerAfterRevive(false);
      break;
    default: break;
  }
}

// The first match wins: a state that waits for a touch, then the pause, then a tutorial hint, and
// otherwise place and coins.
void ScreenStandIn::UpdateCaption(State state) {
  std::string& text = caption->text;
  if (state == State::Menu || state == State::MenuTutorial || state == State::Prepare) {
    text = "HOLD TO RIDE";
  } else if (state == State::Pause) {
    text = "PAUSED";
  } else if (!hint.empty()) {
    text = hint;
  } else {
    const int place = CharactersManager::GetPlayerPosition();
    char line[64];
    // The temporary string gives %s a terminated text and lives until snprintf returns.
    std::snprintf(line, sizeof line, "%d%s    %d coins", place,
                  std::string(Application::Utils::Position(static_cast<float>(place))).c_str(),
                  CounterManager::values().levelCoinsWithBoost);
    text = line;
  }
}

}  // namespace Velora::App
