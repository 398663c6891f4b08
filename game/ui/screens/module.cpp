/*
 * Registers the interface's screens and the duel popup by handing their types to UITypes, whose
 * result fills the uiTypes field of the returned Module.
 */
#include "game/module.h"

#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/daily_reward.h"
#include "game/ui/collection/store.h"
#include "game/ui/menu/map.h"
#include "game/ui/menu/menu.h"
#include "game/ui/menu/rent.h"
#include "game/ui/menu/upgrades.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/screens/currency.h"
#include "game/ui/screens/overlays.h"

namespace Velora {

// The order of the rows is the order of the UI machine's states.
Module InterfaceModule() {
  using namespace Application::Screens;
  // PVP is qualified because it lives in Popups, while the using directive above opens only
  // Screens.
  return {
      .uiTypes = UITypes<Background, BlackSplash, WhiteSplash, LockControl, Preloader, Currency, Complete,
                         Lose, Revive, FinishPVP, Application::Popups::PVP, Menu, Upgrades, Map, Rent, Store,
                         Cloakroom, DailyReward>(),
  };
}

}  // namespace Velora
