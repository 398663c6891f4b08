/*
 * Checks how the device model string is sorted into phone and tablet classes, and that the string
 * is read from the device a single time.
 */
#include "game/flow/devices_manager.h"

#include "engine/platform/device.h"
#include "tests/support/support.h"

namespace Velora::Application::Managers {
namespace {

TEST(DevicesManager, ReadsTheModelOnceAndTellsThePhonesApart) {
  engine::Device::model = "iPad8,1";
  EXPECT_TRUE(DevicesManager::IsIpad());
  engine::Device::model = "iPhone10,3";
  // The IsIpad call above already stored "iPad8,1", so the new device model goes unnoticed.
  EXPECT_FALSE(DevicesManager::IsIphone()) << "read once";

  // The number before the comma decides xOrGreater, and a name without a plain number there, such
  // as "iPhone1a,1", is still an iPhone but fails it.
  const struct {
    const char* model;
    bool iphone, x, xOrGreater, ipad;
  } cases[] = {
      {"iPhone10,3", true, true, true, false},       {"iPhone10,6", true, true, true, false},
      {"iPhone10,1", true, false, false, false},     {"iPhone11,2", true, false, true, false},
      {"iPhone9,1", true, false, false, false},      {"iPhone12", true, false, true, false},
      {"iPhone", true, false, false, false},         {"iPhoneX,1", true, false, false, false},
      {"iPhone1a,1", true, false, false, false},     {"iPad8,1", false, false, false, true},
      {"Linux desktop", false, false, false, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.model);
    // Writes over the stored model, which changing the device's own model would no longer affect.
    DevicesManager::deviceModel() = row.model;
    EXPECT_EQ(DevicesManager::IsIphone(), row.iphone);
    EXPECT_EQ(DevicesManager::IsIphoneX(), row.x);
    EXPECT_EQ(DevicesManager::IsIphoneX_OrGreater(), row.xOrGreater);
    EXPECT_EQ(DevicesManager::IsIpad(), row.ipad);
  }
}

}  // namespace
}  // namespace Velora::Application::Managers
