#include "engine/audio/audio.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

std::string Bytes(size_t value, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const std::string& id, const std::string& body) {
  return id + Bytes(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

std::string Wav(int encoding, int channels, int bits, const std::string& samples, int rate = 100) {
  const std::string format =
      Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(rate, 4) + Bytes(0, 6) + Bytes(bits, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("LIST", "odd") + Chunk("data", samples));
}

TEST(Wav, DecodesEverySampleFormat) {
  const std::pair<std::string, std::vector<int16_t>> cases[] = {
      {Wav(1, 1, 8, "\x00\x80\xC0"s), {-32768, 0, 16384}},
      {Wav(1, 2, 16, "\xFE\xFF\x34\x12"s), {-2, 0x1234}},
      {Wav(1, 1, 24, "\x55\x00\x80"s), {-32768}},
      {Wav(1, 1, 32, "\x55\x55\x34\x12"s), {0x1234}},
      {Wav(3, 1, 32, "\x00\x00\x80\xBF\x00\x00\x00\x40"s), {-32767, 32767}},  // -1 and 2
  };
  for (const auto& [bytes, samples] : cases) EXPECT_EQ(DecodeWav(bytes, "good.wav").samples, samples);
}

TEST(Wav, MalformedDataNamesTheFileAndTheFault) {
  const std::pair<std::string, const char*> cases[] = {
      {"OggS and so forth", "no RIFF/WAVE header"},
      {Wav(2, 1, 16, "ab"), "not supported"},
      {Wav(1, 0, 16, "ab"), "neither mono nor stereo"},
      {Wav(1, 1, 16, "ab", 0), "sample rate"},
      {Wav(1, 2, 16, "ab"), "incomplete"},
      {Chunk("RIFF", "WAVE" + Chunk("data", "ab")), "no format"},
      {Chunk("RIFF", "WAVE" + Chunk("fmt ", "ab")), "cut short"},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&] { DecodeWav(row.first, "bad.wav"); },
                testing::AllOf(test::ThrowsText("bad.wav"), test::ThrowsText(row.second)));
  }
  const std::string whole = Wav(1, 1, 16, "abcd");
  for (size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THAT([&] { DecodeWav(whole.substr(0, size), "cut.wav"); }, test::ThrowsText("cut.wav")) << size;
  }
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    Resources::RegisterText("Audio/second", Wav(1, 2, 16, std::string(400, '\0')));
    source.SetClip(AudioClip::Load("Audio/second"));
  }

  Harness harness;
  GameObject& object = GameObject::Create("sound");
  AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlaysInRealTimeAtItsPitchAndHoldsItsPlaceWhilePaused) {
  Time::SetTimeScale(0);
  source.SetPitch(2);
  source.Play();
  harness.StepSeconds(0.25f);
  source.Pause();
  harness.StepSeconds(1);
  EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
  EXPECT_THAT(Audio::playing(), ElementsAre());

  source.UnPause();
  harness.StepSeconds(0.2f);
  EXPECT_THAT(Audio::playing(), ElementsAre(&source));
  harness.StepSeconds(0.1f);
  source.UnPause();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopWrapsAndARestartAllocatesNothing) {
  source.loop = true;
  source.Play();
  harness.Step(2);
  const uint64_t firstPlay = source.playId();
  EXPECT_EQ(test::CountAllocations([&] {
              source.Play();
              harness.StepSeconds(2.25f);
            }),
            0);
  EXPECT_NEAR(source.time(), 0.25f, 1e-3f);
  EXPECT_NE(source.playId(), firstPlay);
  EXPECT_THAT(Audio::playing(), ElementsAre(&source));
}

TEST_F(AudioTest, LosingTheClipOrTheObjectStopsALoop) {
  const std::function<void()> losses[] = {[&] { source.clip()->Unload(); }, [&] { source.SetClip(nullptr); },
                                          [&] { object.SetActive(false); }, [&] { object.Destroy(); }};
  source.loop = true;
  for (const auto& lose : losses) {
    object.SetActive(true);
    source.SetClip(AudioClip::Load("Audio/second"));
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    lose();
    harness.Step();
    EXPECT_THAT(Audio::playing(), ElementsAre());
  }
}

TEST_F(AudioTest, AnUnloadedClipComesBackWhenItsPathIsLoaded) {
  Resources::Register("Audio/made", [] {
    return std::make_shared<AudioClip>([] { return AudioData{2, 1, {0, 0}}; });
  });
  for (const char* path : {"Audio/second", "Audio/made"}) {
    const auto clip = AudioClip::Load(path);
    clip->Unload();
    EXPECT_FALSE(clip->isLoaded());
    EXPECT_EQ(AudioClip::Load(path), clip);
    EXPECT_EQ(clip->length(), 1);
  }
  EXPECT_EQ(AudioClip::Load("Audio/none"), nullptr);
}

TEST_F(AudioTest, GainCombinesVolumeGroupAndDistance) {
  AudioMixer mixer;
  source.output = mixer.AddGroup("SFX");
  mixer.Expose("level", mixer.FindGroup("SFX"), &AudioMixerGroup::volume);
  EXPECT_TRUE(mixer.SetFloat("level", 0.5f));
  EXPECT_FALSE(mixer.SetFloat("lowpass", 1));
  EXPECT_EQ(mixer.GetFloat("lowpass"), std::nullopt);

  GameObject::Create("ears").AddComponent<AudioListener>();
  source.SetVolume(5);
  source.customRolloff.keys = {{0, 1}, {1, 0}};
  source.maxDistance = 100;
  using enum AudioRolloffMode;
  const struct {
    AudioRolloffMode mode;
    float blend, distance, gain;
  } cases[] = {{Custom, 0, 500, 0.5f},
               {Custom, 1, 50, 0.25f},
               {Custom, 1, 500, 0},
               {Logarithmic, 1, 0, 0.5f},
               {Logarithmic, 1, 10, 0.05f}};
  for (const auto& row : cases) {
    source.rolloffMode = row.mode;
    source.spatialBlend = row.blend;
    object.transform().SetLocalPosition({0, 0, row.distance});
    EXPECT_FLOAT_EQ(source.AudibleGain(), row.gain);
  }

  Audio::StartRecording();
  source.Play();
  EXPECT_THAT(Audio::TakeRecorded(), ElementsAre(testing::FieldsAre("second", "SFX", 1, 1, 1, false)));
}

}  // namespace
}  // namespace engine
