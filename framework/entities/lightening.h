#pragma once

#include "framework/entities/node.h"

namespace Velora::Entities {

class Lightening : public Node {
 public:
  // Needs a light on the same object.
  void SetIntensity(float intensity);
};

}  // namespace Velora::Entities
