/*
 * Turns the bytes of a WAV file into 16-bit samples. DecodeWav hands them to ReadChunks, which
 * walks the chunks in order and stops at the first one with samples, so a format must come before
 * it. ReadFormat admits just the encodings and widths that ToSample can convert, and the later
 * steps rely on that. Problems are thrown as sentence fragments, which DecodeWav completes with
 * the file's name.
 */
#include <bit>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/audio/clip.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr size_t kRiffHeaderSize = 12;
constexpr size_t kChunkHeaderSize = 8;
constexpr uint32_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;
constexpr uint32_t kMaxSampleRate = 384000;

struct Format {
  uint32_t encoding, channels, sampleRate, bits;
};

// Little-endian.
uint32_t ReadUnsigned(std::string_view bytes, size_t offset, size_t size) {
  if (offset + size > bytes.size()) throw std::runtime_error("a header is cut short");
  uint32_t value = 0;
  // The cast to uint8_t keeps a byte above 0x7F from being sign-extended over the higher ones. The
  // bytes 44 AC 00 00 give 0xAC44, or 44100.
  for (size_t i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[offset + i])} << (8 * i);
  return value;
}

Format ReadFormat(std::string_view chunk) {
  Format format{.encoding = ReadUnsigned(chunk, 0, 2),
                .channels = ReadUnsigned(chunk, 2, 2),
                .sampleRate = ReadUnsigned(chunk, 4, 4),
                .bits = ReadUnsigned(chunk, 14, 2)};
  if (format.encoding == kExtensible) format.encoding = ReadUnsigned(chunk, 24, 2);

  const bool integer =
      format.encoding == kPcm && format.bits % 8 == 0 && format.bits >= 8 && format.bits <= 32;
  const bool real = format.encoding == kFloat && format.bits == 32;
  if (!integer && !real) throw std::runtime_error("its sample format is not supported");
  if (format.channels != 1 && format.channels != 2) throw std::runtime_error("it is neither mono nor stereo");
  if (format.sampleRate == 0 || format.sampleRate > kMaxSampleRate) {
    throw std::runtime_error("its sample rate is out of range");
  }
  return format;
}

int16_t ToSample(uint32_t raw, const Format& format) {
  if (format.encoding == kFloat) {
    return static_cast<int16_t>(RoundToInt(Clamp(std::bit_cast<float>(raw), -1.0f, 1.0f) * INT16_MAX));
  }
  // Flipping the top bit centres the range on zero: 0x80 becomes 0, 0x00 becomes -32768 and 0xFF
  // becomes 32512.
  if (format.bits == 8) return static_cast<int16_t>((raw ^ 0x80) << 8);  // the only unsigned width
  // Keeps the top 16 bits: a 24-bit 0x123456 becomes 0x1234.
  return static_cast<int16_t>(raw >> (format.bits - 16));
}

AudioData ReadSamples(std::string_view chunk, const Format& format) {
  const size_t width = format.bits / 8;
  // ReadFormat has ruled out a zero width or channel count, so the divisor is never 0. A frame of
  // 16-bit stereo takes 4 bytes.
  if (chunk.size() % (width * format.channels) != 0) throw std::runtime_error("its last frame is incomplete");

  AudioData data{static_cast<int>(format.sampleRate), static_cast<int>(format.channels)};
  data.samples.resize(chunk.size() / width);
  for (size_t i = 0; i < data.samples.size(); ++i) {
    data.samples[i] = ToSample(ReadUnsigned(chunk, i * width, width), format);
  }
  return data;
}

AudioData ReadChunks(std::string_view bytes) {
  if (bytes.size() < kRiffHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw std::runtime_error("it has no RIFF/WAVE header");
  }
  std::optional<Format> format;
  for (size_t at = kRiffHeaderSize; at < bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const size_t size = ReadUnsigned(bytes, at + 4, 4);
    // ReadUnsigned has thrown if the chunk's header was incomplete, so this start is not past the
    // end. substr shortens a chunk that overruns the file, which the size check then detects.
    const std::string_view chunk = bytes.substr(at + kChunkHeaderSize, size);
    if (chunk.size() < size) throw std::runtime_error("a chunk is cut short");
    if (id == "fmt ") format = ReadFormat(chunk);
    if (id == "data") {
      if (!format) throw std::runtime_error("no format precedes its samples");
      return ReadSamples(chunk, *format);
    }
    at += kChunkHeaderSize + size + size % 2;  // chunks are padded to an even length
  }
  throw std::runtime_error("it has no samples");
}

}  // namespace

AudioData DecodeWav(std::string_view bytes, std::string_view file) {
  try {
    return ReadChunks(bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("Bad WAV file " + std::string(file) + ": " + error.what());
  }
}

}  // namespace engine
