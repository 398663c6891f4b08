// Every view of the game, shown as a player meets it at three window shapes, is laid out so that a player
// can read it: its texts and buttons stay inside the canvas and its safe margin, nothing drawn later hides a
// text, the results draw nothing of the menu, and the tutorial's hints keep clear of the rider.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program.h"
#include "engine/backend/window/font.h"
#include "engine/backend/window/window.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll.h"
#include "framework/core/director.h"
#include "framework/entities/button.h"
#include "framework/entities/canvas.h"
#include "framework/managers/camera_manager.h"
#include "framework/managers/canvas_manager.h"
#include "framework/presentations/presentation.h"
#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/counter_manager.h"
#include "game/progression/missions_manager.h"
#include "game/progression/version_manager.h"
#include "game/race/player.h"
#include "game/race/player_manager.h"
#include "tests/game/screen_buttons.h"
#include "tests/game/views.h"
#include "tests/support/support.h"
#include "tests/window/window_support.h"

namespace Velora::Application {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Managers::CounterManager;
using Managers::MissionsManager;
using Managers::PlayerManager;
using Managers::StatesManager;
using State = StatesManager::State;

constexpr float kReferenceHeight = 1920;
constexpr float kSafeMargin = 48;  // canvas units that buttons and texts keep from every edge
constexpr float kSlack = 0.5f;     // canvas units of rounding
// An overlap smaller than this, in canvas units each way, hides nothing of a text.
constexpr float kLeastOverlap = 4;
// A layer fainter than this leaves what it lies on readable.
constexpr float kLeastCoveringAlpha = 0.3f;
constexpr int kMaxRaceFrames = 3 * 60 * 60;

struct Shape {
  const char* name;
  int width, height;
};

const Shape kShapes[] = {{"9x16", 540, 960}, {"3x4", 720, 960}, {"9x19.5", 432, 936}};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

// The views that a result screen shows in place of.
constexpr std::string_view kMenuViews[] = {"Menu",  "Upgrades",  "Map",        "Rent",
                                           "Store", "Cloakroom", "DailyReward"};
constexpr std::string_view kResultViews[] = {"Complete", "Lose", "Revive", "FinishPVP"};
// What the menu shows together.
constexpr std::string_view kMenuTogether[] = {"Menu", "Upgrades", "Progress", "SettingsButton", "Currency"};
constexpr std::string_view kHintViews[] = {"Tutorial", "TutorialHint"};

enum class Rule { InSafeArea, InCanvas, Uncovered };

bool InScrollView(const GameObject& object) {
  return object.GetComponentInParent<engine::ScrollView>() != nullptr;
}

// What is laid out against a rule on purpose.
struct Exemption {
  Rule rule;
  bool (*applies)(const GameObject& object);
  const char* reason;
};

const Exemption kExemptions[] = {
    {Rule::InSafeArea, &InScrollView,
     "a strip or a grid scrolls its content through the edges, where its neighbouring pages and days wait"},
    {Rule::InCanvas, &InScrollView,
     "a strip or a grid scrolls its content through the edges, where its neighbouring pages and days wait"},
};

// A rectangle in canvas units, from the canvas's centre.
struct Box {
  Vector2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};

  void Add(Vector2 point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
  }
  bool empty() const { return max.x - min.x < 1 || max.y - min.y < 1; }
  bool Contains(const Box& other) const {
    return other.min.x >= min.x - kSlack && other.min.y >= min.y - kSlack && other.max.x <= max.x + kSlack &&
           other.max.y <= max.y + kSlack;
  }
  // By more than a sliver each way.
  bool Overlaps(const Box& other) const {
    return std::min(max.x, other.max.x) - std::max(min.x, other.min.x) > kLeastOverlap &&
           std::min(max.y, other.max.y) - std::max(min.y, other.min.y) > kLeastOverlap;
  }
  Box Shrunk(float by) const { return {{min.x + by, min.y + by}, {max.x - by, max.y - by}}; }
};

std::string Describe(const Box& box) {
  char line[96];
  std::snprintf(line, sizeof line, "(%.0f, %.0f)-(%.0f, %.0f)", box.min.x, box.min.y, box.max.x, box.max.y);
  return line;
}

