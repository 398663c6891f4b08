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
// Pairs of bodies hold small blocks for as long as they last, and a race keeps up to about three hundred of
// one size at once. The lists of small blocks are stocked beyond that from the start, so that a new high of
// pairs (a stack knocked over beside a crash) does not reach the heap in play.
constexpr size_t kFirstStockedList = 4;  // 16 bytes, the heap's smallest block
constexpr size_t kSmallLists = 10;       // blocks of up to 512 bytes
constexpr int kSmallStock = 384;
constexpr size_t kStockedLists = 12;  // up to 2 KB, which convex hulls take some dozens of
constexpr int kLargeStock = 64;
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

void InstallRecyclingAllocator() {
  btAlignedAllocSetCustom(Allocate, Release);
  for (size_t list = kFirstStockedList; list < kStockedLists; ++list) {
    const int stock = list < kSmallLists ? kSmallStock : kLargeStock;
    for (int i = 0; i < stock; ++i) Release(std::malloc(size_t{1} << list));
  }
}

}  // namespace engine::physics
