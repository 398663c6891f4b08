/*
 * Turns a refused gem purchase into a request for the gems-for-ad popup, by relaying one event to
 * another.
 */
#include "game/flow/popups_manager.h"

#include "game/flow/events.h"

namespace Velora::Application::Managers {

void PopupsManager::StaticInit() { Events::DeniedGemsPurchase += &ShowGemsForAdPopup; }

void PopupsManager::ShowGemsForAdPopup() {
  EnsureInit();
  Events::GemsForAdPopupShowRequest.Call();
}

}  // namespace Velora::Application::Managers
