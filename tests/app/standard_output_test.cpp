#include <cstdio>
#include <sstream>
#include <string>

#include "tests/support/support.h"

namespace {

using testing::Each;
using testing::MatchesRegex;
using testing::SizeIs;

// Standard output carries the game's own lines only, so that a script can read them: the stand-ins of the
// device services may log, which goes to standard error.
TEST(StandardOutput, AutoplayPrintsOneLinePerRaceAndNothingOfTheStandIns) {
  const std::string data = test::TempPath("data home");
  const std::string command = "env XDG_DATA_HOME='" + data +
                              "' '" VELORA_EXECUTABLE
                              "' --headless --autoplay --seed 3 --races 3 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  EXPECT_EQ(pclose(pipe), 0) << output;

  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  EXPECT_THAT(lines, SizeIs(3)) << output;
  EXPECT_THAT(lines, Each(MatchesRegex("race [0-9]+: .*"))) << output;
}

}  // namespace
