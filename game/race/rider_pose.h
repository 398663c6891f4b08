#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "framework/core/engine_types.h"

namespace Velora::Application::Entities {

class Skeleton;

// The measures that the rider's model and every bike are built to, in the skeleton's space.
namespace RiderFit {

inline constexpr Vector3 kHips{0, 0.97f, -0.26f};
inline constexpr Vector3 kCrank{0, 0.32f, -0.05f};
inline constexpr Vector3 kRightGrip{0.27f, 1.04f, 0.36f};
inline constexpr float kCrankRadius = 0.13f;
inline constexpr float kLegSegment = 0.43f;  // thigh and shin alike

}  // namespace RiderFit

// Moves a rider's bones by the parameters of its animator, which plays no clips itself.
class RiderPose : public engine::Component {
 public:
  // The indexes of the skeleton's animator controllers.
  enum Style { kPedalling, kCruising, kStanding };

  struct Side {
    float sign = 0;  // -1 left, 1 right
    engine::Transform* arm = nullptr;
    engine::Transform* thigh = nullptr;
    engine::Transform* shin = nullptr;
  };

  static constexpr std::string_view kCheerState = "Buying";

  void OnAnimatorIK() override;
  // For recipes: the pose at a standstill.
  void Rest();

  Skeleton* skeleton = nullptr;
  std::array<Side, 2> sides;

 private:
  static constexpr float kLevelPedals = 90;

  bool Is(Style style) const;
  void PoseLegs();
  void PoseUpperBody();
  void PoseHead();
  void PoseStanding();

  float crankAngle = kLevelPedals;  // of the right foot, from the top
  float hit = 0;
};

}  // namespace Velora::Application::Entities
