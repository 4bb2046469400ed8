/*
 * Tests how Reminders decides whether and when a reminder reaches the platform. The delay in
 * seconds is added to the wall clock and the result is clamped to the hours from 09:00 to 21:00 if
 * asked; a reminder is then refused if it has already passed, if its id is still scheduled, or if
 * it lies within two hours of another. Reminders relies on the platform's own list for what is
 * scheduled, so a second object over the same FakeNotifications plays a new run of the app.
 */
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

// Builds a time from a day offset and an hour of the day. The base is already 10:00, hence the
// hour - 10: At(1, 23, 30) adds 24 hours, 13 hours and 30 minutes and gives 23:30 on the next day.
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
    // ClampTime has no separate failure result; a time that has passed comes back as now plus
    // 2000000000 seconds, some 63 years ahead.
    const TimePoint never = now + seconds(2000000000);
    // AfterSafeTime moves a night time on to the next 09:00, BeforeSafeTime back to the last
    // 21:00, and both limits count as day. In the row "before, into the past" the result is 21:00
    // today, still eleven hours after now, so it stands. In the row below it the move lands on
    // 21:00 yesterday, which has passed and becomes never.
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
        // The last argument is the offset of local time from UTC in seconds. With 0 the hours in
        // the table are local hours too.
        EXPECT_EQ(Reminders::ClampTime(c.type, c.t, now, 0), c.expected) << c.name;
    }
    // Local time two hours ahead of UTC: 21:30 local is 19:30 UTC.
    EXPECT_EQ(Reminders::ClampTime(TimeClamperType::AfterSafeTime, At(1, 19, 30), now, 7200), At(2, 7));
}

// Fixes the clock at 10:00 before each test body runs. Every Reminders from Make() works on the
// same clock and platform, so one made later sees what an earlier one scheduled.
class RemindersFixture : public ::testing::Test {
protected:
    RemindersFixture() { app.wallClock().Set(kMorning); }
    Reminders Make() { return Reminders(platform, app.wallClock()); }

    TestApp app;
    FakeNotifications platform;
};

TEST_F(RemindersFixture, ALaunchWithinTwoHoursOfAnotherIsDropped) {
    Reminders reminders = Make();
    ASSERT_EQ(platform.channels.size(), 1u);
    EXPECT_EQ(platform.channels[0].id, "AndroidChannel");
    EXPECT_EQ(reminders.Schedule("a", "A", "a", 3 * 3600, TimeClamperType::NoClamp), Reminders::Outcome::Scheduled);
    // The first reminder fires at 13:00 and this one would at 14:00. The third, at 15:00, is
    // exactly two hours from the first and passes, so only a smaller gap is refused. It is also
    // just an hour from this one, which shows that a refused reminder blocks nothing.
    EXPECT_EQ(reminders.Schedule("b", "B", "b", 4 * 3600, TimeClamperType::NoClamp), Reminders::Outcome::TooClose);
    EXPECT_EQ(reminders.Schedule("c", "C", "c", 5 * 3600, TimeClamperType::NoClamp), Reminders::Outcome::Scheduled);
    ASSERT_EQ(platform.scheduled.size(), 2u);
    EXPECT_EQ(platform.scheduled[1].title, "C");
    EXPECT_EQ(platform.scheduled[1].fireTime, kMorning + hours(5));
}

TEST_F(RemindersFixture, AnIdStillScheduledIsNotLaunchedAgainUntilCancelled) {
    Reminders reminders = Make();
    reminders.Schedule("r", "R", "r", 3600, TimeClamperType::NoClamp);
    // Seven hours is well clear of the first time, so it is the id that causes the refusal, and
    // the first fire time is kept.
    EXPECT_EQ(reminders.Schedule("r", "R", "r", 7 * 3600, TimeClamperType::NoClamp),
              Reminders::Outcome::AlreadyScheduled);
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, kMorning + hours(1));
    reminders.Cancel("r");
    reminders.Schedule("r", "R", "r", 7 * 3600, TimeClamperType::NoClamp);
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, kMorning + hours(7));
}

