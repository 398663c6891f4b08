#pragma once

namespace engine::physics {

// Makes Bullet reuse the blocks it frees, so that bodies and contacts that come and go stop reaching the
// heap.
void InstallRecyclingAllocator();

}  // namespace engine::physics
