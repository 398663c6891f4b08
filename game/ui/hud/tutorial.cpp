/*
 * Shows and hides the start instructions and the gesture hints in answer to bus events. For
 * Tutorial, StateChanged decides whether the screen is up, while the handlers of single states
 * choose its texts or the clock of its fade. TutorialHint ignores states: a show request picks one
 * picture and goes through ShowHint to Show, and a hide request goes to Hide. A handler added in
 * Subscribe has to be removed in the matching Unsubscribe.
 */
#include "game/ui/hud/tutorial.h"

#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/levels_manager.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;
using State = StatesManager::State;

}  // namespace

// Tutorial

void Tutorial::Subscribe() {
  Screen::Subscribe();
  Events::GameState += Bind<&Tutorial::OnGameState>(this);
  Events::MenuState += Bind<&Tutorial::OnMenuState>(this);
  Events::MenuTutorialState += Bind<&Tutorial::OnMenuTutorialState>(this);
  Events::PrepareState += Bind<&Tutorial::OnPrepareState>(this);
  Events::CloakroomState += Bind<&Tutorial::OnCloakroomState>(this);
  Events::StateChanged += Bind<&Tutorial::OnStateChanged>(this);
}

// Also the base's handlers: an unsubscribed screen must hear nothing.
void Tutorial::Unsubscribe() {
  Events::GameState -= Bind<&Tutorial::OnGameState>(this);
  Events::MenuState -= Bind<&Tutorial::OnMenuState>(this);
  Events::MenuTutorialState -= Bind<&Tutorial::OnMenuTutorialState>(this);
  Events::PrepareState -= Bind<&Tutorial::OnPrepareState>(this);
  Events::CloakroomState -= Bind<&Tutorial::OnCloakroomState>(this);
  Events::StateChanged -= Bind<&Tutorial::OnStateChanged>(this);
  Screen::Unsubscribe();
}

// Game is the one state that gets a fade; a state without a case here hides the texts at once.
void Tutorial::OnStateChanged() {
  switch (StatesManager::currentState()) {
    case State::Game: FadeHide(); break;
    case State::Prepare:
    case State::MenuTutorial: Show(); break;
    default: InstantHide(); break;
  }
}

// Works on tweens that already run, so FadeHide must have been called first. Run earlier, this
// would find no fade to switch, and the fade would stay on game time. Tweens under other names
// keep their clock.
void Tutorial::OnGameState() {
  for (const TweenSequence& running : GetTweens()) {
    if (running.HasId(fadeScreenTweenName) || running.HasId(fadeSpinesTweenName) ||
        running.HasId(fadeMaterialsTweenName)) {
      running.SetUnscaledTime();
    }
  }
}

void Tutorial::OnMenuState() {
  dragText->Deactivate();
  flipsText->Deactivate();
}

void Tutorial::OnMenuTutorialState() {
  dragText->Activate();
  if (LevelsManager::IsPVP()) {
    flipsText->Activate();
  } else {
    // The flips text may still be active from an earlier visit with a PVP level.
    flipsText->Deactivate();
  }
}

// The drag text stands alone here, whether or not the level is PVP.
void Tutorial::OnPrepareState() {
  flipsText->Deactivate();
  dragText->Activate();
}

// TutorialHint

void TutorialHint::Subscribe() {
  Screen::Subscribe();
  Events::TutorialReleaseHintShowRequest += Bind<&TutorialHint::OnTutorialReleaseHintShowRequest>(this);
  Events::TutorialReleaseHintHideRequest += Bind<&TutorialHint::OnHintHideRequest>(this);
  Events::TutorialDragHintShowRequest += Bind<&TutorialHint::OnTutorialDragHintShowRequest>(this);
  Events::TutorialDragHintHideRequest += Bind<&TutorialHint::OnHintHideRequest>(this);
  Events::TutorialFlipHintShowRequest += Bind<&TutorialHint::OnTutorialFlipHintShowRequest>(this);
  Events::TutorialFlipHintHideRequest += Bind<&TutorialHint::OnHintHideRequest>(this);
}

void TutorialHint::Unsubscribe() {
  Events::TutorialReleaseHintShowRequest -= Bind<&TutorialHint::OnTutorialReleaseHintShowRequest>(this);
  Events::TutorialReleaseHintHideRequest -= Bind<&TutorialHint::OnHintHideRequest>(this);
  Events::TutorialDragHintShowRequest -= Bind<&TutorialHint::OnTutorialDragHintShowRequest>(this);
  Events::TutorialDragHintHideRequest -= Bind<&TutorialHint::OnHintHideRequest>(this);
  Events::TutorialFlipHintShowRequest -= Bind<&TutorialHint::OnTutorialFlipHintShowRequest>(this);
  Events::TutorialFlipHintHideRequest -= Bind<&TutorialHint::OnHintHideRequest>(this);
  Screen::Unsubscribe();
}

// All three nodes must be set, as each one is switched. A drag request over the release hint turns
// releaseNode and pressNode off and dragNode on.
void TutorialHint::ShowHint(Node* picture) {
  InstantHide();
  for (Node* node : {releaseNode, dragNode, pressNode}) {
    if (node == picture) {
      node->Activate();
    } else {
      node->Deactivate();
    }
  }
  Show();
}

void TutorialHint::OnStartShowing() {
  SetFade(0);
  // Both fades share one name, so a fade out still running is stopped here and cannot pull against
  // the new fade in.
  StopTween(fadeSequenceName);
  Sequence({Fade(fadeTime, 1).SetEase(Ease::OutSine), Name(fadeSequenceName)}).SetUnscaledTime();
}

// Sets no start value, unlike OnStartShowing: a hint hidden halfway through its fade in goes down
// from there.
void TutorialHint::OnStartHiding() {
  StopTween(fadeSequenceName);
  Sequence({Fade(fadeTime, 0).SetEase(Ease::InSine), Name(fadeSequenceName)}).SetUnscaledTime();
}

}  // namespace Velora::Application::Screens
