#include "engine/physics/recycling_allocator.h"

#include <LinearMath/btAlignedAllocator.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine::physics {
namespace {

struct FreeBlock {
  FreeBlock* next;
};

// List n holds blocks of at least 2^n bytes; larger ones go back to the heap.
constexpr size_t kListCount = 21;
constinit FreeBlock* freeLists[kListCount] = {};

void* Allocate(size_t size) {
  const size_t list = std::bit_width(std::max(size, sizeof(FreeBlock)) - 1);
  if (list >= kListCount) return std::malloc(size);
  if (!freeLists[list]) return std::malloc(size_t{1} << list);
  return std::exchange(freeLists[list], freeLists[list]->next);
}

// Asking the heap for the size also covers blocks that Bullet took before the installation.
void Release(void* block) {
  const size_t size = malloc_usable_size(block);
  const size_t list = std::bit_width(size) - 1;
  if (size < sizeof(FreeBlock) || list >= kListCount) return std::free(block);
  freeLists[list] = new (block) FreeBlock{freeLists[list]};
}

}  // namespace

void InstallRecyclingAllocator() { btAlignedAllocSetCustom(Allocate, Release); }

}  // namespace engine::physics
