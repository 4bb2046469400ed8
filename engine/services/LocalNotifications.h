#pragma once
// Local notifications of the offline build: nothing is shown; channels and scheduled notifications
// are kept in "services/notifications.json" in the data folder, rewritten (atomically) on every
// change, so they survive a restart like the platform's. A new instance takes notifications whose
// fire time has passed as shown and drops them. A missing file reads as empty; a damaged one is
// logged, reads as empty and is replaced by the next change. Ids stay unique across restarts.
// Needs a current Application (its wall clock).
#include <string>
#include <vector>

#include "engine/services/Notifications.h"
#include "engine/storage/DataFolder.h"

namespace engine::services {

class LocalNotifications final : public INotifications {
public:
    static constexpr const char* kFile = "services/notifications.json";

    explicit LocalNotifications(DataFolder folder);

    std::vector<NotificationChannel> Channels() const override { return channels_; }
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const std::string& title, const std::string& text, std::chrono::system_clock::time_point fireTime,
                 const std::string& channelId) override;
    bool ScheduleWithId(int id, const std::string& title, const std::string& text,
                        std::chrono::system_clock::time_point fireTime, const std::string& channelId) override;
    bool Cancel(int id) override;
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }

private:
    void Load();
    void Save();
    bool HasChannel(const std::string& channelId) const;
    bool InUse(int id) const;

    DataFolder folder_;
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace engine::services
