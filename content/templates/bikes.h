#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/material.h"

namespace Velora::Application::Entities {
class BikeBase;
}

namespace Velora::Content {

// In a showroom there is neither fog nor world bend.
enum class Stage { Race, Showroom };

// The shared material of one kind of surface: "Frame", "Parts", "Mythic", "Locked", "Rider" or "Helmet".
std::shared_ptr<engine::Material> LoadRigMaterial(const char* surface, Stage stage);

// Builds the parts of an assembled bike below `parent`, for a bike that only stands on show.
void AddShowBike(Application::Entities::BikeBase& bike, engine::GameObject& parent);

// The part meshes, the materials, and the templates of every bike class and of the Trail.
void RegisterBikes();

}  // namespace Velora::Content
