#pragma once
// The phone-side scheduler of the notification system, over the platform's local notifications
// (engine::services::Reminders holds the rules: clamping, the two-hour gap, stable ids). Main loop only.
#include <string>

#include "engine/loop/Clock.h"
#include "engine/services/Notifications.h"
#include "engine/services/Reminders.h"
#include "records/NotificationRecords.h"

namespace Plumwick::Game::Common {

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;
    virtual void AddToScheduler(const Kestrune::Networking::Models::NotificationModel& notifyData) = 0;
    virtual void CancelNotification(const std::string& id) = 0;
};

class NotificationAndroidCenter : public NotificationCenter {
public:
    static constexpr const char* CHANNELNAME = engine::services::Reminders::kChannel;
    static constexpr int EARLIESTHOUR = engine::services::Reminders::kEarliestHour;
    static constexpr int LATESTHOUR = engine::services::Reminders::kLatestHour;
    using DateTime = engine::services::Reminders::TimePoint;

    // Registers the channel "AndroidChannel" when the platform lists no channel at all.
    NotificationAndroidCenter(engine::services::INotifications& platform, const engine::IWallClock& clock);

    // Schedules the model DelayInSeconds ahead, clamped; an id still scheduled, a time within two
    // hours of a scheduled reminder, or one that could never fire, is dropped.
    void AddToScheduler(const Kestrune::Networking::Models::NotificationModel& notifyData) override;
    void CancelNotification(const std::string& id) override;

    bool AvoidTwoHours(DateTime launchTime) const { return reminders_.AvoidTwoHours(launchTime); }
    DateTime ClampTime(TimeClamperType type, DateTime t) const;

private:
    engine::services::Reminders reminders_;
    const engine::IWallClock& clock_;
};

}  // namespace Plumwick::Game::Common
