#pragma once
// The phone's local notification service: channels, and notifications scheduled on a channel for a
// moment. No callbacks; every call takes effect at once.
#include <chrono>
#include <string>
#include <vector>

namespace engine::services {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the platform's default importance
    bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string channelId;
    std::chrono::system_clock::time_point fireTime;
    bool operator==(const ScheduledNotification&) const = default;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual std::vector<NotificationChannel> Channels() const = 0;
    // A channel of a known id is replaced.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules a notification; returns its id (above 0), or 0 when the channel is not registered
    // (nothing is scheduled). Fire times are kept to the second.
    virtual int Schedule(const std::string& title, const std::string& text,
                         std::chrono::system_clock::time_point fireTime, const std::string& channelId) = 0;
    // Schedules under the caller's id (above 0), replacing a notification of that id, as the
    // platform's explicit-id form does; false when the channel is not registered.
    virtual bool ScheduleWithId(int id, const std::string& title, const std::string& text,
                                std::chrono::system_clock::time_point fireTime, const std::string& channelId) = 0;
    // False when no notification of that id is scheduled.
    virtual bool Cancel(int id) = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

}  // namespace engine::services
