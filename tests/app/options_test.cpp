/*
 * Checks the command-line parser from both sides: valid arguments are read into the options, and
 * each bad set must throw with a message that names the problem.
 */
#include "app/options.h"

#include "tests/support/support.h"

namespace Velora::App {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(Options, ReadsAnAutoplayRun) {
  // The order of the options does not matter: --races comes before the --autoplay that it needs.
  const Options options =
      Options::Parse(Arguments{"--races", "3", "--headless", "--seed", "0", "--autoplay"});
  EXPECT_TRUE(options.headless && options.autoplay);
  EXPECT_EQ(options.seed, 0u);
  EXPECT_EQ(options.races, 3);
  EXPECT_TRUE(options.videosSucceed);
  EXPECT_FALSE(Options::Parse(Arguments{"--videos", "fail"}).videosSucceed);
}

TEST(Options, SaysWhatIsWrong) {
  // The arguments leave out the program's name. A number has to be whole and in range: 2x fails on
  // its tail, and 99999999999 exceeds 32 bits.
  const std::pair<Arguments, const char*> cases[] = {
      {{"--fast"}, "Unknown option --fast"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-1"}, "not '-1'"},
      {{"--autoplay", "--races", "0"}, "--races takes a whole number from 1"},
      {{"--autoplay", "--races", "2x"}, "not '2x'"},
      {{"--autoplay", "--races", "99999999999"}, "not '99999999999'"},
      {{"--races", "2"}, "--races needs --autoplay"},
      {{"--screenshot", "a.png"}, "go together"},
      {{"--screenshot", "a.png", "--frames", "1", "--headless"}, "needs a window"},
      {{"--videos", "maybe"}, "--videos takes succeed or fail, not 'maybe'"},
      {{"--videos"}, "--videos needs a value"},
  };
  for (const auto& [arguments, message] : cases) {
    EXPECT_THAT([&] { Options::Parse(arguments); }, test::ThrowsText(message));
  }
}

}  // namespace
}  // namespace Velora::App
