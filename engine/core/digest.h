#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine {

// A 64-bit fingerprint of plain values, to tell whether any of them changed since it was last taken:
//
//   const uint64_t now = Digest().Add(pose).Add(color).value();
class Digest {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T> Digest& Add(const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    size_t size = sizeof value;
    for (; size >= sizeof(uint64_t); bytes += sizeof(uint64_t), size -= sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, bytes, sizeof word);
      Mix(word);
    }
    if (size > 0) {
      uint64_t word = 0;
      std::memcpy(&word, bytes, size);
      Mix(word ^ static_cast<uint64_t>(size) << 56);
    }
    return *this;
  }

  uint64_t value() const { return state_; }

 private:
  void Mix(uint64_t word) {
    state_ = (state_ ^ word) * 0x9E3779B97F4A7C15ull;
    state_ = (state_ ^ state_ >> 31) * 0xBF58476D1CE4E5B9ull;
    state_ ^= state_ >> 29;
  }

  uint64_t state_ = 0x243F6A8885A308D3ull;
};

}  // namespace engine
