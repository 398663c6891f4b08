#pragma once

#include "framework/presentations/presentation.h"

namespace Velora::Screens {

// Shown and hidden by the UI state that is named after its class.
class Screen : public Presentations::Presentation {
 public:
  void OnFirstFrame() override;
};

}  // namespace Velora::Screens
