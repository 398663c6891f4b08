/*
 * Fades a whole screen with parallel tweens over the canvas group, the shared materials and the
 * skeletons below, each kind under its own tween name so that Reset can stop them. OnStartShowing
 * runs Reset, which is why a fade is set up only after Show has been called. Buttons that scale in
 * are kept in a list, which OnFinishShowing uses to lock them again.
 */
#include "game/ui/screens/screen.h"

#include <utility>

#include "engine/anim/skeletal.h"
#include "engine/core/scratch.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "framework/core/events.h"

namespace Velora::Application::Screens {
namespace {

constexpr Rgba kOpaque = Rgba::White();

Rgba White(float alpha) { return Rgba::White().WithAlpha(alpha); }

}  // namespace

void Screen::Subscribe() {
  Velora::Screens::Screen::Subscribe();
  Velora::Events::ApplicationFinished += Bind<&Screen::OnApplicationFinished>(this);
}

void Screen::Unsubscribe() {
  Velora::Screens::Screen::Unsubscribe();
  Velora::Events::ApplicationFinished -= Bind<&Screen::OnApplicationFinished>(this);
}

void Screen::OnStartShowing() {
  Velora::Screens::Screen::OnStartShowing();
  Reset();
}

void Screen::OnFinishShowing() {
  Velora::Screens::Screen::OnFinishShowing();
  // Runs after the base's call, which unlocks the buttons. Destroyed and fully grown ones leave
  // the list first, so the loop below touches only live buttons whose own sequence will still
  // enable them.
  std::erase_if(growingButtons,
                [](const Growing& growing) { return !growing.button || !growing.unlock.IsAlive(); });
  for (const Growing& growing : growingButtons) growing.button->DisableInteractions();
}

void Screen::OnStartHiding() {
  visit.End();
  Velora::Screens::Screen::OnStartHiding();
}

void Screen::Reset() {
  // The fades stop before the values are written; one still running would overwrite them on its
  // next step.
  for (std::string_view name : {fadeScreenTweenName, fadeMaterialsTweenName, fadeSpinesTweenName}) {
    StopTween(name);
  }
  if (group) {
    group->alpha = 1;
    group->interactable = true;
  }
  engine::Scratch<engine::SkeletonGraphic*> skeletons;
  gameObject().GetComponentsInChildren(engine::Inactive::Include, skeletons);
  for (engine::SkeletonGraphic* skeleton : skeletons) skeleton->color = kOpaque;
}

void Screen::OnApplicationFinished() {
  for (const auto& material : fadeMaterials) material->SetMainColor(kOpaque);
}

void Screen::FadeShow(Action action) {
  Show(std::move(action));
  AnimateAlpha(showingAnimationTime, 0, 1);
}

void Screen::FadeHide(Action action) {
  Hide(std::move(action));
  AnimateAlpha(hidingAnimationTime, 1, 0);
}

void Screen::AnimateAlpha(float time, float start, float finish) {
  if (group) group->alpha = start;
  Sequence({Fade(time, finish), Name(fadeScreenTweenName)});

  for (const auto& shared : fadeMaterials) {
    // The tween keeps a bare pointer, so the material must stay owned, as it is by fadeMaterials,
    // for as long as the fade runs.
    engine::Material* material = shared.get();
    material->SetMainColor(White(start));
    Sequence({Value(time, start, finish, [material](float value) { material->SetMainColor(White(value)); }),
              Name(fadeMaterialsTweenName)});
  }

  engine::Scratch<engine::SkeletonGraphic*> skeletons;
  gameObject().GetComponentsInChildren(engine::Inactive::Include, skeletons);
  for (engine::SkeletonGraphic* found : skeletons) {
    found->color = White(start);
    // A handle and not a pointer: if the skeleton is destroyed during the fade, the setter does
    // nothing.
    const engine::Handle<engine::SkeletonGraphic> skeleton = found;
    Sequence({Value(time, start, finish,
                    [skeleton](float value) {
                      if (skeleton) skeleton->color = White(value);
                    }),
              Name(fadeSpinesTweenName)});
  }
}

void Screen::ScaleNodeFrom(Node& node, float duration, float startScale, float delay, Ease ease) {
  node.Create(true);
  node.SetScale(startScale);
  node.Sequence({node.Delay(delay), node.Scale(duration, 1).SetEase(ease)});
}

void Screen::ScaleNodeFromZero(Node& node, float duration, float delay, Ease ease) {
  ScaleNodeFrom(node, duration, 0, delay, ease);
}

void Screen::ScaleNodeFromZero(Button& button, float duration, float delay, Ease ease) {
  button.DisableInteractions();
  ScaleNodeFrom(button, duration, 0, delay, ease);
  // A screen that stays shown never gets to the clean-up in OnFinishShowing again, so finished
  // entries are dropped here too.
  std::erase_if(growingButtons, [](const Growing& growing) { return !growing.unlock.IsAlive(); });
  Button* grown = &button;
  // The unlock waits as long as the whole scale-in: with a delay of 0.2 s and a duration of 0.3 s,
  // presses count after 0.5 s.
  growingButtons.push_back(
      {&button, button.Sequence({button.Delay(duration + delay, [grown] { grown->EnableInteractions(); })})});
}

}  // namespace Velora::Application::Screens
