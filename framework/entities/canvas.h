#pragma once

#include "framework/entities/node.h"

namespace Velora::Entities {

// Marks the root of the UI.
class Canvas : public Node {};

}  // namespace Velora::Entities
