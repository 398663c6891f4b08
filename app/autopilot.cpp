#include "app/autopilot.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/input.h"
#include "engine/core/loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll.h"
#include "framework/core/director.h"
#include "game/flow/layers.h"
#include "game/flow/settings_manager.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/rewards_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "game/track/generation_item.h"
#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/daily_reward.h"
#include "game/ui/collection/store.h"
#include "game/ui/menu/map.h"
#include "game/ui/menu/menu.h"
#include "game/ui/menu/rent.h"
#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/popups/popups.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/store/skin_tones.h"
#include "game/ui/widgets/buttons.h"
#include "game/ui/widgets/menu_buttons.h"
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

// Where a finger presses a button: the middle of its area on the display.
std::optional<Vector2> MiddleOf(const engine::GameObject& object) {
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  const engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
  if (!canvas || !rect) return std::nullopt;
  const engine::Rect area = rect->rect();
  const Vector3 middle =
      object.transform().TransformPoint({area.x + area.width / 2, area.y + area.height / 2, 0});
  const Vector3 screen = canvas->worldToScreen().MultiplyPoint(middle);
  return Vector2{screen.x, screen.y};
}

// The object that takes a press at that point, found as the event system finds it: the nearest one from the
// graphic hit upwards that handles pointers.
const engine::GameObject* PressTargetAt(Vector2 point) {
  const engine::Graphic* hit = engine::Canvas::Raycast(point);
  for (const engine::GameObject* object = hit ? &hit->gameObject() : nullptr; object;
       object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled() && component->As<engine::PointerHandler>()) return object;
    }
  }
  return nullptr;
}

// Where a press would reach the button now, or nothing while it is off, locked or covered.
std::optional<Vector2> PressPoint(const Velora::Entities::Button* button) {
  if (!IsPressable(button)) return std::nullopt;
  const std::optional<Vector2> middle = MiddleOf(button->gameObject());
  if (!middle || PressTargetAt(*middle) != &button->gameObject()) return std::nullopt;
  return middle;
}

// The screens that the autopilot looks at between races, and the states they show in.
constexpr std::array kVisitedStates{State::Store, State::Cloakroom, State::DailyReward, State::Map};

bool IsVisitedScreen(State state) {
  return std::find(kVisitedStates.begin(), kVisitedStates.end(), state) != kVisitedStates.end();
}

constexpr int kGiveUpFrames = 20 * 60;    // on a step of a visit that does not come about
constexpr int kFramesToLook = 60;         // at a choice made, before the next touch
constexpr int kFramesToSeeAReward = 240;  // the daily reward's box, prize and flying coins
constexpr float kSteadyPixels = 1;        // a button that moves less between two frames stands still
constexpr int kSwipeMoves = 8;            // frames of a drag that turns a page

// A handful of things to press, kept without allocating.
class Choices {
 public:
  void Add(const Velora::Entities::Button* button) {
    if (count_ < buttons_.size() && PressPoint(button)) buttons_[count_++] = button;
  }
  // One of them, drawn; null when there is none, which draws nothing.
  const Velora::Entities::Button* Draw() const {
    return count_ == 0 ? nullptr
                       : buttons_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count_)))];
  }

 private:
  std::array<const Velora::Entities::Button*, 24> buttons_{};
  size_t count_ = 0;
};

// The cells of the page in view that a player with these gems could do something with: take one owned but
// not worn, buy one within reach, or watch a video toward one.
void AddCells(Application::Entities::PagesControllerBase& pages, Choices& choices) {
  using namespace Application::Entities;
  const auto page = pages.pages.find(pages.currentPage);
  if (page == pages.pages.end() || !page->second) return;
  const int gems = CounterManager::values().gems;
  for (const StoreElementBase* element : page->second->storeElements) {
    if (!element || element->isSelected || !element->GetController()) continue;
    StoreElementControllerBase& controller = *element->GetController();
    const BaseCell& cell = controller.GetCell();
    const bool worthIt = cell.state == BaseCell::State::Filled ||
                         (cell.state == BaseCell::State::Locked &&
                          ((dynamic_cast<const StoreElementGems*>(element) && cell.IsPurchasable() &&
                            controller.GetElementPrice() <= gems) ||
                           dynamic_cast<const StoreElementVideo*>(element)));
    if (worthIt) choices.Add(element);
  }
}

