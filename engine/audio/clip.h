#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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

enum class AudioFileType { Wav, Ogg };

// Mono or stereo WAV, Ogg Vorbis or anything else the decoder reads. Anything it cannot read throws
// std::runtime_error naming `file`.
AudioData DecodeAudio(std::string_view bytes, std::string_view file);
// The file's length in seconds, from its header alone; throws as DecodeAudio does.
float MeasureAudio(std::string_view bytes, std::string_view file);
// 16-bit WAV, or Ogg Vorbis at `quality` from 0 (smallest) to 1.
std::string EncodeAudio(const AudioData& data, AudioFileType type, float quality = 0.4f);

class AudioClip : public Asset {
 public:
  using Loader = std::function<AudioData()>;

  // Loads at once; the loader runs again when the clip is loaded after an Unload.
  explicit AudioClip(Loader loader);
  // Measures at once, but decodes only when the samples are first asked for. `measure` checks the file and
  // answers its length in seconds.
  AudioClip(Loader loader, std::function<float()> measure);

  // The clip registered at the path or the audio file there (WAV or Ogg Vorbis, found without its
  // extension), loaded again if it was unloaded. Null when the path holds neither. A WAV is decoded at once,
  // anything else on its first play.
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // Frees the samples. Sources that play the clip stop, and it plays no more until it is loaded again.
  void Unload();

  bool isLoaded() const { return loaded_; }
  // In seconds; 0 while unloaded.
  float length() const { return loaded_ ? length_ : 0; }
  // Null while unloaded; decodes a measured file the first time. The samples never change, so a device
  // thread may keep and read them.
  const std::shared_ptr<const AudioData>& data() const;
  // The same, without decoding: null until something asked for the data.
  const std::shared_ptr<const AudioData>& decoded() const { return data_; }

 private:
  void EnsureLoaded();
  void Decode() const;

  Loader loader_;
  std::function<float()> measure_;
  bool loaded_ = false;
  float length_ = 0;
  mutable std::shared_ptr<const AudioData> data_;
};

}  // namespace engine
