#pragma once

#include <array>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Camera;
class Graphic;

// Applies to its own object and everything below it.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  // False freezes the engine's own controls (scrollbars); other pointer handlers ask GroupsAllowInteraction.
  bool interactable = true;
  // False lets the pointer through.
  bool blocksRaycasts = true;
};

// False when an enabled CanvasGroup on the object or above it is not interactable: for controls to ask.
bool GroupsAllowInteraction(const GameObject& object);

// One graphic as the back-end draws it. Screen positions are pixels from the bottom-left corner.
struct VisibleGraphic {
  Graphic* graphic;
  Rect rect;  // in the graphic's own space
  Matrix4 localToScreen;
  std::array<Vector2, 4> quad;  // bottom-left, top-left, top-right, bottom-right
  Rgba color;                   // its colour times its tint, the alpha times that of the groups above
};

// The root of a UI tree, covering the display; canvases do not nest. Its rectangle (added when missing) is
// always as high as the reference resolution and as wide as the display's shape makes it. It stays at
// the origin, unscaled, so UI world positions are canvas units from the centre on every display.
// Renderers on the UI layer below it are drawn in its order: a ParticleSystem there, with a Circle shape and
// sizes in canvas units, is the interface's particle effect (Emit for a burst, Play, Stop).
class Canvas : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  Camera* worldCamera = nullptr;

  // The enabled canvases, back to front.
  static const std::vector<Canvas*>& enabledCanvases();

  // Pixels per canvas unit.
  float scaleFactor() const;
  Matrix4 worldToScreen() const;
  // Where a UI object's pivot is on the display; throws NullReferenceError outside a canvas.
  static Vector2 ScreenPosition(const GameObject& object);

  // Refills `visible` from the enabled canvases, back to front, without the fully transparent graphics.
  // Allocates nothing once the vector has grown.
  static void CollectVisible(std::vector<VisibleGraphic>& visible);
  // The topmost raycast target at a screen position, or null.
  static Graphic* Raycast(Vector2 screenPosition);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static void BeginFrame();
  void FitDisplay();
};

// A screen position in the own space of a UI object, on the object's plane. False when the object is outside
// a canvas or has no area on the display.
bool ScreenToLocal(const GameObject& object, Vector2 screenPosition, Vector2& local);

}  // namespace engine