const Velora::Entities::Button* BackButton(State state) {
  using namespace Application::Screens;
  switch (state) {
    case State::Store: {
      const Store* store = FindView<Store>();
      return store && store->isCreated ? store->backButton : nullptr;
    }
    case State::Cloakroom: {
      const Cloakroom* cloakroom = FindView<Cloakroom>();
      return cloakroom && cloakroom->isCreated ? cloakroom->backButton : nullptr;
    }
    case State::DailyReward: {
      const DailyReward* daily = FindView<DailyReward>();
      return daily && daily->isCreated ? daily->backButton : nullptr;
    }
    case State::Map: {
      const Application::Screens::Map* map = FindView<Application::Screens::Map>();
      return map && map->isCreated ? map->buttons.back : nullptr;
    }
    default: return nullptr;
  }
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
  if (static_cast<int>(state) != lastState) {
    lastState = static_cast<int>(state);
    framesOnStep = 0;
    if (state == State::Game) hasRaced = true;
    if (state == State::Menu && std::exchange(hasRaced, false)) PlanVisits();
    if (IsVisitedScreen(state)) {
      hasDoneVisit = false;
      framesToLook = 0;
      chosen = {};
      if (visitsMade < visitsPlanned &&
          kVisitedStates[static_cast<size_t>(visits[static_cast<size_t>(visitsMade)])] == state)
        ++visitsMade;
    }
  }
  ++framesOnStep;
  if (isTapping) {
    isTapping = false;
    engine::Input::Queue({engine::PointerInput::Phase::Up, pointer});
    return;
  }
  if (IsVisitedScreen(state)) return OnVisit();
  if (state == State::Menu && visitsMade < visitsPlanned) return GoOnVisit();
  if (state == State::Menu || state == State::MenuTutorial || state == State::Prepare) {
    lane = 0;
    return SetPressed(!isPressed);
  }
  if (state == State::Finish || state == State::Revive || state == State::Rent || IsInterruption(state)) {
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

void Autopilot::TapResultButton() { TapWhenPressable(ButtonToTap(StatesManager::currentState())); }

void Autopilot::PlanVisits() {
  visitsPlanned = visitsMade = 0;
  // Each of them one time in two; the daily reward whenever it is there to take.
  for (const Visit visit : {Visit::Store, Visit::Cloakroom, Visit::DailyReward, Visit::Map}) {
    const bool isDue = visit == Visit::DailyReward ? Rewards::RewardsManager::currentState() ==
                                                         Rewards::RewardsManager::State::Available
                                                   : engine::Random::Range(0, 2) == 0;
    if (isDue) visits[static_cast<size_t>(visitsPlanned++)] = visit;
  }
}

void Autopilot::GoOnVisit() {
  if (framesOnStep > kGiveUpFrames) {
    ++visitsMade;
    framesOnStep = 0;
    return;
  }
  const Application::Screens::Menu* menu = FindView<Application::Screens::Menu>();
  if (!menu || !menu->isCreated) return SetPressed(false);
  const Application::Entities::MenuButton* buttons[] = {menu->garageButton, menu->storeButton,
                                                        menu->dailyButton, menu->mapButton};
  TapWhenPressable(buttons[static_cast<size_t>(visits[static_cast<size_t>(visitsMade)])]);
}

void Autopilot::OnVisit() {
  if (swipeStep > 0) return Swipe();
  if (framesToLook > 0) {
    --framesToLook;
    return;
  }
  if (!hasDoneVisit && framesOnStep > kGiveUpFrames) hasDoneVisit = true;
  if (!hasDoneVisit) {
    hasDoneVisit = DoOnVisit();
    return;
  }
  TapWhenPressable(BackButton(StatesManager::currentState()));
}

bool Autopilot::DoOnVisit() {
  using namespace Application::Screens;
  using Application::Entities::SkinTonePanel;
  const State state = StatesManager::currentState();
  // The screen has settled once its way back takes presses.
  if (!PressPoint(BackButton(state))) {
    SetPressed(false);
    return false;
  }
  if (state == State::Map) {
    framesToLook = kFramesToLook;
    return true;
  }
  if (state == State::DailyReward) {
    const DailyReward& daily = *FindView<DailyReward>();
    if (Rewards::RewardsManager::currentState() != Rewards::RewardsManager::State::Available ||
        !daily.takeButton->IsAvailable()) {
      return true;
    }
    if (!TapWhenPressable(daily.takeButton)) return false;
    framesToLook = kFramesToSeeAReward;
    return true;
  }
  if (!chosen) {
    Choices choices;
    if (state == State::Store) {
      AddCells(*FindView<Store>()->storePagesController, choices);
    } else {
      AddCells(*FindView<Cloakroom>()->pagesController, choices);
      if (const SkinTonePanel* tones = FindView<SkinTonePanel>()) {
        for (const auto* tone : tones->skinToneElements) {
          if (tone && !tone->isSelected) choices.Add(tone);
        }
      }
    }
    const Button* choice = choices.Draw();
    if (!choice) {
      // Nothing to take on this page: a look at the next one, while there is one.
      Application::Entities::PagesControllerBase& pages =
          state == State::Store ? static_cast<Application::Entities::PagesControllerBase&>(
                                      *FindView<Store>()->storePagesController)
                                : *FindView<Cloakroom>()->pagesController;
      return pages.currentPage + 1 >= pages.pagesCount() || !StartSwipe(pages);
    }
    chosen = choice;
  }
  if (!TapWhenPressable(chosen.get())) return false;
  framesToLook = kFramesToLook;
  return true;
}

bool Autopilot::StartSwipe(const Application::Entities::PagesControllerBase& pages) {
  SetPressed(false);
  const std::optional<Vector2> middle = MiddleOf(pages.scrollRect->gameObject());
  const engine::Graphic* hit = middle ? engine::Canvas::Raycast(*middle) : nullptr;
  if (!hit || !hit->transform().IsChildOf(pages.scrollRect->transform())) return false;
  pointer = *middle;
  engine::Input::Queue({engine::PointerInput::Phase::Down, pointer});
  swipeStep = 1;
  return true;
}

void Autopilot::Swipe() {
  if (swipeStep++ <= kSwipeMoves) {
    pointer.x -= static_cast<float>(engine::Display::width()) / 3 / kSwipeMoves;
    engine::Input::Queue({engine::PointerInput::Phase::Move, pointer});
    return;
  }
  engine::Input::Queue({engine::PointerInput::Phase::Up, pointer});
  swipeStep = 0;
  framesToLook = kFramesToLook;
}

bool Autopilot::TapWhenPressable(const Button* button) {
  SetPressed(false);
  const std::optional<Vector2> point = PressPoint(button);
  const bool isSteady =
      point && steadyButton.get() == button && (*point - steadyPoint).Length() < kSteadyPixels;
  steadyButton = point ? button : nullptr;
  if (point) steadyPoint = *point;
  if (!isSteady) return false;
  steadyButton = {};
  isTapping = true;
  pointer = *point;
  engine::Input::Queue({engine::PointerInput::Phase::Down, pointer});
  return true;
}

}  // namespace Velora::App
