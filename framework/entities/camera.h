#pragma once

#include "framework/entities/node.h"

namespace Velora::Entities {

class Camera : public Node {
 public:
  // On this object or an active descendant; null when there is none.
  engine::Camera* GetCamera() const;
};

}  // namespace Velora::Entities
