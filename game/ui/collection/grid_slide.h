#pragma once

#include "framework/entities/node.h"

namespace Velora::Application::Screens {

// The store and the cloakroom slide their grid up from below as they show and back down as they hide, with a
// small overshoot. The grid waits `hideOffset` units below its authored height while hidden.
struct GridSlide {
  static constexpr float hideOffset = 500;
  static constexpr float overshoot = 20;

  // Reads the authored height: once, when the screen is created.
  void Record(const Velora::Entities::Node& grid) {
    pagesYDefaultPosition = grid.GetPositionY();
    pagesYHidedPosition = pagesYDefaultPosition - hideOffset;
  }

  void Show(Velora::Entities::Node& grid) const {
    using engine::Ease;
    grid.SetPositionY(pagesYHidedPosition);
    grid.Sequence({grid.Move(0.2f, 0, pagesYDefaultPosition + overshoot, 0).SetEase(Ease::OutSine),
                   grid.Move(0.1f, 0, pagesYDefaultPosition, 0).SetEase(Ease::InSine)});
  }

  void Hide(Velora::Entities::Node& grid) const {
    using engine::Ease;
    grid.Sequence({grid.Move(0.1f, 0, pagesYDefaultPosition + overshoot, 0).SetEase(Ease::OutSine),
                   grid.Move(0.2f, 0, pagesYHidedPosition, 0).SetEase(Ease::InSine)});
  }

  float pagesYDefaultPosition = 0;
  float pagesYHidedPosition = 0;
};

}  // namespace Velora::Application::Screens
