/*
 * Finds buttons on the views below the main canvas and presses them with pointer input at the
 * point where they are drawn. A press by name first asks WhyNotPressable, which checks the view,
 * the button and its state and then casts a ray at its middle, so a covered button is refused as a
 * finger would find it. Nothing is cached: each call walks the live scene, since views open and
 * close between frames. Lookups answer with null, and PressButton throws with the reason.
 */
#include "tests/game/screen_buttons.h"

#include <stdexcept>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/entities/button.h"
#include "framework/managers/canvas_manager.h"
#include "framework/presentations/presentation.h"
#include "game/flow/control.h"

namespace test {
namespace {

using engine::GameObject;
using Velora::Entities::Button;
using Velora::Presentations::Presentation;

const GameObject* MainCanvas() {
  const Velora::Entities::Canvas* canvas = Velora::Managers::CanvasManager::canvas();
  return canvas ? &canvas->gameObject() : nullptr;
}

// Both conditions are needed: a view can be active without being created, or created below a
// parent that is switched off. An object without a Presentation does not count as a view at all.
bool IsShown(const GameObject& view) {
  const Presentation* presentation = view.GetComponent<Presentation>();
  return presentation && presentation->isCreated && view.activeInHierarchy();
}

// Finds hidden views too, so that a caller can tell a missing view from one that is not shown.
const GameObject* FindView(std::string_view name) {
  const GameObject* canvas = MainCanvas();
  return canvas ? canvas->FindChild(name) : nullptr;
}

// A path is looked up as it stands; a bare name anywhere below, the first switched-on match first.
const GameObject* FindBelow(const GameObject& root, std::string_view name) {
  if (name.find('/') != std::string_view::npos) return root.FindChild(name);
  const GameObject* found = nullptr;
  // Switched-off objects are searched as well, so that WhyNotPressable can report "is switched
  // off" instead of "there is no".
  root.ForEachInChildren<engine::RectTransform>(engine::Inactive::Include, [&](engine::RectTransform& rect) {
    const GameObject& object = rect.gameObject();
    if (&object == &root || object.name() != name) return;
    // A switched-off match is only a stopgap: for matches off, on, on the second is returned and
    // the third no longer replaces it.
    if (!found || (!found->activeInHierarchy() && object.activeInHierarchy())) found = &object;
  });
  return found;
}

// Climbs to just below the main canvas, so a button Next in Panel on the view Complete reads
// "Complete/Panel/Next".
std::string PathOf(const GameObject* object) {
  if (!object) return "nothing";
  std::string path = object->name();
  for (const GameObject* up = object->parent(); up && up != MainCanvas(); up = up->parent())
    path = up->name() + "/" + path;
  return path;
}

}  // namespace

engine::Vector2 OnDisplay(const GameObject& object, engine::Vector2 local) {
  const engine::Canvas* canvas = object.GetComponentInParent<engine::Canvas>();
  if (!canvas) throw std::runtime_error("No canvas above " + PathOf(&object));
  const engine::Vector3 screen =
      canvas->worldToScreen().MultiplyPoint(object.transform().TransformPoint({local.x, local.y, 0}));
  return {screen.x, screen.y};
}

engine::Vector2 MiddleOf(const GameObject& object) {
  const engine::Rect area = object.RequireComponent<engine::RectTransform>().rect();
  // The rect's origin depends on the pivot and must be added: x -20 with width 100 has its middle
  // at 30, not 50.
  return OnDisplay(object, {area.x + area.width / 2, area.y + area.height / 2});
}

const GameObject* FindButton(std::string_view view, std::string_view button) {
  const GameObject* viewObject = FindView(view);
  return viewObject && IsShown(*viewObject) ? FindBelow(*viewObject, button) : nullptr;
}

const GameObject* PressTargetAt(engine::Vector2 point) {
  const engine::Graphic* hit = engine::Canvas::Raycast(point);
  // The ray hits the graphic drawn on top, often a label or an icon, so the search climbs to the
  // nearest ancestor with a handler. A disabled handler is passed over and the climb goes on.
  for (const GameObject* object = hit ? &hit->gameObject() : nullptr; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->isActiveAndEnabled() && component->As<engine::PointerHandler>()) return object;
    }
  }
  return nullptr;
}

