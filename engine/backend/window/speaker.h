#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/output_mix.h"

namespace engine::window {

// The sound device. It is fed from the main thread, so the sources need no locks. Silent when there is none.
class Speaker {
 public:
  Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;
  ~Speaker();

  // Once a frame: tops up the device's queue.
  void Feed();

 private:
  uint32_t device_ = 0;
  OutputMix mix_;
  std::vector<float> samples_;
};

}  // namespace engine::window
