#include "game/module.h"

#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/popups/popups.h"

namespace Velora {

// The gift and missions screens on the way back from a race, and the small popups.
Module PopupsModule() {
  namespace Screens = Application::Screens;
  namespace Popups = Application::Popups;
  return {
      .uiTypes = UITypes<Screens::Gift, Screens::Missions, Popups::Pause, Popups::Settings, Popups::RateUs,
                         Popups::Exchange, Popups::GemsForAd, Popups::BonusRace>(),
  };
}

}  // namespace Velora
