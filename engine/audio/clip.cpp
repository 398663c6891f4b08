/*
 * Decodes audio files held in memory into 16-bit samples, measures or encodes them, and keeps
 * clips that can drop their samples and load them again. The decoder, libsndfile, reaches the
 * bytes through callbacks over a MemoryFile, so no disk file is involved. DecodeAudio and
 * MeasureAudio wrap the inner work and add the file's name to its errors. A clip stores a loader
 * and perhaps a measure function: EnsureLoaded runs one or the other, and data() decodes later if
 * only the length was taken. Clips made from files are shared by path through a map of weak
 * pointers.
 */
#include "engine/audio/clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
namespace {

constexpr sf_count_t kFramesPerRead = 4096;
constexpr float kFullScale = 32768;

// A file held in memory, read or written through the decoder's virtual file calls.
struct MemoryFile {
  // Only a view: the caller's bytes must stay alive for as long as the file is open.
  std::string_view reading;
  // When set, the size comes from this string and writes go into it; when null, a write reports 0
  // bytes.
  std::string* writing = nullptr;
  sf_count_t at = 0;

  sf_count_t size() const { return static_cast<sf_count_t>(writing ? writing->size() : reading.size()); }
};

MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

SF_VIRTUAL_IO MemoryCalls() {
  SF_VIRTUAL_IO calls{};
  calls.get_filelen = [](void* file) { return Of(file).size(); };
  // A seek before the start is refused and leaves the position alone. One past the end is allowed:
  // a read there gets nothing, and a write fills the gap with zeros.
  calls.seek = [](sf_count_t offset, int whence, void* file) {
    MemoryFile& memory = Of(file);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? memory.at : memory.size();
    if (base + offset < 0) return sf_count_t{-1};
    return memory.at = base + offset;
  };
  calls.read = [](void* into, sf_count_t count, void* file) {
    MemoryFile& memory = Of(file);
    // The lower bound matters after a seek past the end: with 100 bytes and the position at 120,
    // the -20 left becomes 0.
    const sf_count_t available = std::clamp<sf_count_t>(memory.size() - memory.at, 0, count);
    if (available > 0) std::memcpy(into, memory.reading.data() + memory.at, available);
    memory.at += available;
    return available;
  };
  calls.write = [](const void* from, sf_count_t count, void* file) {
    MemoryFile& memory = Of(file);
    if (!memory.writing) return sf_count_t{0};
    const auto at = static_cast<size_t>(memory.at);
    // Grows but never shrinks, so going back to rewrite a header at the start keeps what follows
    // it.
    if (memory.writing->size() < at + count) memory.writing->resize(at + count);
    std::memcpy(memory.writing->data() + at, from, count);
    memory.at += count;
    return count;
  };
  calls.tell = [](void* file) { return Of(file).at; };
  return calls;
}

// An open file, closed when it goes.
class Opened {
 public:
  // The decoder copies the table of calls but keeps the pointer to `memory`, which must therefore
  // outlive this object. If opening fails, the constructor throws and the destructor does not run,
  // so a null handle is never closed.
  Opened(MemoryFile& memory, int mode, SF_INFO& info) {
    SF_VIRTUAL_IO calls = MemoryCalls();
    file_ = sf_open_virtual(&calls, mode, &info, &memory);
    if (!file_) throw std::runtime_error(sf_strerror(nullptr));
  }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;
  ~Opened() { sf_close(file_); }

  SNDFILE* get() const { return file_; }

 private:
  SNDFILE* file_;
};

[[noreturn]] void Fail(std::string_view file, const std::string& fault) {
  throw std::runtime_error("Bad audio file " + std::string(file) + ": " + fault);
}

// Opening the file is what fills `info`, so this must come after it. The errors leave out the
// file's name, which the callers' handlers add.
SF_INFO CheckedInfo(const Opened&, const SF_INFO& info) {
  if (info.channels != 1 && info.channels != 2) throw std::runtime_error("it is neither mono nor stereo");
  if (info.samplerate <= 0) throw std::runtime_error("its sample rate is out of range");
  return info;
}

AudioData Decode(std::string_view bytes) {
  MemoryFile memory{bytes};
  SF_INFO info{};
  const Opened file(memory, SFM_READ, info);
  CheckedInfo(file, info);

  AudioData data{info.samplerate, info.channels};
  // The header's count just saves reallocations; the number of samples kept is what the reads
  // deliver.
  if (info.frames > 0) data.samples.reserve(static_cast<size_t>(info.frames * info.channels));
  std::vector<float> block(kFramesPerRead * info.channels);
  for (sf_count_t read; (read = sf_readf_float(file.get(), block.data(), kFramesPerRead)) > 0;) {
    const size_t start = data.samples.size();
    data.samples.resize(start + static_cast<size_t>(read * info.channels));
    int16_t* out = data.samples.data() + start;
    for (sf_count_t i = 0; i < read * info.channels; ++i) {
      // 0.5 becomes 16384 and -1 becomes -32768, but 1 would be 32768, one more than 16 bits hold,
      // so it is clamped to 32767. Decoded lossy audio can also overshoot 1, which would wrap
      // round without the clamp.
      out[i] =
          static_cast<int16_t>(std::lrint(std::clamp(block[i] * kFullScale, -kFullScale, kFullScale - 1)));
    }
  }
  // A read returns 0 at the end and on a fault alike, so the error state has to tell them apart.
  if (sf_error(file.get()) != SF_ERR_NO_ERROR) throw std::runtime_error(sf_strerror(file.get()));
  if (data.samples.empty()) throw std::runtime_error("it has no samples");
  return data;
}

// The decoded samples of the file at a resource path.
AudioData ReadResource(const std::string& path) {
  // `asset` holds the bytes that DecodeAudio views, until the samples have been copied out.
  const auto asset = Resources::Load<TextAsset>(path);
  const TextAsset& file = NotNull(asset.get(), path.c_str());
  return DecodeAudio(file.text, file.file);
}

float MeasureResource(const std::string& path) {
  const auto asset = Resources::Load<TextAsset>(path);
  const TextAsset& file = NotNull(asset.get(), path.c_str());
  return MeasureAudio(file.text, file.file);
}

// One clip per file for as long as anything holds it.
std::shared_ptr<AudioClip> ClipOfFile(std::string_view path) {
  static std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips;
  std::weak_ptr<AudioClip>& shared = clips[std::string(path)];
  std::shared_ptr<AudioClip> clip = shared.lock();
  // Null both when a living clip was found and when the path has no file; the first case returns
  // that clip, the second null.
  const auto file = clip ? nullptr : Resources::Load<TextAsset>(path);
  if (file) {
    // Captures the path, not the bytes, so a load after an Unload fetches the resource again.
    AudioClip::Loader read = [path = std::string(path)] { return ReadResource(path); };
    // A WAV costs about a copy to read, so effects never decode during play; compressed music waits for its
    // first play, so that settings naming many themes load quickly.
    clip = file->file.ends_with(".wav")
               ? std::make_shared<AudioClip>(std::move(read))
               : std::make_shared<AudioClip>(std::move(read),
                                             [path = std::string(path)] { return MeasureResource(path); });
    clip->name = LastSegment(path);
    // Reached only once the clip is built: if its constructor throws, the entry stays empty and
    // the next call tries again.
    shared = clip;
  }
  return clip;
}

// Both values are divisors, in frameCount() and LengthOf, so neither may be zero. An empty sample
// list passes.
void Validate(const AudioData& data) {
  if (data.channels <= 0 || data.sampleRate <= 0) {
    throw std::invalid_argument("An audio clip needs a channel and a positive sample rate");
  }
}

float LengthOf(const AudioData& data) {
  return static_cast<float>(static_cast<double>(data.frameCount()) / data.sampleRate);
}

}  // namespace

