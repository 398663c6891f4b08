/*
 * Shows a short notice that rises and fades, then disposes of itself. OnCreate sets the start look
 * of both text layers, and StartMove places the notice and runs its tweens.
 */
#include "game/ui/widgets/not_enough_text_effect.h"

#include "game/flow/events.h"

namespace Velora::Application::Entities {

void NotEnoughTextEffect::Subscribe() {
  Element::Subscribe();
  Events::StateChanged += Bind<&NotEnoughTextEffect::OnStateChanged>(this);
}

void NotEnoughTextEffect::Unsubscribe() {
  Element::Unsubscribe();
  Events::StateChanged -= Bind<&NotEnoughTextEffect::OnStateChanged>(this);
}

void NotEnoughTextEffect::OnCreate() {
  Element::OnCreate();
  notEnoughText->SetFade(1);
  notEnoughText->frontText->SetFade(1);
  notEnoughText->SetPosition(0, 0);
}

void NotEnoughTextEffect::StartMove(Node& parent, Vector2 startPosition, std::string_view text) {
  transform().SetParent(parent.transform().parent(), false);
  SetPosition(startPosition.x, startPosition.y, 0);
  ShadowText& shown = *notEnoughText;
  shown.SetText(text);
  // Stopped by name, so that an earlier rise cannot add to the new one.
  shown.StopTween(sequenceName);
  shown.Sequence({shown.MoveBy(durationTime, 0, 50, true), shown.Name(sequenceName)});
  for (Text* layer : {static_cast<Text*>(notEnoughText), notEnoughText->frontText}) {
    // With the defaults the fade takes 0.5 - 0.2 = 0.3 s after the delay, so it ends together with
    // the rise.
    layer->Sequence({layer->Delay(delayBeforeHiding), layer->Fade(durationTime - delayBeforeHiding, 0),
                     layer->Finish([this] { Dispose(); })});
  }
}

}  // namespace Velora::Application::Entities
