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
  Events::GameState += {this, &Tutorial::OnGameState};
  Events::MenuState += {this, &Tutorial::OnMenuState};
  Events::MenuTutorialState += {this, &Tutorial::OnMenuTutorialState};
  Events::PrepareState += {this, &Tutorial::OnPrepareState};
  Events::CloakroomState += {this, &Tutorial::OnCloakroomState};
  Events::StateChanged += {this, &Tutorial::OnStateChanged};
}

// Also the base's handlers: an unsubscribed screen must hear nothing.
void Tutorial::Unsubscribe() {
  Events::GameState -= {this, &Tutorial::OnGameState};
  Events::MenuState -= {this, &Tutorial::OnMenuState};
  Events::MenuTutorialState -= {this, &Tutorial::OnMenuTutorialState};
  Events::PrepareState -= {this, &Tutorial::OnPrepareState};
  Events::CloakroomState -= {this, &Tutorial::OnCloakroomState};
  Events::StateChanged -= {this, &Tutorial::OnStateChanged};
  Screen::Unsubscribe();
}

void Tutorial::OnStateChanged() {
  switch (StatesManager::currentState()) {
    case State::Game: FadeHide(); break;
    case State::Prepare:
    case State::MenuTutorial: Show(); break;
    default: InstantHide(); break;
  }
}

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
    flipsText->Deactivate();
  }
}

void Tutorial::OnPrepareState() {
  flipsText->Deactivate();
  dragText->Activate();
}

// TutorialHint

void TutorialHint::Subscribe() {
  Screen::Subscribe();
  Events::TutorialReleaseHintShowRequest += {this, &TutorialHint::OnTutorialReleaseHintShowRequest};
  Events::TutorialReleaseHintHideRequest += {this, &TutorialHint::OnHintHideRequest};
  Events::TutorialDragHintShowRequest += {this, &TutorialHint::OnTutorialDragHintShowRequest};
  Events::TutorialDragHintHideRequest += {this, &TutorialHint::OnHintHideRequest};
  Events::TutorialFlipHintShowRequest += {this, &TutorialHint::OnTutorialFlipHintShowRequest};
  Events::TutorialFlipHintHideRequest += {this, &TutorialHint::OnHintHideRequest};
}

void TutorialHint::Unsubscribe() {
  Events::TutorialReleaseHintShowRequest -= {this, &TutorialHint::OnTutorialReleaseHintShowRequest};
  Events::TutorialReleaseHintHideRequest -= {this, &TutorialHint::OnHintHideRequest};
  Events::TutorialDragHintShowRequest -= {this, &TutorialHint::OnTutorialDragHintShowRequest};
  Events::TutorialDragHintHideRequest -= {this, &TutorialHint::OnHintHideRequest};
  Events::TutorialFlipHintShowRequest -= {this, &TutorialHint::OnTutorialFlipHintShowRequest};
  Events::TutorialFlipHintHideRequest -= {this, &TutorialHint::OnHintHideRequest};
  Screen::Unsubscribe();
}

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
  StopTween(fadeSequenceName);
  Sequence({Fade(fadeTime, 1).SetEase(Ease::OutSine), Name(fadeSequenceName)}).SetUnscaledTime();
}

void TutorialHint::OnStartHiding() {
  StopTween(fadeSequenceName);
  Sequence({Fade(fadeTime, 0).SetEase(Ease::InSine), Name(fadeSequenceName)}).SetUnscaledTime();
}

}  // namespace Velora::Application::Screens
