/*
 * Reads volume curves from settings records and copies spatial settings onto an audio source.
 */
#include "framework/settings/audio.h"

namespace Velora {

void Records::Read(const Cursor& at, engine::Curve& field) {
  std::vector<Vector2> points;
  Read(at, points);
  field.keys.clear();
  for (const Vector2 point : points) {
    // Equal times pass, so a curve may jump: [1, 0.5] then [1, 0] is accepted, but [2, 0] then [1,
    // 1] is not.
    if (!field.keys.empty() && point.x < field.keys.back().time) at.Fail("expected keys in time order");
    field.keys.push_back({point.x, point.y});
  }
}

void Settings::SpatialSettings::ApplyTo(engine::AudioSource& source) const {
  source.customRolloff = volumeRolloff;
  source.reverbZoneMix = reverbZoneMix;
  source.dopplerLevel = dopplerLevel;
  source.spread = spread;
  source.maxDistance = maxDistance;
  source.rolloffMode = engine::AudioRolloffMode::Custom;
}

}  // namespace Velora
