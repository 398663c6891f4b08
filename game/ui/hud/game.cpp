/*
 * Runs the race's pickup counter and the flip-boost banner. Pickup and flip events go into
 * collectedItems through UpdateCollectedItemsCounter; a pickup then shows the label after a short
 * wait, a flip shows it at once. The count is cleared when the label has faded out, so pickups of
 * the same kind made before that keep adding to it. OnFrame pins the label above the player while
 * it is active.
 */
#include "game/ui/hud/game.h"

#include <cstdio>
#include <string>

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/text.h"
#include "framework/managers/camera_manager.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/upgrade_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"

namespace Velora::Application::Screens {
namespace {

using namespace Managers;

constexpr Vector3 kLabelShift{75, 0, 0};
constexpr float kLabelMoveTime = 0.1f;
constexpr float kLabelFadeTime = 0.1f;
constexpr float kLabelHoldTime = 1;
constexpr float kLabelAboveRider = 0.05f;  // of the viewport's height

constexpr float kBannerTilt = -70;
constexpr float kBannerGrowTime = 0.4f;
constexpr float kBannerHoldTime = 0.3f;
constexpr float kBannerShrinkTime = 0.12f;
constexpr float kBannerTurnTime = 0.2f;

}  // namespace

int Game::flipReward() { return SettingsManager::settings().rewardFlip; }

void Game::Subscribe() {
  Events::GameState += Bind<&Game::OnGameState>(this);
  Events::FinishState += Bind<&Game::OnFinishState>(this);
  Events::MissionsState += Bind<&Game::OnMissionsState>(this);
  Events::PauseState += Bind<&Game::OnPauseState>(this);
  Events::PlayerFlipBoost += Bind<&Game::OnPlayerFlipBoost>(this);
  Events::PlayerFlipped += Bind<&Game::OnPlayerFlipped>(this);
  Events::PlayerCoinCollected += Bind<&Game::OnPlayerCoinCollected>(this);
  Events::PlayerGemCollected += Bind<&Game::OnPlayerGemCollected>(this);
}

void Game::Unsubscribe() {
  Events::GameState -= Bind<&Game::OnGameState>(this);
  Events::FinishState -= Bind<&Game::OnFinishState>(this);
  Events::MissionsState -= Bind<&Game::OnMissionsState>(this);
  Events::PauseState -= Bind<&Game::OnPauseState>(this);
  Events::PlayerFlipBoost -= Bind<&Game::OnPlayerFlipBoost>(this);
  Events::PlayerFlipped -= Bind<&Game::OnPlayerFlipped>(this);
  Events::PlayerCoinCollected -= Bind<&Game::OnPlayerCoinCollected>(this);
  Events::PlayerGemCollected -= Bind<&Game::OnPlayerGemCollected>(this);
}

void Game::OnStartShowing() {
  Screen::OnStartShowing();
  // A camera that is missing now is looked for again on the next show; until then OnFrame does not
  // move the label.
  if (!currentCamera) {
    if (Velora::Entities::Camera* camera = Velora::Managers::CameraManager::camera()) {
      currentCamera = camera->GetCamera();
    }
  }
  collectedItems = 0;
  collectedText->SetFade(0);
  flipBoostText->SetScale(0);
  flipBoostText->SetRotationZ(0);
}

void Game::UpdateCollectedItemsCounter(int count, RewardType type) {
  iconCoin->Deactivate();
  iconGem->Deactivate();
  if (type == RewardType::Gems) iconGem->Activate();
  if (type == RewardType::Coins) iconCoin->Activate();
  // After 3 coins, 2 gems set the count to 2, and a coin after that sets it to 1.
  collectedItems = type == collectedItemType ? engine::WrapAdd(collectedItems, count) : count;
  collectedItemType = type;
}

void Game::OnPlayerCoinCollected() {
  UpdateCollectedItemsCounter(1, RewardType::Coins);
  ShowCollectedItemsCounterDelayed();
}

void Game::OnPlayerGemCollected(int amount) {
  UpdateCollectedItemsCounter(amount, RewardType::Gems);
  ShowCollectedItemsCounterDelayed();
}

void Game::ShowCollectedItemsCounterDelayed() {
  // Read before StopTweens, which ends the tween this looks for.
  const bool onScreen = static_cast<bool>(collectedText->GetTween(showCoinsTweenName));
  collectedText->StopTweens();
  // Stopping the timer by name restarts the wait: with the label down, coins at 0, 0.5 and 1
  // second show one total of 3 at 1.75.
  StopTween(collectCoinTimerTweenName);
  Sequence({Delay(onScreen ? 0 : collectDelay, [this] { ShowCollectedItemsCounter(); }),
            Name(collectCoinTimerTweenName)});
}

void Game::OnPlayerFlipped() {
  const int reward = flipReward();
  UpdateCollectedItemsCounter(reward, RewardType::Coins);
  CounterManager::AddLevelCoins(reward);
  ShowCollectedItemsCounter();
}

// The boost is applied to the run's sum, not to each pickup: at 1.5, 3 coins give 4.5 and show 5,
// where rounding them one by one would give 6.
int Game::GetShownCount() const {
  if (collectedItemType != RewardType::Coins) return collectedItems;
  // In float, as the counter adds it: 1.1 x 10 is 11 there, and 12 once rounded up in double.
  const float boosted = UpgradeManager::GetCurrentBoostCoin() * static_cast<float>(collectedItems);
  return engine::CeilToInt(boosted);
}

void Game::ShowCollectedItemsCounter() {
  Velora::Entities::Text& label = *collectedText;
  label.Activate();
  label.StopTweens();
  label.SetText("+" + std::to_string(GetShownCount()));
  label.Sequence({label.Move(kLabelMoveTime, kLabelShift).SetEase(Ease::InSine)});
  // Runs beside the slide above and lasts 0.1 + 1 + 0.1 = 1.2 seconds. It carries the name that
  // ShowCollectedItemsCounterDelayed looks for to tell whether the label is up.
  label.Sequence({label.Fade(kLabelFadeTime, 1).SetEase(Ease::OutSine), label.Delay(kLabelHoldTime),
                  label.Fade(kLabelFadeTime, 0).SetEase(Ease::InSine), label.Finish([this] {
                    Velora::Entities::Text& shown = *collectedText;
                    shown.SetPosition(0, 0);
                    shown.SetFade(0);
                    shown.Deactivate();
                    collectedItems = 0;
                  }),
                  label.Name(showCoinsTweenName)});
}

void Game::OnFrame() {
  if (!collectedText->gameObject().activeSelf() || !currentCamera) return;
  const Entities::Player* player = PlayerManager::player();
  if (!player) return;
  const Vector3 viewport = currentCamera->WorldToViewportPoint(player->transform().position());
  // In viewport units: a rider at a height of 0.5 puts the label at 0.55. Both anchors get the
  // same point.
  const engine::Vector2 anchor{viewport.x, viewport.y + kLabelAboveRider};
  collectedTextRect->SetAnchors(anchor, anchor);
}

void Game::OnPlayerFlipBoost(int flips) {
  Velora::Entities::Text& banner = *flipBoostText;
  if (flips < 2) {
    banner.SetText("FLIPBOOST!");
  } else {
    // Filled here rather than through the template, which a shadowed text would show on one layer only.
    char text[32];
    // The longest text, with a ten-digit number, needs 23 bytes with its terminator, so nothing is
    // cut off.
    std::snprintf(text, sizeof text, "FLIPBOOST! x%d", flips);
    banner.SetText(text);
  }
  // The earlier sequences have to stop before the reset, or they would go on changing the scale
  // and angle set here.
  banner.StopTweens();
  banner.SetScale(0);
  banner.SetRotationZ(kBannerTilt);
  // Takes 0.4 + 0.3 + 0.12 = 0.82 seconds in all. The turn upright below takes 0.2, so it ends
  // while the banner is still growing.
  banner.Sequence({banner.Scale(kBannerGrowTime, 1).SetEase(Ease::OutCirc), banner.Delay(kBannerHoldTime),
                   banner.Scale(kBannerShrinkTime, 0)});
  banner.Sequence({banner.Rotate(kBannerTurnTime, 0, 0, 0, true).SetEase(Ease::InOutSine)});
}

}  // namespace Velora::Application::Screens
