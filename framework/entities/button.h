#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/callback_list.h"
#include "engine/ui/event_system.h"
#include "framework/entities/node.h"

namespace engine {
class Graphic;
class RawImage;
class Sprite;
}  // namespace engine

namespace Velora::Entities {

// A pressable UI element. It needs a raycast target on its object or below it.
class Button : public Node, public engine::PointerHandler {
 public:
  static constexpr std::string_view buttonScaleAnimationTweenName = kButtonAnimation;

  // All optional; onEnabled doubles as the main sprite.
  struct ButtonSprites {
    std::shared_ptr<engine::Sprite> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick,
        onSelect, onDisabled, onEnabled;
  };
  struct ButtonScaleParameter {
    float scale = 0;  // 0: no feedback
    float time = 0;
  };
  struct ButtonScale {
    ButtonScaleParameter onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onSelect;
  };

  // Keeps the button off the bus (ButtonDown, ButtonUp, ButtonClicked).
  bool disableStaticHandlers = false;
  bool interactable = true;
  bool active = false;     // the pointer is held
  bool isPressed = false;  // the pressed tint is shown
  ButtonSprites buttonSprites;
  ButtonScale buttonScale;
  engine::Graphic* targetGraphic = nullptr;
  Rgba normalColor = Rgba::White();
  Rgba pressedColor = Rgba::White();
  float fadeDuration = 0;
  engine::CallbackList<> pointerClick, pointerUp, pointerDown, pointerMove;
  // Whether the children shift by contentOffset while pressed.
  bool isDependentContent = true;
  Vector3 contentOffset;
  bool isContentMoved = false;

  void HandlePointerClick(const engine::PointerEvent&) override;
  void HandlePointerDown(const engine::PointerEvent&) override;
  void HandlePointerUp(const engine::PointerEvent&) override;
  void HandlePointerEnter(const engine::PointerEvent&) override;
  void HandlePointerExit(const engine::PointerEvent&) override;
  // Touch input never selects.
  virtual void HandleSelect(const engine::PointerEvent&);

  // The steps that subclasses extend; they run only while the button is interactable.
  virtual void OnPointerEnter();
  virtual void OnPointerExit();
  virtual void OnPointerDown();
  virtual void OnPointerUp();
  virtual void OnPointerClick();
  // Every frame while held.
  virtual void OnPointerMove();
  virtual void OnSelect() {}

  virtual void OnPointerEnterSprites();
  virtual void OnPointerExitSprites();
  virtual void OnPointerDownSprites();
  virtual void OnPointerUpSprites();
  virtual void OnPointerClickSprites();
  virtual void OnSelectSprites();

  virtual void OnPointerEnterScale();
  virtual void OnPointerExitScale();
  virtual void OnPointerDownScale();
  virtual void OnPointerUpScale();
  virtual void OnPointerClickScale();
  virtual void OnSelectScale();

  virtual void OnInteractionsEnable();
  virtual void OnInteractionsDisable();
  virtual void EnableInteractions();
  virtual void DisableInteractions();
  virtual void SetInteractions(bool state);
  virtual bool IsInteractable() const { return interactable; }

  void OnCreate() override { active = false; }
  void OnDispose() override {}
  void OnEnable() override;
  void OnFrame() override;
  void OnFocusChanged(bool focused) override;

  // Also makes it the main sprite; the forms of Node only show it.
  void SetSprite(const std::shared_ptr<engine::Sprite>& sprite);
  using Node::SetSprite;
  void OnMove();
  void MoveContent(Vector3 offset);
  void SetTargetGraphic(engine::Graphic* graphic) { targetGraphic = graphic; }
  void SetTargetGraphic(Node* node);

 private:
  void Tint(Rgba color, float seconds);
  void ShowSprite(const std::shared_ptr<engine::Sprite>& sprite);
  void PlayScale(ButtonScaleParameter parameter);
  void RestoreContent();
};

// A button with a texture that scrolls endlessly across it.
class ParticlesButton : public Button {
 public:
  engine::RawImage* image = nullptr;
  float speed = 0;  // texture heights per second
  float particleAngle = 0;
  float yUVCoordinate = 0;

  void OnFrame() override;
};

}  // namespace Velora::Entities
