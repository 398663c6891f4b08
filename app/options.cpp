/*
 * Turns the command-line arguments into an Options value and supplies the help text. Parse walks
 * the arguments once, and an option that takes a value pulls the next argument through a local
 * lambda that shares the loop's index. Rules that span two options are checked after the loop, so
 * the order of the arguments does not matter. Bad input leaves as std::invalid_argument, so the
 * caller never gets a half-filled result.
 */
#include "app/options.h"

#include <charconv>
#include <stdexcept>

namespace Velora::App {
namespace {

// `least` picks the number type as well as the lower bound. std::from_chars skips no spaces and
// takes no plus sign, and for an unsigned type it refuses a minus sign too.
template <class Number>
Number ParseNumber(const std::string& option, std::string_view text, Number least) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Each test catches something else: "99999999999" overflows an int and sets `error`, "12x"
  // yields 12 but leaves `end` at the x, and "0" for --races is below its least value of 1.
  if (error != std::errc() || end != text.data() + text.size() || number < least) {
    throw std::invalid_argument(option + " takes a whole number from " + std::to_string(least) + ", not '" +
                                std::string(text) + "'");
  }
  return number;
}

}  // namespace

Options Options::Parse(std::span<const std::string_view> arguments) {
  // A repeated option overwrites the earlier value, and --help does not end the parse, so a later
  // mistake still throws.
  Options options;
  bool hasRaces = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string option(arguments[i]);
    // Moves the loop's own index, so call it once per option. For "--seed 7" it steps i from 0 to
    // 1 and returns "7"; the loop then goes on at 2.
    const auto value = [&] {
      if (++i == arguments.size() || arguments[i].empty())
        throw std::invalid_argument(option + " needs a value");
      return arguments[i];
    };
    if (option == "--help") {
      options.help = true;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--autoplay") {
      options.autoplay = true;
    } else if (option == "--seed") {
      // The type is spelled out because the literal 0 would make it an int and refuse large seeds.
      options.seed = ParseNumber<uint64_t>(option, value(), 0);
    } else if (option == "--races") {
      options.races = ParseNumber(option, value(), 1);
      // The default is 1 race, so the number alone cannot tell whether the option was given.
      hasRaces = true;
    } else if (option == "--screenshot") {
      options.screenshot = value();
    } else if (option == "--frames") {
      options.frames = ParseNumber(option, value(), 1);
    } else if (option == "--videos") {
      const std::string_view outcome = value();
      if (outcome != "succeed" && outcome != "fail")
        throw std::invalid_argument(option + " takes succeed or fail, not '" + std::string(outcome) + "'");
      options.videosSucceed = outcome == "succeed";
    } else {
      throw std::invalid_argument("Unknown option " + option);
    }
  }

  const bool screenshot = !options.screenshot.empty();
  // An empty name and 0 frames can only mean "not given", since the loop rejects both as values.
  if (screenshot != (options.frames > 0))
    throw std::invalid_argument("--screenshot and --frames go together");
  if (screenshot && options.headless)
    throw std::invalid_argument("--screenshot needs a window, not --headless");
  if (hasRaces && !options.autoplay) throw std::invalid_argument("--races needs --autoplay");
  return options;
}

// The view points at a string literal, so it stays valid for the whole process.
std::string_view Options::Usage() {
  return R"(Usage: velora-race [options]

Without options the game opens in a window; without a display it boots and autoplays a race headless.

  --headless         no window; without --autoplay, boot, print each step and exit
  --autoplay         scripted touches play, and each race is reported on one line
  --races N          how many races to autoplay (1)
  --seed N           seed of the random source (random when you play, otherwise 1)
  --screenshot FILE  with --frames N: render N frames, write the last one as a PNG and exit
  --videos OUTCOME   succeed (the default) or fail: how every rewarded video ends
  --help             this text

Only a game that you play yourself reads and writes the save file.
)";
}

}  // namespace Velora::App
