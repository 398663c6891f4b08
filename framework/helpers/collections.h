#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Velora::Extensions {

template <class Collection>
bool IsEmpty(const Collection& items) {
  return std::empty(items);
}

// Throws std::out_of_range when the collection is too short.
template <class Collection>
decltype(auto) ElementAt(Collection& items, int index) {
  if (index < 0 || index >= std::distance(std::begin(items), std::end(items))) {
    throw std::out_of_range("Index " + std::to_string(index) + " is outside the collection");
  }
  return *std::next(std::begin(items), index);
}

template <class Collection>
decltype(auto) First(Collection& items) {
  return ElementAt(items, 0);
}

template <class Collection>
decltype(auto) Second(Collection& items) {
  return ElementAt(items, 1);
}

template <class Collection>
decltype(auto) Random(Collection& items) {
  const auto count = static_cast<int>(std::distance(std::begin(items), std::end(items)));
  return ElementAt(items, engine::Random::Range(0, count));
}

// The three shuffles have their own names because one container type serves as both array and list here.

// Uniform: any order may come out.
template <class Collection>
void ShuffleArray(Collection& items) {
  for (int n = static_cast<int>(std::size(items)); n > 1; --n) {
    std::swap(items[n - 1], items[engine::Random::Range(0, n)]);
  }
}

// One cycle through all positions: no element keeps its place.
template <class Collection>
void ShuffleList(Collection& items) {
  for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) {
    std::swap(items[i], items[engine::Random::Range(0, i)]);
  }
}

// A new list, ordered by a random 128-bit key drawn for each element.
template <class Collection>
auto Shuffled(const Collection& items) {
  using Item = std::remove_cvref_t<decltype(*std::begin(items))>;
  std::vector<std::pair<std::pair<uint64_t, uint64_t>, Item>> keyed;
  for (const Item& item : items) keyed.push_back({{engine::Random::Bits(), engine::Random::Bits()}, item});
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Item> shuffled;
  for (auto& entry : keyed) shuffled.push_back(std::move(entry.second));
  return shuffled;
}

}  // namespace Velora::Extensions
