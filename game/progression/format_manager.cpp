/*
 * Shortens counts with integer division alone, so 999999 becomes "999.9K" and not "1M".
 */
#include "game/progression/format_manager.h"

namespace Velora::Application::Managers {

namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = 1000000;

// `num` in units of `unit`, with one decimal unless that is 0.
std::string WithTenths(int num, int unit, char suffix) {
  std::string text = std::to_string(num / unit);
  // 1250 / 100 % 10 is 2, giving "1.2K"; 1050 gives 0, so the text is just "1K".
  if (const int tenths = num / (unit / 10) % 10) text.append(".").append(std::to_string(tenths));
  return text + suffix;
}

}  // namespace

std::string FormatManager::FormatNumberForCounter(int num) {
  if (num >= kMillion) return WithTenths(num, kMillion, 'M');
  // Negative numbers also land here and are written in full.
  return num >= kThousand ? WithTenths(num, kThousand, 'K') : std::to_string(num);
}

std::string FormatManager::FormatNumberForButtons(int num) {
  if (num >= 100 * kThousand && num < kMillion) return std::to_string(num / kThousand) + 'K';
  return FormatNumberForCounter(num);
}

}  // namespace Velora::Application::Managers
