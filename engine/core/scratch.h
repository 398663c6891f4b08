#pragma once

#include <utility>
#include <vector>

namespace engine {

// A temporary vector whose storage is recycled, for snapshots on the per-frame path. Safe to nest.
template <class T>
class Scratch : public std::vector<T> {
 public:
  Scratch() {
    if (Spare().empty()) return;
    this->swap(Spare().back());
    Spare().pop_back();
  }
  // Takes as much room as `items` has, so that later copies grow only when their source has grown.
  explicit Scratch(const std::vector<T>& items) : Scratch() {
    this->reserve(items.capacity());
    this->assign(items.begin(), items.end());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    this->clear();
    Spare().emplace_back().swap(*this);
  }

 private:
  static std::vector<std::vector<T>>& Spare() {
    static std::vector<std::vector<T>> spare;
    return spare;
  }
};

}  // namespace engine
