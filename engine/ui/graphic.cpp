/*
 * Fades the tint of graphics over time and sizes images to their sprite. Running fades sit in one
 * shared list with at most one entry for a graphic, since starting a fade first removes the old
 * one. A system added to the loop at the first timed fade advances the list, then drops entries
 * that are finished or whose graphic is gone.
 */
#include "engine/ui/graphic.h"

#include <vector>

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct Fade {
  Handle<Graphic> graphic;
  Rgba from, to;
  float seconds;
  bool ignoreTimeScale;
  float elapsed = 0;
};

std::vector<Fade>& Fades() {
  static std::vector<Fade> fades;
  return fades;
}

}  // namespace

void Graphic::CrossFadeColor(Rgba target, float seconds, bool ignoreTimeScale) {
  std::erase_if(Fades(), [this](const Fade& fade) { return fade.graphic.get() == this; });
  if (seconds <= 0 || !isActiveAndEnabled()) {
    tint_ = target;
    return;
  }
  [[maybe_unused]] static const bool added = (Loop::AddSystem(Stage::Effects, &AdvanceFades), true);
  // Starts from the tint reached so far, so replacing a half-finished fade causes no jump in
  // colour.
  Fades().push_back({this, tint_, target, seconds, ignoreTimeScale});
}

void Graphic::AdvanceFades() {
  for (Fade& fade : Fades()) {
    fade.elapsed += fade.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    Graphic* graphic = fade.graphic.get();
    if (!graphic) continue;
    graphic->tint_ =
        fade.elapsed < fade.seconds ? Lerp(fade.from, fade.to, fade.elapsed / fade.seconds) : fade.to;
  }
  std::erase_if(Fades(), [](const Fade& fade) { return !fade.graphic || fade.elapsed >= fade.seconds; });
}

void Image::SetNativeSize() {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect || !shownSprite()) return;
  // With both anchors equal their span is zero, so the size delta set next is the whole size.
  rect->SetAnchors(rect->anchorMin(), rect->anchorMin());
  rect->SetSizeDelta(shownSprite()->nativeSize());
}

}  // namespace engine
