#pragma once

#include "framework/entities/node.h"

namespace Velora::Application::Entities {

// Marks a ramp. Riders tell ramps apart by their tags, not by this field.
class Trampoline : public Velora::Entities::Node {
 public:
  enum class Type { Low = 0, Middle = 1, Hight = 2 };

  Type trampolineType = Type::Low;
};

}  // namespace Velora::Application::Entities
