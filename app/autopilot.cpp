#include "app/autopilot.h"

#include <limits>

#include "engine/core/input.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "framework/core/director.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/generation_item.h"
#include "game/ui/menu/rent.h"
#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/popups/popups.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/small_widgets.h"

namespace Velora::App {
namespace {

using namespace Application::Managers;
using Application::Entities::Player;
using engine::Layers;
using engine::Physics;
using State = StatesManager::State;
namespace Layer = Application::Layer;

constexpr float kRoadHeight = Application::Entities::GenerationItem::kHeight;
constexpr float kLookAhead = 45;
constexpr int kFramesBetweenLooks = 6;
constexpr float kLaneStep = 0.6f;
constexpr float kFullTurn = 360;

// How near the first thing on `layer` in that lane is: from 0 (nothing in sight) to 1.
float Nearness(float x, float z, float halfWidth, int layer) {
  const auto hit = Physics::BoxCast({{x, kRoadHeight + 0.5f, z}, Vector3::Forward()},
                                    {halfWidth, 0.48f, 0.05f}, kLookAhead, Layers::Bit(layer));
  return hit ? 1 - hit->distance / (2 * kLookAhead) : 0;
}

// The same for something that has to be under the whole bike.
float NearnessOfBothEdges(float x, float z, int layer) {
  return std::min(Nearness(x - 0.7f, z, 0.05f, layer), Nearness(x + 0.7f, z, 0.05f, layer));
}

float ChooseLane(Vector3 position, float currentLane) {
  const int lanes = static_cast<int>((SettingsManager::settings().controlRangeX - 0.6f) / kLaneStep);
  float best = currentLane;
  float bestScore = std::numeric_limits<float>::lowest();
  for (int i = -lanes; i <= lanes; ++i) {
    const float x = static_cast<float>(i) * kLaneStep;
    const float score = 10 * NearnessOfBothEdges(x, position.z, Layer::kTrampoline) +
                        8 * NearnessOfBothEdges(x, position.z, Layer::kBoostPlatform) +
                        3 * Nearness(x, position.z, 0.1f, Layer::kPickups) -
                        50 * Nearness(x, position.z, 1, Layer::kObstacles) -
                        2 * Nearness(x, position.z, 0.6f, Layer::kBox) - 0.2f * std::abs(x - currentLane) -
                        0.05f * std::abs(x);
    if (score > bestScore) {
      bestScore = score;
      best = x;
    }
  }
  return best;
}

// Follows the flight forward a frame at a time, erring on the short side.
int FramesToLanding(const Player& player) {
  const float fullGravity = SettingsManager::settings().playerGravity;
  float height = player.GetPositionY() - kRoadHeight;
  float climb =
      std::max(player.transform().forward().y, 0.0f) * Player::speedModificationY * player.GetSpeed();
  float fall = player.verticalVelocity;
  float gravity = player.gravityCurrent;
  int frames = 0;
  for (; height > 0.4f && frames < 600; ++frames) {
    gravity = std::min(gravity + fullGravity / 120, fullGravity);
    fall += gravity;
    climb *= 0.988f;
    height += climb - fall;
  }
  return frames;
}

bool ShouldHoldInTheAir(const Player& player) {
  const float power = SettingsManager::settings().playerFlipPower;
  const float turned = player.flipAngle - 100 + kFullTurn * static_cast<float>(player.flipCount);
  // A released flip slows down evenly, and the release takes two frames to arrive.
  const float brakingFrames = player.flipInterpolationTimeFinish * 60;
  const float coasting = power * player.currentFlipInterpolation * (brakingFrames / 2 + 2);
  const float pastLevel = std::fmod(turned + coasting + power / 2, kFullTurn);
  const bool wouldEndLevel = turned < power || pastLevel < 4 * power;
  if (!wouldEndLevel) return true;
  const float spinUpFrames =
      player.flipInterpolationTimeStart * 60 * (1 - player.currentFlipInterpolation) / 2;
  const float framesForAnother =
      (kFullTurn - pastLevel + coasting) / power + spinUpFrames + brakingFrames / 2;
  return static_cast<float>(FramesToLanding(player)) > framesForAnother;
}

// The first view of that class in the scene, looked up once: the views live as long as the scene.
template <class T>
T* FindView() {
  static engine::Handle<T> found;
  if (!found) {
    const std::vector<T*> views = engine::Scene::FindAll<T>(engine::Inactive::Include);
    if (!views.empty()) found = views.front();
  }
  return found.get();
}

bool IsPressable(const Velora::Entities::Button* button) {
  return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

template <class... Buttons>
const Velora::Entities::Button* FirstPressable(const Buttons*... buttons) {
  const Velora::Entities::Button* found = nullptr;
  ((found = !found && IsPressable(buttons) ? buttons : found), ...);
  return found;
}

// On the screens that interrupt the way back from a race, and the pause: what a player in a hurry taps. A
// rating gets three stars, which opens no store page.
const Velora::Entities::Button* InterruptionButton(State state) {
  namespace Popups = Application::Popups;
  namespace Screens = Application::Screens;
  if (state == State::Missions) {
    const Screens::Missions* missions = FindView<Screens::Missions>();
    if (!missions || !missions->isCreated) return nullptr;
    return FirstPressable(missions->buttonOK, missions->noThanksButton);
  }
  if (state == State::Gift) {
    const Screens::Gift* gift = FindView<Screens::Gift>();
    if (!gift || !gift->isCreated) return nullptr;
    return FirstPressable(gift->buttons.open, gift->buttons.collect, gift->buttons.noThanks);
  }
  if (state == State::Rate) {
    const Popups::RateUs* rate = FindView<Popups::RateUs>();
    if (!rate || !rate->isCreated) return nullptr;
    return rate->starsCount == 0 ? FirstPressable(rate->starsButtons[2]) : FirstPressable(rate->rateButton);
  }
  if (state == State::Pause) {
    const Popups::Pause* pause = FindView<Popups::Pause>();
    if (!pause || !pause->isCreated) return nullptr;
    return FirstPressable(pause->continueButton);
  }
  return nullptr;
}

bool IsInterruption(State state) {
  return state == State::Missions || state == State::Gift || state == State::Rate || state == State::Pause;
}

// The button that goes on from the screen in view, or null while there is none to press yet.
const Velora::Entities::Button* ButtonToTap(State state) {
  using namespace Application::Screens;
  if (IsInterruption(state)) return InterruptionButton(state);
  if (state == State::Revive) {
    const Revive* revive = FindView<Revive>();
    if (!revive || !revive->isCreated) return nullptr;
    for (const auto* button : {revive->videoReviveButton, revive->freeReviveButton, revive->collectButton}) {
      if (IsPressable(button)) return button;
    }
    return nullptr;
  }
  if (state == State::Rent) {
    // The offer is turned down; its "no thanks" takes no tap before it has grown.
    const Rent* rent = FindView<Rent>();
    return rent && rent->isCreated ? rent->noThanksButton : nullptr;
  }
  if (state != State::Finish) return nullptr;
  if (const Complete* complete = FindView<Complete>(); complete && complete->isCreated) {
    return complete->collectButton;
  }
  if (const Lose* lose = FindView<Lose>(); lose && lose->isCreated) return lose->collectButton;
  if (const FinishPVP* duel = FindView<FinishPVP>(); duel && duel->isCreated) return duel->collectButton;
  return nullptr;
}

}  // namespace

Autopilot& Autopilot::Install() { return engine::GameObject::Create("autopilot").AddComponent<Autopilot>(); }

void Autopilot::OnLateFrame() {
  if (!Directors::Director::IsApplicationStartedAndReset()) return;
  // No finger touches a window in the background, and one takes a moment to come back to it.
  if (!engine::Loop::hasFocus()) {
    framesSinceFocus = 0;
    return;
  }
  if (framesSinceFocus < kFramesToComeBack) {
    ++framesSinceFocus;
    return;
  }
  const State state = StatesManager::currentState();
  if (state == State::Menu || state == State::MenuTutorial || state == State::Prepare) {
    lane = 0;
    return SetPressed(!isPressed);
  }
  if (state == State::Finish || state == State::Revive || state == State::Rent || IsInterruption(state) ||
      isTapping) {
    return TapResultButton();
  }
  const Player& player = *PlayerManager::player();
  if (state != State::Game || player.GetState() != Player::State::Normal) return SetPressed(false);

  if (player.IsGrounded() || player.isFirstBicycleGrounding) {
    // A press that lands on a respawned rider before it touches the road does not start it: press again.
    if (player.IsGrounded() && !player.isMoved) SetPressed(false);
    SetPressed(true);
    Steer(player);
  } else if (isPressed && !ShouldHoldInTheAir(player)) {
    SetPressed(false);
  }
}

void Autopilot::SetPressed(bool pressed) {
  if (std::exchange(isPressed, pressed) == pressed) return;
  if (pressed)
    pointer =
        Vector2{static_cast<float>(engine::Display::width()), static_cast<float>(engine::Display::height())} /
        2;
  engine::Input::Queue(
      {pressed ? engine::PointerInput::Phase::Down : engine::PointerInput::Phase::Up, pointer});
}

void Autopilot::Steer(const Player& player) {
  if (--framesToNextLook < 0 && !player.IsAnyPointsOnTrampoline()) {
    framesToNextLook = kFramesBetweenLooks;
    lane = ChooseLane(player.GetPosition(), lane);
  }
  const float unitsPerPixel = SettingsManager::settings().controlSensitivity * PlayerManager::sensitivity();
  pointer.x += engine::Clamp(lane - player.targetX, -0.5f, 0.5f) / unitsPerPixel;
  engine::Input::Queue({engine::PointerInput::Phase::Move, pointer});
}

void Autopilot::TapResultButton() {
  if (isTapping) {
    isTapping = false;
    engine::Input::Queue({engine::PointerInput::Phase::Up, pointer});
    return;
  }
  SetPressed(false);
  const Velora::Entities::Button* button = ButtonToTap(StatesManager::currentState());
  if (!IsPressable(button)) return;
  isTapping = true;
  pointer = engine::Canvas::ScreenPosition(button->gameObject());
  engine::Input::Queue({engine::PointerInput::Phase::Down, pointer});
}

}  // namespace Velora::App
