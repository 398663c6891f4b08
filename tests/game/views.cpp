/*
 * Keeps one table that pairs the name of each listed view with a function that finds its live
 * object and, for some, the state that shows it. Views() hands the table out as a span, so a
 * caller can loop over it or search it by name. Nothing is looked up until find is called, so the
 * table itself needs no scene.
 */
#include "tests/game/views.h"

#include "framework/presentations/presentation.h"
#include "game/ui/collection/cloakroom.h"
#include "game/ui/collection/daily_reward.h"
#include "game/ui/collection/store.h"
#include "game/ui/hud/corner_buttons.h"
#include "game/ui/hud/game.h"
#include "game/ui/hud/progress.h"
#include "game/ui/hud/tutorial.h"
#include "game/ui/menu/map.h"
#include "game/ui/menu/menu.h"
#include "game/ui/menu/rent.h"
#include "game/ui/menu/upgrades.h"
#include "game/ui/popups/gift.h"
#include "game/ui/popups/missions.h"
#include "game/ui/popups/popups.h"
#include "game/ui/results/complete.h"
#include "game/ui/results/pvp.h"
#include "game/ui/results/revive.h"
#include "game/ui/screens/currency.h"
#include "game/ui/screens/overlays.h"
#include "tests/game/game_fixture.h"

namespace test {
namespace {

using namespace Velora::Application;
using Velora::Presentations::Presentation;
using State = Managers::StatesManager::State;

// View::find is a plain function pointer with one signature, while FindOne gives back the concrete
// type. This wrapper does the conversion to the base, so T must derive from Presentation.
template <class T>
Presentation& Find() {
  return FindOne<T>();
}

// A row without a third value keeps the State::None default, as Menu and Pause do, so a caller
// must not try to show it by changing to its state.
const View kViews[] = {
    {"Menu", &Find<Screens::Menu>},
    {"Store", &Find<Screens::Store>, State::Store},
    {"Cloakroom", &Find<Screens::Cloakroom>, State::Cloakroom},
    {"DailyReward", &Find<Screens::DailyReward>, State::DailyReward},
    {"Map", &Find<Screens::Map>, State::Map},
    {"Upgrades", &Find<Screens::Upgrades>},
    {"Rent", &Find<Screens::Rent>, State::Rent},
    {"Missions", &Find<Screens::Missions>, State::Missions},
    {"Gift", &Find<Screens::Gift>},
    {"Settings", &Find<Popups::Settings>, State::Settings},
    {"RateUs", &Find<Popups::RateUs>, State::Rate},
    {"Exchange", &Find<Popups::Exchange>, State::Exchange},
    {"BonusRace", &Find<Popups::BonusRace>, State::BonusRacePopup},
    {"PVP", &Find<Popups::PVP>, State::OfferPVP},
    {"GemsForAd", &Find<Popups::GemsForAd>},
    {"Pause", &Find<Popups::Pause>},
    {"Game", &Find<Screens::Game>},
    {"Progress", &Find<Screens::Progress>},
    {"PauseButton", &Find<Screens::PauseButton>},
    {"SettingsButton", &Find<Screens::SettingsButton>},
    {"Tutorial", &Find<Screens::Tutorial>},
    {"TutorialHint", &Find<Screens::TutorialHint>},
    {"Complete", &Find<Screens::Complete>},
    {"Lose", &Find<Screens::Lose>},
    {"Revive", &Find<Screens::Revive>},
    {"FinishPVP", &Find<Screens::FinishPVP>},
    {"Currency", &Find<Screens::Currency>},
    {"Background", &Find<Screens::Background>},
    {"BlackSplash", &Find<Screens::BlackSplash>},
    {"WhiteSplash", &Find<Screens::WhiteSplash>},
    {"LockControl", &Find<Screens::LockControl>},
    {"Preloader", &Find<Screens::Preloader>},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const View> Views() { return kViews; }

}  // namespace test
