// The configuration's event refresh: events first, then the regions only while the player has none.
#include <gtest/gtest.h>

#include "tests/core/io/IoTestSupport.h"

namespace io_test {
namespace {

// Starts the configuration's event refresh against a loopback server and checks which requests go
// out, in which order, and how often the final callback runs. Routes must be set before the
// refresh starts, and the request record is read once all transfers are done.
class EventUpdaterTest : public IoTest {
protected:
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.Requests()) out.push_back(r.path);
        return out;
    }
};

TEST_F(EventUpdaterTest, EventsThenRegionsThenAfterUpdate) {
    // The double slash is part of the path the client asks for.
    server.On("/Skarvel//api/ShowEvents", engine::testing::TestResponse::Json(R"({"Success":"true","Events":[]})"));
    server.On("/Skarvel//api/ShowRegions", engine::testing::TestResponse::Json(R"({"Success":"true","Regions":[]})"));
    int after = 0;
    Kestrune::Player::_gameConfiguration->EventUpdater([&] { ++after; });
    ASSERT_TRUE(StepUntil([&] { return after > 0; }));
    // Steps on after the first callback, so a second one would be counted.
    EXPECT_TRUE(StepUntilIdle());
    EXPECT_EQ(after, 1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/Skarvel//api/ShowEvents", "/Skarvel//api/ShowRegions"}));
}

TEST_F(EventUpdaterTest, FailedEventsAnswerRaisesNothingAndAsksNoRegions) {
    server.On("/Skarvel//api/ShowEvents", engine::testing::TestResponse::Json(R"({"Success":"false","Events":[]})"));
    int after = 0;
    Kestrune::Player::_gameConfiguration->EventUpdater([&] { ++after; });
    ASSERT_TRUE(StepUntilIdle());
    // A failed first answer ends the chain: no callback, no second request.
    EXPECT_EQ(after, 0);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/Skarvel//api/ShowEvents"}));
}

}  // namespace
}  // namespace io_test
