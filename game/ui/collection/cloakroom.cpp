/*
 * Drives the cloakroom screen from game events. Opening it picks the selected cell and raises an
 * update request, which the screen answers itself by building the page grid again and announcing
 * the selection. `currentCellIndex` is the shared state: the page shown is worked out from it, so
 * it has to be set before a request goes out. Closing slides the grid away first and clears it
 * after.
 */
#include "game/ui/collection/cloakroom.h"

#include "game/flow/events.h"
#include "game/flow/states_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/equipment_manager.h"
#include "game/progression/helmet_manager.h"
#include "game/ui/store/pages_controller.h"
#include "game/ui/widgets/buttons.h"

namespace Velora::Application::Screens {

using namespace Managers;
using State = StatesManager::State;

void Cloakroom::OnAwake() {
  Screen::OnAwake();
  // Has to come before the first slide, which moves the grid away from the height read here.
  slide.Record(*pagesController);
}

void Cloakroom::Subscribe() {
  Screen::Subscribe();
  SubscribeChildren();
  Events::CloakroomState += Bind<&Cloakroom::OnCloakroomState>(this);
  Events::MenuState += Bind<&Cloakroom::OnMenuState>(this);
  Events::CloakroomUpdateRequest += Bind<&Cloakroom::OnCloakroomUpdateRequest>(this);
  Events::CloakroomSelectionUpdate += Bind<&Cloakroom::OnCloakroomSelectionUpdate>(this);
  Events::CloakroomCharacterAnimationStarted += Bind<&Cloakroom::OnCloakroomCharacterAnimationStarted>(this);
}

void Cloakroom::Unsubscribe() {
  Screen::Unsubscribe();
  UnsubscribeChildren();
  Events::CloakroomState -= Bind<&Cloakroom::OnCloakroomState>(this);
  Events::MenuState -= Bind<&Cloakroom::OnMenuState>(this);
  Events::CloakroomUpdateRequest -= Bind<&Cloakroom::OnCloakroomUpdateRequest>(this);
  Events::CloakroomSelectionUpdate -= Bind<&Cloakroom::OnCloakroomSelectionUpdate>(this);
  Events::CloakroomCharacterAnimationStarted -= Bind<&Cloakroom::OnCloakroomCharacterAnimationStarted>(this);
}

void Cloakroom::OnStartShowing() {
  Screen::OnStartShowing();
  AnimateShow();
}

void Cloakroom::OnStartHiding() {
  Screen::OnStartHiding();
  // Ended as hiding starts, not when it finishes: the cells live on through the slide, and an
  // answer may still come in that time.
  pagesController->EndElementVisits();
  AnimateHide();
}

void Cloakroom::OnFinishHiding() {
  Screen::OnFinishHiding();
  // The cells stay until now so that the grid does not slide away empty.
  pagesController->Clear();
}

// Opens on the page of what the rider wears from the tab last looked at.
void Cloakroom::OnCloakroomState() {
  Show();
  currentCellIndex = EquipmentManager::currentEquipmentType() == EquipmentManager::EquipmentType::Helmet
                         ? HelmetManager::GetCurrentHelmetCellData().index
                         : ClothManager::GetCurrentClothCellData().index;
  Events::CloakroomUpdateRequest.Call();
  // Whole division gives a page counted from zero: with 8 cells on a page, cell 19 is on page 2.
  pagesController->SetPage(currentCellIndex / cellsCountOnPage(), false);
}

void Cloakroom::OnCloakroomUpdateRequest() {
  pagesController->Clear();
  pagesController->SetPage(currentCellIndex / cellsCountOnPage(), false);
  pagesController->GeneratePoints();
  pagesController->UpdatePoint();
  // This also reaches OnCloakroomSelectionUpdate below, which returns at once because the index is
  // the same.
  Events::CloakroomSelectionUpdate.Call(currentCellIndex);
}

// Away from the cloakroom only the selection moves; the grid is built again when it shows.
void Cloakroom::OnCloakroomSelectionUpdate(int cellIndex) {
  if (cellIndex == currentCellIndex) return;
  currentCellIndex = cellIndex;
  if (!isCreated) return;
  pagesController->SetPage(currentCellIndex / cellsCountOnPage(), false);
}

void Cloakroom::OnCloakroomCharacterAnimationStarted() {
  Events::CloakroomCellInfoUpdateRequest.Call(currentCellIndex);
}

void Cloakroom::OnBackButtonClicked() {
  Events::CloakroomBackButtonClicked.Call();
  // The screen does not hide here; OnMenuState does that when the menu's event comes.
  StatesManager::ChangeState(State::Menu);
}

void Cloakroom::AnimateShow() {
  backButton->Show();
  slide.Show(*pagesController);
}

void Cloakroom::AnimateHide() {
  backButton->Hide();
  slide.Hide(*pagesController);
}

}  // namespace Velora::Application::Screens
