/*
 * Describes the game's generated clips as recipes: a path, a music flag, a looping flag and a
 * function that synthesizes the sound when it is called. Small building blocks add notes and noise
 * to a Sound, and a wrapper for one-shot effects, loops, themes or ambiences creates the buffer,
 * runs the fill and sets the final level. The recipe functions run after the lists are built, so
 * they keep copies of everything they need. Random choices come from fixed seeds, which makes a
 * recipe repeatable.
 */
#include "content/audio/recipes.h"

#include <array>
#include <cmath>
#include <string_view>

namespace Velora::Content::Synth {
namespace {

constexpr int kMusicRate = 44100;
// Also used for the map ambiences. At this rate nothing above 11025 Hz can be stored, and the
// highest filter cutoff used by these clips is 8000.
constexpr int kEffectRate = 22050;

using enum Wave;
using V = Sound::Vowel;

constexpr V kA{800, 1200}, kO{500, 900}, kE{450, 1900}, kU{330, 800}, kI{300, 2300};

// Building blocks of the effects.

Envelope Percussive(float decay) { return {0.002f, decay, 0, 0.01f}; }

// The envelope scales with the length, so short and long blips keep the same shape: at 0.07 s its
// two longer times are 0.021 and 0.035 s. Equal `from` and `to` give a steady tone, as the toggle
// sounds use.
void Blip(Sound& sound, Wave wave, float from, float to, float seconds, float gain, float at = 0) {
  sound.Add({.wave = wave,
             .pitch = from,
             .endPitch = to,
             .seconds = seconds,
             .gain = gain,
             .envelope = {0.003f, seconds * 0.3f, 0.5f, seconds * 0.5f},
             .filter = {Pass::Low, 6000}},
            at);
}

// Two layers make the tick: a square tone that drops to 60% of its pitch, such as 900 to 540, and
// a shorter burst of noise at half the gain for the attack.
void Click(Sound& sound, float pitch, float gain, float at = 0) {
  sound.Add({.wave = Square,
             .pitch = pitch,
             .endPitch = pitch * 0.6f,
             .seconds = 0.035f,
             .gain = gain,
             .envelope = Percussive(0.03f),
             .filter = {Pass::Low, 5000}},
            at);
  sound.Add({.wave = Noise,
             .seconds = 0.012f,
             .gain = gain * 0.5f,
             .envelope = Percussive(0.01f),
             .filter = {Pass::High, 3000}},
            at);
}

// A bell-like tone: a few partials that die away at their own speeds.
void Chime(Sound& sound, float pitch, float seconds, float gain, float at = 0) {
  constexpr std::array<std::pair<float, float>, 4> kPartials{
      {{1, 1}, {2.01f, 0.4f}, {3.0f, 0.2f}, {4.2f, 0.1f}}};
  // Dividing the time by the ratio makes higher partials die sooner. For a chime of 0.6 s the
  // first partial decays over 0.6 s within a note of 0.9 s, while the fourth decays over about
  // 0.14 s within 0.21 s.
  for (const auto& [ratio, level] : kPartials) {
    sound.Add({.wave = Sine,
               .pitch = pitch * ratio,
               .seconds = seconds / ratio * 1.5f,
               .gain = gain * level,
               .envelope = Percussive(seconds / ratio)},
              at);
  }
}

// A short square tone followed by a chime at 4/3 of its pitch, which is a musical fourth higher:
// 988 leads to about 1317. The chime starts 0.06 s in, while the first tone of 0.07 s is still
// sounding.
void Coin(Sound& sound, float pitch, float gain, float at = 0) {
  sound.Add({.wave = Square,
             .pitch = pitch,
             .seconds = 0.07f,
             .gain = gain * 0.5f,
             .envelope = {0.002f, 0.05f, 0.6f, 0.01f},
             .filter = {Pass::Low, 7000},
             .duty = 0.25f},
            at);
  Chime(sound, pitch * 4 / 3, 0.35f, gain, at + 0.06f);
}

// Noise through a band that slides from one frequency to the other, so swapping `from` and `to`
// turns a rising sweep into a falling one. The three envelope times are 45%, 20% and 35% of the
// length and fill the note exactly.
void Whoosh(Sound& sound, float from, float to, float seconds, float gain, float at = 0) {
  sound.Add({.wave = Noise,
             .seconds = seconds,
             .gain = gain,
             .envelope = {seconds * 0.45f, seconds * 0.2f, 0.6f, seconds * 0.35f},
             .filter = {Pass::Band, from, to, 2.5f}},
            at);
}

// The body is a sine that falls to 40% of its pitch, 110 to 44 for a landing. The noise on top
// gives the impact and does not follow `pitch`, so variants differ in the body alone.
void Thud(Sound& sound, float pitch, float gain, float at = 0) {
  sound.Add({.wave = Sine,
             .pitch = pitch,
             .endPitch = pitch * 0.4f,
             .seconds = 0.25f,
             .gain = gain,
             .envelope = Percussive(0.18f)},
            at);
  sound.Add({.wave = Noise,
             .seconds = 0.12f,
             .gain = gain * 0.6f,
             .envelope = Percussive(0.08f),
             .filter = {Pass::Low, 900, 200}},
            at);
}

// Struck metal: partials that are not in tune with each other.
void Clank(Sound& sound, float pitch, float gain, float at = 0) {
  constexpr std::array<float, 5> kRatios{1, 1.48f, 2.31f, 3.07f, 4.53f};
  for (size_t i = 0; i < kRatios.size(); ++i) {
    // Higher partials are both quieter and shorter: the gain is divided by 2 to 6 and the decay by
    // 1 to 5. A clank at 600 sounds at 600, 888, 1386, 1842 and 2718, with sines and triangles
    // taking turns.
    sound.Add({.wave = i % 2 ? Triangle : Sine,
               .pitch = pitch * kRatios[i],
               .seconds = 0.35f,
               .gain = gain / static_cast<float>(i + 2),
               .envelope = Percussive(0.25f / static_cast<float>(i + 1))},
              at);
  }
  sound.Add({.wave = Noise,
             .seconds = 0.05f,
             .gain = gain * 0.5f,
             .envelope = Percussive(0.04f),
             .filter = {Pass::High, 2500}},
            at);
}

void Crash(Sound& sound, float pitch, float gain, uint32_t seed) {
  // The seed decides the pitches of the clanks below, so the same seed repeats the same debris and
  // another seed gives a different one.
  Random random(seed);
  sound.Add({.wave = Noise,
             .seconds = 0.7f,
             .gain = gain,
             .envelope = {0.002f, 0.6f, 0, 0.05f},
             .filter = {Pass::Low, 6000, 300}});
  Thud(sound, pitch, gain);
  // The clanks start at 0.04, 0.13 and 0.22 s, after the first impact. Their pitch begins at three
  // times the thud's: a draw of 0.5 on a crash at 90 gives 90 * 4.5 = 405.
  for (int hit = 0; hit < 3; ++hit)
    Clank(sound, pitch * (3 + random.Unit() * 3), gain * 0.5f, 0.04f + 0.09f * static_cast<float>(hit));
}

void Arpeggio(Sound& sound, Wave wave, std::initializer_list<float> midi, float step, float gain,
              float tail = 0.25f) {
  float at = 0;
  for (float note : midi) {
    // Notes start `step` apart but last `step + tail`, so they ring over each other. With a step
    // of 0.1 and a tail of 0.5, four notes start at 0, 0.1, 0.2 and 0.3 s and the last ends at 0.9
    // s; the clip has to be long enough for that.
    sound.Add({.wave = wave,
               .pitch = Frequency(note),
               .seconds = step + tail,
               .gain = gain,
               .envelope = {0.004f, 0.08f, 0.5f, tail},
               .filter = {Pass::Low, 5000},
               .duty = 0.3f},
              at);
    at += step;
  }
}

// Clips sit well below full scale, so that the game's many sounds at once rarely clip the mix.
Sound Effect(float seconds, auto&& fill) {
  Sound sound(kEffectRate, seconds);
  fill(sound);
  // Fading comes before levelling, so that the level is set on the sound that is really kept.
  // Since the whole clip is levelled afterwards, the gains inside a fill balance its layers
  // against each other rather than set its loudness.
  sound.FadeOut(0.01f);
  sound.Normalize(0.6f);
  return sound;
}

// A loop of exactly `seconds`: whatever `fill` writes past the end comes back at the start.
Sound Loop(float seconds, auto&& fill, int rate = kEffectRate) {
  Sound sound(rate, seconds, true);
  fill(sound);
  // There is no fade here, because a dip at the end would be heard on every pass. The offset goes
  // first, so that the level is set on the centred signal.
  sound.RemoveOffset();
  sound.Normalize(0.45f);
  return sound;
}

// A tone that fits whole cycles into a loop of `seconds`.
float Fitted(float hertz, float seconds) { return std::max(1.0f, std::round(hertz * seconds)) / seconds; }

void Drone(Sound& sound, Wave wave, float hertz, float gain, Filter filter = {}) {
  // Filtered as a whole, so that the filter does not start afresh at the seam.
  Sound tone(sound.rate(), sound.seconds(), true);
  // Fitted moves the pitch to the nearest whole number of cycles: 60.3 Hz over 2 s is 120.6
  // cycles, becomes 121 and plays at 60.5 Hz. It keeps at least one cycle. The flat envelope holds
  // the level constant, so neither phase nor volume jumps at the seam.
  tone.Add({.wave = wave,
            .pitch = Fitted(hertz, sound.seconds()),
            .seconds = sound.seconds(),
            .gain = gain,
            .envelope = {0, 0, 1, 0}});
  tone.Apply(filter);
  sound.Mix(tone);
}

// Takes rate and length from the target, so the noise covers the whole loop. The beds in this
// program use different seeds; two layers sharing one would be built from the same noise.
void Bed(Sound& sound, const Filter& filter, float gain, uint32_t seed) {
  sound.Mix(NoiseBed(sound.rate(), sound.seconds(), filter, gain, seed));
}

// Music: a theme is a loop of a few bars built from a style.

struct Style {
  // Also sets the form: from 120 up, Theme plays eight bars instead of four and holds a chord for
  // two bars instead of one.
  float bpm;
  int root;                   // MIDI note of the key
  std::array<int, 7> scale;   // semitones above the root
  // Counted from 0, so 0 is the chord on the root and 4 the one on the fifth note of the scale.
  std::array<int, 4> chords;  // scale degrees, one chord per quarter of the loop
  Wave lead, bass, pad;
  int drums;  // 0 none, 1 light, 2 full
  // Low-pass cutoff of the tune; pad and bass have fixed ones.
  float leadCutoff;
  // Fixes the tune: a different seed gives different notes, gaps and lengths over the same chords.
  uint32_t seed;
};

// Degree relies on seven notes to an octave. Dorian is minor with its sixth raised from 8 to 9,
// and mixolydian is major with its seventh lowered from 11 to 10.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11}, kMinor{0, 2, 3, 5, 7, 8, 10},
    kDorian{0, 2, 3, 5, 7, 9, 10}, kMixolydian{0, 2, 4, 5, 7, 9, 10}, kHijaz{0, 1, 4, 5, 7, 8, 10};

// Turns a scale degree into a MIDI note, where degrees outside 0 to 6 continue into the
// neighbouring octaves. The tune and the upper chord notes depend on that.
float Degree(const Style& style, int degree, int octave = 0) {
  // The second modulo is for negative degrees, whose remainder in C++ is negative and would index
  // before the scale.
  const int wrapped = ((degree % 7) + 7) % 7;
  // Taking `wrapped` off first makes the division exact for negative degrees too. In major on 60,
  // degree 9 gives 60 + 4 + 12 = 76, and degree -1 gives 60 + 11 - 12 = 59.
  const int octaves = (degree - wrapped) / 7 + octave;
  return static_cast<float>(style.root + style.scale[wrapped] + 12 * octaves);
}

// One bar of sixteenths a line: kick, snare, hats, for light and full drums.
void Drums(Sound& sound, const Style& style, float beat, int bars) {
  // Every line needs 16 characters, because 16 steps of a quarter beat make up the bar of four
  // beats. The light pattern leaves its snare line empty.
  constexpr std::string_view kLight[] = {"X.......x.......", "................", "x.x.x.x.x.x.x.x."};
  constexpr std::string_view kFull[] = {"X.....x.X.......", "....X.......X..x", "x.xXx.x.x.xXx.xx"};
  const auto& lines = style.drums > 1 ? kFull : kLight;
  const Note kick{.wave = Sine,
                  .pitch = 130,
                  .endPitch = 45,
                  .seconds = 0.3f,
                  .gain = 0.4f,
                  .envelope = Percussive(0.22f)};
  const Note snare{.wave = Noise,
                   .seconds = 0.2f,
                   .gain = 0.22f,
                   .envelope = Percussive(0.12f),
                   .filter = {Pass::Band, 1800, 0, 1.2f}};
  // Plays on the same line as the snare noise, so the two always strike together as one drum.
  const Note snareBody{.wave = Triangle,
                       .pitch = 190,
                       .endPitch = 150,
                       .seconds = 0.1f,
                       .gain = 0.15f,
                       .envelope = Percussive(0.07f)};
  const Note hat{.wave = Noise,
                 .seconds = 0.05f,
                 .gain = 0.06f,
                 .envelope = Percussive(0.03f),
                 .filter = {Pass::High, 7000}};
  // At 120 bpm a beat lasts 0.5 s and a step 0.125 s.
  const float step = beat / 4;
  for (int bar = 0; bar < bars; ++bar) {
    const float at = static_cast<float>(bar) * 4 * beat;
    sound.Steps(lines[0], step, kick, at);
    sound.Steps(lines[1], step, snare, at);
    sound.Steps(lines[1], step, snareBody, at);
    sound.Steps(lines[2], step, hat, at);
  }
}

Sound Theme(const Style& style) {
  // Faster themes get more bars, which keeps loops from becoming too short: 96 bpm gives 16 beats
  // in 10 s, 120 bpm gives 32 beats in 16 s.
  const int bars = style.bpm >= 120 ? 8 : 4;
  const float beat = 60 / style.bpm;
  const int beats = bars * 4;
  const float length = static_cast<float>(beats) * beat;
  const int beatsPerChord = beats / 4;
  // One generator serves the whole tune, so the order of the draws matters: one draw more or less
  // changes all the notes after it.
  Random random(style.seed);

  Sound sound(kMusicRate, length, true);
  // The tune has its own buffer, so that the echo below touches neither chords nor bass. It loops
  // as well, which lets late notes and echoes run on into the start.
  Sound lead(kMusicRate, length, true);
  for (int chord = 0; chord < 4; ++chord) {
    const int degree = style.chords[chord];
    const float start = static_cast<float>(chord * beatsPerChord) * beat;
    const float span = static_cast<float>(beatsPerChord) * beat;
    // Stacks every other scale note into a triad: degree 0 in major on 60 gives 60, 64 and 67. The
    // extra 0.3 s blends a chord into the next one, and the last chord into the first.
    for (int voice = 0; voice < 3; ++voice) {
      sound.Add({.wave = style.pad,
                 .pitch = Frequency(Degree(style, degree + 2 * voice)),
                 .seconds = span + 0.3f,
                 .gain = 0.05f,
                 .envelope = {0.25f, 0.2f, 0.8f, 0.3f},
                 .filter = {Pass::Low, 1400},
                 .vibrato = 0.05f},
                start);
    }
    for (int b = 0; b < beatsPerChord; ++b) {
      const float at = start + static_cast<float>(b) * beat;
      // Two octaves below the chord, for example 36 under a chord on 60.
      const float root = Frequency(Degree(style, degree, -2));
      sound.Add({.wave = style.bass,
                 .pitch = root,
                 .seconds = beat * 0.6f,
                 .gain = 0.22f,
                 .envelope = {0.005f, 0.1f, 0.6f, 0.05f},
                 .filter = {Pass::Low, 700},
                 .duty = 0.4f},
                at);
      // Every second beat adds the fifth of the chord half a beat later, which gives the bass its
      // bounce. It is shorter and quieter than the main note.
      if (b % 2 == 1) {
        sound.Add({.wave = style.bass,
                   .pitch = Frequency(Degree(style, degree + 4, -2)),
                   .seconds = beat * 0.3f,
                   .gain = 0.15f,
                   .envelope = {0.005f, 0.05f, 0.5f, 0.03f},
                   .filter = {Pass::Low, 700},
                   .duty = 0.4f},
                  at + beat / 2);
      }
    }
    // The tune walks the scale in eighths, landing on the chord on strong beats.
    int step = degree + 7;
    for (int eighth = 0; eighth < beatsPerChord * 2; ++eighth) {
      // Leaves out some of the off-beat eighths for rhythm. Notes on the beat are never skipped,
      // and a skipped eighth leaves `step` where it was.
      if (eighth % 2 == 1 && random.Unit() < 0.35f) continue;
      if (eighth % 4 == 0) {
        // Every second beat starts again from the root, third or fifth of the chord, one octave
        // up. Without this the walk could drift ever further from the harmony.
        step = degree + 7 + 2 * random.Below(3);
      } else {
        // Moves at most two scale steps either way. Three such moves fit between two strong beats,
        // so the tune strays no more than six steps from its last chord note.
        step += random.Below(5) - 2;
      }
      // A value of 2 stretches the note to a full beat, so that it sounds over the next eighth.
      const int held = random.Unit() < 0.3f ? 2 : 1;
      lead.Add({.wave = style.lead,
                .pitch = Frequency(Degree(style, step)),
                .seconds = beat / 2 * static_cast<float>(held),
                .gain = 0.13f,
                .envelope = {0.01f, 0.08f, 0.6f, 0.06f},
                .filter = {Pass::Low, style.leadCutoff},
                .vibrato = 0.1f,
                .duty = 0.35f},
               start + static_cast<float>(eighth) * beat / 2);
    }
  }
  // The delay is three sixteenths, 0.375 s at 120 bpm, so the repeats fall on the rhythm. The echo
  // must be applied before the tune is mixed in.
  lead.Echo(beat * 0.75f, 0.3f, 3);
  sound.Mix(lead);
  if (style.drums > 0) Drums(sound, style, beat, bars);
  sound.RemoveOffset();
  sound.Normalize(0.5f);
  return sound;
}

// Map ambiences: noise beds with a few events on top, looping.
Sound Ambience(float seconds, uint32_t seed, auto&& fill) {
  Sound sound(kEffectRate, seconds, true);
  // Created anew on every call, so making the same ambience again places its events in the same
  // spots.
  Random random(seed);
  fill(sound, random);
  sound.RemoveOffset();
  sound.Normalize(0.4f);
  return sound;
}

std::vector<Recipe> MusicRecipes() {
  struct Named {
    const char* name;
    Style style;
  };
  // Values follow the order of Style: tempo, root, scale, chords, the waves of lead, bass and pad,
  // drums, cutoff and seed. A new theme should take an unused seed, or its tune makes the same
  // random choices as another one.
  const Named themes[] = {
      {"NewYork", {124, 57, kDorian, {0, 5, 3, 4}, Square, Saw, Saw, 2, 3500, 1}},
      {"Beach", {112, 62, kMajor, {0, 4, 5, 3}, Triangle, Sine, Triangle, 1, 4000, 2}},
      {"Bridge", {128, 55, kMixolydian, {0, 6, 3, 0}, Saw, Square, Saw, 2, 2500, 3}},
      {"Forest", {96, 60, kMajor, {0, 3, 5, 4}, Sine, Triangle, Triangle, 1, 5000, 4}},
      {"WildWest", {104, 52, kMinor, {0, 3, 4, 0}, Square, Triangle, Triangle, 1, 2200, 5}},
      {"Egypt", {100, 50, kHijaz, {0, 1, 0, 6}, Saw, Sine, Saw, 1, 2000, 6}},
      {"Moon", {84, 53, kMinor, {0, 5, 2, 6}, Sine, Sine, Saw, 0, 3000, 7}},
      {"Cave", {90, 48, kMinor, {0, 6, 5, 4}, Triangle, Square, Sine, 1, 1800, 8}},
      {"StoreTheme", {120, 60, kMajor, {0, 5, 3, 4}, Square, Saw, Triangle, 2, 4500, 9}},
      {"DailyTheme", {132, 64, kMajor, {3, 4, 0, 5}, Triangle, Square, Triangle, 2, 5000, 10}},
      {"CloakroomTheme", {108, 58, kDorian, {0, 3, 0, 4}, Sine, Saw, Triangle, 1, 3000, 11}},
      {"DuelsModeTheme", {140, 52, kMinor, {0, 5, 6, 4}, Saw, Saw, Saw, 2, 3000, 12}},
  };
  std::vector<Recipe> recipes;
  for (const Named& theme : themes) {
    // The style is copied into the function, because `themes` is gone by the time the recipe is
    // made.
    recipes.push_back({std::string("Audio/Music/") + theme.name, true, true,
                       [style = theme.style] { return Theme(style); }});
  }

  const auto ambience = [&](const char* name, float seconds, uint32_t seed, auto fill) {
    // Captures by value for the same reason: length, seed and fill must outlive this function.
    recipes.push_back(
        {std::string("Audio/Music/") + name, true, true, [=] { return Ambience(seconds, seed, fill); }});
  };
  ambience("NewYorkAmbience", 8, 21, [](Sound& s, Random& r) {
    Bed(s, {Pass::Low, 500}, 0.8f, 1);
    Drone(s, Saw, 58, 0.04f, {Pass::Low, 200});
    for (int i = 0; i < 3; ++i) {
      s.Add({.wave = Square,
             .pitch = 420 + 60 * r.Unit(),
             .seconds = 0.5f,
             .gain = 0.06f,
             .envelope = {0.02f, 0.1f, 0.8f, 0.1f},
             .filter = {Pass::Band, 900, 0, 2}},
            r.Unit() * 8);
    }
  });
  ambience("BeachAmbience", 10, 22, [](Sound& s, Random& r) {
    // Kept apart, so that the swell shapes the noise and leaves the calls below at a steady level.
    Sound waves(s.rate(), s.seconds(), true);
    Bed(waves, {Pass::Low, 900}, 1, 2);
    waves.Tremolo(0.125f, 0.85f);
    s.Mix(waves);
    for (int i = 0; i < 2; ++i) {
      s.Add({.wave = Sine,
             .pitch = 1900,
             .endPitch = 1300,
             .seconds = 0.35f,
             .gain = 0.05f,
             .envelope = {0.03f, 0.1f, 0.7f, 0.1f},
             .vibrato = 1,
             .vibratoRate = 14},
            2 + r.Unit() * 6);
    }
  });
  ambience("BridgeAmbience", 8, 23, [](Sound& s, Random&) {
    Bed(s, {Pass::Band, 500, 0, 0.8f}, 1, 3);
    Bed(s, {Pass::Low, 120}, 1.5f, 4);
    // Comes last, so that both beds swell together.
    s.Tremolo(0.25f, 0.4f);
  });
  ambience("ForestAmbience", 8, 24, [](Sound& s, Random& r) {
    Sound leaves(s.rate(), s.seconds(), true);
    Bed(leaves, {Pass::High, 2500}, 0.5f, 5);
    leaves.Tremolo(0.25f, 0.6f);
    s.Mix(leaves);
    for (int i = 0; i < 6; ++i) {
      // Drawn once per group, which keeps its three chirps together. They start 0.08 s apart and
      // last 0.06 s, leaving short gaps.
      const float at = r.Unit() * 8;
      for (int chirp = 0; chirp < 3; ++chirp) {
        s.Add({.wave = Sine,
               .pitch = 3200,
               .endPitch = 4600,
               .seconds = 0.06f,
               .gain = 0.05f,
               .envelope = Percussive(0.05f)},
              at + 0.08f * static_cast<float>(chirp));
      }
    }
  });
  ambience("WildWestAmbience", 8, 25, [](Sound& s, Random&) {
    Sound wind(s.rate(), s.seconds(), true);
    Bed(wind, {Pass::Band, 800, 0, 3}, 1, 6);
    wind.Tremolo(0.25f, 0.7f);
    s.Mix(wind);
    Drone(s, Sine, 4200, 0.004f);
    s.Tremolo(30, 0.9f);  // crickets
    // The fast tremolo above also chops the wind that was already mixed in. Adding the wind again
    // at half gain afterwards puts a smooth layer back under it, so this order must stay.
    s.Mix(wind, 0, 0.5f);
  });
  ambience("EgyptAmbience", 8, 26, [](Sound& s, Random&) {
    Sound wind(s.rate(), s.seconds(), true);
    Bed(wind, {Pass::Band, 1300, 0, 2}, 1, 7);
    wind.Tremolo(0.125f, 0.8f);
    s.Mix(wind);
    // Added after the wind's tremolo, so the hum stays even while the wind rises and falls.
    Drone(s, Saw, 73, 0.05f, {Pass::Low, 300});
  });
  ambience("MoonAmbience", 8, 27, [](Sound& s, Random&) {
    // The three pitches already fit 8 s with whole cycles, 440, 660 and 1764 of them, so Drone
    // leaves them unchanged. Another length could shift them slightly.
    Drone(s, Sine, 55, 0.2f);
    Drone(s, Sine, 82.5f, 0.12f);
    Drone(s, Triangle, 220.5f, 0.03f);
    Bed(s, {Pass::Low, 200}, 0.6f, 8);
    s.Tremolo(0.125f, 0.3f);
  });
  ambience("CaveAmbience", 8, 28, [](Sound& s, Random& r) {
    Bed(s, {Pass::Low, 150}, 1, 9);
    // The drips have their own looping buffer, so that the echo repeats them without smearing the
    // bed, and repeats of a late drip carry over the seam.
    Sound drips(s.rate(), s.seconds(), true);
    for (int i = 0; i < 5; ++i) {
      drips.Add({.wave = Sine,
                 .pitch = 1400,
                 .endPitch = 700,
                 .seconds = 0.08f,
                 .gain = 0.2f,
                 .envelope = Percussive(0.06f)},
                r.Unit() * 8);
    }
    drips.Echo(0.21f, 0.45f, 5);
    s.Mix(drips);
  });
  ambience("UnderConstructionAmbience", 8, 29, [](Sound& s, Random&) {
    Bed(s, {Pass::Low, 400}, 0.5f, 10);
    // The strikes take up the first four seconds, the last at 3.5 s. The saw follows from 5 to 7
    // s, which leaves a pause before the loop starts over.
    for (int hit = 0; hit < 8; ++hit) Clank(s, 700, 0.25f, static_cast<float>(hit) * 0.5f);
    s.Add({.wave = Saw,
           .pitch = 180,
           .seconds = 2,
           .gain = 0.06f,
           .envelope = {0.1f, 0.1f, 1, 0.2f},
           .filter = {Pass::Band, 1500, 0, 2},
           .vibrato = 0.3f,
           .vibratoRate = 30},
          5);
  });
  return recipes;
}

std::vector<Recipe> SoundRecipes() {
  std::vector<Recipe> recipes;
  const auto effect = [&](const char* name, float seconds, auto fill) {
    recipes.push_back(
        {std::string("Audio/Sound/") + name, false, false, [=] { return Effect(seconds, fill); }});
  };
  const auto loop = [&](const char* name, float seconds, auto fill) {
    recipes.push_back({std::string("Audio/Sound/") + name, false, true, [=] { return Loop(seconds, fill); }});
  };
  // Variants of a list: `fill(sound, k)` with k = 0, 1, 2, saved as <name>1 to <name>3.
  const auto variants = [&](const char* name, float seconds, auto fill) {
    for (int k = 0; k < 3; ++k) {
      // `k` and `fill` are copied into the stored function. The inner lambda can use references
      // because Effect calls it before returning.
      recipes.push_back({std::string("Audio/Sound/") + name + std::to_string(k + 1), false, false,
                         [=] { return Effect(seconds, [&](Sound& s) { fill(s, k); }); }});
    }
  };
  // Pitch factors for the three variants: unchanged, about two semitones down and about two up.
  // `k` must be 0, 1 or 2, since the array is not checked.
  const auto shade = [](int k) { return std::array{1.0f, 0.89f, 1.12f}[k]; };

  // Interface.
  loop("ProgressBarTexture", 0.48f, [](Sound& s) {
    // Six ticks at 0.08 s fill the 0.48 s exactly, so the ticking stays even over the seam. Count,
    // spacing and length have to change together.
    for (int tick = 0; tick < 6; ++tick) Click(s, 1800, 0.4f, static_cast<float>(tick) * 0.08f);
  });
  effect("MissionComplete", 1.2f, [](Sound& s) { Arpeggio(s, Square, {72, 76, 79, 84}, 0.1f, 0.3f, 0.5f); });
  effect("CoinFlyStart", 0.3f, [](Sound& s) { Whoosh(s, 800, 4000, 0.3f, 0.6f); });
  effect("CoinFlyFinish", 0.45f, [](Sound& s) { Coin(s, 988, 0.5f); });
  effect("GemFlyStart", 0.35f, [](Sound& s) {
    Whoosh(s, 1200, 6000, 0.35f, 0.5f);
    Blip(s, Sine, 1500, 3000, 0.3f, 0.2f);
  });
  effect("GemFlyFinish", 0.6f, [](Sound& s) {
    Chime(s, 1568, 0.5f, 0.4f);
    Chime(s, 2349, 0.4f, 0.25f, 0.05f);
  });
  loop("LocationProgressBarTexture", 0.6f, [](Sound& s) {
    // The even number of ticks also keeps the two pitches alternating when the loop repeats.
    for (int tick = 0; tick < 6; ++tick)
      Click(s, 1200 + 100.0f * static_cast<float>(tick % 2), 0.4f, static_cast<float>(tick) * 0.1f);
  });
  effect("LocationProgressBarFilled", 1.0f, [](Sound& s) {
    for (float note : {67.0f, 71.0f, 74.0f}) Chime(s, Frequency(note), 0.9f, 0.3f);
  });
  effect("ScrollbarSound", 0.06f, [](Sound& s) { Click(s, 2400, 0.6f); });
  effect("SettingsScreenStartShowing", 0.35f, [](Sound& s) { Whoosh(s, 400, 2500, 0.35f, 0.7f); });
  // The opening sweep played backwards, so the two sounds form a pair.
  effect("SettingsScreenStartHidding", 0.35f, [](Sound& s) { Whoosh(s, 2500, 400, 0.35f, 0.7f); });
  effect("DefaultButtonDown", 0.06f, [](Sound& s) { Click(s, 900, 0.7f); });
  effect("DefaultButtonUp", 0.06f, [](Sound& s) { Click(s, 1400, 0.6f); });
  // Rises by a musical fifth, 660 to 990, the second tone starting as the first ends. ToggleOff
  // plays the same two tones in falling order.
  effect("ToggleOn", 0.2f, [](Sound& s) {
    Blip(s, Square, 660, 660, 0.07f, 0.3f);
    Blip(s, Square, 990, 990, 0.09f, 0.3f, 0.07f);
  });
  effect("ToggleOff", 0.2f, [](Sound& s) {
    Blip(s, Square, 990, 990, 0.07f, 0.3f);
    Blip(s, Square, 660, 660, 0.09f, 0.3f, 0.07f);
  });
  effect("UpgradeBought", 0.8f, [](Sound& s) {
    Arpeggio(s, Square, {60, 64, 67, 72, 76}, 0.06f, 0.25f, 0.3f);
    Whoosh(s, 500, 5000, 0.5f, 0.3f);
  });
  effect("DeniedPurchase", 0.35f, [](Sound& s) {
    Blip(s, Saw, 220, 180, 0.14f, 0.4f);
    // Picks up at 180, where the first tone ended, so the two read as one sinking gesture.
    Blip(s, Saw, 180, 140, 0.18f, 0.4f, 0.15f);
  });
  effect("Lose", 1.4f, [](Sound& s) { Arpeggio(s, Triangle, {67, 66, 65, 64}, 0.25f, 0.35f, 0.5f); });
  effect("Win", 1.4f, [](Sound& s) {
    Arpeggio(s, Square, {67, 72, 76, 79}, 0.12f, 0.25f, 0.2f);
    // The chord enters at 0.5 s, while the last arpeggio note, running from 0.36 to 0.68 s, still
    // sounds. It ends at 1.3 s, inside the clip.
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) {
      s.Add({.wave = Saw,
             .pitch = Frequency(note),
             .seconds = 0.8f,
             .gain = 0.1f,
             .envelope = {0.01f, 0.2f, 0.6f, 0.4f},
             .filter = {Pass::Low, 3000},
             .vibrato = 0.15f},
            0.5f);
    }
  });
  effect("Game", 0.5f, [](Sound& s) {
    Blip(s, Square, 880, 880, 0.12f, 0.3f);
    Blip(s, Square, 1760, 1760, 0.3f, 0.3f, 0.15f);
  });
  effect("StoreBikeSold", 0.7f, [](Sound& s) {
    // The coins climb in equal steps, about 988, 1047, 1107 and 1166, at intervals of 0.07 s.
    for (int i = 0; i < 4; ++i)
      Coin(s, 988.0f * (1 + 0.06f * static_cast<float>(i)), 0.3f, 0.07f * static_cast<float>(i));
  });
  effect("StoreBikeBought", 1.0f, [](Sound& s) {
    Arpeggio(s, Square, {64, 68, 71, 76}, 0.09f, 0.28f, 0.4f);
    // Falls where a fifth note of the arpeggio would, at 4 * 0.09 s, one octave above the last
    // note.
    Chime(s, Frequency(88), 0.6f, 0.2f, 0.36f);
  });
  effect("StoreCellSelected", 0.08f, [](Sound& s) { Click(s, 1600, 0.6f); });
  effect("StoreCellUnlocked", 0.7f, [](Sound& s) {
    Chime(s, Frequency(79), 0.6f, 0.4f);
    Chime(s, Frequency(84), 0.5f, 0.3f, 0.08f);
  });
  effect("StoreUnlockAnimationStart", 1.0f, [](Sound& s) {
    Whoosh(s, 300, 3000, 1.0f, 0.6f);
    // Pitch and filter open together over the full second: the tone climbs two octaves while its
    // cutoff goes from 400 to 3000.
    s.Add({.wave = Saw,
           .pitch = 110,
           .endPitch = 440,
           .seconds = 1,
           .gain = 0.15f,
           .envelope = {0.5f, 0.1f, 1, 0.3f},
           .filter = {Pass::Low, 400, 3000}});
  });
  variants("StoreUnlockAnimationBlackSkinChanged", 0.15f, [](Sound& s, int k) {
    // A factor of 1.26 is about four semitones, so the variants sound at 700, 882 and about 1111
    // and climb when played in order.
    Blip(s, Square, 700 * std::pow(1.26f, static_cast<float>(k)),
         700 * std::pow(1.26f, static_cast<float>(k)), 0.12f, 0.4f);
  });
  effect("StoreUnlockAnimationSkinShowed", 0.9f, [](Sound& s) {
    for (int i = 0; i < 6; ++i)
      Chime(s, 2000 + 300.0f * static_cast<float>(i % 3), 0.3f, 0.2f, 0.05f * static_cast<float>(i));
    Whoosh(s, 2000, 8000, 0.5f, 0.3f);
  });
  effect("StoreUnlockAnimationEnd", 1.2f, [](Sound& s) {
    for (float note : {60.0f, 64.0f, 67.0f, 72.0f}) Chime(s, Frequency(note), 1.1f, 0.25f);
  });
  effect("DailyRewardScrollPageChanged", 0.25f, [](Sound& s) { Whoosh(s, 1500, 700, 0.25f, 0.6f); });
  effect("DailyRewardCardBoxCoinOpened", 0.8f, [](Sound& s) {
    Thud(s, 180, 0.4f);
    // The coins start 0.05 s after the thud, so the box is heard opening first. The pitch cycles
    // through 1046, 1126 and 1206.
    for (int i = 0; i < 5; ++i)
      Coin(s, 1046.0f + 80.0f * static_cast<float>(i % 3), 0.25f, 0.05f + 0.07f * static_cast<float>(i));
  });
  effect("DailyRewardCardBoxGemOpened", 0.9f, [](Sound& s) {
    Thud(s, 180, 0.4f);
    for (int i = 0; i < 4; ++i)
      Chime(s, 1568.0f * (1 + 0.12f * static_cast<float>(i)), 0.5f, 0.25f,
            0.05f + 0.08f * static_cast<float>(i));
  });
  effect("DailyRewardLuckyboxOpened", 1.2f, [](Sound& s) {
    s.Add({.wave = Noise,
           .seconds = 0.5f,
           .gain = 0.5f,
           .envelope = Percussive(0.4f),
           .filter = {Pass::Low, 5000, 500}});
    Arpeggio(s, Triangle, {72, 76, 79, 84, 88}, 0.08f, 0.3f, 0.4f);
  });
  effect("DailyRewardScrollFilled", 0.7f, [](Sound& s) { Chime(s, Frequency(81), 0.6f, 0.5f); });

