#pragma once

#include <concepts>

#include "engine/core/game_object.h"
#include "framework/core/engine_types.h"

namespace engine {
class Camera;
class CanvasGroup;
class Image;
class MeshRenderer;
class RawImage;
class SpriteRenderer;
class TextMesh;
class UIText;
}  // namespace engine

namespace Velora::Entities {

// Reads and writes the look and the placement of its object, on whichever visual components that has. The
// short forms of a setter all lead to its virtual form; a class that overrides one needs
// `using Base::SetX;` to keep them visible.
class Base : public engine::Component {
 public:
  static constexpr const char* materialColorValue = "_BaseColor";

  // The first of: UI text, camera, image, sprite, mesh, raw image. Transparent black without any.
  virtual Rgba GetColor() const;
  // Reaches every visual component present.
  virtual void SetColor(Rgba color);
  void SetColor(float r, float g, float b, float a) { SetColor(Rgba{r, g, b, a}); }
  static void SetColor(engine::Camera& component, Rgba color);
  static void SetColor(engine::SpriteRenderer& component, Rgba color);
  static void SetColor(engine::Image& component, Rgba color);
  // Always opaque.
  static void SetColor(engine::MeshRenderer& component, Rgba color);
  static void SetColor(engine::UIText& component, Rgba color);
  static void SetColor(engine::TextMesh& component, Rgba color);
  static void SetColor(engine::RawImage& component, Rgba color);

  // The first of: sprite, image, mesh, canvas group, UI text, text mesh, raw image. 0 without any.
  virtual float GetFade() const;
  static float GetFade(engine::SpriteRenderer& component);
  static float GetFade(engine::Image& component);
  static float GetFade(engine::TextMesh& component);
  static float GetFade(engine::UIText& component);
  static float GetFade(engine::MeshRenderer& component);
  static float GetFade(engine::CanvasGroup& component);
  static float GetFade(engine::RawImage& component);
  // Only the first of: canvas group, sprite, image, mesh, UI text, text mesh, raw image.
  virtual void SetFade(float fade);
  static void SetFade(engine::SpriteRenderer& component, float fade);
  static void SetFade(engine::Image& component, float fade);
  static void SetFade(engine::TextMesh& component, float fade);
  static void SetFade(engine::UIText& component, float fade);
  static void SetFade(engine::MeshRenderer& component, float fade);
  static void SetFade(engine::CanvasGroup& component, float fade);
  static void SetFade(engine::RawImage& component, float fade);

  // Hooks for scene tools; the running game has no hierarchy view.
  virtual void ShowInHierarchy() {}
  virtual void HideInHierarchy() {}

  // The image's fill amount.
  virtual float GetProgress() const;
  virtual void SetProgress(float value);

  // The local position; on a UI element the anchored one, with z = 0.
  virtual Vector3 GetPosition() const;
  float GetPositionX() const { return GetPosition().x; }
  float GetPositionY() const { return GetPosition().y; }
  float GetPositionZ() const { return transform().localPosition().z; }
  virtual void SetPosition(Vector3 position);
  void SetPosition(float x, float y, float z) { SetPosition(Vector3{x, y, z}); }
  // Keeps z. A template, so that a braced list always means a Vector3.
  void SetPosition(std::same_as<Vector2> auto position) { SetPosition(position.x, position.y); }
  void SetPosition(float x, float y) { SetPosition(x, y, GetPositionZ()); }
  void SetPositionX(float x) { SetPosition(x, GetPositionY()); }
  void SetPositionY(float y) { SetPosition(GetPositionX(), y); }
  void SetPositionZ(float z) { SetPosition(GetPositionX(), GetPositionY(), z); }
  // Every Lerp operation clamps its factor to [0, 1].
  void LerpPosition(Vector3 position, float value);
  void LerpPosition(Vector3 position, Vector3 value);
  void LerpPositionX(float position, float value);
  void LerpPositionY(float position, float value);
  void LerpPositionZ(float position, float value);

  // Local Euler angles.
  virtual Vector3 GetRotation() const { return transform().localEulerAngles(); }
  float GetRotationX() const { return GetRotation().x; }
  float GetRotationY() const { return GetRotation().y; }
  float GetRotationZ() const { return GetRotation().z; }
  virtual void SetRotation(Vector3 rotation) { transform().SetLocalEulerAngles(rotation); }
  virtual void SetRotation(Quaternion rotation) { transform().SetLocalRotation(rotation); }
  void SetRotation(float x, float y, float z) { SetRotation(Vector3{x, y, z}); }
  // About z alone.
  void SetRotation(float rotation) { SetRotation(0, 0, rotation); }
  void SetRotationX(float rotation);
  void SetRotationY(float rotation);
  void SetRotationZ(float rotation);
  // These take the shorter way round.
  void LerpRotation(Vector3 rotation, float value);
  void LerpRotationX(float rotation, float value);
  void LerpRotationY(float rotation, float value);
  void LerpRotationZ(float rotation, float value);

  virtual Vector3 GetScale() const { return transform().localScale(); }
  float GetScaleX() const { return GetScale().x; }
  float GetScaleY() const { return GetScale().y; }
  float GetScaleZ() const { return GetScale().z; }
  virtual void SetScale(Vector3 scale) { transform().SetLocalScale(scale); }
  void SetScale(float x, float y, float z) { SetScale(Vector3{x, y, z}); }
  void SetScale(float scale) { SetScale(scale, scale, scale); }
  void SetScaleX(float scale) { SetScale(scale, GetScaleY(), GetScaleZ()); }
  void SetScaleY(float scale) { SetScale(GetScaleX(), scale, GetScaleZ()); }
  void SetScaleZ(float scale) { SetScale(GetScaleX(), GetScaleY(), scale); }
  void LerpScale(Vector3 target, float lerpFactor);
  void LerpScaleX(float target, float lerpFactor);
  void LerpScaleY(float target, float lerpFactor);
  void LerpScaleZ(float target, float lerpFactor);

  // These need a sprite renderer.
  bool GetFlipX() const;
  bool GetFlipY() const;
  void SetFlipX(bool state);
  void SetFlipY(bool state);
};

}  // namespace Velora::Entities
