#include "engine/core/interned.h"

#include <functional>
#include <unordered_set>

#include "engine/core/immortal.h"

namespace engine {
namespace {

// Looks a view up without making a string of it.
struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace

const std::string& Interned(std::string_view text) {
  auto& texts = Immortal<std::unordered_set<std::string, Hash, std::equal_to<>>>();
  const auto found = texts.find(text);
  return found != texts.end() ? *found : *texts.emplace(text).first;
}

}  // namespace engine