AudioData DecodeAudio(std::string_view bytes, std::string_view file) {
  try {
    return Decode(bytes);
  } catch (const std::runtime_error& error) {
    Fail(file, error.what());
  }
}

// Opening supplies the frame count, so nothing is decoded: 96000 frames at 48000 Hz give 2
// seconds. The checks match those of Decode, so a bad format shows up here and not at the first
// play.
float MeasureAudio(std::string_view bytes, std::string_view file) {
  try {
    MemoryFile memory{bytes};
    SF_INFO info{};
    const Opened opened(memory, SFM_READ, info);
    CheckedInfo(opened, info);
    if (info.frames <= 0) throw std::runtime_error("it has no samples");
    return static_cast<float>(static_cast<double>(info.frames) / info.samplerate);
  } catch (const std::runtime_error& error) {
    Fail(file, error.what());
  }
}

std::string EncodeAudio(const AudioData& data, AudioFileType type, float quality) {
  Validate(data);
  std::string bytes;
  MemoryFile memory{{}, &bytes};
  SF_INFO info{.samplerate = data.sampleRate,
               .channels = data.channels,
               .format = type == AudioFileType::Wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16
                                                    : SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  {
    // The inner scope closes the file before `bytes` is returned, as closing still writes to it:
    // the final sizes of a WAV header or the last Ogg pages.
    const Opened file(memory, SFM_WRITE, info);
    if (type == AudioFileType::Ogg) {
      // The command reads a double through the pointer, so the float must be widened first, and it
      // has to come before any samples are written.
      double level = Clamp01(quality);
      sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &level, sizeof(level));
    }
    const auto frames = static_cast<sf_count_t>(data.frameCount());
    if (sf_writef_short(file.get(), data.samples.data(), frames) != frames) {
      throw std::runtime_error(std::string("Cannot encode audio: ") + sf_strerror(file.get()));
    }
  }
  return bytes;
}

AudioClip::AudioClip(Loader loader) : loader_(std::move(loader)) { EnsureLoaded(); }

AudioClip::AudioClip(Loader loader, std::function<float()> measure)
    : loader_(std::move(loader)), measure_(std::move(measure)) {
  EnsureLoaded();
}

// A clip that is still shared may have been unloaded by another holder, hence the EnsureLoaded on
// whatever was found; on a loaded clip it does nothing.
std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(path);
  if (!clip) clip = ClipOfFile(path);
  if (clip) clip->EnsureLoaded();
  return clip;
}

// Drops just the clip's own reference: a mixer voice that holds the samples can still fade out.
// Clearing `loaded_` keeps data() from decoding them again.
void AudioClip::Unload() {
  loaded_ = false;
  data_.reset();
}

// The reference is to the member itself, which Unload empties, so a caller that needs the samples
// for longer must copy the pointer.
const std::shared_ptr<const AudioData>& AudioClip::data() const {
  if (loaded_ && !data_) Decode();
  return data_;
}

void AudioClip::EnsureLoaded() {
  if (loaded_) return;
  if (measure_) {
    length_ = measure_();
  } else {
    Decode();
    length_ = LengthOf(*data_);
  }
  // Set last, so that a loader or measure that throws leaves the clip unloaded and a later call
  // tries again.
  loaded_ = true;
}

void AudioClip::Decode() const {
  AudioData data = loader_();
  // Checked before `data_` is set, so a clip never exposes samples with an unusable format.
  Validate(data);
  data_ = std::make_shared<const AudioData>(std::move(data));
}

}  // namespace engine
