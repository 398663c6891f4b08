/*
 * Counts heap allocations by standing in for the C allocation functions, which add one and pass
 * the request on to glibc, or through the sanitizer's hook. A realloc counts as one, even if the
 * block stays in place.
 */
#include "tests/support/allocation_counter.h"

#include <atomic>
#include <cstddef>

namespace {

// Constant initialization matters: allocations can come before dynamic initializers run, and a
// later one would reset the count.
constinit std::atomic<int64_t> allocations = 0;

void Count() { allocations.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

int64_t test::AllocationCount() { return allocations; }

extern "C" {
#ifdef __SANITIZE_ADDRESS__

// The sanitizer owns the allocator, and calls this for every block.
void __sanitizer_malloc_hook(const volatile void*, size_t) { Count(); }

#else

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);

void* malloc(size_t size) noexcept { return Count(), __libc_malloc(size); }
void* calloc(size_t count, size_t size) noexcept { return Count(), __libc_calloc(count, size); }
void* realloc(void* block, size_t size) noexcept { return Count(), __libc_realloc(block, size); }
void* aligned_alloc(size_t alignment, size_t size) noexcept {
  return Count(), __libc_memalign(alignment, size);
}

#endif
}
