#pragma once

#include "framework/presentations/presentation.h"

namespace Velora::Popups {

// Shown and hidden by the UI state that is named after its class.
class Popup : public Presentations::Presentation {
 public:
  void OnFirstFrame() override;
};

}  // namespace Velora::Popups
