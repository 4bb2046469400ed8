// An event's texts when the server leaves out the player's language or the whole dictionary.
#include <gtest/gtest.h>

#include "engine/json/Reader.h"
#include "model/config/GameConfiguration.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "tests/support/GameTest.h"

namespace {

class EventTextTest : public engine::testing::GameTest<> {};

TEST_F(EventTextTest, AMissingLanguageFallsBackToEnglishThenToNothing) {
    Kestrune::Player::Instance().config().Localisation = "DE";
    struct Case {
        const char* names;
        const char* expected;
    };
    for (const Case c : {Case{R"({"DE":"Turnier","EN":"Tourney"})", "Turnier"}, Case{R"({"EN":"Tourney"})", "Tourney"},
                         Case{R"({"RU":"Турнир"})", ""}, Case{"null", ""}}) {
        auto data = engine::json::Read<Kestrune::EventData>(std::string(R"({"Id":"e1","NameLoc":)") + c.names + "}");
        ASSERT_TRUE(data) << c.names;
        EXPECT_EQ(Kestrune::EventRuntime(*data).Name, c.expected) << c.names;
    }
}

}  // namespace
