// Tweener's builders for colour, alpha and fill.
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/properties.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/entities/tweener.h"

namespace Velora::Entities {
namespace {

using engine::CanvasGroup;
using engine::Image;
using engine::LineRenderer;
using engine::Material;
using engine::MeshRenderer;
using engine::RawImage;
using engine::Renderer;
using engine::SpriteRenderer;
using engine::UIText;

// Calls `build` with the first of the component kinds that the object has; null when it has none.
template <class Kind, class... Others, class Build>
Tween WithFirst(const engine::GameObject& object, Build build) {
  if (Kind* component = object.GetComponent<Kind>()) return build(*component);
  if constexpr (sizeof...(Others) > 0) return WithFirst<Others...>(object, build);
  return {};
}

// The renderer is the target, not its material, so that the tween ends when the object goes back to a pool.
Tween TweenMaterialAlpha(Renderer& renderer, float alpha, float time) {
  const auto get = [](Renderer& target) { return target.material()->mainColor().a; };
  const auto set = [](Renderer& target, float value) {
    Material& material = *target.material();
    material.SetMainColor(material.mainColor().WithAlpha(value));
  };
  return TweenTo(renderer, get, set, alpha, time);
}

}  // namespace

Tween Tweener::Fade(float time, float fade) {
  return WithFirst<CanvasGroup, SpriteRenderer, Image, UIText, LineRenderer, Renderer, RawImage>(
      gameObject(), [&](auto& component) { return Fade(component, time, fade); });
}

Tween Tweener::Fade(float time, float start, float finish) {
  auto* line = gameObject().GetComponent<LineRenderer>();
  return line ? Fade(*line, time, start, finish) : Tween{};
}

Tween Tweener::Fade(SpriteRenderer& component, float time, float fade) {
  return AppendTween(TweenAlpha(component, fade, time));
}

Tween Tweener::Fade(Image& component, float time, float fade) {
  return AppendTween(TweenAlpha(component, fade, time));
}

Tween Tweener::Fade(UIText& component, float time, float fade) {
  return AppendTween(TweenAlpha(component, fade, time));
}

Tween Tweener::Fade(RawImage& component, float time, float fade) {
  return AppendTween(TweenAlpha(component, fade, time));
}

Tween Tweener::Fade(CanvasGroup& component, float time, float fade) {
  return AppendTween(TweenField<&CanvasGroup::alpha>(component, fade, time));
}

Tween Tweener::Fade(LineRenderer& component, float time, float start, float finish) {
  const auto step = [start, finish](LineRenderer& line, double progress) {
    line.startColor = line.endColor = Rgba::White().WithAlpha(engine::Blend(start, finish, progress));
  };
  return AppendTween(engine::Motion(component, step).Start(time));
}

Tween Tweener::Fade(Renderer& component, float time, float fade) {
  return AppendTween(TweenMaterialAlpha(component, fade, time));
}

Tween Tweener::FadeMaterials(float time, float fade, bool update) {
  auto* renderer = gameObject().GetComponent<Renderer>();
  return renderer ? FadeMaterials(*renderer, time, fade, update) : Tween{};
}

Tween Tweener::FadeMaterials(Renderer& component, float time, float fade, bool update) {
  const engine::Handle<Renderer> renderer = &component;
  // The flag picks the closure instead of being captured: one more byte and std::function would allocate.
  const auto callback = [&](auto unscaled) -> Tween::Callback {
    return [renderer, time, fade] {
      if (renderer)
        TweenMaterialAlpha(*renderer.get(), fade, time).SetUnscaledTime(decltype(unscaled)::value);
    };
  };
  GetSequence()
      .AppendCallback(update ? callback(std::true_type{}) : callback(std::false_type{}))
      .AppendInterval(time);
  return GetTween();
}

Tween Tweener::Color(float time, float r, float g, float b, float a) { return Color(time, Rgba{r, g, b, a}); }

Tween Tweener::Color(float time, Rgba color) {
  return WithFirst<engine::Camera, SpriteRenderer, MeshRenderer, Image, UIText, LineRenderer, RawImage>(
      gameObject(), [&](auto& component) { return Color(component, time, color); });
}

Tween Tweener::Color(engine::Camera& component, float time, Rgba color) {
  return AppendTween(TweenField<&engine::Camera::backgroundColor>(component, color, time));
}

Tween Tweener::Color(SpriteRenderer& component, float time, Rgba color) {
  return AppendTween(TweenField<&SpriteRenderer::color>(component, color, time));
}

Tween Tweener::Color(Image& component, float time, Rgba color) {
  return AppendTween(TweenField<&Image::color>(component, color, time));
}

Tween Tweener::Color(UIText& component, float time, Rgba color) {
  return AppendTween(TweenField<&UIText::color>(component, color, time));
}

Tween Tweener::Color(RawImage& component, float time, Rgba color) {
  return AppendTween(TweenField<&RawImage::color>(component, color, time));
}

Tween Tweener::Color(Material& material, float time, Rgba color) {
  return AppendTween(TweenTo<&Material::mainColor, &Material::SetMainColor>(material, color, time));
}

Tween Tweener::Color(MeshRenderer& component, float time, Rgba color) {
  return Color(*component.material(), time, color).SetOwner(component);
}

Tween Tweener::Color(LineRenderer& component, float time, Rgba color) {
  struct Ends {
    Rgba start, end;
  };
  const auto step = [color, from = std::optional<Ends>()](LineRenderer& line, double progress) mutable {
    if (!from) from = Ends{line.startColor, line.endColor};
    line.startColor = Blend(from->start, color, progress);
    line.endColor = Blend(from->end, color, progress);
  };
  return AppendTween(engine::Motion(component, step).Start(time));
}

Tween Tweener::SharedColor(float time, Rgba color) {
  const auto& material = gameObject().RequireComponent<MeshRenderer>().sharedMaterial();
  return Color(engine::NotNull(material.get(), "The shared material"), time, color);
}

Tween Tweener::Progress(float time, float value) {
  auto& image = gameObject().RequireComponent<Image>();
  return AppendTween(TweenTo<&Image::fillAmount, &Image::SetFillAmount>(image, value, time));
}

}  // namespace Velora::Entities
