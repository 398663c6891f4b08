#include "engine/audio/output_mix.h"

#include "engine/core/game_object.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using Samples = std::vector<float>;

constexpr int16_t kQuarter = 8192;
constexpr int kRate = OutputMix::kSampleRate;

class OutputMixTest : public testing::Test {
 protected:
  AudioSource& Play(const AudioData& data) {
    auto& source = GameObject::Create("source").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<AudioClip>([data] { return data; }));
    source.Play();
    return source;
  }

  // One channel of the next frames, in quarters of full scale.
  Samples Next(size_t frames, int channel = 0) {
    Samples stereo(frames * OutputMix::kChannels, 9), one;
    mix.Render(stereo);
    for (size_t i = channel; i < stereo.size(); i += OutputMix::kChannels) one.push_back(stereo[i] * 4);
    return one;
  }

  const AudioData ramp{kRate, 1, {0, kQuarter, 2 * kQuarter, 3 * kQuarter}};
  Harness harness;
  OutputMix mix;
};

TEST_F(OutputMixTest, ResamplesScalesAndLoops) {
  const struct {
    const char* name;
    AudioData data;
    float volume, pitch;
    bool loop;
    Samples right;
  } cases[] = {
      {"once", ramp, 1, 1, false, {0, 1, 2, 3, 0, 0}},
      {"looped and quiet", ramp, 0.5f, 1, true, {0, 0.5f, 1, 1.5f, 0, 0.5f}},
      {"high", ramp, 1, 3, true, {0, 3, 2, 1, 0, 3}},
      {"half the rate", {kRate / 2, 1, ramp.samples}, 1, 1, false, {0, 0.5f, 1, 1.5f, 2, 2.5f}},
      {"stereo", {kRate, 2, ramp.samples}, 1, 1, false, {1, 3, 0, 0, 0, 0}},
      {"empty", {}, 1, 1, true, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    AudioSource& source = Play(c.data);
    source.SetVolume(c.volume);
    source.SetPitch(c.pitch);
    source.loop = c.loop;
    EXPECT_EQ(Next(6, 1), c.right) << c.name;
    source.Stop();
    Next(1);
  }
}

TEST_F(OutputMixTest, SumsClipsRestartsAndFadesOutWhatStops) {
  AudioSource& level = Play({kRate, 1, {2 * kQuarter}});
  level.loop = true;
  AudioSource& rising = Play(ramp);
  EXPECT_EQ(Next(2), (Samples{2, 3}));
  EXPECT_EQ(Next(3), (Samples{4, 4, 2}));
  rising.Play();
  EXPECT_EQ(Next(2), (Samples{2, 3}));

  rising.Stop();
  Next(1);
  level.clip()->Unload();
  EXPECT_EQ(Next(4), (Samples{2, 1.5f, 1, 0.5f}));
  EXPECT_EQ(Next(1), (Samples{0}));
}

TEST_F(OutputMixTest, ResumesWhereThePauseWas) {
  AudioSource& source = Play({4, 1, ramp.samples});
  Next(1);
  harness.StepSeconds(0.5f);
  source.Pause();
  Next(1);
  EXPECT_EQ(Next(1), (Samples{0}));
  source.UnPause();
  Next(1);
  EXPECT_NEAR(Next(1)[0], 2, 0.1f);
}

TEST_F(OutputMixTest, LowPassMufflesOnlyTheHighNotesOfItsGroup) {
  AudioSource& source = Play({kRate, 1, {2 * kQuarter, 0}});
  source.loop = true;
  source.output = std::make_shared<AudioMixerGroup>();
  EXPECT_EQ(Next(2), (Samples{2, 0}));

  source.output->lowpassCutoff = 500;
  Samples settling(2000);
  EXPECT_EQ(test::CountAllocations([&] { mix.Render(settling); }), 0);
  EXPECT_THAT(Next(2), testing::Each(testing::FloatNear(1, 0.01f)));
}

}  // namespace
}  // namespace engine
