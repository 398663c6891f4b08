#pragma once

#include "game/ui/collection/grid_slide.h"
#include "game/ui/screens/screen.h"

namespace Velora::Application::Entities {
class ButtonCorner;
class CloakroomPagesController;
}  // namespace Velora::Application::Entities

namespace Velora::Application::Screens {

// Clothes and helmets, paged like the store: the cloth pages first, then the helmet pages. The skin tones
// and the rider in the showroom behind the transparent screen go with it.
class Cloakroom : public Screen {
 public:
  Entities::ButtonCorner* backButton = nullptr;
  Entities::CloakroomPagesController* pagesController = nullptr;
  int currentCellIndex = 0;  // a cloth cell, or a helmet cell counted after the cloth cells
  GridSlide slide;

  int cellsCountOnPage() const { return 8; }

  void OnAwake() override;
  // With the children: the page controller and the skin tones listen from here.
  void Subscribe() override;
  void Unsubscribe() override;
  void OnStartShowing() override;
  void OnStartHiding() override;
  void OnFinishHiding() override;

  virtual void OnCloakroomUpdateRequest();
  virtual void OnCloakroomSelectionUpdate(int cellIndex);
  virtual void OnCloakroomState();
  virtual void OnMenuState() { Hide(); }
  virtual void OnBackButtonClicked();
  virtual void OnCloakroomCharacterAnimationStarted();
  virtual void AnimateShow();
  virtual void AnimateHide();
};

}  // namespace Velora::Application::Screens