TEST_F(RemindersFixture, AReminderOfAnEarlierRunIsCountedAndCancelledByItsStableId) {
    Make().Schedule("InactiveReminder", "Come back", "b", 259200, TimeClamperType::NoClamp);
    ASSERT_EQ(platform.scheduled.size(), 1u);
    // The number is computed from the text id alone, so a later run can find the entry without a
    // stored table of ids.
    EXPECT_EQ(platform.scheduled[0].id, Reminders::PlatformId("InactiveReminder"));

    app.wallClock().Advance(hours(24));
    Reminders second = Make();  // a new run: nothing of the first is held but the platform's list
    EXPECT_TRUE(second.IsScheduled("InactiveReminder"));
    // The clock stands at 24 hours and the delay is 48.5, so this would fire at hour 72.5, half an
    // hour after the reminder left by the first run.
    EXPECT_EQ(second.Schedule("Other", "O", "o", 48 * 3600 + 1800, TimeClamperType::NoClamp),
              Reminders::Outcome::TooClose);
    second.Cancel("InactiveReminder");
    second.Schedule("InactiveReminder", "Come back", "b", 259200, TimeClamperType::NoClamp);
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, kMorning + hours(24 + 72));
}

TEST_F(RemindersFixture, TheTwoHourGapComparesClampedTimesAndAReminderThatNeverFiresIsDropped) {
    Reminders reminders = Make();
    // 06:00 tomorrow is clamped to 09:00; another reminder for 10:00 lies within two hours of it.
    reminders.Schedule("morning", "M", "m", 20 * 3600, TimeClamperType::AfterSafeTime);
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, At(1, 9));
    // This one falls at 10:00 tomorrow, one hour after the clamped 09:00. Measured from the
    // unclamped 06:00 the gap would be four hours and the reminder would pass.
    EXPECT_EQ(reminders.Schedule("ten", "T", "t", 24 * 3600, TimeClamperType::NoClamp), Reminders::Outcome::TooClose);

    // 06:00 today moved back to 21:00 yesterday has passed: nothing is scheduled, nothing is blocked.
    EXPECT_EQ(reminders.Schedule("past", "P", "p", -4 * 3600, TimeClamperType::BeforeSafeTime),
              Reminders::Outcome::NeverFires);
    EXPECT_EQ(reminders.Schedule("soon", "S", "s", 3600, TimeClamperType::NoClamp), Reminders::Outcome::Scheduled);
    EXPECT_EQ(platform.scheduled.size(), 2u);
}

TEST_F(RemindersFixture, TimesPastTheYear2038StayExact) {
    // 2038-01-18 12:00 UTC, a day before 32-bit seconds run out.
    const TimePoint late = TimePoint(seconds(2147428800));
    app.wallClock().Set(late);
    Reminders reminders = Make();
    // Three days more gives 2147688000 seconds, above the signed 32-bit limit of 2147483647. The
    // time is noon, so the clamp leaves it alone.
    reminders.Schedule("r", "R", "r", 259200, TimeClamperType::AfterSafeTime);
    ASSERT_EQ(platform.scheduled.size(), 1u);
    EXPECT_EQ(platform.scheduled[0].fireTime, late + hours(72));
    // Midnight is moved back to 21:00 the evening before, which is earlier than now, so the
    // far-off "never" time is returned, also beyond that limit.
    EXPECT_EQ(Reminders::ClampTime(TimeClamperType::BeforeSafeTime, late - hours(12), late, 0), late + seconds(2000000000));
}

TEST(RemindersPlatformIdTest, StableAndAboveZero) {
    // The second string is put together at run time, so equal ids must come from equal text and
    // not from a shared address.
    EXPECT_EQ(Reminders::PlatformId("InactiveReminder"), Reminders::PlatformId(std::string("Inactive") + "Reminder"));
    EXPECT_NE(Reminders::PlatformId("InactiveReminder"), Reminders::PlatformId("NoviceReminder"));
    // The empty id is covered too: the result must never be 0 or negative.
    for (const char* id : {"", "a", "Arena12Notification"}) EXPECT_GT(Reminders::PlatformId(id), 0) << id;
}

}  // namespace
