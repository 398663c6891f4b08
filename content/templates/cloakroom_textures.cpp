#include <array>
#include <cmath>
#include <string>

#include "content/templates/cloakroom_art.h"
#include "engine/render/texture.h"

namespace Velora::Content {
namespace {

using engine::Rgba;
using engine::Texture;
using engine::Vector2;

constexpr int kPatternSize = 32;

constexpr Rgba kChalk{0.96f, 0.96f, 0.94f};
constexpr Rgba kInk{0.13f, 0.14f, 0.19f};
constexpr Rgba kYellow{1, 0.84f, 0.16f};

struct Colorway {
  Rgba ground, trim;
};

constexpr std::array<Colorway, 16> kColorways{{
    {{0.93f, 0.24f, 0.2f}, kChalk},
    {{0.18f, 0.3f, 0.56f}, kChalk},
    {kYellow, kInk},
    {{0.16f, 0.68f, 0.38f}, kChalk},
    {{0.58f, 0.32f, 0.88f}, kYellow},
    {{1, 0.55f, 0.12f}, kInk},
    {{0.12f, 0.76f, 0.8f}, kChalk},
    {{1, 0.5f, 0.72f}, kChalk},
    {kInk, kYellow},
    {kChalk, {0.9f, 0.2f, 0.2f}},
    {{0.62f, 0.86f, 0.2f}, kInk},
    {{0.24f, 0.58f, 1}, kYellow},
    {{0.55f, 0.13f, 0.24f}, kChalk},
    {{0.78f, 0.68f, 0.48f}, kInk},
    {{0.34f, 0.42f, 0.24f}, kYellow},
    {{0.52f, 0.56f, 0.62f}, kInk},
}};

bool IsOddPart(float along, int parts) {
  return static_cast<int>(along * static_cast<float>(parts)) % 2 == 1;
}

// Where the trim colour goes. On a round part u runs around it and v along it.
constexpr std::array<bool (*)(Vector2), 5> kPatterns{
    [](Vector2 uv) { return std::abs(uv.y - 0.56f) < 0.09f; },            // a band
    [](Vector2 uv) { return IsOddPart(uv.y, 8); },                        // hoops
    [](Vector2 uv) { return IsOddPart(uv.x, 8); },                        // stripes
    [](Vector2 uv) { return IsOddPart(uv.x, 8) != IsOddPart(uv.y, 4); },  // checks
    [](Vector2 uv) { return uv.y < 0.25f; },                              // a hem
};

// The two tables' lengths share no factor, so 80 designs in a row all differ.
std::shared_ptr<Texture> PaintDesign(size_t design) {
  const Colorway colors = kColorways[design % kColorways.size()];
  const auto isTrim = kPatterns[design % kPatterns.size()];
  return Texture::Paint(kPatternSize, kPatternSize,
                        [&](Vector2 uv) { return isTrim(uv) ? colors.trim : colors.ground; });
}

std::string PathOf(const char* name, size_t index) {
  return std::string("Textures/Cloakroom/") + name + '.' + std::to_string(index);
}

void RegisterPlain(const std::string& path, Rgba color) {
  engine::Resources::Register(path, [color] { return std::make_shared<Texture>(1, 1, color); });
}

}  // namespace

void RegisterCloakroomTextures() {
  struct Collection {
    const char* name;
    size_t count;
    size_t firstDesign;  // what a new player wears: a red top, blue trousers, a yellow helmet
  };
  for (const auto [name, count, firstDesign] :
       {Collection{"top", 16, 0}, {"bottom", 32, 49}, {"helmet", 16, 50}}) {
    for (size_t i = 0; i < count; ++i) {
      engine::Resources::Register(PathOf(name, i),
                                  [design = firstDesign + i] { return PaintDesign(design); });
    }
  }
  for (size_t i = 0; i < kSkinTones.size(); ++i) RegisterPlain(PathOf("skin", i), kSkinTones[i]);
  RegisterPlain("Textures/Cloakroom/special",
                Rgba::White());  // special helmets carry their colours in the mesh
}

}  // namespace Velora::Content
