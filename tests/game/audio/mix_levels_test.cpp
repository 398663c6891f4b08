#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/autopilot.h"
#include "engine/audio/mixer.h"
#include "engine/audio/output_mix.h"
#include "engine/core/random.h"
#include "game/flow/settings_manager.h"
#include "tests/game/game_fixture.h"

namespace Velora::App {
namespace {

using Application::Managers::SettingsManager;

constexpr int kMaxFrames = 3 * 60 * 60;
constexpr int kMenuFrames = 6 * 60;
constexpr float kFullScale = 0.999f;

double Decibels(double meanSquare) { return 10 * std::log10(std::max(meanSquare, 1e-20)); }

// The energy of a stretch, and of its loudest whole second.
class Meter {
 public:
  void Add(std::span<const float> samples) {
    for (const float sample : samples) {
      second_ += static_cast<double>(sample) * sample;
      if (++inSecond_ < kSecond) continue;
      loudest_ = std::max(loudest_, Decibels(second_ / kSecond));
      total_ += second_;
      seconds_ += 1;
      second_ = 0;
      inSecond_ = 0;
    }
  }
  // dBFS RMS of the whole seconds.
  double Level() const { return Decibels(total_ / std::max(seconds_, 1.0) / kSecond); }
  double Loudest() const { return loudest_; }

 private:
  static constexpr double kSecond = 2.0 * engine::OutputMix::kDefaultSampleRate;

  double second_ = 0, total_ = 0, seconds_ = 0, loudest_ = -200;
  int inSecond_ = 0;
};

struct Levels {
  double race = 0, loudestRaceSecond = 0, menu = 0;
  long overs = 0;  // samples at full scale
};

// The real game with its own clips: six seconds of the menu, then a race of the autopilot, heard through the
// mix as a device at its rate would hear it. The same seed plays the same race, so that a render with a
// group silenced hears the other group alone.
class MixLevelsTest : public test::GameTest {
 protected:
  Levels Render(const char* silenced) {
    const std::string file = test::TempPath("levels");
    test::InChildProcess([&] {
      engine::Random::Seed(3);
      Boot();
      if (silenced) SettingsManager::music().lowpassMixer->FindGroup(silenced)->volume = 0;
      BootToMenu();
      harness.StepSeconds(2);  // the theme fades in

      engine::OutputMix mix;
      harness.Listen(&mix);
      Meter menu, race;
      long overs = 0;
      const auto hear = [&](Meter& meter) {
        overs +=
            std::ranges::count_if(harness.heard, [](float sample) { return std::abs(sample) >= kFullScale; });
        meter.Add(harness.heard);
        harness.heard.clear();
      };
      for (int frame = 0; frame < kMenuFrames; ++frame) {
        harness.Step();
        hear(menu);
      }
      Autopilot::Install();
      ASSERT_TRUE(harness.StepUntil([] { return CurrentState() == State::Game; }, kMaxFrames));
      harness.heard.clear();
      for (int frame = 0; frame < kMaxFrames && CurrentState() == State::Game; ++frame) {
        harness.Step();
        hear(race);
      }
      harness.Listen(nullptr);
      std::ofstream(file) << race.Level() << ' ' << race.Loudest() << ' ' << menu.Level() << ' ' << overs;
    });
    Levels levels;
    std::ifstream(file) >> levels.race >> levels.loudestRaceSecond >> levels.menu >> levels.overs;
    return levels;
  }
};

TEST_F(MixLevelsTest, ARaceStaysUnderFullScaleAtAModerateLevelWithTheMusicNearTheEffects) {
  const Levels all = Render(nullptr), music = Render("Effects"), effects = Render("Music");
  EXPECT_EQ(all.overs, 0);
  EXPECT_EQ(effects.overs, 0);
  EXPECT_NEAR(music.race, effects.race, 6) << "music " << music.race << " dBFS, effects " << effects.race;
  EXPECT_GE(all.race, -21);
  EXPECT_LE(all.race, -15);
  EXPECT_LT(all.loudestRaceSecond, -14);
  EXPECT_NEAR(all.menu, -21, 3);
}

}  // namespace
}  // namespace Velora::App