// The layout of an object without the scales that its tweens play with (pulses, pop-ins, presses): where
// the rect transforms place it at rest.
engine::Matrix4 LayoutToCanvas(const engine::Transform& transform) {
  engine::Matrix4 matrix =
      engine::Matrix4::TRS(transform.localPosition(), transform.localRotation(), Vector3::One());
  for (const engine::Transform* up = transform.parent();
       up && !up->gameObject().GetComponent<engine::Canvas>(); up = up->parent()) {
    matrix = engine::Matrix4::TRS(up->localPosition(), up->localRotation(), Vector3::One()) * matrix;
  }
  return matrix;
}

Box BoxOf(const engine::Transform& transform, engine::Rect rect) {
  const engine::Matrix4 matrix = LayoutToCanvas(transform);
  Box box;
  for (const Vector2 corner : {engine::anchor::kBottomLeft, engine::anchor::kTopLeft,
                               engine::anchor::kTopRight, engine::anchor::kBottomRight}) {
    const Vector3 point =
        matrix.MultiplyPoint({rect.x + corner.x * rect.width, rect.y + corner.y * rect.height, 0});
    box.Add({point.x, point.y});
  }
  return box;
}

Box BoxOf(const GameObject& object) {
  return BoxOf(object.transform(), object.RequireComponent<engine::RectTransform>().rect());
}

float AlignmentOf(const engine::UIText& text) {
  if (text.alignment == engine::UIText::Alignment::Center) return 0.5f;
  return text.alignment == engine::UIText::Alignment::Left ? 0 : 1;
}

const GameObject& MainCanvas() {
  const Velora::Entities::Canvas* canvas = Velora::Managers::CanvasManager::canvas();
  if (!canvas) throw std::runtime_error("There is no main canvas");
  return canvas->gameObject();
}

// The view that an object of the main canvas belongs to, or null for the control surface and the rest.
const GameObject* ViewOf(const GameObject& object) {
  const GameObject* view = &object;
  while (view->parent() && view->parent() != &MainCanvas()) view = view->parent();
  return view->parent() ? view : nullptr;
}

