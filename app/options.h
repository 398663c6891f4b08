#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velora::App {

struct Options {
  bool help = false;
  bool headless = false;
  bool autoplay = false;
  std::optional<uint64_t> seed;
  int races = 1;
  std::string screenshot;
  int frames = 0;
  // Whether the desktop ad stand-in's rewarded videos are watched to the end, so both paths can be reached.
  bool videosSucceed = true;

  // Throws std::invalid_argument, naming the argument that is wrong.
  static Options Parse(std::span<const std::string_view> arguments);
  static std::string_view Usage();
};

}  // namespace Velora::App
