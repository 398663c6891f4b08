#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// The application's identity and what the machine offers it.
class Device {
 public:
  static std::string_view packageName();
  static std::string_view version();

  // Where the application keeps its files; by default the folder of the preferences.
  static std::string dataFolder();
  static void SetDataFolder(std::string folder);
  // Replaces the file of that bare name in the data folder. Throws std::runtime_error when it cannot.
  static void WriteDataFile(std::string_view name, std::string_view bytes);

  static inline Reachability reachability = Reachability::ViaLocalAreaNetwork;
  // The rotation rate; empty on a machine without a gyroscope.
  static inline std::optional<Vector3> gyroscope;
  // The hardware model, as a phone reports it ("iPhone10,3").
  static inline std::string model = "Linux desktop";
};

}  // namespace engine
