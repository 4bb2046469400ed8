/*
 * Turns a delay into a fire time, moves it out of the night and schedules it if no check objects.
 * No list is cached here: IsScheduled and AvoidTwoHours reread the platform's notifications on
 * each call. Text ids reach the platform only as the hash from PlatformId, so two ids with the
 * same hash count as one reminder.
 */
#include "engine/services/Reminders.h"

#include "engine/log/Log.h"

namespace engine::services {
namespace {

using Clock = std::chrono::system_clock;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kTwoHours = 7200;
const char* kLog = "Reminders: ";

std::int64_t ToSeconds(Clock::time_point t) {
    return std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
}
Clock::time_point FromSeconds(std::int64_t s) { return Clock::time_point(std::chrono::seconds(s)); }

// Rounds down where plain division truncates toward zero: FloorDiv(-1, 86400) is -1, not 0, so a
// time before 1970 still falls in its own day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Reminders::Reminders(INotifications& platform, const IWallClock& clock) : platform_(platform), clock_(clock) {
    if (platform_.Channels().empty()) platform_.RegisterChannel({kChannel, "Default channel", "description", 3});
}

int Reminders::PlatformId(const std::string& id) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : id) h = (h ^ c) * 16777619u;
    // Dropping the top bit keeps the id from turning negative as an int, and 0 becomes 1 because
    // platform ids must be above 0.
    const int platformId = int(h & 0x7FFFFFFF);
    return platformId == 0 ? 1 : platformId;
}

bool Reminders::IsScheduled(const std::string& id) const {
    const int platformId = PlatformId(id);
    for (const auto& n : platform_.Scheduled())
        if (n.id == platformId) return true;
    return false;
}

Reminders::Outcome Reminders::Schedule(const std::string& id, const std::string& title, const std::string& body,
                                       std::int64_t delaySeconds, TimeClamperType clamp) {
    if (IsScheduled(id)) return Outcome::AlreadyScheduled;
    const Clock::time_point now = clock_.Now();
    const Clock::time_point launch = FromSeconds(ToSeconds(now) + delaySeconds);
    const Clock::time_point fire = ClampTime(clamp, launch, now, clock_.UtcOffsetSeconds());
    // ClampTime reports a past time as now + kNeverSeconds, which this test recognises; an
    // unclamped delay beyond that span ends here too.
    if (fire >= now + std::chrono::seconds(kNeverSeconds)) {
        // It would never fire, yet it would hold its place against every other reminder.
        Log::Write(std::string(kLog) + "'" + id + "' is dropped: its safe time has passed");
        return Outcome::NeverFires;
    }
    if (!AvoidTwoHours(fire)) {
        Log::Write(std::string(kLog) + "'" + id + "' is dropped: another reminder is within two hours");
        return Outcome::TooClose;
    }
    if (!platform_.ScheduleWithId(PlatformId(id), title, body, fire, kChannel)) {
        Log::Write(std::string(kLog) + "the platform refused '" + id + "'");
        return Outcome::Refused;
    }
    return Outcome::Scheduled;
}

void Reminders::Cancel(const std::string& id) {
    if (IsScheduled(id)) platform_.Cancel(PlatformId(id));
}

bool Reminders::AvoidTwoHours(TimePoint fireTime) const {
    const std::int64_t f = ToSeconds(fireTime);
    for (const auto& n : platform_.Scheduled()) {
        if (n.channelId != kChannel) continue;
        const std::int64_t t = ToSeconds(n.fireTime);
        // The window is half open: a reminder at 12:00:00 blocks 10:00:00 to 13:59:59, while
        // 14:00:00 is free.
        if (t - kTwoHours <= f && f < t + kTwoHours) return false;
    }
    return true;
}

Reminders::TimePoint Reminders::ClampTime(TimeClamperType type, TimePoint t, TimePoint now, int utcOffsetSeconds) {
    if (type == TimeClamperType::NoClamp) return t;
    const std::int64_t utc = ToSeconds(t);
    // Shifts to local time, cuts to midnight and shifts back to UTC. With offset 7200, utc 80000
    // gives day 1 and dayStart 79200, so d9 is 111600 and d21 is 154800; AfterSafeTime then yields
    // 111600 and BeforeSafeTime 68400.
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
    // Compares whole seconds, as launch times are cut to them; otherwise a zero delay could count
    // as past. At 22:00, a BeforeSafeTime reminder for 23:00 clamps to 21:00 and ends here.
    if (clamped < ToSeconds(now)) return now + std::chrono::seconds(kNeverSeconds);
    return FromSeconds(clamped);
}

}  // namespace engine::services
