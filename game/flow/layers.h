#pragma once

#include "engine/core/layers.h"

// The project's object layers. Data files store these numbers, so they must not change.
namespace Velora::Application::Layer {

inline constexpr int kDefault = engine::Layers::kDefault;
inline constexpr int kUI = engine::Layers::kUI;

// The track.
inline constexpr int kGround = 8;
inline constexpr int kBoostPlatform = 9;
inline constexpr int kTrampoline = 10;
inline constexpr int kObstacles = 11;
inline constexpr int kBox = 12;
inline constexpr int kPickups = 13;

// The riders.
inline constexpr int kCharacter = 14;
inline constexpr int kCharacterCollider = 15;
inline constexpr int kBike = 16;
inline constexpr int kHitArea = 22;

// The scenes shown behind the menus.
inline constexpr int kStore = 17;
inline constexpr int kStoreBike = 18;
inline constexpr int kDailyReward = 19;
inline constexpr int kMaps = 20;
inline constexpr int kCloakroom = 21;

}  // namespace Velora::Application::Layer
