#include "framework/entities/button.h"

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "framework/core/events.h"

namespace Velora::Entities {

void Button::HandlePointerClick(const engine::PointerEvent&) {
  if (!interactable) return;
  OnPointerClick();
  if (!disableStaticHandlers) Events::ButtonClicked.Call();
}

void Button::HandlePointerDown(const engine::PointerEvent&) {
  active = true;
  if (!interactable) return;
  isPressed = true;
  Tint(pressedColor, fadeDuration);
  OnPointerDown();
  if (!disableStaticHandlers) Events::ButtonDown.Call();
}

void Button::HandlePointerUp(const engine::PointerEvent&) {
  active = false;
  if (!interactable) {
    RestoreContent();  // it may have been locked while held
    return;
  }
  isPressed = false;
  Tint(normalColor, fadeDuration);
  OnPointerUp();
  if (!disableStaticHandlers) Events::ButtonUp.Call();
}

void Button::HandlePointerEnter(const engine::PointerEvent&) {
  if (active && interactable) OnPointerEnter();
}

void Button::HandlePointerExit(const engine::PointerEvent&) {
  if (!active || !interactable) return;
  isPressed = false;
  OnPointerExit();
}

void Button::HandleSelect(const engine::PointerEvent&) {
  if (interactable) OnSelect();
}

void Button::OnPointerEnter() {
  OnPointerEnterSprites();
  OnPointerEnterScale();
}

void Button::OnPointerExit() {
  OnPointerExitSprites();
  OnPointerExitScale();
  RestoreContent();
}

void Button::OnPointerDown() {
  pointerDown.Invoke();
  OnPointerDownSprites();
  OnPointerDownScale();
  if (!isDependentContent || isContentMoved) return;
  MoveContent(contentOffset);
  isContentMoved = true;
}

void Button::OnPointerUp() {
  pointerUp.Invoke();
  OnPointerUpSprites();
  OnPointerUpScale();
  RestoreContent();
}

void Button::OnPointerClick() {
  pointerClick.Invoke();
  OnPointerClickSprites();
  OnPointerClickScale();
}

void Button::OnPointerMove() { pointerMove.Invoke(); }

void Button::OnPointerEnterSprites() { ShowSprite(buttonSprites.onPointerEnter); }
void Button::OnPointerDownSprites() { ShowSprite(buttonSprites.onPointerDown); }
void Button::OnPointerClickSprites() { ShowSprite(buttonSprites.onPointerClick); }
void Button::OnSelectSprites() { ShowSprite(buttonSprites.onSelect); }

void Button::OnPointerExitSprites() {
  ShowSprite(buttonSprites.onPointerExit ? buttonSprites.onPointerExit : buttonSprites.onEnabled);
}

void Button::OnPointerUpSprites() {
  ShowSprite(buttonSprites.onPointerUp ? buttonSprites.onPointerUp : buttonSprites.onEnabled);
}

void Button::OnPointerEnterScale() { PlayScale(buttonScale.onPointerEnter); }
void Button::OnPointerExitScale() { PlayScale(buttonScale.onPointerExit); }
void Button::OnPointerDownScale() { PlayScale(buttonScale.onPointerDown); }
void Button::OnPointerUpScale() { PlayScale(buttonScale.onPointerUp); }
void Button::OnPointerClickScale() { PlayScale(buttonScale.onPointerClick); }
void Button::OnSelectScale() { PlayScale(buttonScale.onSelect); }

void Button::OnInteractionsEnable() {
  if (buttonSprites.onEnabled) SetSprite(buttonSprites.onEnabled);
  interactable = true;
}

void Button::OnInteractionsDisable() {
  ShowSprite(buttonSprites.onDisabled);
  interactable = false;
}

void Button::EnableInteractions() {
  interactable = true;
  OnInteractionsEnable();
}

void Button::DisableInteractions() {
  interactable = false;
  OnInteractionsDisable();
}

void Button::SetInteractions(bool state) {
  interactable = state;
  state ? OnInteractionsEnable() : OnInteractionsDisable();
}

void Button::OnEnable() {
  Node::OnEnable();
  Tint(normalColor, 0);
  SetScale(1);
  RestoreContent();  // hidden while held, it never got its release
}

void Button::OnFrame() {
  if (active) OnMove();
}

void Button::OnFocusChanged(bool focused) {
  if (focused || !isPressed) return;
  Tint(normalColor, 0);
  StopTween(buttonScaleAnimationTweenName);
  SetScale(1);
  isPressed = false;
}

void Button::SetSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  buttonSprites.onEnabled = sprite;
  ShowSprite(buttonSprites.onEnabled);
}

void Button::OnMove() {
  if (interactable) OnPointerMove();
}

void Button::MoveContent(Vector3 offset) {
  for (engine::Transform* child : transform().children())
    child->SetLocalPosition(child->localPosition() + offset);
}

void Button::SetTargetGraphic(Node* node) {
  targetGraphic =
      engine::NotNull(node, "The node of the target graphic").gameObject().GetComponent<engine::Graphic>();
}

void Button::Tint(Rgba color, float seconds) {
  if (targetGraphic) targetGraphic->CrossFadeColor(color, seconds, /*ignoreTimeScale=*/true);
}

void Button::ShowSprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (sprite) gameObject().RequireComponent<Node>().SetSprite(sprite);
}

void Button::PlayScale(ButtonScaleParameter parameter) {
  if (parameter.scale == 0) return;
  StopTween(buttonScaleAnimationTweenName);
  Sequence({Scale(parameter.time, parameter.scale), Name(buttonScaleAnimationTweenName)});
}

void Button::RestoreContent() {
  if (!isContentMoved) return;
  MoveContent(-contentOffset);
  isContentMoved = false;
}

void ParticlesButton::OnFrame() {
  Button::OnFrame();
  if (!image) return;
  image->transform().SetLocalEulerAngles({0, 0, particleAngle});
  yUVCoordinate += speed * engine::Time::deltaTime();
  image->uvRect = {0, yUVCoordinate, 1, 1};
}

}  // namespace Velora::Entities
