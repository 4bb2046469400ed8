/*
 * Tests that LocalNotifications keeps its channels and its list of scheduled notifications in a
 * file in the data folder. A restart is played by letting one LocalNotifications go out of scope
 * and building another over the same folder, so what the second one reports must have come from
 * disk. Fire times are taken from the app's wall clock, which a test can move forward.
 */
#include "engine/services/LocalNotifications.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::services;
using engine::testing::TestApp;
using std::chrono::hours;
using std::chrono::seconds;

const NotificationChannel kChannel{"AndroidChannel", "Default channel", "description", 3};

TEST(LocalNotificationsTest, ChannelsAndScheduledNotificationsSurviveARestart) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    const auto now = app.wallClock().Now();
    int kept = 0, cancelled = 0;
    {
        // The inner scope ends this object before the next one reads the folder.
        LocalNotifications notifications(folder);
        EXPECT_TRUE(notifications.Channels().empty());
        notifications.RegisterChannel(kChannel);
        kept = notifications.Schedule("Arena", "Ends in an hour", now + hours(3), "AndroidChannel");
        cancelled = notifications.Schedule("Come back", "We miss you", now + hours(72), "AndroidChannel");
        EXPECT_GT(kept, 0);
        EXPECT_NE(kept, cancelled);
        EXPECT_TRUE(notifications.Cancel(cancelled));
        EXPECT_FALSE(notifications.Cancel(cancelled));
    }
    LocalNotifications restarted(folder);
    EXPECT_EQ(restarted.Channels(), std::vector{kChannel});
    EXPECT_EQ(restarted.Scheduled(),
              std::vector<ScheduledNotification>({{kept, "Arena", "Ends in an hour", "AndroidChannel", now + hours(3)}}));
    // Ids are never handed out twice, also across restarts.
    int next = restarted.Schedule("Later", "", now + hours(5), "AndroidChannel");
    // The comparison is with the cancelled id, which is no longer in the list. Were the two ids 1
    // and 2, a counter rebuilt from the remaining entries would hand out 2 again.
    EXPECT_GT(next, cancelled);
    EXPECT_TRUE(restarted.Cancel(kept));
    // A third instance reads the file while the second is still alive, so the cancel must have
    // been written at once.
    EXPECT_EQ(LocalNotifications(folder).Scheduled().size(), 1u);
}

TEST(LocalNotificationsTest, UnknownChannelSchedulesNothing) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    LocalNotifications notifications(folder);
    // 0 means that nothing was scheduled; ids that were handed out are above it.
    EXPECT_EQ(notifications.Schedule("Arena", "", app.wallClock().Now() + hours(1), "AndroidChannel"), 0);
    EXPECT_TRUE(notifications.Scheduled().empty());
}

TEST(LocalNotificationsTest, NotificationsDueWhileAwayAreDroppedOnRestart) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    const auto now = app.wallClock().Now();
    {
        LocalNotifications notifications(folder);
        notifications.RegisterChannel(kChannel);
        notifications.Schedule("Soon", "", now + hours(1), "AndroidChannel");
        notifications.Schedule("Later", "", now + hours(10), "AndroidChannel");
    }
    // Two hours lie between the two fire times, so just the one-hour notification has fallen due.
    app.wallClock().Advance(hours(2));
    LocalNotifications restarted(folder);
    ASSERT_EQ(restarted.Scheduled().size(), 1u);
    EXPECT_EQ(restarted.Scheduled()[0].title, "Later");
}

TEST(LocalNotificationsTest, DamagedFileReadsAsEmptyAndIsReplaced) {
    TestApp app;
    engine::DataFolder folder(app.dataDir());
    ASSERT_TRUE(folder.WriteText(LocalNotifications::kFile, "{\"scheduled\": [tru"));
    // Capture starts before the object is built, so a message logged during loading is caught.
    engine::LogCapture log;
    {
        LocalNotifications notifications(folder);
        EXPECT_TRUE(notifications.Scheduled().empty());
        EXPECT_TRUE(log.Contains("damaged"));
        notifications.RegisterChannel(kChannel);
    }
    EXPECT_EQ(LocalNotifications(folder).Channels(), std::vector{kChannel});
}

}  // namespace
