/*
 * Checks the audio clips named by the music and sound settings by measuring their raw 16-bit
 * samples. A field visitor collects a pointer to each clip reference in both records. The test
 * then takes the clip from the reference, or loads it by path for the location themes, and tests
 * its level, offset, length and loop seam. The fixture has to initialise the settings first,
 * because the records are read through the settings manager.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "app/program.h"
#include "engine/audio/clip.h"
#include "game/flow/settings_manager.h"
#include "tests/support/support.h"

namespace Velora::Application {
namespace {

using Audio::Reference;
using Managers::SettingsManager;

// Every Reference among a settings record's fields, list elements included, by field name.
struct References {
  // The comma fold runs left to right, so each key taken from names pairs with the field at the
  // same position.
  template <class... Ts>
  void operator()(std::string_view names, const Ts&... fields) {
    (Take(Records::TakeKey(names), fields), ...);
  }

  // Stores the address of the field itself, which the test later compares with the location
  // themes' addresses, so the visited record must outlive this object.
  void Take(std::string_view key, const Reference& reference) { found.emplace_back(key, &reference); }
  // An element's name is the field's key plus its index, so the third element of "hit" becomes
  // "hit2".
  void Take(std::string_view key, const std::vector<Reference>& list) {
    for (size_t i = 0; i < list.size(); ++i)
      found.emplace_back(std::string(key) + std::to_string(i), &list[i]);
  }
  // Fields of other types land here and are ignored.
  template <class T>
  void Take(std::string_view, const T&) {}

  std::vector<std::pair<std::string, const Reference*>> found;
};

// The first three values are fractions of full scale, while seam and usualStep stay in raw sample
// units and compare only with each other.
struct Loudness {
  float rms = 0, peak = 0, offset = 0;
  // From the last sample back to the first, against the steps within the clip.
  float seam = 0, usualStep = 0;
};

// Needs at least two frames, since a single one yields no steps to choose from.
Loudness Measure(const engine::AudioData& data) {
  Loudness loudness;
  double sum = 0, total = 0;
  for (int16_t sample : data.samples) {
    sum += static_cast<double>(sample) * sample;
    total += sample;
    loudness.peak = std::max(loudness.peak, std::abs(sample / 32768.0f));
  }
  const auto count = static_cast<double>(data.samples.size());
  loudness.rms = static_cast<float>(std::sqrt(sum / count)) / 32768;
  loudness.offset = static_cast<float>(total / count) / 32768;
  const size_t frames = data.frameCount(), channels = static_cast<size_t>(data.channels);
  std::vector<float> steps;
  // Samples are interleaved, so a step spans one frame of the same channel: in stereo, sample 2 is
  // compared with sample 0 and 3 with 1.
  for (size_t i = channels; i < data.samples.size(); ++i) {
    steps.push_back(std::abs(static_cast<float>(data.samples[i] - data.samples[i - channels])));
  }
  // The 99th percentile, so a few sharp attacks do not raise the limit: of 1000 steps, the one at
  // index 990 in sorted order.
  const auto usual = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), usual, steps.end());
  loudness.usualStep = *usual;
  loudness.seam = std::abs(static_cast<float>(data.samples[0] - data.samples[(frames - 1) * channels]));
  return loudness;
}

class AuthoredSound : public testing::Test {
 protected:
  AuthoredSound() {
    App::Prepare();
    Velora::Managers::SettingsManager::EnsureInit();
    engine::GameObject::Create("director").AddComponent<Directors::Director>();
    harness.Step();
  }

  engine::Harness harness;
};

TEST_F(AuthoredSound, EveryReferenceHasAnAudibleClipOfItsOwn) {
  References references;
  SettingsManager::music().VisitFields(references);
  SettingsManager::sound().VisitFields(references);
  // Without this, a visitor that found nothing would let the loop below pass without checking a
  // clip.
  ASSERT_GT(references.found.size(), 100u);

  const auto& music = SettingsManager::music();
  // The location themes come by path, as the music director loads them.
  const std::pair<const Reference*, const std::string*> byPath[] = {
      {&music.mainTheme, &music.mainThemePath},         {&music.beachTheme, &music.beachThemePath},
      {&music.bridgeTheme, &music.bridgeThemePath},     {&music.forestTheme, &music.forestThemePath},
      {&music.wildWestTheme, &music.wildWestThemePath}, {&music.egyptTheme, &music.egyptThemePath},
      {&music.moonTheme, &music.moonThemePath},         {&music.caveTheme, &music.caveThemePath}};

  std::set<const engine::AudioClip*> clips;
  for (const auto& [name, reference] : references.found) {
    std::shared_ptr<engine::AudioClip> clip = reference->clip;
    const auto path = std::ranges::find(byPath, reference, [](const auto& row) { return row.first; });
    if (path != std::end(byPath)) {
      EXPECT_EQ(clip, nullptr) << name << " is loaded when it is needed";
      clip = engine::AudioClip::Load(*path->second);
    }
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_TRUE(clips.insert(clip.get()).second) << name << " shares its clip";
    ASSERT_NE(clip->data(), nullptr) << name;
    EXPECT_NEAR(clip->length(),
                static_cast<float>(clip->data()->frameCount()) / static_cast<float>(clip->data()->sampleRate),
                1e-3f);

    const Loudness loudness = Measure(*clip->data());
    EXPECT_GT(loudness.rms, 0.02f) << name;
    EXPECT_GT(loudness.peak, 0.3f) << name;
    // An offset takes headroom from the mix and thumps where the sound starts and stops.
    EXPECT_LT(std::abs(loudness.offset), 0.005f) << name;
    // List elements end in a digit, so these suffixes do not match them and they count as one-shot
    // sounds.
    const bool loops = name.ends_with("Texture") || name.ends_with("Theme") || name.ends_with("Ambience") ||
                       name == "city" || name == "storeCity" || name == "giftBlowing";
    if (loops) {
      EXPECT_LE(loudness.seam, loudness.usualStep) << name << " loops with a click";
    } else {
      EXPECT_LT(clip->length(), 2.0f) << name;
    }
  }
  EXPECT_EQ(clips.size(), references.found.size());
}

}  // namespace
}  // namespace Velora::Application
