#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "framework/entities/button.h"
#include "framework/presentations/screen.h"
#include "game/ui/answer_ticket.h"

namespace engine {
class CanvasGroup;
class Material;
}  // namespace engine

namespace Velora::Application::Screens {

using Velora::Entities::Button;
using Velora::Entities::Node;

// The base of the game's screens: alpha fades over the canvas group, the fade materials and the skeletons
// below, and scale-ins. Unlike the framework's views, a game screen stays as it is on a reset.
class Screen : public Velora::Screens::Screen {
 public:
  static constexpr std::string_view fadeScreenTweenName = "fadeTween";
  static constexpr std::string_view fadeSpinesTweenName = "fadeSpineTween";
  static constexpr std::string_view fadeMaterialsTweenName = "fadeMaterialsTween";

  engine::CanvasGroup* group = nullptr;  // optional
  // Faded through "_BaseColor". They are shared assets: quitting puts them back to opaque white.
  std::vector<std::shared_ptr<engine::Material>> fadeMaterials;
  // Ends as the screen starts hiding: a video or share answered after that does nothing.
  Visit visit;

  virtual void OnApplicationFinished();
  virtual void ScaleNodeFromZero(Node& node, float duration, float delay, Ease ease);
  // The button takes no press until it has grown to full size.
  virtual void ScaleNodeFromZero(Button& button, float duration, float delay, Ease ease);
  virtual void ScaleNodeFrom(Node& node, float duration, float startScale, float delay, Ease ease);
  virtual void FadeShow(Action action);
  void FadeShow() { FadeShow(nullptr); }
  virtual void FadeHide(Action action);
  void FadeHide() { FadeHide(nullptr); }
  // Stops the fades where they are and shows everything opaque.
  virtual void Reset();

  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  // The end of the show step unlocks every button of the screen; one that is still growing stays locked.
  void OnFinishShowing() override;
  void OnStartHiding() override;
  bool IsHideOnResetNeeded() const override { return false; }

 protected:
  void AnimateAlpha(float time, float start, float finish);

 private:
  struct Growing {
    engine::Handle<Button> button;
    TweenSequence unlock;  // alive until the button takes presses again
  };
  std::vector<Growing> growingButtons;
};

}  // namespace Velora::Application::Screens
