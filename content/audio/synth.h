#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Velora::Content::Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Pass { Low, Band, High };

// Seconds and levels from 0 to 1. The note is held for its length less the release.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
};

// A filter whose cutoff may sweep over the note, exponentially.
struct Filter {
  Pass pass = Pass::Low;
  float from = 0;  // Hz; 0 is no filter
  float to = 0;    // 0 keeps `from`
  float resonance = 0.7f;
};

struct Note {
  Wave wave = Wave::Sine;
  float pitch = 440;   // Hz at the start
  float endPitch = 0;  // Hz at the end, reached exponentially; 0 keeps `pitch`
  float seconds = 0.2f;
  float gain = 0.5f;
  Envelope envelope;
  Filter filter;
  float vibrato = 0;  // depth, in semitones
  float vibratoRate = 5;
  float duty = 0.5f;  // of a square
};

// Mono samples being written. In a loop, whatever runs past the end wraps round to the beginning, so that a
// sequence loops without a seam.
class Sound {
 public:
  Sound(int rate, float seconds, bool loop = false);

  int rate() const { return rate_; }
  float seconds() const;
  std::vector<float>& samples() { return samples_; }
  const std::vector<float>& samples() const { return samples_; }

  // Adds a note that starts `at` seconds in.
  void Add(const Note& note, float at = 0);
  // A voice-like blip: a buzz through two formants that glide from one vowel to another.
  struct Vowel {
    float first, second;  // formant frequencies, Hz
  };
  void Voice(float pitch, float endPitch, Vowel from, Vowel to, float seconds, float gain, float at = 0);
  // A step sequencer: the note on every step of `pattern` marked 'x' (or 'X', louder), from `at` seconds on,
  // `step` seconds apart; any other mark is a rest.
  void Steps(std::string_view pattern, float step, const Note& note, float at = 0);
  // Mixes in another sound at `at` seconds, scaled.
  void Mix(const Sound& other, float at = 0, float gain = 1);

  // Whole-sound processing.
  void Apply(const Filter& filter);
  void Echo(float delay, float feedback, int repeats = 4);
  // Sine tremolo from 1 down to 1 - depth; in a loop the rate is rounded to fit whole cycles.
  void Tremolo(float rate, float depth);
  // Takes its mean off a loop, which would carry it as an offset; a one-shot keeps its silent ends.
  void RemoveOffset();
  // Scales the loudest sample to `peak`.
  void Normalize(float peak = 0.9f);
  // Fades the last `seconds` out, for sounds that do not loop.
  void FadeOut(float seconds);

  // 16-bit samples, clipped.
  std::vector<int16_t> ToPcm() const;

 private:
  void Put(int64_t index, float value);

  int rate_;
  bool loop_;
  std::vector<float> samples_;
};

// The same numbers on every run and every machine.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // From -1 to 1.
  float Signed();
  // From 0 to 1.
  float Unit() { return (Signed() + 1) / 2; }
  int Below(int count);

 private:
  uint32_t state_;
};

// Hz of a MIDI note number.
float Frequency(float midi);

// A noise bed of `seconds` that loops without a seam: filtered noise, crossfaded end into start.
Sound NoiseBed(int rate, float seconds, const Filter& filter, float gain, uint32_t seed);

}  // namespace Velora::Content::Synth
