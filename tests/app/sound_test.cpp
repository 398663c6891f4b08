/*
 * Plays a race through SDL's disk audio driver and measures the recorded samples: there must be
 * enough of them, a share of them audible, and none at full scale. This needs no sound hardware.
 */
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/support.h"

namespace {

const std::string kGame = "'" VELORA_EXECUTABLE "'";

std::pair<int, std::string> Shell(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  // -1 stands for an end other than a normal exit, so it cannot be taken for an exit status.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// SDL's disk driver writes what the device is fed, in the format the game asked for: 32-bit float stereo.
TEST(Sound, ARaceInTheWindowWritesAudibleSoundToTheDevice) {
  const std::string recording = test::TempPath("sound.raw");
  const auto [status, output] = Shell(
      "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + recording +
      " xvfb-run -n 198 -a -s '-screen 0 1280x1024x24 -noreset' " + kGame +
      " --autoplay --frames 400 --screenshot " + test::TempPath("race.png"));
  ASSERT_EQ(status, 0) << output;

  std::ifstream file(recording, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), {}};
  // The integer division drops an incomplete last sample, so the copy stays within both buffers.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  ASSERT_GT(samples.size(), 48000u) << "a second at least";
  const auto heard = std::ranges::count_if(samples, [](float sample) { return std::abs(sample) > 1e-3f; });
  // Of 96000 samples, more than 4800 must exceed 0.001 in size, so a few stray clicks would not
  // do.
  EXPECT_GT(static_cast<double>(heard), 0.05 * static_cast<double>(samples.size())) << "silent";
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  EXPECT_LT(loudest, 0.999f) << "the limiter keeps every sample short of full scale";
}

}  // namespace
