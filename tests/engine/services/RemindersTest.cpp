#include "engine/services/Reminders.h"

#include <gtest/gtest.h>

#include "engine/services/FakeNotifications.h"
#include "tests/support/TestApp.h"

namespace {

using namespace engine::services;
using engine::testing::TestApp;
using std::chrono::hours;
using std::chrono::seconds;
using TimePoint = Reminders::TimePoint;

// 2026-12-29 10:00:00 UTC.
const TimePoint kMorning = TimePoint(seconds(1798538400));

TimePoint At(int dayOffset, int hour, int minute = 0) {
    return kMorning + hours(24 * dayOffset) + hours(hour - 10) + std::chrono::minutes(minute);
}

TEST(RemindersTest, ClampKeepsRemindersOutOfTheNight) {
    struct Case {
        const char* name;
        TimeClamperType type;
        TimePoint t, expected;
    };
    const TimePoint now = At(0, 10);
    const TimePoint never = now + seconds(2000000000);
    for (const Case& c : {
             Case{"after, late evening", TimeClamperType::AfterSafeTime, At(1, 23, 30), At(2, 9)},
             Case{"after, early morning", TimeClamperType::AfterSafeTime, At(1, 6), At(1, 9)},
             Case{"after, 09:00 kept", TimeClamperType::AfterSafeTime, At(1, 9), At(1, 9)},
             Case{"after, 21:00 kept", TimeClamperType::AfterSafeTime, At(1, 21), At(1, 21)},
             Case{"before, late evening", TimeClamperType::BeforeSafeTime, At(1, 23, 30), At(1, 21)},
             Case{"before, early morning", TimeClamperType::BeforeSafeTime, At(2, 6), At(1, 21)},
             Case{"before, into the past", TimeClamperType::BeforeSafeTime, At(1, 6), At(0, 21)},
             Case{"before, past is never", TimeClamperType::BeforeSafeTime, At(0, 6), never},
             Case{"no clamp", TimeClamperType::NoClamp, At(1, 3), At(1, 3)},
         }) {
        EXPECT_EQ(Reminders::ClampTime(c.type, c.t, now, 0), c.expected) << c.name;
    }
    // Local time two hours ahead of UTC: 21:30 local is 19:30 UTC.
    EXPECT_EQ(Reminders::ClampTime(TimeClamperType::AfterSafeTime, At(1, 19, 30), now, 7200), At(2, 7));
}

class RemindersFixture : public ::testing::Test {
protected:
    RemindersFixture() { app.wallClock().Set(kMorning); }
    Reminders Make() { return Reminders(platform, app.wallClock(), engine::DataFolder(app.dataDir())); }

    TestApp app;
    FakeNotifications platform;
};

TEST_F(RemindersFixture, ALaunchWithinTwoHoursOfAnotherIsDropped) {
    Reminders reminders = Make();
    ASSERT_EQ(platform.channels.size(), 1u);
    EXPECT_EQ(platform.channels[0].id, "AndroidChannel");
    reminders.AddNotificationData("a", "A", "a", 3 * 3600, TimeClamperType::NoClamp);
    reminders.AddNotificationData("b", "B", "b", 4 * 3600, TimeClamperType::NoClamp);
    reminders.AddNotificationData("c", "C", "c", 5 * 3600, TimeClamperType::NoClamp);
    reminders.LaunchNotification("a");
    reminders.LaunchNotification("b");
    reminders.LaunchNotification("c");
    reminders.LaunchNotification("unknown");
    ASSERT_EQ(platform.scheduled.size(), 2u);
    EXPECT_EQ(platform.scheduled[0].title, "A");
    EXPECT_EQ(platform.scheduled[1].title, "C");
    EXPECT_EQ(platform.scheduled[1].fireTime, kMorning + hours(5));
}

TEST_F(RemindersFixture, AnIdStillScheduledIsNotLaunchedAgainUntilCancelled) {
    Reminders reminders = Make();
    reminders.AddNotificationData("r", "R", "r", 3600, TimeClamperType::NoClamp);
    reminders.LaunchNotification("r");
    reminders.AddNotificationData("r", "R", "r", 7 * 3600, TimeClamperType::NoClamp);
    reminders.LaunchNotification("r");
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, kMorning + hours(1));
    reminders.CancelNotification("r");
    reminders.LaunchNotification("r");
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, kMorning + hours(7));
}

TEST_F(RemindersFixture, AReminderOfAnEarlierRunIsCancelledByItsIdAndReplaced) {
    {
        Reminders first = Make();
        first.AddNotificationData("InactiveReminder", "Come back", "b", 259200, TimeClamperType::NoClamp);
        first.LaunchNotification("InactiveReminder");
    }
    app.wallClock().Advance(hours(24));
    Reminders second = Make();
    second.CancelNotification("InactiveReminder");
    second.AddNotificationData("InactiveReminder", "Come back", "b", 259200, TimeClamperType::NoClamp);
    second.LaunchNotification("InactiveReminder");
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, kMorning + hours(24 + 72));
}

TEST_F(RemindersFixture, ADamagedRecordFileReadsAsNothingScheduledAndHeals) {
    engine::DataFolder(app.dataDir()).WriteText(Reminders::kFile, "{not json");
    Reminders reminders = Make();
    reminders.AddNotificationData("r", "R", "r", 3600, TimeClamperType::NoClamp);
    reminders.LaunchNotification("r");
    EXPECT_EQ(platform.scheduled.size(), 1u);
    Reminders again = Make();
    again.CancelNotification("r");
    EXPECT_TRUE(platform.scheduled.empty());
}

}  // namespace
