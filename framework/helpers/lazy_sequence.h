#pragma once

#include <utility>
#include <vector>

namespace Velora {

// A sequence of pointers that are produced only as it is walked, which can be done once. `Source` is called
// for each item and answers null at the end.
template <class Source>
class [[nodiscard]] LazySequence {
 public:
  using Item = decltype(std::declval<Source&>()());
  struct End {};

  struct Iterator {
    Source& source;
    Item item;

    Item operator*() const { return item; }
    void operator++() { item = source(); }
    bool operator==(End) const { return item == nullptr; }
  };

  template <class... Args>
  explicit LazySequence(std::in_place_t, Args&&... args) : source_(std::forward<Args>(args)...) {}

  // Null at the end.
  Item Next() { return source_(); }
  Iterator begin() { return {source_, source_()}; }
  End end() const { return {}; }

  void AppendTo(std::vector<Item>& items) {
    for (Item item : *this) items.push_back(item);
  }

  std::vector<Item> ToList() {
    std::vector<Item> items;
    AppendTo(items);
    return items;
  }

 private:
  Source source_;
};

template <class Source>
LazySequence<Source> MakeLazySequence(Source source) {
  return LazySequence<Source>(std::in_place, std::move(source));
}

}  // namespace Velora
