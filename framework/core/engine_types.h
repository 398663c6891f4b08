#pragma once

#include "engine/core/math.h"

// The engine's value types are used so widely that the script layer names them unqualified.
namespace Velora {

using engine::Quaternion;
using engine::Rgba;
using engine::Vector2;
using engine::Vector3;

}  // namespace Velora
