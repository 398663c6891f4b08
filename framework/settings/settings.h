#pragma once

#include <string>
#include <vector>

#include "framework/helpers/record.h"

namespace Velora::Settings {

struct Meta {
  std::string index;  // the application's identifier in the store
  VELORA_FIELDS(index)
};

// The state of a switch on a device that has saved none.
struct SwitchDefault {
  bool isEnableByDefault = false;
  VELORA_FIELDS(isEnableByDefault)
};

struct Audio {
  using Sound = SwitchDefault;
  using Music = SwitchDefault;

  Sound sound;
  Music music;
  VELORA_FIELDS(sound, music)
};

struct Services {
  std::vector<std::string> leaderboards;
  std::vector<std::string> achievements;
  VELORA_FIELDS(leaderboards, achievements)
};

// The framework's own configuration, "Settings/settings".
struct Settings {
  Meta meta;
  Audio audio;
  SwitchDefault vibration;
  Services services;
  VELORA_FIELDS(meta, audio, vibration, services)
};

}  // namespace Velora::Settings
