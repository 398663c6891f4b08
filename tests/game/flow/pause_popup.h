#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/flow/states_manager.h"
#include "game/ui/popups/popups.h"

namespace test {

// Leaves a pause as a player does, through the pause popup: `restart` taps its restart button (to the menu),
// otherwise its continue button (to Prepare). A bare state change would skip what the buttons do: the
// popup's hiding, the restart's Resume and black splash. Returns once the state has changed (after a restart,
// once the menu takes touches); throws when it does not.
inline void LeavePause(engine::Harness& harness, bool restart = false) {
  using Velora::Application::Managers::StatesManager;
  const std::vector<Velora::Application::Popups::Pause*> popups =
      engine::Scene::FindAll<Velora::Application::Popups::Pause>(engine::Inactive::Include);
  if (popups.size() != 1) throw std::runtime_error("Not one pause popup in the scene");
  const Velora::Entities::Button& button =
      restart ? *popups.front()->restartButton : *popups.front()->continueButton;
  const auto reachable = [&button] {
    if (!button.gameObject().activeInHierarchy() || !button.IsInteractable()) return false;
    const engine::Graphic* hit = engine::Canvas::Raycast(engine::Canvas::ScreenPosition(button.gameObject()));
    return hit &&
           (&hit->gameObject() == &button.gameObject() || hit->transform().IsChildOf(button.transform()));
  };
  if (!harness.StepUntil(reachable, 120)) throw std::runtime_error("The pause popup's button takes no touch");
  if (engine::Input::isPointerDown()) harness.PointerUp();
  harness.Tap(engine::Canvas::ScreenPosition(button.gameObject()));
  const auto left = [] { return StatesManager::currentState() != StatesManager::State::Pause; };
  if (!harness.StepUntil(left, 120)) throw std::runtime_error("The tap did not leave the pause");
  // The black splash that covered the restart fades out over the menu and takes the touches until then.
  if (restart) harness.StepSeconds(0.5f);
}

}  // namespace test
