#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Material;
class Sprite;
class Texture;

// Something drawn in the rectangle of its object, which needs a RectTransform and a Canvas above it.
class Graphic : public Component {
 public:
  Rgba color = Rgba::White();
  // Whether the pointer hits the rectangle, however transparent the graphic is.
  bool raycastTarget = true;
  std::shared_ptr<Material> material;

  // Multiplies `color` when drawing. It has its own timer, so it neither fights nor pauses with tweens.
  Rgba tint() const { return tint_; }
  // Replaces a fade in progress. Immediate when `seconds` is not positive or the graphic is not shown.
  void CrossFadeColor(Rgba target, float seconds, bool ignoreTimeScale);

 private:
  static void AdvanceFades();

  Rgba tint_ = Rgba::White();
};

// A sprite, or a plain rectangle when it has none.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  // Filled from the left, from the bottom, or clockwise from the top.
  enum class FillMethod { Horizontal, Vertical, Radial };

  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Sprite> overrideSprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;

  const std::shared_ptr<Sprite>& shownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  // Gives the rectangle the shown sprite's size in pixels, collapsing stretched anchors to the lower one.
  void SetNativeSize();

 private:
  float fillAmount_ = 1;
};

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};
};

// Draws nothing and catches the pointer anywhere on the display, whatever its rectangle: an overlay that
// locks input. Graphics drawn after it (its later siblings and theirs) still take the pointer first.
class RaycastBlocker : public Graphic {};

// Lines are separated by "\n" and centred vertically in the rectangle.
class UIText : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };

  std::string text;
  int fontSize = 40;  // canvas units
  Alignment alignment = Alignment::Center;
};

}  // namespace engine
