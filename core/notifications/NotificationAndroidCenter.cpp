/*
 * Passes scheduling and cancelling on to one Reminders object, built from the platform's
 * notifications and the wall clock. The clock is also held here by reference, so it must outlive
 * the center: ClampTime reads the current time and the UTC offset from it on each call.
 */
#include "core/notifications/NotificationAndroidCenter.h"

namespace Plumwick::Game::Common {

NotificationAndroidCenter::NotificationAndroidCenter(engine::services::INotifications& platform,
                                                     const engine::IWallClock& clock)
    : reminders_(platform, clock), clock_(clock) {}

void NotificationAndroidCenter::AddToScheduler(const Kestrune::Networking::Models::NotificationModel& notifyData) {
    reminders_.Schedule(notifyData.Id, notifyData.Title, notifyData.BodyText, notifyData.DelayInSeconds,
                        notifyData.ClamperType);
}

void NotificationAndroidCenter::CancelNotification(const std::string& id) { reminders_.Cancel(id); }

NotificationAndroidCenter::DateTime NotificationAndroidCenter::ClampTime(TimeClamperType type, DateTime t) const {
    return engine::services::Reminders::ClampTime(type, t, clock_.Now(), clock_.UtcOffsetSeconds());
}

}  // namespace Plumwick::Game::Common
