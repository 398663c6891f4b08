/*
 * Answers questions about the device by searching the model string that StaticInit stores.
 */
#include "game/flow/devices_manager.h"

#include <charconv>
#include <string_view>

#include "engine/platform/device.h"

namespace Velora::Application::Managers {

namespace {

constexpr std::string_view kIphone = "iPhone";

}  // namespace

void DevicesManager::StaticInit() { deviceModel() = engine::Device::model; }

bool DevicesManager::IsIphone() { return deviceModel().find(kIphone) != std::string::npos; }

bool DevicesManager::IsIphoneX() { return deviceModel() == "iPhone10,3" || deviceModel() == "iPhone10,6"; }

// "iPhone12,1" is generation 12; a model that does not read as a number counts as none.
bool DevicesManager::IsIphoneX_OrGreater() {
  if (!IsIphone()) return false;
  std::string generation = deviceModel();
  // Cuts out each "iPhone", so "iPhone12,1" becomes "12,1".
  for (size_t at = generation.find(kIphone); at != std::string::npos; at = generation.find(kIphone)) {
    generation.erase(at, kIphone.size());
  }
  // Keeps the part before the comma, "12"; with no comma, find gives npos and min keeps the whole
  // string.
  generation.resize(std::min(generation.size(), generation.find(',')));
  int number = 0;
  const char* end = generation.data() + generation.size();
  const auto [stop, error] = std::from_chars(generation.data(), end, number);
  // The number must fill the text, so "12x" fails.
  const bool parsed = error == std::errc{} && stop == end;
  // "iPhone10,4" gives 10 and is refused; "iPhone10,6" passes through IsIphoneX.
  return (parsed && number > 10) || IsIphoneX();
}

bool DevicesManager::IsIpad() { return deviceModel().find("iPad") != std::string::npos; }

}  // namespace Velora::Application::Managers
