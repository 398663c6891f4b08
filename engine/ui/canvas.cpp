/*
 * Fits UI trees to the display, lists what they draw and finds what lies under the pointer.
 * Enabled canvases enter a shared list whose order is the drawing order: Collect goes through each
 * tree forwards and FindTopmost backwards, so the first hit is the target that comes last in that
 * order. World positions are canvas units from the centre; ScreenToWorld and worldToScreen convert
 * between them and pixels. BeginFrame refits the canvases and then lets EventSystem dispatch the
 * input.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/core/input.h"
#include "engine/core/loop.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Back to front.
std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// A minimized window may report no size at all.
Vector2 DisplaySize() {
  return {static_cast<float>(std::max(Display::width(), 1)),
          static_cast<float>(std::max(Display::height(), 1))};
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

// The display's centre is the world origin. On a 540 by 960 display with a reference height of
// 1920 the scale is 0.5, so pixel (540, 960) becomes ((540 - 270) / 0.5, (960 - 480) / 0.5) =
// (540, 960).
Vector2 ScreenToWorld(const Canvas& canvas, Vector2 screen) {
  return (screen - DisplaySize() / 2) / canvas.scaleFactor();
}

// The point of the object's plane that lies in front of or behind `world`.
bool WorldToLocal(const Transform& transform, Vector2 world, Vector2& local) {
  const Matrix4& matrix = transform.localToWorld();
  const Vector2 x = Flat(matrix.Column(0)), y = Flat(matrix.Column(1));
  // Solves offset = local.x * x + local.y * y by Cramer's rule. The determinant is 0 when the
  // object is scaled to nothing or stands edge-on, and then no single point answers.
  const float area = x.x * y.y - x.y * y.x;
  if (area == 0) return false;
  const Vector2 offset = world - Flat(matrix.Column(3));
  local = {(offset.x * y.y - offset.y * y.x) / area, (x.x * offset.y - x.y * offset.x) / area};
  return true;
}

template <class T>
const T* FindEnabled(const GameObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->enabled() ? component : nullptr;
}

void Collect(const GameObject& object, const Matrix4& worldToScreen, float alpha,
             std::vector<VisibleGraphic>& visible) {
  if (!object.activeSelf()) return;
  if (const auto* group = FindEnabled<CanvasGroup>(object)) alpha *= Clamp01(group->alpha);
  // Ends the whole branch: the groups below are clamped to at most 1 and cannot raise the alpha
  // again.
  if (alpha <= 0) return;

  for (const auto& component : object.components()) {
    Graphic* graphic = component->As<Graphic>();
    if (!graphic || !graphic->enabled() || graphic->As<RaycastBlocker>()) continue;
    Rgba color = graphic->color * graphic->tint();
    color.a *= alpha;
    const auto* layout = object.GetComponent<RectTransform>();
    if (color.a <= 0 || !layout) continue;

    const Rect rect = layout->rect();
    const Matrix4 matrix = worldToScreen * object.transform().localToWorld();
    const auto corner = [&](Vector2 at) {
      return Flat(matrix.MultiplyPoint({rect.x + at.x * rect.width, rect.y + at.y * rect.height, 0}));
    };
    const std::array quad{corner(anchor::kBottomLeft), corner(anchor::kTopLeft), corner(anchor::kTopRight),
                          corner(anchor::kBottomRight)};
    visible.push_back({graphic, rect, matrix, quad, color});
  }
  // Children come after the object's own graphics, and so are drawn over them.
  for (const Transform* child : object.transform().children()) {
    Collect(child->gameObject(), worldToScreen, alpha, visible);
  }
}

bool Covers(const GameObject& object, Vector2 world) {
  const auto* layout = object.GetComponent<RectTransform>();
  Vector2 local;
  return layout && WorldToLocal(object.transform(), world, local) && layout->rect().Contains(local);
}

// Alpha plays no part here, so a fully transparent graphic can still be hit.
Graphic* FindTopmost(const GameObject& object, Vector2 world) {
  if (!object.activeSelf()) return nullptr;
  const auto* group = FindEnabled<CanvasGroup>(object);
  if (group && !group->blocksRaycasts) return nullptr;

  for (const Transform* child : object.transform().children() | std::views::reverse) {
    if (Graphic* hit = FindTopmost(child->gameObject(), world)) return hit;
  }
  for (const auto& component : object.components() | std::views::reverse) {
    Graphic* graphic = component->As<Graphic>();
    // A RaycastBlocker is hit wherever the pointer is; other graphics only inside their rectangle.
    if (graphic && graphic->enabled() && graphic->raycastTarget &&
        (graphic->As<RaycastBlocker>() || Covers(object, world)))
      return graphic;
  }
  return nullptr;
}

}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() { return EnabledCanvases(); }

float Canvas::scaleFactor() const { return DisplaySize().y / referenceResolution.y; }

Matrix4 Canvas::worldToScreen() const {
  const Vector2 centre = DisplaySize() / 2;
  return Matrix4::TRS({centre.x, centre.y, 0}, {}, Vector3::One() * scaleFactor());
}

Vector2 Canvas::ScreenPosition(const GameObject& object) {
  const Canvas& canvas = NotNull(object.GetComponentInParent<Canvas>(), "The canvas above a UI object");
  return Flat(canvas.worldToScreen().MultiplyPoint(object.transform().position()));
}

void Canvas::CollectVisible(std::vector<VisibleGraphic>& visible) {
  visible.clear();
  for (const Canvas* canvas : EnabledCanvases())
    Collect(canvas->gameObject(), canvas->worldToScreen(), 1, visible);
}

Graphic* Canvas::Raycast(Vector2 screenPosition) {
  for (const Canvas* canvas : EnabledCanvases() | std::views::reverse) {
    if (Graphic* hit = FindTopmost(canvas->gameObject(), ScreenToWorld(*canvas, screenPosition))) return hit;
  }
  return nullptr;
}

void Canvas::OnEnable() {
  // The initializer of a static runs once, so the system is added by the first canvas enabled and
  // not again.
  [[maybe_unused]] static const bool added = (Loop::AddSystem(Stage::Input, &BeginFrame), true);
  EnabledCanvases().push_back(this);
  FitDisplay();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::BeginFrame() {
  // Before the dispatch, so that hits are tested against rectangles that match the current
  // display.
  for (Canvas* canvas : EnabledCanvases()) canvas->FitDisplay();
  EventSystem::Dispatch();
}

void Canvas::FitDisplay() {
  const Vector2 display = DisplaySize();
  // The width follows the display's shape, not referenceResolution.x: 1200 by 1600 pixels at a
  // reference height of 1920 gives 1440 by 1920.
  const Vector2 size{display.x * referenceResolution.y / display.y, referenceResolution.y};
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect || rect->sizeDelta() != size) PlaceRect(gameObject(), {.size = size});
}

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    // One such group is enough; another one nearer to the object cannot lift it.
    if (const auto* group = FindEnabled<CanvasGroup>(*at); group && !group->interactable) return false;
  }
  return true;
}

bool ScreenToLocal(const GameObject& object, Vector2 screenPosition, Vector2& local) {
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  return canvas && WorldToLocal(object.transform(), ScreenToWorld(*canvas, screenPosition), local);
}

}  // namespace engine
