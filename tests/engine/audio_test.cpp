/*
 * Checks audio from file bytes up to the playing source: encoding and decoding, finding clips by
 * path, play, pause and loop, the record of started sounds and the gain. Test sounds are generated
 * in code, encoded and fed back through the decoder or through Resources. The fixture holds one
 * source with a silent clip of one second, so play times read directly as fractions of the clip.
 * No sound device is involved: the harness moves the clock, and the tests read the source and the
 * static Audio list of what plays.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/support.h"

// The decoder library loses a few kilobytes when it gives up on an Ogg file whose headers are cut short, a
// file that is only ever read once.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

namespace engine {
namespace {

using testing::ElementsAre;

// A tone with a little of everything: both channels differ, and it reaches near full scale.
AudioData Tone(int rate, int channels, float seconds) {
  // Samples are interleaved, one per channel for each frame. Channel 0 sounds at 440 Hz and
  // channel 1 at 550, so swapped or merged channels would not compare equal.
  AudioData data{rate, channels};
  const int frames = RoundToInt(static_cast<float>(rate) * seconds);
  for (int frame = 0; frame < frames; ++frame) {
    for (int channel = 0; channel < channels; ++channel) {
      const double phase = 2 * kPi * (440.0 + 110 * channel) * frame / rate;
      // The peak of 30000 stays within the 32767 of a 16-bit sample, so the cast loses nothing.
      data.samples.push_back(static_cast<int16_t>(std::lround(30000 * std::sin(phase))));
    }
  }
  return data;
}

// An empty list divides by 1 instead of 0 and gives 0.
double Rms(const std::vector<int16_t>& samples) {
  double sum = 0;
  for (int16_t sample : samples) sum += static_cast<double>(sample) * sample;
  return std::sqrt(sum / static_cast<double>(std::max<size_t>(samples.size(), 1)));
}

TEST(AudioFile, DecodesTheWavAndOggItEncodes) {
  const struct {
    AudioFileType type;
    int rate, channels;
  } cases[] = {{AudioFileType::Wav, 22050, 1},
               {AudioFileType::Wav, 48000, 2},
               {AudioFileType::Ogg, 44100, 1},
               {AudioFileType::Ogg, 44100, 2}};
  for (const auto& row : cases) {
    const AudioData tone = Tone(row.rate, row.channels, 0.5f);
    const std::string bytes = EncodeAudio(tone, row.type);
    const AudioData decoded = DecodeAudio(bytes, "tone");
    EXPECT_EQ(decoded.sampleRate, row.rate);
    EXPECT_EQ(decoded.channels, row.channels);
    EXPECT_NEAR(MeasureAudio(bytes, "tone"), 0.5f, 1e-3f);
    // Has to stop the test on a mismatch: the loop below indexes the decoded samples by the tone's
    // size and would read past the end of a shorter result.
    ASSERT_EQ(decoded.frameCount(), tone.frameCount());
    if (row.type == AudioFileType::Wav) {
      EXPECT_EQ(decoded.samples, tone.samples);
      continue;
    }
    // Ogg is compared by the size of the error. The tone's level is about 30000 / 1.41, or 21200,
    // so the error may reach about 1060.
    std::vector<int16_t> error(tone.samples.size());
    for (size_t i = 0; i < error.size(); ++i)
      error[i] = static_cast<int16_t>(decoded.samples[i] - tone.samples[i]);
    EXPECT_LT(Rms(error), 0.05 * Rms(tone.samples)) << "lossy, but close";
  }
}

TEST(AudioFile, DamagedDataNamesTheFileAndTheFault) {
  const std::string wav = EncodeAudio(Tone(8000, 1, 0.1f), AudioFileType::Wav);
  const std::string ogg = EncodeAudio(Tone(8000, 1, 0.1f), AudioFileType::Ogg);
  // The first four rows ask for nothing beyond the file name, as their wording is left to the
  // decoder. The last two are well-formed WAV files the engine itself refuses: three channels, and
  // no frames.
  const std::pair<std::string, const char*> cases[] = {
      {"", "bad.snd"},
      {"OggS and so forth", "bad.snd"},
      {wav.substr(0, 20), "bad.snd"},
      {ogg.substr(0, 60), "bad.snd"},
      {EncodeAudio(Tone(8000, 3, 0.1f), AudioFileType::Wav), "neither mono nor stereo"},
      {EncodeAudio({8000, 1, {}}, AudioFileType::Wav), "no samples"},
  };
  for (const auto& [bytes, fault] : cases) {
    EXPECT_THAT([&] { DecodeAudio(bytes, "bad.snd"); },
                testing::AllOf(test::ThrowsText("Bad audio file bad.snd: "), test::ThrowsText(fault)))
        << bytes.size();
    // Measuring has to refuse the same bytes, or a clip could report a length and then fail when
    // played.
    EXPECT_THAT([&] { MeasureAudio(bytes, "bad.snd"); }, test::ThrowsText("bad.snd"));
  }

  Harness harness;
  Resources::RegisterText("Audio/broken", wav.substr(0, 30));
  EXPECT_THAT([] { AudioClip::Load("Audio/broken"); }, test::ThrowsText("Audio/broken"));
}

TEST(AudioFile, AClipPathFindsItsFileWithoutTheExtensionAndMusicDecodesOnFirstPlay) {
  namespace fs = std::filesystem;
  const fs::path root = test::TempPath("resources");
  fs::create_directories(root / "Audio/Music");
  fs::create_directories(root / "Audio/Sound");
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before anything loads it.
  std::ofstream(root / "Audio/Music/Theme.ogg", std::ios::binary)
      << EncodeAudio(Tone(44100, 2, 1.5f), AudioFileType::Ogg);
  std::ofstream(root / "Audio/Sound/Click.wav", std::ios::binary)
      << EncodeAudio(Tone(22050, 1, 0.25f), AudioFileType::Wav);
  Resources::SetRoot(root);

  Harness harness;
  const auto theme = AudioClip::Load("Audio/Music/Theme");
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->name, "Theme");
  EXPECT_NEAR(theme->length(), 1.5f, 1e-3f);
  EXPECT_EQ(theme->decoded(), nullptr) << "measured, not yet decoded";
  auto& source = GameObject::Create("music").AddComponent<AudioSource>();
  source.SetClip(theme);
  source.Play();
  ASSERT_NE(theme->decoded(), nullptr);
  EXPECT_EQ(theme->decoded()->channels, 2);

  const auto click = AudioClip::Load("Audio/Sound/Click");
  EXPECT_NEAR(click->length(), 0.25f, 1e-3f);
  EXPECT_NE(click->decoded(), nullptr) << "a WAV costs no more to decode than to keep";
  // The extension is not part of a clip's path, so naming it finds nothing. Not found is null, not
  // an exception.
  EXPECT_EQ(AudioClip::Load("Audio/Sound/Click.wav"), nullptr);
  EXPECT_EQ(AudioClip::Load("Audio/Sound/None"), nullptr);
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    // 2000 samples on 2 channels are 1000 frames, one second at a rate of 1000.
    Resources::RegisterText("Audio/second",
                            EncodeAudio({1000, 2, std::vector<int16_t>(2000)}, AudioFileType::Wav));
    source.SetClip(AudioClip::Load("Audio/second"));
  }

  Harness harness;
  GameObject& object = GameObject::Create("sound");
  AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioTest, PlaysInRealTimeAtItsPitchAndHoldsItsPlaceWhilePaused) {
  // With game time stopped, the source can advance by real time alone.
  Time::SetTimeScale(0);
  source.SetPitch(2);
  source.Play();
  // A quarter of a second at pitch 2 moves 0.5 into the clip, and the second spent paused adds
  // nothing.
  harness.StepSeconds(0.25f);
  source.Pause();
  harness.StepSeconds(1);
  EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
  EXPECT_THAT(Audio::playing(), ElementsAre());

  source.UnPause();
  // 0.5 + 0.2 * 2 = 0.9, still inside the clip. The next 0.1 seconds carry it past 1, and UnPause
  // must not revive a clip that has ended.
  harness.StepSeconds(0.2f);
  EXPECT_THAT(Audio::playing(), ElementsAre(&source));
  harness.StepSeconds(0.1f);
  source.UnPause();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, ALoopWrapsAndARestartAllocatesNothing) {
  source.loop = true;
  source.Play();
  // Warm-up frames, so that what the first play allocates is not counted.
  harness.Step(2);
  const uint64_t firstPlay = source.playId();
  EXPECT_EQ(test::CountAllocations([&] {
              source.Play();
              harness.StepSeconds(2.25f);
            }),
            0);
  // 2.25 seconds of a one-second loop, counted from the restart, leave 0.25.
  EXPECT_NEAR(source.time(), 0.25f, 1e-3f);
  EXPECT_NE(source.playId(), firstPlay);
  EXPECT_THAT(Audio::playing(), ElementsAre(&source));
}

TEST_F(AudioTest, LosingTheClipOrTheObjectStopsALoop) {
  // Destroying the object comes last because nothing can bring it back; the loop undoes the other
  // three before the next row.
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

TEST_F(AudioTest, ARecordKeepsItsRoomSoThatWarmStartsAllocateNothing) {
  // Both names are too long for the space inside a typical std::string, so copying them into a
  // fresh record would allocate.
  source.clip()->name = "a name longer than any small string";
  source.output = std::make_shared<AudioMixerGroup>();
  source.output->name = "a group with a name as long as that";
  Audio::StartRecording();
  const auto playTwice = [&] {
    source.Play();
    source.Play();
  };
  // The first round makes the record's room and the first take empties it. The second round must
  // then fit without allocating, and the second take sees its two entries alone.
  playTwice();
  EXPECT_EQ(Audio::TakeRecorded().size(), 2u);
  EXPECT_EQ(test::CountAllocations(playTwice), 0);
  EXPECT_THAT(Audio::TakeRecorded(),
              ElementsAre(testing::Field(&Audio::Started::clip, "a name longer than any small string"),
                          testing::Field(&Audio::Started::group, "a group with a name as long as that")));
}

TEST_F(AudioTest, AnUnloadedClipComesBackWhenItsPathIsLoaded) {
  // Two frames at a rate of 2 last one second, so both paths give the same length. One clip comes
  // from encoded bytes, the other from a function.
  Resources::Register("Audio/made", [] {
    return std::make_shared<AudioClip>([] { return AudioData{2, 1, {0, 0}}; });
  });
  for (const char* path : {"Audio/second", "Audio/made"}) {
    const auto clip = AudioClip::Load(path);
    clip->Unload();
    EXPECT_FALSE(clip->isLoaded());
    // Compares pointers: loading refills the clip that is still held, so sources that use it need
    // no new one.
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
  // Volume is clamped to 1: with the group at 0.5, the first row expects 0.5 and not 2.5.
  source.SetVolume(5);
  source.customRolloff.keys = {{0, 1}, {1, 0}};
  source.maxDistance = 100;
  using enum AudioRolloffMode;
  // The custom curve is read at distance / maxDistance: 50 / 100 gives 0.5, times the group's 0.5
  // is 0.25, and beyond the maximum it stays at the last key, 0. With a blend of 0 distance does
  // not count. The logarithmic mode gives 1 / 10 at 10 and no more than 1 at 0.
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
  // The record holds neither the 5 passed to SetVolume nor the group's 0.5.
  EXPECT_THAT(Audio::TakeRecorded(), ElementsAre(testing::FieldsAre("second", "SFX", 1, 1, 1, false)));
}

}  // namespace
}  // namespace engine