  // The rider.
  effect("PlayerStartMove", 0.6f, [](Sound& s) {
    s.Add({.wave = Saw,
           .pitch = 50,
           .endPitch = 95,
           .seconds = 0.6f,
           .gain = 0.5f,
           .envelope = {0.05f, 0.1f, 0.9f, 0.2f},
           .filter = {Pass::Low, 300, 1200},
           .vibrato = 0.4f,
           .vibratoRate = 18});
  });
  effect("PlayerStopMove", 0.6f, [](Sound& s) {
    // Mirrors the start of the ride: the pitch begins at 95, where that sound ended, and the
    // filter closes from 1200 to 300 instead of opening.
    s.Add({.wave = Saw,
           .pitch = 95,
           .endPitch = 45,
           .seconds = 0.6f,
           .gain = 0.5f,
           .envelope = {0.01f, 0.1f, 0.8f, 0.3f},
           .filter = {Pass::Low, 1200, 300},
           .vibrato = 0.4f,
           .vibratoRate = 14});
  });
  effect("PlayerStartJump", 0.3f, [](Sound& s) { Whoosh(s, 600, 2500, 0.3f, 0.7f); });
  // `shade` is captured by value here and in the variants below, because these functions run after
  // SoundRecipes has returned.
  variants("PlayerBikeClank", 0.4f, [=](Sound& s, int k) { Clank(s, 600 * shade(k), 0.6f); });
  variants("PlayerLanded", 0.3f, [=](Sound& s, int k) { Thud(s, 110 * shade(k), 0.8f); });
  // Each variant also gets its own seed, 40 to 42 here and 50 to 52 for the bots, so the debris
  // differs as well as the pitch.
  variants("PlayerCrashed", 0.8f,
           [=](Sound& s, int k) { Crash(s, 90 * shade(k), 0.7f, 40 + static_cast<uint32_t>(k)); });
  variants("PlayerCollidedWithBot", 0.3f, [=](Sound& s, int k) {
    Thud(s, 160 * shade(k), 0.6f);
    Clank(s, 900 * shade(k), 0.3f, 0.01f);
  });
  variants("PlayerBotCrashed", 0.8f,
           [=](Sound& s, int k) { Crash(s, 120 * shade(k), 0.6f, 50 + static_cast<uint32_t>(k)); });
  effect("PlayerPreFlipped", 0.4f, [](Sound& s) { Whoosh(s, 400, 3000, 0.4f, 0.6f); });
  effect("PlayerFlipped", 0.5f, [](Sound& s) {
    // Starts at 3000, where the sweep of PlayerPreFlipped ends, and comes back down.
    Whoosh(s, 3000, 800, 0.3f, 0.5f);
    Chime(s, Frequency(84), 0.4f, 0.3f, 0.1f);
  });
  effect("PlayerBoostStart", 0.6f, [](Sound& s) {
    s.Add({.wave = Noise,
           .seconds = 0.6f,
           .gain = 0.7f,
           .envelope = {0.02f, 0.2f, 0.6f, 0.3f},
           .filter = {Pass::Band, 400, 2500, 1.5f}});
    s.Add({.wave = Saw,
           .pitch = 80,
           .endPitch = 160,
           .seconds = 0.6f,
           .gain = 0.3f,
           .envelope = {0.02f, 0.2f, 0.7f, 0.3f},
           .filter = {Pass::Low, 800}});
  });
  loop("PlayerBoostTexture", 1.0f, [](Sound& s) {
    Bed(s, {Pass::Band, 1200, 0, 1}, 1, 11);
    Drone(s, Saw, 140, 0.15f, {Pass::Low, 600});
    s.Tremolo(12, 0.3f);
  });
  effect("PlayerBoostEnd", 0.6f, [](Sound& s) {
    // The band starts at 2500, where the boost's opening sweep arrived, and closes to 300.
    s.Add({.wave = Noise,
           .seconds = 0.6f,
           .gain = 0.6f,
           .envelope = {0.01f, 0.2f, 0.5f, 0.35f},
           .filter = {Pass::Band, 2500, 300, 1.5f}});
  });
  variants("PlayerHitStarted", 0.2f,
           [=](Sound& s, int k) { Whoosh(s, 900 * shade(k), 3500 * shade(k), 0.2f, 0.7f); });
  variants("PlayerHitedBot", 0.25f, [=](Sound& s, int k) {
    Thud(s, 140 * shade(k), 0.7f);
    s.Add({.wave = Noise,
           .seconds = 0.05f,
           .gain = 0.5f,
           .envelope = Percussive(0.04f),
           .filter = {Pass::Band, 1500 * shade(k), 0, 1}});
  });
  loop("PlayerBikeMoveTexture", 1.0f, [](Sound& s) {
    Drone(s, Saw, 62, 0.4f, {Pass::Low, 500});
    // One octave above the main tone. The tremolo then works on both together, which gives the
    // engine its pulse.
    Drone(s, Square, 124, 0.1f, {Pass::Low, 800});
    s.Tremolo(16, 0.35f);
  });
  loop("PlayerBikeRollTexture", 1.0f, [](Sound& s) {
    Bed(s, {Pass::Low, 700}, 1, 12);
    s.Tremolo(8, 0.2f);
  });
  loop("PlayerBikeTurnTexture", 1.0f, [](Sound& s) {
    Bed(s, {Pass::Band, 3000, 0, 2}, 1, 13);
    s.Tremolo(4, 0.4f);
  });
  variants("PlayerCoinCollected", 0.45f, [=](Sound& s, int k) { Coin(s, 988 * shade(k), 0.5f); });
  variants("PlayerGemCollected", 0.6f, [=](Sound& s, int k) {
    Chime(s, 1568 * shade(k), 0.5f, 0.4f);
    Chime(s, 2093 * shade(k), 0.4f, 0.25f, 0.06f);
  });
  variants("PlayerBoxTriggered", 0.35f, [=](Sound& s, int k) {
    s.Add({.wave = Noise,
           .seconds = 0.25f,
           .gain = 0.8f,
           .envelope = Percussive(0.15f),
           .filter = {Pass::Band, 1100 * shade(k), 400, 1.5f}});
    Thud(s, 200 * shade(k), 0.4f);
  });

