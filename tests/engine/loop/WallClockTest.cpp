// The system wall clock's zone name: the name of the zone's standard time, in summer as in winter.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/loop/Clock.h"

namespace {

// Sets TZ for one test and puts the old value back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        if (old_) setenv("TZ", old_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> old_;
};

std::time_t Utc(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    return timegm(&t);
}

TEST(WallClockTest, ZoneNameIsTheStandardTimesNameAlsoWhileDaylightTimeIsOn) {
    struct Case {
        const char* zone;
        std::time_t at;
        const char* expected;
    };
    // Rules given in full, so the cases need no zone database.
    const char* sydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";
    const char* berlin = "CET-1CEST,M3.5.0,M10.5.0/3";
    for (const Case& c : {Case{sydney, Utc(2027, 1, 15), "AEST"}, Case{sydney, Utc(2027, 7, 15), "AEST"},
                          Case{berlin, Utc(2027, 7, 15), "CET"}, Case{berlin, Utc(2027, 1, 15), "CET"},
                          Case{"UTC0", Utc(2027, 7, 15), "UTC"}}) {
        SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.at));
        ZoneScope scope(c.zone);
        EXPECT_EQ(engine::SystemWallClock::StandardZoneName(c.at), c.expected);
    }
}

TEST(WallClockTest, ZoneNameOfTheSystemClockIsTheStandardNameNow) {
    ZoneScope scope("AEST-10AEDT,M10.1.0,M4.1.0/3");
    EXPECT_EQ(engine::SystemWallClock().TimeZoneName(), "AEST");
}

}  // namespace
