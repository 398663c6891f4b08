#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The names of the 32 object layers. "Default" and "UI" are built in; the project names the rest.
class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kUI = 5;

  static void Define(int layer, std::string_view name);
  // Throws std::invalid_argument for an unknown name.
  static int Index(std::string_view name);
  // Empty for a layer without a name or out of range.
  static const std::string& Name(int layer);
  static LayerMask Mask(std::initializer_list<std::string_view> names);
  static constexpr LayerMask Bit(int layer) { return LayerMask{1} << layer; }
};

}  // namespace engine
