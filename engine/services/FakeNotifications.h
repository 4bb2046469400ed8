/*
 * Models a notification schedule as two vectors, channels and pending entries, that a test can
 * read or edit. Both ways of scheduling require a channel registered beforehand. Fire times are
 * only stored, so an entry stays until it is cancelled, replaced or removed by the test.
 */
#pragma once
// Local notifications for tests: kept in memory, nothing fires by itself.
#include <algorithm>

#include "engine/services/Notifications.h"

namespace engine::services {

class FakeNotifications final : public INotifications {
public:
    std::vector<NotificationChannel> Channels() const override { return channels; }
    void RegisterChannel(const NotificationChannel& channel) override {
        auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
        // A known id is overwritten in place and keeps its position; the counter below rises
        // either way.
        if (it != channels.end()) *it = channel;
        else channels.push_back(channel);
        ++registerCalls;
    }
    int Schedule(const std::string& title, const std::string& text, std::chrono::system_clock::time_point fireTime,
                 const std::string& channelId) override {
        // An unknown channel gives 0, which cannot be mistaken for an id, as numbering starts at
        // 1.
        if (std::none_of(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channelId; })) return 0;
        while (std::any_of(scheduled.begin(), scheduled.end(), [&](const auto& n) { return n.id == nextId; })) ++nextId;
        scheduled.push_back({nextId, title, text, channelId,
                             std::chrono::floor<std::chrono::seconds>(fireTime)});
        // If ScheduleWithId already took 1, the loop above moves nextId to 2; this returns 2 and
        // leaves 3.
        return nextId++;
    }
    bool ScheduleWithId(int id, const std::string& title, const std::string& text,
                        std::chrono::system_clock::time_point fireTime, const std::string& channelId) override {
        // Checked before the erase below, so a refused call leaves an existing entry with this id
        // untouched.
        if (id <= 0 || std::none_of(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channelId; }))
            return false;
        std::erase_if(scheduled, [&](const auto& n) { return n.id == id; });
        scheduled.push_back({id, title, text, channelId, std::chrono::floor<std::chrono::seconds>(fireTime)});
        return true;
    }
    bool Cancel(int id) override {
        cancelCalls.push_back(id);
        // The attempt is recorded even when no such id is scheduled and the result is false.
        return std::erase_if(scheduled, [&](const auto& n) { return n.id == id; }) > 0;
    }
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled; }

    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    std::vector<int> cancelCalls;
    int registerCalls = 0;
    int nextId = 1;
};

}  // namespace engine::services
