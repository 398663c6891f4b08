#include <png.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "tests/support/support.h"

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

const std::string kGame = "'" VELORA_EXECUTABLE "'";
// The graphics drivers keep memory until the process ends. The display number keeps clear of the window
// suite's, which may be starting at the same moment.
const std::string kOnADisplay =
    "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
    "xvfb-run -n 199 -a -s '-screen 0 1280x1024x24 -noreset' ";

struct Outcome {
  int status = -1;
  std::string output;
};

Outcome Shell(const std::string& command) {
  Outcome outcome;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  for (int c; (c = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(c);
  const int status = pclose(pipe);
  if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
  return outcome;
}

TEST(Executable, WithoutADisplayItBootsAloudAndPlaysARace) {
  const Outcome run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + kGame);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("0/115 ClothType\nDirectorStarted\n1/115 ClothPiece\n"));
  EXPECT_THAT(run.output, HasSubstr("114/115 Notifications\nApplicationLoaded\n"));
  EXPECT_THAT(run.output, ContainsRegex("race 1: (won|lost), place [0-9]+, coins [0-9]+"));
}

TEST(Executable, ABrokenSettingsFileStopsItWithTheFilesName) {
  const std::string resources = test::TempPath("resources");
  ASSERT_EQ(Shell("cp -r \"$(dirname " + kGame + ")/content/resources\" " + resources).status, 0);
  std::ofstream(resources + "/Settings/settings.items.yaml") << "frames: [unclosed";
  const Outcome run = Shell("VELORA_RESOURCES=" + resources + " " + kGame + " --headless");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("settings.items.yaml"));
}

TEST(Executable, AScreenshotOfARaceShowsTheSkyTheTrackAndARider) {
  const std::string file = test::TempPath("race.png");
  const Outcome run = Shell(kOnADisplay + kGame + " --autoplay --frames 110 --screenshot " + file);
  ASSERT_EQ(run.status, 0) << run.output;

  struct Rgb {
    uint8_t r, g, b;
  };
  png_image image{.version = PNG_IMAGE_VERSION};
  ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str()));
  ASSERT_EQ(image.width, 540u);
  ASSERT_EQ(image.height, 960u);
  image.format = PNG_FORMAT_RGB;
  std::vector<Rgb> pixels(540 * 960);
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));

  // The share of the rows from `top` to `bottom`, in the middle half of the picture, that passes the test.
  const auto share = [&](int top, int bottom, auto passes) {
    int passed = 0;
    for (int y = top; y < bottom; ++y)
      passed += std::count_if(&pixels[y * 540 + 135], &pixels[y * 540 + 405], passes);
    return static_cast<float>(passed) / static_cast<float>(270 * (bottom - top));
  };
  const auto sky = [](Rgb p) { return p.b > 190 && p.b > p.r + 40; };
  const auto asphalt = [](Rgb p) { return p.r > 50 && p.b < 150 && std::abs(p.r - p.b) < 40; };
  const auto roadMarking = [](Rgb p) { return std::min({p.r, p.g, p.b}) > 225; };
  const auto redShirt = [](Rgb p) { return p.r > 150 && p.g < 80 && p.b < 80; };
  EXPECT_GT(share(0, 50, sky), 0.5f);
  EXPECT_GT(share(600, 960, asphalt), 0.6f);
  EXPECT_GT(share(600, 960, roadMarking), 0.002f);
  EXPECT_GT(share(350, 650, redShirt), 0.002f);
}

}  // namespace
