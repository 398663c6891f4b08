/*
 * Keeps the table of layer names and turns names into indices and bit masks.
 */
#include "engine/core/layers.h"

#include <array>
#include <stdexcept>

#include "engine/core/immortal.h"

namespace engine {
namespace {

struct LayerNames {
  LayerNames() {
    names[Layers::kDefault] = "Default";
    names[Layers::kUI] = "UI";
  }

  std::array<std::string, Layers::kCount> names;
  std::string none;
};

}  // namespace

// The at() call throws std::out_of_range for a layer outside 0 to 31.
void Layers::Define(int layer, std::string_view name) { Immortal<LayerNames>().names.at(layer) = name; }

int Layers::Index(std::string_view name) {
  // An empty name skips the loop and throws, as it would otherwise match the first unnamed layer.
  for (int layer = 0; layer < kCount && !name.empty(); ++layer) {
    if (Name(layer) == name) return layer;
  }
  throw std::invalid_argument("There is no layer named '" + std::string(name) + "'");
}

const std::string& Layers::Name(int layer) {
  const auto& table = Immortal<LayerNames>();
  return layer >= 0 && layer < kCount ? table.names[layer] : table.none;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  // "Default" and "UI" give bits 0 and 5, a mask of 33.
  for (std::string_view name : names) mask |= Bit(Index(name));
  return mask;
}

}  // namespace engine
