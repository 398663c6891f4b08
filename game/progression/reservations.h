#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/core/exceptions.h"
#include "framework/helpers/collections.h"

namespace Velora::Application::Managers {

// The entries of some lists, one list for each Kind, that have been handed out already.
template <class Kind>
class Reservations {
 public:
  struct Entry {
    int index;
    Kind kind;
    auto operator<=>(const Entry&) const = default;
  };

  void Add(int index, Kind kind) { entries_.insert({index, kind}); }

  // A random index of `list` that is not reserved. Throws, naming the list, when there is none.
  template <class List>
  int DrawFree(Kind kind, const List& list, const std::string& listName) const {
    std::vector<int> free;
    for (int index = 0; index < std::ssize(list); ++index) {
      if (!entries_.contains({index, kind})) free.push_back(index);
    }
    if (free.empty()) throw Exceptions::Exception("Nothing is left to hand out in " + listName);
    return Extensions::Random(free);
  }

 private:
  std::set<Entry> entries_;
};

}  // namespace Velora::Application::Managers
