#pragma once

#include "engine/render/mesh.h"

// The shapes that bikes are made of. A frame is modelled in the bike's space, every other part around its own
// pivot.
namespace Velora::Content::BikeMeshes {

inline constexpr int kStyles = 4;  // of each assembled part
inline constexpr float kWheelRadius = 0.32f;
inline constexpr engine::Vector3 kFrontAxle{0, kWheelRadius, 0.52f};
inline constexpr engine::Vector3 kRearAxle{0, kWheelRadius, -0.52f};
inline constexpr engine::Vector3 kSteerPivot{0, 0.8f, 0.4f};

// White where the frame colour goes.
engine::Mesh Frame(int style);
engine::Mesh Handlebar(int style);
engine::Mesh Wheel(int style);
engine::Mesh Pedals();

// For the special models.
engine::Mesh BareHandlebar();
engine::Mesh SolidWheel(float radius, float width, engine::Rgba tyre, engine::Rgba hub);
engine::Mesh MonoWheelBody(engine::Rgba paint);
engine::Mesh HalfBikeBody(engine::Rgba paint);
engine::Mesh QuadBody(engine::Rgba paint);
engine::Mesh TrikeBody(engine::Rgba paint);
engine::Mesh LogBody(engine::Rgba paint);

}  // namespace Velora::Content::BikeMeshes