  // Voices: hums and shouts without words.
  const auto voice = [&](const char* name, float pitch, float end, V from, V to, float seconds) {
    // The clip is 0.05 s longer than the voice, so the closing fade of 0.01 s does not cut into
    // it. Scaling both pitches by the same factor keeps the glide's musical interval in all
    // variants.
    variants(name, seconds + 0.05f,
             [=](Sound& s, int k) { s.Voice(pitch * shade(k), end * shade(k), from, to, seconds, 0.5f); });
  };
  // Jump voices glide upwards; those for landing, crashing and hitting glide downwards.
  voice("PlayerJumpVoicesLow", 170, 210, kU, kA, 0.2f);
  voice("PlayerJumpVoicesMiddle", 220, 270, kE, kI, 0.25f);
  voice("PlayerJumpVoicesHight", 260, 420, kU, kI, 0.4f);
  voice("PlayerLandedVoices", 160, 115, kO, kU, 0.22f);
  voice("PlayerCrashedVoices", 320, 150, kO, kA, 0.5f);
  voice("PlayerHitVoices", 210, 170, kA, kA, 0.16f);

  // Ambience, the gift box and the zones along the track.
  loop("City", 6, [](Sound& s) {
    Bed(s, {Pass::Low, 600}, 1, 14);
    Drone(s, Saw, 60, 0.05f, {Pass::Low, 200});
  });
  loop("StoreCity", 6, [](Sound& s) {
    Bed(s, {Pass::Low, 250}, 1, 15);
    s.Tremolo(0.5f, 0.3f);
  });
  effect("GiftCollect", 0.7f, [](Sound& s) { Arpeggio(s, Triangle, {76, 79, 84, 88}, 0.07f, 0.3f, 0.4f); });
  effect("GiftFirstFall", 0.7f, [](Sound& s) { Blip(s, Sine, 1800, 500, 0.65f, 0.4f); });
  effect("GiftJump", 0.35f, [](Sound& s) {
    s.Add({.wave = Sine,
           .pitch = 200,
           .endPitch = 600,
           .seconds = 0.3f,
           .gain = 0.6f,
           .envelope = {0.005f, 0.1f, 0.6f, 0.15f},
           .vibrato = 0.8f,
           .vibratoRate = 20});
  });
  effect("GiftLand", 0.3f, [](Sound& s) { Thud(s, 130, 0.8f); });
  loop("GiftBlowing", 1.5f, [](Sound& s) {
    Bed(s, {Pass::Band, 900, 0, 1.5f}, 1, 16);
    s.Tremolo(2, 0.5f);
  });
  effect("GiftExplode", 0.9f, [](Sound& s) {
    s.Add({.wave = Noise,
           .seconds = 0.9f,
           .gain = 0.8f,
           .envelope = {0.002f, 0.7f, 0, 0.1f},
           .filter = {Pass::Low, 8000, 200}});
    Thud(s, 70, 0.8f);
    Arpeggio(s, Sine, {84, 88, 91}, 0.05f, 0.15f, 0.3f);
  });
  loop("WestTrainTexture", 2.0f, [](Sound& s) {
    // Eight puffs at 0.25 s fill the 2 s loop exactly. Strong and weak puffs take turns, and the
    // even count keeps that order over the seam.
    for (int puff = 0; puff < 8; ++puff) {
      s.Add({.wave = Noise,
             .seconds = 0.2f,
             .gain = puff % 2 ? 0.4f : 0.6f,
             .envelope = {0.01f, 0.15f, 0.1f, 0.05f},
             .filter = {Pass::Band, 700, 400, 1}},
            0.25f * static_cast<float>(puff));
    }
    Drone(s, Saw, 45, 0.1f, {Pass::Low, 150});
  });
  loop("ModernTrainTexture", 2.0f, [](Sound& s) {
    Drone(s, Saw, 110, 0.15f, {Pass::Low, 900});
    Drone(s, Sine, 880, 0.03f);
    Bed(s, {Pass::Low, 400}, 0.6f, 17);
    // Four clacks half a second apart match the 2 s length, so the rhythm goes on evenly when the
    // loop repeats.
    for (int clack = 0; clack < 4; ++clack) Clank(s, 500, 0.15f, 0.5f * static_cast<float>(clack));
  });
  loop("CarTexture", 1.0f, [](Sound& s) {
    Drone(s, Saw, 48, 0.4f, {Pass::Low, 400});
    Bed(s, {Pass::Low, 900}, 0.4f, 18);
    s.Tremolo(24, 0.3f);
  });
  loop("RiverTexture", 4.0f, [](Sound& s) {
    Bed(s, {Pass::Band, 1500, 0, 0.7f}, 1, 19);
    Bed(s, {Pass::Low, 300}, 0.8f, 20);
    s.Tremolo(0.5f, 0.25f);
  });
  return recipes;
}

}  // namespace

std::vector<Recipe> Recipes() {
  std::vector<Recipe> recipes = MusicRecipes();
  // The temporary list lives until the loop ends, so its recipes can be moved out instead of
  // copied. Music comes first in the result.
  for (Recipe& recipe : SoundRecipes()) recipes.push_back(std::move(recipe));
  return recipes;
}

}  // namespace Velora::Content::Synth
