#pragma once

#include "engine/audio/audio.h"
#include "framework/settings/base_settings.h"

namespace Velora::Records {

// A list of [time, value] keys in time order.
void Read(const Cursor& at, engine::Curve& field);

}  // namespace Velora::Records

namespace Velora::Settings {

// How a sound that has a place in the world is heard.
struct SpatialSettings {
  float reverbZoneMix = 1;
  float dopplerLevel = 1;
  float spread = 360;                             // degrees
  engine::Curve volumeRolloff{{{0, 1}, {1, 0}}};  // gain over distance / maxDistance
  float maxDistance = 300;
  VELORA_FIELDS(reverbZoneMix, dopplerLevel, spread, volumeRolloff, maxDistance)

  void ApplyTo(engine::AudioSource& source) const;
};

namespace Application {

// The bases of the game's music and sound settings.
class Music : public BaseSettings {};

class Sound : public BaseSettings {
 public:
  SpatialSettings globalSpatialSettings;
  VELORA_FIELDS(globalSpatialSettings)
};

}  // namespace Application
}  // namespace Velora::Settings
