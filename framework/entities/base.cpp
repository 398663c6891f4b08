#include "framework/entities/base.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/helpers/render_extensions.h"

namespace Velora::Entities {

using engine::CanvasGroup;
using engine::Image;
using engine::MeshRenderer;
using engine::RawImage;
using engine::RectTransform;
using engine::SpriteRenderer;
using engine::TextMesh;
using engine::UIText;

namespace {

template <class Kind, class Visitor>
bool VisitIfPresent(const engine::GameObject& object, Visitor& visit) {
  Kind* component = object.GetComponent<Kind>();
  if (component) visit(*component);
  return component != nullptr;
}

template <class... Kinds, class Visitor>
void VisitFirst(const engine::GameObject& object, Visitor visit) {
  (VisitIfPresent<Kinds>(object, visit) || ...);
}

template <class... Kinds, class Visitor>
void VisitAll(const engine::GameObject& object, Visitor visit) {
  (VisitIfPresent<Kinds>(object, visit), ...);
}

Rgba ColorOf(engine::Camera& camera) { return camera.backgroundColor; }
Rgba ColorOf(MeshRenderer& renderer) { return renderer.material()->mainColor(); }
Rgba ColorOf(auto& component) { return component.color; }

Vector3 WithAxis(Vector3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

}  // namespace

Rgba Base::GetColor() const {
  Rgba color = Rgba::Clear();
  VisitFirst<UIText, engine::Camera, Image, SpriteRenderer, MeshRenderer, RawImage>(
      gameObject(), [&color](auto& component) { color = ColorOf(component); });
  return color;
}

void Base::SetColor(Rgba color) {
  VisitAll<SpriteRenderer, Image, MeshRenderer, UIText, TextMesh, engine::Camera, RawImage>(
      gameObject(), [color](auto& component) { Base::SetColor(component, color); });
}

void Base::SetColor(engine::Camera& component, Rgba color) { component.backgroundColor = color; }
void Base::SetColor(SpriteRenderer& component, Rgba color) { component.color = color; }
void Base::SetColor(Image& component, Rgba color) { component.color = color; }
void Base::SetColor(MeshRenderer& component, Rgba color) {
  Extensions::SetColor(*component.material(), color);
}
void Base::SetColor(UIText& component, Rgba color) { component.color = color; }
void Base::SetColor(TextMesh& component, Rgba color) { component.color = color; }
void Base::SetColor(RawImage& component, Rgba color) { component.color = color; }

float Base::GetFade() const {
  float fade = 0;
  VisitFirst<SpriteRenderer, Image, MeshRenderer, CanvasGroup, UIText, TextMesh, RawImage>(
      gameObject(), [&fade](auto& component) { fade = Base::GetFade(component); });
  return fade;
}

float Base::GetFade(SpriteRenderer& component) { return component.color.a; }
float Base::GetFade(Image& component) { return component.color.a; }
float Base::GetFade(TextMesh& component) { return component.color.a; }
float Base::GetFade(UIText& component) { return component.color.a; }
float Base::GetFade(MeshRenderer& component) { return ColorOf(component).a; }
float Base::GetFade(CanvasGroup& component) { return component.alpha; }
float Base::GetFade(RawImage& component) { return component.color.a; }

void Base::SetFade(float fade) {
  VisitFirst<CanvasGroup, SpriteRenderer, Image, MeshRenderer, UIText, TextMesh, RawImage>(
      gameObject(), [fade](auto& component) { Base::SetFade(component, fade); });
}

void Base::SetFade(SpriteRenderer& component, float fade) { component.color.a = fade; }
void Base::SetFade(Image& component, float fade) { component.color.a = fade; }
void Base::SetFade(TextMesh& component, float fade) { component.color.a = fade; }
void Base::SetFade(UIText& component, float fade) { component.color.a = fade; }
void Base::SetFade(MeshRenderer& component, float fade) {
  component.material()->SetMainColor(ColorOf(component).WithAlpha(fade));
}
void Base::SetFade(CanvasGroup& component, float fade) { component.alpha = fade; }
void Base::SetFade(RawImage& component, float fade) { component.color.a = fade; }

float Base::GetProgress() const {
  const auto* image = gameObject().GetComponent<Image>();
  return image ? image->fillAmount() : 0;
}

void Base::SetProgress(float value) {
  if (auto* image = gameObject().GetComponent<Image>()) image->SetFillAmount(value);
}

Vector3 Base::GetPosition() const {
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return transform().localPosition();
  const Vector2 anchored = rect->anchoredPosition();
  return {anchored.x, anchored.y, 0};
}

void Base::SetPosition(Vector3 position) {
  if (auto* rect = gameObject().GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition3D(position);
  } else {
    transform().SetLocalPosition(position);
  }
}

void Base::LerpPosition(Vector3 position, float value) {
  SetPosition(engine::Lerp(GetPosition(), position, value));
}

void Base::LerpPosition(Vector3 position, Vector3 value) {
  LerpPositionX(position.x, value.x);
  LerpPositionY(position.y, value.y);
  LerpPositionZ(position.z, value.z);
}

void Base::LerpPositionX(float position, float value) {
  SetPositionX(engine::Lerp(GetPositionX(), position, value));
}
void Base::LerpPositionY(float position, float value) {
  SetPositionY(engine::Lerp(GetPositionY(), position, value));
}
void Base::LerpPositionZ(float position, float value) {
  SetPositionZ(engine::Lerp(GetPositionZ(), position, value));
}

void Base::SetRotationX(float rotation) { SetRotation(WithAxis(GetRotation(), 0, rotation)); }
void Base::SetRotationY(float rotation) { SetRotation(WithAxis(GetRotation(), 1, rotation)); }
void Base::SetRotationZ(float rotation) { SetRotation(WithAxis(GetRotation(), 2, rotation)); }

void Base::LerpRotation(Vector3 rotation, float value) {
  SetRotation(Quaternion::Slerp(transform().localRotation(), Quaternion::Euler(rotation), value));
}

void Base::LerpRotationX(float rotation, float value) {
  SetRotationX(engine::LerpAngle(GetRotationX(), rotation, value));
}
void Base::LerpRotationY(float rotation, float value) {
  SetRotationY(engine::LerpAngle(GetRotationY(), rotation, value));
}
void Base::LerpRotationZ(float rotation, float value) {
  SetRotationZ(engine::LerpAngle(GetRotationZ(), rotation, value));
}

void Base::LerpScale(Vector3 target, float lerpFactor) {
  SetScale(engine::Lerp(GetScale(), target, lerpFactor));
}
void Base::LerpScaleX(float target, float lerpFactor) {
  SetScaleX(engine::Lerp(GetScaleX(), target, lerpFactor));
}
void Base::LerpScaleY(float target, float lerpFactor) {
  SetScaleY(engine::Lerp(GetScaleY(), target, lerpFactor));
}
void Base::LerpScaleZ(float target, float lerpFactor) {
  SetScaleZ(engine::Lerp(GetScaleZ(), target, lerpFactor));
}

bool Base::GetFlipX() const { return gameObject().RequireComponent<SpriteRenderer>().flipX; }
bool Base::GetFlipY() const { return gameObject().RequireComponent<SpriteRenderer>().flipY; }
void Base::SetFlipX(bool state) { gameObject().RequireComponent<SpriteRenderer>().flipX = state; }
void Base::SetFlipY(bool state) { gameObject().RequireComponent<SpriteRenderer>().flipY = state; }

}  // namespace Velora::Entities
