/*
 * Checks that local reminders are scheduled when the program loses focus and cleared when it
 * returns, and how the permission to show them is obtained. The booted program of `Launched`
 * supplies the clock, the plugin and the event trace, and losing or gaining focus through the loop
 * drives the scheduling. The last test runs without that boot.
 */
#include "integrations/notifications/notifications.h"

#include "engine/platform/local_notifications.h"
#include "framework/services/times.h"
#include "integrations/notifications/notifications_manager.h"
#include "tests/integrations/launched.h"

namespace Velora::Notifications {
namespace {

using engine::LocalNotifications;
using Reminder = LocalNotifications::Notification;
using Reminders = Launched;

TEST_F(Reminders, CountFromTheLatestDepartureAndAreClearedOnReturn) {
  // A reference into the manager's own data, so the assignment below changes what the next
  // departure schedules.
  auto& entries = NotificationsManager::data().notifications;
  EXPECT_FALSE(entries.empty()) << "none is authored";
  entries = {{"A", 3600}, {"B", 86400}};
  for (int departure = 0; departure < 2; ++departure) {
    // Moves the clock so that the two departures differ. Times kept from the first would be at
    // least 500 seconds too early at the second.
    harness.clock.Advance(500);
    const int now = Times::NowSeconds();
    engine::Loop::SetFocus(false);
    EXPECT_THAT(LocalNotifications::pending,
                testing::ElementsAre(Reminder{"A", now + 3600}, Reminder{"B", now + 86400}));
    engine::Loop::SetFocus(true);
    EXPECT_THAT(LocalNotifications::pending, testing::IsEmpty());
  }
}

TEST_F(Reminders, ThePermissionIsGrantedOnlyOnRequest) {
  EXPECT_FALSE(Notifications::IsPermissionsGranted());
  trace.Watch({"NotificationsPermissionsAccepted", "NotificationsPermissionsRejected"});
  // Refusal comes first, so the later grant shows that asking again can change the answer. The
  // reply needs a frame to arrive, hence the step before the check.
  for (const bool grants : {false, true}) {
    NativePlugin::grantsNotifications = grants;
    Notifications::RequestPermissions();
    harness.Step();
    EXPECT_EQ(Notifications::IsPermissionsGranted(), grants);
  }
  EXPECT_EQ(trace.Take(), "NotificationsPermissionsRejected NotificationsPermissionsAccepted");
  EXPECT_THAT(Notifications::CancelPermissions, test::ThrowsText("not implemented"));
}

class RemindersAskingAtStart : public Launched {
 protected:
  // Runs after the constructor of `Launched` and before `SetUp` boots the program, so the boot
  // already finds this record.
  RemindersAskingAtStart() {
    engine::Resources::RegisterText("Settings/settings.notifications",
                                    "class: Velora.Notifications.Settings\n"
                                    "notificationsData: {requestPermissionsOnStart: true}");
  }
};

TEST_F(RemindersAskingAtStart, HaveThePermissionAfterTheBoot) {
  EXPECT_TRUE(Notifications::IsPermissionsGranted());
}

// A plain test without the fixture, so nothing is booted. The request passes without an error and
// the answer is simply no.
TEST(RemindersWithoutABackEnd, HaveNoPermissionRatherThanFail) {
  Notifications::RequestPermissions();
  EXPECT_FALSE(Notifications::IsPermissionsGranted());
}

}  // namespace
}  // namespace Velora::Notifications