bool IsControlSurfaceAt(engine::Vector2 point) {
  const GameObject* target = PressTargetAt(point);
  return target && target->GetComponent<Velora::Application::Entities::Control>();
}

std::string TutorialHintShown() {
  const GameObject* hint = FindView("TutorialHint");
  if (!hint || !IsShown(*hint)) return {};
  for (const char* name : {"Release", "Drag", "Press"}) {
    const GameObject* node = hint->FindChild(name);
    if (node && node->activeInHierarchy()) return name;
  }
  return {};
}

std::string ShownViews() {
  std::string shown;
  const GameObject* canvas = MainCanvas();
  if (!canvas) return shown;
  for (const engine::Transform* child : canvas->transform().children()) {
    if (!IsShown(child->gameObject())) continue;
    if (!shown.empty()) shown += ' ';
    shown += child->gameObject().name();
  }
  return shown;
}

bool IsViewShown(std::string_view view) {
  const GameObject* object = FindView(view);
  return object && IsShown(*object);
}

std::string WhyNotPressable(std::string_view view, std::string_view button) {
  const std::string where = std::string(button) + " on " + std::string(view);
  const GameObject* viewObject = FindView(view);
  if (!viewObject) return "there is no view " + std::string(view);
  if (!IsShown(*viewObject)) return std::string(view) + " is not shown; shown: " + ShownViews();
  const GameObject* object = FindBelow(*viewObject, button);
  if (!object) return "there is no " + where;
  return WhyNotPressable(*object);
}

// The checks run from the object itself to its surroundings, so the first reason found is the one
// to act on; the ray comes last, when the button is known to be on and interactable.
std::string WhyNotPressable(const GameObject& object) {
  const std::string where = PathOf(&object);
  const Button* pressable = object.GetComponent<Button>();
  if (!pressable) return where + " is no button";
  if (!object.activeInHierarchy()) return where + " is switched off";
  if (!pressable->IsInteractable()) return where + " is not interactable";
  const engine::Vector2 middle = MiddleOf(object);
  const GameObject* target = PressTargetAt(middle);
  // The target must be this very object: a child with its own handler, or a panel above, would
  // take the press away.
  if (target == &object) return {};
  if (target) return where + " is covered by " + PathOf(target);
  // No handler was found, so the ray is cast again to tell an empty spot from a graphic that
  // blocks the press but ignores it.
  const engine::Graphic* hit = engine::Canvas::Raycast(middle);
  if (!hit) return where + " is not hit at its middle";
  return where + " is covered by " + PathOf(&hit->gameObject()) + ", which takes no press";
}

void PressButton(engine::Harness& harness, std::string_view view, std::string_view button, float seconds) {
  const int frames = static_cast<int>(seconds / engine::Harness::kFrameSeconds);
  harness.StepUntil([&] { return WhyNotPressable(view, button).empty(); }, frames);
  // Asked anew after the wait, because the wait gives no reason; the state of the last frame
  // decides.
  if (std::string why = WhyNotPressable(view, button); !why.empty()) throw std::runtime_error(why);
  // Both lookups can be dereferenced: the empty reason has just proved that view and button exist,
  // and no frame has passed since.
  harness.PointerDown(MiddleOf(*FindBelow(*FindView(view), button)));
  harness.Step();
  harness.PointerUp();
  harness.Step();
}

void PressButton(engine::Harness& harness, std::string_view button, float seconds) {
  const GameObject* canvas = MainCanvas();
  if (!canvas) throw std::runtime_error("There is no main canvas");
  const auto& views = canvas->transform().children();
  // The children are ordered back to front, so walking them in reverse meets the topmost view
  // first.
  for (auto view = views.rbegin(); view != views.rend(); ++view) {
    const GameObject& object = (*view)->gameObject();
    const GameObject* found = IsShown(object) ? FindBelow(object, button) : nullptr;
    // The view is chosen at once, before the wait. `seconds` only covers a button that is there
    // but not yet pressable; if no view shown has it now, the call throws without waiting.
    if (found && found->activeInHierarchy() && found->GetComponent<Button>())
      return PressButton(harness, object.name(), button, seconds);
  }
  throw std::runtime_error("No view shown has a button " + std::string(button) + "; shown: " + ShownViews());
}

}  // namespace test
