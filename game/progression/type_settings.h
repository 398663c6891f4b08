/*
 * Plain records that pair a cloth type with a name and a colour, and a helmet type with a colour
 * alone; a new member has to be listed in VELORA_FIELDS as well.
 */
#pragma once

#include <string>

#include "framework/helpers/record.h"
#include "game/progression/cloth_data.h"
#include "game/progression/helmet_data.h"

namespace Velora::Application::Managers {

// How the cloakroom labels the pages of one type.
struct ClothTypeSettings {
  ClothData::ClothType clothType = ClothData::ClothType::None;
  std::string clothTypeName;
  Rgba clothTypeColor;
  VELORA_FIELDS(clothType, clothTypeName, clothTypeColor)
};

struct HelmetTypeSettings {
  HelmetData::HelmetType helmetType = HelmetData::HelmetType::Default;
  Rgba helmetTypeColor;
  VELORA_FIELDS(helmetType, helmetTypeColor)
};

}  // namespace Velora::Application::Managers
