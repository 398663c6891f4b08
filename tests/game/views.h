#pragma once

#include <span>

#include "game/flow/states_manager.h"

namespace Velora::Presentations {
class Presentation;
}

namespace test {

// Every view of the main canvas: screens, popups, the HUD and the overlays. A view is shown either by its
// state or, for those that a race or another view drives, by its own Show.
struct View {
  const char* name;  // as its template and its object on the canvas are named
  Velora::Presentations::Presentation& (*find)();
  Velora::Application::Managers::StatesManager::State state =
      Velora::Application::Managers::StatesManager::State::None;
};

std::span<const View> Views();

}  // namespace test
