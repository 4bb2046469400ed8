#include "engine/services/Reminders.h"

#include "engine/json/Reader.h"
#include "engine/json/Record.h"
#include "engine/json/Writer.h"
#include "engine/log/Log.h"

namespace engine::services::reminders_file {

struct Entry {
    std::string id;
    int platformId = 0;
    std::int64_t launch = 0;
};
KESTRUNE_RECORD(Entry, (), (id, platformId, launch));

struct File {
    std::vector<Entry> scheduled;
};
KESTRUNE_RECORD(File, (), (scheduled));

}  // namespace engine::services::reminders_file

namespace engine::services {
namespace {

using Clock = std::chrono::system_clock;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kTwoHours = 7200;
constexpr std::int64_t kNever = 2000000000;
const char* kLog = "Reminders: ";

std::int64_t ToSeconds(Clock::time_point t) {
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
}
Clock::time_point FromSeconds(std::int64_t s) { return Clock::time_point(std::chrono::seconds(s)); }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Reminders::Reminders(INotifications& platform, const IWallClock& clock, DataFolder folder)
    : platform_(platform), clock_(clock), folder_(std::move(folder)) {
    if (platform_.Channels().empty()) platform_.RegisterChannel({kChannel, "Default channel", "description", 3});
    Load();
}

void Reminders::AddNotificationData(const std::string& id, const std::string& title, const std::string& bodyText,
                                    int delayInSeconds, TimeClamperType timeClamperType) {
    stored_[id] = {title, bodyText, delayInSeconds, timeClamperType};
}

void Reminders::LaunchNotification(const std::string& notificationID) {
    auto model = stored_.find(notificationID);
    if (model == stored_.end() || scheduled_.count(notificationID)) return;
    const Clock::time_point now = clock_.Now();
    const std::int64_t launch = ToSeconds(now) + model->second.delay;
    if (!AvoidTwoHours(launch)) {
        Log::Write(std::string(kLog) + "'" + notificationID + "' is dropped: another reminder is within two hours");
        return;
    }
    const Clock::time_point fire = ClampTime(model->second.clamp, FromSeconds(launch), now, clock_.UtcOffsetSeconds());
    const int platformId = platform_.Schedule(model->second.title, model->second.body, fire, kChannel);
    if (platformId <= 0) {
        Log::Write(std::string(kLog) + "the platform refused '" + notificationID + "'");
        return;
    }
    scheduled_[notificationID] = {platformId, launch};
    Save();
}

void Reminders::CancelNotification(const std::string& notificationID) {
    auto held = scheduled_.find(notificationID);
    if (held == scheduled_.end()) return;
    platform_.Cancel(held->second.platformId);
    scheduled_.erase(held);
    Save();
}

bool Reminders::AvoidTwoHours(std::int64_t launch) const {
    for (const auto& [id, s] : scheduled_)
        if (s.launch - kTwoHours <= launch && launch < s.launch + kTwoHours) return false;
    return true;
}

Reminders::TimePoint Reminders::ClampTime(TimeClamperType type, TimePoint t, TimePoint now, int utcOffsetSeconds) {
    if (type == TimeClamperType::NoClamp) return t;
    const std::int64_t utc = ToSeconds(t);
    const std::int64_t dayStart = FloorDiv(utc + utcOffsetSeconds, kDay) * kDay - utcOffsetSeconds;
    const std::int64_t d9 = dayStart + kEarliestHour * 3600;
    const std::int64_t d21 = dayStart + kLatestHour * 3600;
    std::int64_t clamped = utc;
    if (type == TimeClamperType::AfterSafeTime) {
        if (utc < d9) clamped = d9;
        else if (utc > d21) clamped = d9 + kDay;
    } else {
        if (utc < d9) clamped = d21 - kDay;
        else if (utc > d21) clamped = d21;
    }
    if (clamped < ToSeconds(now)) return now + std::chrono::seconds(kNever);
    return FromSeconds(clamped);
}

void Reminders::Load() {
    auto text = folder_.ReadText(kFile);
    if (!text) return;
    std::string error;
    auto file = json::Read<reminders_file::File>(*text, &error);
    if (!file) {
        Log::Write(std::string(kLog) + "ignored the damaged " + kFile + ": " + error);
        return;
    }
    const std::int64_t now = ToSeconds(clock_.Now());
    for (const auto& e : file->scheduled)
        if (e.launch > now && !e.id.empty()) scheduled_[e.id] = {e.platformId, e.launch};
}

void Reminders::Save() {
    reminders_file::File file;
    for (const auto& [id, s] : scheduled_) file.scheduled.push_back({id, s.platformId, s.launch});
    std::string error;
    auto text = json::Write(file, {.indented = true}, &error);
    if (!text || !folder_.WriteText(kFile, *text))
        Log::Write(std::string(kLog) + "could not write " + kFile + (error.empty() ? "" : ": " + error));
}

}  // namespace engine::services