// From below the view: "Panel/Title".
std::string PathBelow(const GameObject& object, const GameObject& view) {
  std::string path = object.name();
  for (const GameObject* up = object.parent(); up && up != &view; up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

bool IsAncestor(const GameObject& ancestor, const GameObject& object) {
  for (const GameObject* up = object.parent(); up; up = up->parent()) {
    if (up == &ancestor) return true;
  }
  return false;
}

template <class Range>
bool IsIn(const Range& names, std::string_view name) {
  return std::ranges::find(names, name) != std::end(names);
}

engine::Window OpenWindow(const Shape& shape) {
  return test::OpenSilentWindow("Layout", shape.width, shape.height);
}

std::filesystem::path PicturesFolder(const Shape& shape) {
  return test::PicturesFolder(std::filesystem::path("layout") / shape.name);
}

class Layout : public testing::TestWithParam<Shape> {
 protected:
  // One graphic that the canvas draws now, where the layout puts it.
  struct Drawn {
    engine::Graphic* graphic;
    const GameObject* object;
    const GameObject* view;
    Box box;  // of the ink for a text
    float alpha;
    bool veil;  // covers the whole canvas: dims or hides everything drawn before it
  };

  // What the canvas draws, back to front.
  std::vector<Drawn> Collect() {
    std::vector<engine::VisibleGraphic> visible;
    engine::Canvas::CollectVisible(visible);
    const Box canvas = CanvasBox();
    std::vector<Drawn> drawn;
    for (const engine::VisibleGraphic& each : visible) {
      const GameObject& object = each.graphic->gameObject();
      const GameObject* view = ViewOf(object);
      if (!view) continue;
      // Scaled to nothing: not drawn at all.
      const engine::Vector2 side = each.quad[2] - each.quad[0];
      if (std::abs(side.x) < 0.5f && std::abs(side.y) < 0.5f) continue;
      Box box = BoxOf(object.transform(), each.rect);
      if (const auto* text = each.graphic->As<engine::UIText>()) {
        if (text->text.empty()) continue;
        inkMesh.Clear();
        font.AddText(inkMesh, text->text, static_cast<float>(text->fontSize),
                     {each.rect.x + each.rect.width * AlignmentOf(*text), each.rect.y + each.rect.height / 2},
                     AlignmentOf(*text));
        const engine::Bounds ink = inkMesh.bounds();
        box = BoxOf(object.transform(), {ink.Min().x, ink.Min().y, ink.size.x, ink.size.y});
      }
      const bool veil = each.graphic->As<engine::Image>() && box.min.x <= canvas.min.x + 1 &&
                        box.min.y <= canvas.min.y + 1 && box.max.x >= canvas.max.x - 1 &&
                        box.max.y >= canvas.max.y - 1;
      drawn.push_back({each.graphic, &object, view, box, each.color.a, veil});
    }
    return drawn;
  }

  // A button or a panel hides what lies under it; texts, skeletal effects and faint layers do not.
  static bool Covers(const Drawn& drawn) {
    return !drawn.veil && drawn.alpha >= kLeastCoveringAlpha &&
           (drawn.graphic->As<engine::Image>() || drawn.graphic->As<engine::RawImage>());
  }

  static Box CanvasBox() {
    const float width = kReferenceHeight * static_cast<float>(engine::Display::width()) /
                        static_cast<float>(engine::Display::height());
    return {{-width / 2, -kReferenceHeight / 2}, {width / 2, kReferenceHeight / 2}};
  }

  static bool IsExempt(const GameObject& object, Rule rule) {
    return std::ranges::any_of(kExemptions, [&](const Exemption& exemption) {
      return exemption.rule == rule && exemption.applies(object);
    });
  }

  static std::string Name(const GameObject& object, const GameObject& view) {
    std::string name = view.name() + "/" + PathBelow(object, view);
    if (const auto* text = object.GetComponent<engine::UIText>()) name += " \"" + text->text + "\"";
    return name;
  }

  // The rider and the bike on the display, in canvas units; empty when no rider is in view.
  Box RiderBox() const {
    Box box;
    const Entities::Player* player = PlayerManager::player();
    const Velora::Entities::Camera* rig = Velora::Managers::CameraManager::camera();
    const engine::Camera* camera = rig ? rig->GetCamera() : nullptr;
    if (!player || !camera || !player->gameObject().activeInHierarchy()) return box;
    const Box canvas = CanvasBox();
    const auto add = [&](const engine::Bounds& bounds, const engine::Matrix4& toWorld) {
      const Vector3 min = bounds.Min(), max = bounds.Max();
      for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                            corner & 4 ? max.z : min.z};
        const Vector3 viewport = camera->WorldToViewportPoint(toWorld.MultiplyPoint(local));
        if (viewport.z <= 0) continue;
        box.Add({canvas.min.x + viewport.x * (canvas.max.x - canvas.min.x),
                 canvas.min.y + viewport.y * (canvas.max.y - canvas.min.y)});
      }
    };
    std::vector<engine::Renderer*> renderers;
    player->gameObject().GetComponentsInChildren(engine::Inactive::Skip, renderers);
    for (engine::Renderer* renderer : renderers) {
      if (!renderer->enabled()) continue;
      if (const auto* holder = renderer->As<engine::MeshHolder>(); holder && holder->mesh)
        add(holder->mesh->bounds(), renderer->transform().localToWorld());
      if (const auto* skinned = renderer->As<engine::SkinnedMeshRenderer>()) {
        for (const auto& part : skinned->parts) {
          if (part.bone && part.mesh) add(part.mesh->bounds(), part.bone->localToWorld());
        }
      }
    }
    return box;
  }

  // Draws the scene into the window, keeps its picture, and checks everything that the canvas draws now.
  void Look(const std::string& scene) {
    SCOPED_TRACE(scene + " at " + GetParam().name + " with [" + test::ShownViews() + "]");
    window.Draw();
    const std::string file = std::to_string(++scenes) + "." + scene + ".png";
    window.SaveScreenshot((PicturesFolder(GetParam()) / file).string());

    const std::vector<Drawn> drawn = Collect();
    const Box canvas = CanvasBox();
    const Box safe = canvas.Shrunk(kSafeMargin);
    const auto lastVeil = std::ranges::find_if(drawn.rbegin(), drawn.rend(), &Drawn::veil);
    const size_t firstInView = lastVeil == drawn.rend() ? 0 : static_cast<size_t>(drawn.rend() - lastVeil);
    std::map<const GameObject*, size_t> buttons;  // where each is first drawn
    bool result = false;
    for (const Drawn& each : drawn) result |= IsIn(kResultViews, each.view->name());
    for (const test::View& view : test::Views()) {
      if (test::IsViewShown(view.name)) shownViews.insert(view.name);
    }

    const Box rider = RiderBox();
    for (size_t i = 0; i < drawn.size(); ++i) {
      const Drawn& each = drawn[i];
      const std::string& viewName = each.view->name();
      // The front layer of a shadowed text goes with the shadow, its parent.
      const GameObject* parent = each.object->parent();
      if (each.graphic->As<engine::UIText>() && parent && parent->GetComponent<engine::UIText>()) continue;
      if (result && IsIn(kMenuViews, viewName)) {
        ADD_FAILURE() << "a result draws " << Name(*each.object, *each.view) << " of the menu";
      }
      if (IsIn(kHintViews, viewName) && !rider.empty() && each.box.Overlaps(rider)) {
        ADD_FAILURE() << Name(*each.object, *each.view) << " at " << Describe(each.box)
                      << " lies on the rider at " << Describe(rider);
      }
      // The nearest button of a graphic is what takes its presses.
      for (const GameObject* up = each.object; up && up != each.view; up = up->parent()) {
        if (up->GetComponent<Velora::Entities::Button>()) {
          buttons.emplace(up, i);
          break;
        }
      }
      if (!each.graphic->As<engine::UIText>()) {
        const bool panel = each.graphic->As<engine::Image>() || each.graphic->As<engine::RawImage>();
        if (panel && !each.veil && !canvas.Contains(each.box) && !IsExempt(*each.object, Rule::InCanvas)) {
          ADD_FAILURE() << Name(*each.object, *each.view) << " at " << Describe(each.box)
                        << " is cut by the edge " << Describe(canvas);
        }
        continue;
      }
      if (!safe.Contains(each.box) && !IsExempt(*each.object, Rule::InSafeArea)) {
        ADD_FAILURE() << Name(*each.object, *each.view) << " at " << Describe(each.box)
                      << " leaves the safe area " << Describe(safe);
      }
      // Behind a veil is behind the views in front: what covers it there is theirs to do.
      if (i < firstInView) continue;
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        const Drawn& later = drawn[j];
        if (!Covers(later) || IsAncestor(*later.object, *each.object)) continue;
        if (!later.box.Overlaps(each.box) || IsExempt(*each.object, Rule::Uncovered)) continue;
        ADD_FAILURE() << Name(*each.object, *each.view) << " at " << Describe(each.box) << " is covered by "
                      << Name(*later.object, *later.view) << " at " << Describe(later.box);
      }
    }
    for (const auto& [button, first] : buttons) {
      const Box box = BoxOf(*button);
      if (!safe.Contains(box) && !IsExempt(*button, Rule::InSafeArea)) {
        ADD_FAILURE() << "the button " << Name(*button, *ViewOf(*button)) << " at " << Describe(box)
                      << " leaves the safe area " << Describe(safe);
      }
      if (first < firstInView) continue;
      for (size_t j = first + 1; j < drawn.size(); ++j) {
        const Drawn& later = drawn[j];
        if (!Covers(later) || IsAncestor(*button, *later.object) || IsAncestor(*later.object, *button))
          continue;
        if (!later.box.Overlaps(box) || IsExempt(*button, Rule::Uncovered)) continue;
        ADD_FAILURE() << "the button " << Name(*button, *ViewOf(*button)) << " at " << Describe(box)
                      << " is covered by " << Name(*later.object, *later.view) << " at "
                      << Describe(later.box);
      }
    }
  }

  // The flow of the game

  void Enter(State state) { StatesManager::ChangeState(state); }

  void Settle(float seconds) { harness.StepSeconds(seconds); }

  // What a view's own way out would do: the menu, with nothing else of the way there left.
  void BackToTheMenu() {
    if (engine::Input::isPointerDown()) harness.PointerUp();
    Enter(State::Menu);
    if (StatesManager::currentState() != State::Menu) Enter(State::Menu);  // a rent offer came first
    for (const test::View& view : test::Views()) {
      Presentations::Presentation& presentation = view.find();
      if (!IsIn(kMenuTogether, view.name) && presentation.isCreated) presentation.Hide();
    }
    Settle(1.5f);
    if (StatesManager::currentState() != State::Menu) throw std::runtime_error("Not back in the menu");
  }

  // The middle of the display, where a touch starts a race.
  static Vector2 Middle() {
    return {static_cast<float>(engine::Display::width()) / 2,
            static_cast<float>(engine::Display::height()) / 2};
  }

  void StartRace() {
    if (!harness.StepUntil([] { return test::IsControlSurfaceAt(Middle()); }, 10 * 60)) {
      throw std::runtime_error("The control surface is covered; shown: " + test::ShownViews());
    }
    harness.PointerDown(Middle());
    harness.Step();
    if (StatesManager::currentState() != State::Game) throw std::runtime_error("The touch started no race");
  }

  // Ends the race in the background as the rider would, and waits for the result's entrance. A count of
  // games that is a multiple of ten brings the bike offer, which moves the buttons below it down.
  void Finish(bool won, bool crashed, int gamesCount = -1) {
    harness.PointerUp();
    // Nothing comes between the race and its result.
    CounterManager::values().ratingSet = true;
    PlayerManager::player()->state =
        crashed ? Entities::Character::State::Crash : Entities::Character::State::Finish;
    Enter(won ? State::Complete : State::Lose);
    for (const auto& mission : MissionsManager::missions()) mission->rewardReceived |= mission->completed;
    if (gamesCount >= 0) CounterManager::values().gamesCount = gamesCount;
    Enter(State::Finish);
    if (StatesManager::currentState() != State::Finish) {
      throw std::runtime_error("The finish went to state " +
                               std::to_string(static_cast<int>(StatesManager::currentState())));
    }
    Settle(3.5f);
  }

  // Follows the tutorial's hints to its end, looking at the first one it shows.
  void RideTheTutorial() {
    bool held = true, looked = false;
    for (int frame = 0; frame < kMaxRaceFrames && StatesManager::currentState() == State::Game; ++frame) {
      const std::string hint = test::TutorialHintShown();
      if (!hint.empty() && !looked) {
        Settle(0.6f);  // its fade, on unscaled time
        Look("tutorial-hint");
        looked = true;
      }
      if (hint == "Release" && held) {
        harness.PointerUp();
        held = false;
      } else if ((hint == "Drag" || hint == "Press") && !held) {
        harness.PointerDown(Middle());
        held = true;
      }
      harness.Step();
    }
    if (held) harness.PointerUp();
    EXPECT_TRUE(looked) << "the tutorial showed no hint";
  }

  void Tour() {
    Velora::App::Launch();
    ASSERT_TRUE(harness.StepUntil(Directors::Director::IsApplicationStartedAndReset, 600));
    Look("preloader");
    ASSERT_TRUE(harness.StepUntil([] { return !test::IsViewShown("Preloader"); }, 5 * 60));
    Settle(1);
    ASSERT_EQ(StatesManager::currentState(), State::MenuTutorial);
    Look("tutorial");

    StartRace();
    RideTheTutorial();
    ASSERT_TRUE(harness.StepUntil([] { return test::IsViewShown("Complete"); }, 10 * 60))
        << test::ShownViews();
    Settle(3);
    Look("tutorial-complete");

    // Every badge and footer of the menu's buttons: a bike to buy, a new location, a daily reward.
    CounterManager::AddGems(1000, true);
    Managers::VersionManager::isNewLocationsAdded() = true;
    test::PressButton(harness, "Complete", "Collect");
    ASSERT_TRUE(harness.StepUntil([] { return StatesManager::currentState() == State::Menu; }, 10 * 60));
    Settle(2);
    Look("menu");

    const struct {
      State state;
      const char* name;
      float settle;
    } fromTheMenu[] = {
        {State::Store, "store", 2},
        {State::Cloakroom, "cloakroom", 2},
        {State::DailyReward, "daily", 2},
        {State::Map, "map", 1.5f},
        {State::Missions, "missions", 2.5f},
        {State::Settings, "settings", 1.5f},
        {State::Rate, "rate", 1.5f},
        {State::Exchange, "exchange", 1.5f},
        {State::BonusRacePopup, "bonus", 1.5f},
        {State::OfferPVP, "duel-offer", 1.5f},
        {State::Rent, "rent", 2.5f},
    };
    for (const auto& visit : fromTheMenu) {
      Enter(visit.state);
      Settle(visit.settle);
      Look(visit.name);
      BackToTheMenu();
    }

    Events::GemsForAdPopupShowRequest.Call();
    Settle(1.5f);
    Look("gems-for-ad");
    BackToTheMenu();

    Enter(State::Gift);
    Settle(1.5f);
    Look("gift");
    test::PressButton(harness, "Gift", "Open");
    ASSERT_TRUE(harness.StepUntil([] { return test::IsViewShown("WhiteSplash"); }, 5 * 60));
    Look("gift-opening");
    Settle(3);
    Look("gift-reward");
    BackToTheMenu();

    // A race with a pickup and a flip boost on the screen.
    StartRace();
    Settle(3);
    Events::PlayerFlipped.Call();
    Events::PlayerFlipBoost.Call(2);
    Settle(0.45f);
    Look("race");

    test::PressButton(harness, "PauseButton", "Button");
    Settle(0.5f);
    Look("pause");
    test::PressButton(harness, "Pause", "Continue");
    ASSERT_EQ(StatesManager::currentState(), State::Prepare);
    Settle(1);
    Look("prepare");
    harness.PointerDown(Middle());
    harness.Step();
    ASSERT_EQ(StatesManager::currentState(), State::Game);

    PlayerManager::reviveCounter() = 1;
    Enter(State::Revive);
    Settle(2.5f);
    Look("revive");
    test::PressButton(harness, "Revive", "FreeRevive");
    ASSERT_TRUE(harness.StepUntil([] { return StatesManager::currentState() == State::Game; }, 5 * 60));
    Settle(1);
    Finish(false, true);
    Look("crashed");
    BackToTheMenu();

    StartRace();
    Settle(2);
    Finish(false, false);
    Look("lost");
    BackToTheMenu();

    StartRace();
    Settle(2);
    Finish(true, false);
    Look("won");
    BackToTheMenu();

    StartRace();
    Settle(2);
    Finish(true, false, 20);
    Look("won-bike-offer");
    BackToTheMenu();

    // A duel, from its start screen to its result.
    Events::LevelTypeChanged.Call(Managers::LevelType::PVP);
    Enter(State::MenuTutorial);
    Settle(1.5f);
    Look("duel-start");
    StartRace();
    Settle(2);
    Finish(true, false);
    Look("duel-won");
    BackToTheMenu();

    // The countdowns of the menu and the missions once every mission is paid.
    for (const auto& mission : MissionsManager::missions()) {
      mission->completed = true;
      mission->rewardReceived = true;
    }
    Enter(State::Store);
    Settle(0.5f);
    BackToTheMenu();
    Look("menu-countdowns");
    Enter(State::Missions);
    Settle(2.5f);
    Look("missions-new");
    BackToTheMenu();

    Events::LockControlRequest.Call();
    Events::BlackSplashRequest.Call();
    Settle(0.5f);
    Look("splash");
    Events::UnlockControlRequest.Call();
    BackToTheMenu();
  }

  engine::Harness harness;
  engine::Window window = OpenWindow(GetParam());
  // Measures texts by the window's own font; the glyphs it draws for that go to an atlas of its own.
  engine::window::Atlas atlas;
  engine::window::Font font{atlas};
  engine::Mesh inkMesh;
  int scenes = 0;
  std::set<std::string> shownViews;
};

TEST_P(Layout, EveryViewKeepsItsTextsAndButtonsInSightAndUncovered) {
  ASSERT_NO_THROW(Tour());
  for (const test::View& view : test::Views()) {
    EXPECT_TRUE(shownViews.contains(view.name)) << view.name << " was never shown";
  }
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) {
                           std::string name = shape.param.name;
                           std::ranges::replace(name, '.', '_');
                           return name;
                         });

}  // namespace
}  // namespace Velora::Application
