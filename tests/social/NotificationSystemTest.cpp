// The notification system the city and the arena schedule their reminders through.
#include <gtest/gtest.h>

#include "core/notifications/NotificationSystem.h"
#include "engine/services/FakeServices.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/GameTest.h"

namespace {

using Plumwick::Game::Common::NotificationSystem;
using Plumwick::Game::Common::TimeClamperType;
using std::chrono::hours;

class NotificationSystemTest : public engine::testing::GameTest<> {
protected:
    // The fixed clock lets the tests compare fire times exactly instead of within a tolerance.
    NotificationSystemTest() {
        services.Install(engine::services::Services::Current());
        // 2026-12-29 10:00:00 UTC.
        app.wallClock().Set(std::chrono::system_clock::time_point(std::chrono::seconds(1798538400)));
    }
    // A reference to the live list: each call shows the launches and cancellations made so far.
    std::vector<engine::services::ScheduledNotification>& Scheduled() { return services.notifications->scheduled; }

    engine::services::FakeServices services;
};

TEST_F(NotificationSystemTest, TheLocalFileStoresModelsByIdOrTitleAndAMalformedOneNone) {
    // Written before the test's first Instance() call, so that the file is there to be loaded.
    engine::DataFolder(app.dataDir())
        .WriteText(NotificationSystem::FILENAME,
                   R"([{"Id":"a","Title":"A","DelayInSeconds":3600},{"Title":"B","DelayInSeconds":7200},
                       {"Id":"a","Title":"again"},{"BodyText":"nameless"}])");
    NotificationSystem& system = NotificationSystem::Instance();
    // Four entries give two models: "a" by its Id and "B" by its Title. The second "a" is dropped
    // and doesn't overwrite the first, and the entry with neither key is skipped.
    ASSERT_EQ(system._notificationsData.size(), 2u);
    EXPECT_EQ(system._notificationsData.at("a").Title, "A");
    system.LaunchNotification("B");
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].title, "B");
}

TEST_F(NotificationSystemTest, CancelKeepsTheModelAndARelaunchWithANewDelayReplacesTheOld) {
    // Unreadable JSON leaves the system empty but usable: models can still be added by code.
    engine::DataFolder(app.dataDir()).WriteText(NotificationSystem::FILENAME, "{not json");
    NotificationSystem& system = NotificationSystem::Instance();
    EXPECT_TRUE(system._notificationsData.empty());
    const auto now = app.wallClock().Now();
    // Launching an id without a model does nothing, which the count of one further down confirms.
    system.LaunchNotification("unknown");
    system.AddNotificationData("r", "R", "r", 3 * 3600, TimeClamperType::NoClamp);
    system.LaunchNotification("r");
    // This changes the stored model only. The pending notification keeps its 3 hours, and the 6
    // hours count from the first launch after the cancel.
    system.AddNotificationData("r", "R", "r", 6 * 3600, TimeClamperType::NoClamp);
    system.LaunchNotification("r");  // still scheduled: the first stays
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].fireTime, now + hours(3));
    system.CancelNotification("r");
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_EQ(system._notificationsData.count("r"), 1u);
    system.LaunchNotification("r");
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].fireTime, now + hours(6));
}

}  // namespace
