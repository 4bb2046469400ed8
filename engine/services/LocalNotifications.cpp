#include "engine/services/LocalNotifications.h"

#include <algorithm>

#include "engine/json/RecordIo.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"

namespace engine::services::notifications_file {

struct Channel {
    std::string id, name, description;
    int importance = 3;
};
KESTRUNE_RECORD(Channel, (), (id, name, description, importance));
KESTRUNE_RECORD_IO(Channel);

struct Notification {
    int id = 0;
    std::string title, text, channelId;
    std::int64_t fireTime = 0;  // unix seconds
};
KESTRUNE_RECORD(Notification, (), (id, title, text, channelId, fireTime));
KESTRUNE_RECORD_IO(Notification);

struct File {
    int nextId = 1;
    std::vector<Channel> channels;
    std::vector<Notification> scheduled;
};
KESTRUNE_RECORD(File, (), (nextId, channels, scheduled));
KESTRUNE_RECORD_IO(File);

}  // namespace engine::services::notifications_file

namespace engine::services {
namespace {

using Clock = std::chrono::system_clock;
const char* kNotificationsLog = "Notifications (local): ";

std::int64_t ToSeconds(Clock::time_point t) {
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
}
Clock::time_point FromSeconds(std::int64_t s) { return Clock::time_point(std::chrono::seconds(s)); }

}  // namespace

LocalNotifications::LocalNotifications(DataFolder folder) : folder_(std::move(folder)) { Load(); }

void LocalNotifications::Load() {
    auto text = folder_.ReadText(kFile);
    if (!text) return;
    std::string error;
    auto file = json::Read<notifications_file::File>(*text, &error);
    if (!file) {
        Log::Write(std::string(kNotificationsLog) + "ignored the damaged " + kFile + ": " + error);
        return;
    }
    for (const auto& c : file->channels) channels_.push_back({c.id, c.name, c.description, c.importance});
    const auto now = ToSeconds(Application::Current().wallClock().Now());
    nextId_ = std::max(file->nextId, 1);
    int shown = 0;
    for (const auto& n : file->scheduled) {
        nextId_ = std::max(nextId_, n.id + 1);
        if (n.fireTime <= now) ++shown;
        else scheduled_.push_back({n.id, n.title, n.text, n.channelId, FromSeconds(n.fireTime)});
    }
    if (shown > 0) {
        Log::Write(std::string(kNotificationsLog) + std::to_string(shown) + " notifications fell due while away; dropped");
        Save();
    }
}

void LocalNotifications::Save() {
    notifications_file::File file;
    file.nextId = nextId_;
    for (const auto& c : channels_) file.channels.push_back({c.id, c.name, c.description, c.importance});
    for (const auto& n : scheduled_) file.scheduled.push_back({n.id, n.title, n.text, n.channelId, ToSeconds(n.fireTime)});
    std::string error;
    auto text = json::Write(file, {.indented = true}, &error);
    if (!text) Log::Write(std::string(kNotificationsLog) + "cannot write " + kFile + ": " + error);
    else if (!folder_.WriteText(kFile, *text)) Log::Write(std::string(kNotificationsLog) + "kept in memory only: " + kFile);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    if (it != channels_.end()) *it = channel;
    else channels_.push_back(channel);
    Log::Write(std::string(kNotificationsLog) + "channel \"" + channel.id + "\" registered");
    Save();
}

bool LocalNotifications::HasChannel(const std::string& channelId) const {
    return std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
}

bool LocalNotifications::InUse(int id) const {
    return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.id == id; });
}

int LocalNotifications::Schedule(const std::string& title, const std::string& text, Clock::time_point fireTime,
                                 const std::string& channelId) {
    if (!HasChannel(channelId)) {
        Log::Write(std::string(kNotificationsLog) + "not scheduled \"" + title + "\": no channel \"" + channelId +
                   "\"; register it first");
        return 0;
    }
    while (InUse(nextId_)) ++nextId_;  // explicit ids share the space
    const int id = nextId_++;
    ScheduleWithId(id, title, text, fireTime, channelId);
    return id;
}

bool LocalNotifications::ScheduleWithId(int id, const std::string& title, const std::string& text,
                                        Clock::time_point fireTime, const std::string& channelId) {
    if (id <= 0 || !HasChannel(channelId)) {
        Log::Write(std::string(kNotificationsLog) + "not scheduled \"" + title + "\": " +
                   (id <= 0 ? "the id must be above 0" : "no channel \"" + channelId + "\"; register it first"));
        return false;
    }
    std::erase_if(scheduled_, [&](const auto& n) { return n.id == id; });
    scheduled_.push_back({id, title, text, channelId, FromSeconds(ToSeconds(fireTime))});
    Log::Write(std::string(kNotificationsLog) + "scheduled #" + std::to_string(id) + " \"" + title + "\" at unix time " +
               std::to_string(ToSeconds(fireTime)));
    Save();
    return true;
}

bool LocalNotifications::Cancel(int id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const auto& n) { return n.id == id; });
    if (it == scheduled_.end()) return false;
    scheduled_.erase(it);
    Log::Write(std::string(kNotificationsLog) + "cancelled #" + std::to_string(id));
    Save();
    return true;
}

}  // namespace engine::services
