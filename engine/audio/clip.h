#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/resources/resources.h"

namespace engine {

struct AudioData {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved

  size_t frameCount() const { return samples.size() / channels; }
};

// Reads mono or stereo WAV with 8, 16, 24 or 32-bit integer or 32-bit float samples. Anything else throws
// std::runtime_error naming `file`.
AudioData DecodeWav(std::string_view bytes, std::string_view file);

class AudioClip : public Asset {
 public:
  using Loader = std::function<AudioData()>;

  // Loads at once; the loader runs again when the clip is loaded after an Unload.
  explicit AudioClip(Loader loader);

  // The clip registered at the path or the WAV file there, loaded again if it was unloaded. Null when the
  // path holds neither.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // Frees the samples. Sources that play the clip stop, and it plays no more until it is loaded again.
  void Unload() { data_.reset(); }

  bool isLoaded() const { return data_ != nullptr; }
  // In seconds; 0 while unloaded.
  float length() const;
  // Null while unloaded. Never changed, so a device thread may keep and read it.
  const std::shared_ptr<const AudioData>& data() const { return data_; }

 private:
  void EnsureLoaded();

  Loader loader_;
  std::shared_ptr<const AudioData> data_;
};

}  // namespace engine
