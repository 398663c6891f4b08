#pragma once

#include <cstdint>

namespace test {

// Heap allocations of this process so far, those of C libraries included.
int64_t AllocationCount();

template <class Body>
int64_t CountAllocations(Body&& body) {
  const int64_t before = AllocationCount();
  body();
  return AllocationCount() - before;
}

}  // namespace test
