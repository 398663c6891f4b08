/*
 * Ties advertising to the game's states: interstitials on the menu and finish screens, a banner in
 * the race, and a square that stays up while the finish screen does.
 */
#include "game/progression/ad_manager.h"

#include "engine/ui/canvas.h"
#include "framework/managers/canvas_manager.h"
#include "framework/services/ads.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"

namespace Velora::Application::Managers {

namespace {

constexpr float kSquareX = 100;
constexpr float kSquareHeightDivisor = 1.8f;

}  // namespace

void AdManager::StaticInit() {
  Events::MenuState += &OnMenuState;
  Events::GameState += &OnGameState;
  Events::FinishState += &OnFinishState;
  Events::StateChanged += &OnStateChanged;
  Events::AdSquareHideRequest += &Square::Hide;
  Promotion::Fetch();
  Promotion::Show();
}

void AdManager::OnMenuState() { Interstitial::Show("menu"); }

void AdManager::OnGameState() {
  Promotion::Hide();
  Banner::Show();
}

void AdManager::OnFinishState() {
  Interstitial::Show("finish");
  const auto& canvas = engine::NotNull(Velora::Managers::CanvasManager::canvas(), "The canvas");
  const float pixelsPerUnit = canvas.gameObject().RequireComponent<engine::Canvas>().scaleFactor();
  // Turns canvas units into pixels: a canvas 1800 high with scale factor 2 gives 1800 / 1.8 * 2 =
  // 2000.
  Square::Show(kSquareX, pixelsPerUnit * (canvas.GetHeight() / kSquareHeightDivisor));
}

void AdManager::OnStateChanged() {
  // Also true when Finish redirects, for example to Gift; Hide then runs although OnFinishState
  // did not.
  if (StatesManager::previousState() == StatesManager::State::Finish) Square::Hide();
}

}  // namespace Velora::Application::Managers
