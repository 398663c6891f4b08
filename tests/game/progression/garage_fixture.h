#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "framework/core/director.h"
#include "game/flow/events.h"
#include "game/flow/settings_manager.h"
#include "game/progression/bikes_manager.h"
#include "game/progression/cloth_manager.h"
#include "game/progression/helmet_manager.h"
#include "tests/game/game_fixture.h"

namespace Velora::Application::Managers {

// The settings are loaded and the boot goes no further, so each manager starts at its first use: until then
// a test can change its grid, the settings and the save.
class GarageTest : public test::GameTest {
 protected:
  using LockedType = Entities::BaseCell::LockedType;

  static constexpr const char* kBikes = "Json/structure.store.bikes";
  static constexpr const char* kClothes = "Json/structure.store.clothes";
  static constexpr const char* kHelmets = "Json/structure.store.helmets";

  GarageTest() {
    Velora::Managers::SettingsManager::EnsureInit();
    engine::GameObject::Create("director").AddComponent<Directors::Director>();
    harness.Step();
  }

  // `pages` and `cells` are the insides of the two JSON lists.
  static void SetGrid(const char* path, int pagesCount, const std::string& pages, const std::string& cells) {
    engine::Resources::RegisterText(path, R"({"pagesCount": )" + std::to_string(pagesCount) +
                                              R"(, "pages": [)" + pages + R"(], "cells": [)" + cells + "]}");
  }
};

}  // namespace Velora::Application::Managers
