// The sample server's location search as the client meets it: a location searched step by step to
// its end, each step paid in energy and rewarded, and the answers that refuse a step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/net/IOManager.h"
#include "model/player/Stat.h"
#include "records/SearchRecords.h"
#include "tests/model/player/SampleSessionTest.h"
#include "tools/sample-server/SampleServer.h"

namespace {

class SampleSearchEndpointsTest : public player_test::SampleSessionTest {
protected:
    std::shared_ptr<Kestrune::SearchResponse> Search(int region, int location) {
        auto data = std::make_shared<Kestrune::SearchRequestData>();
        data->regionID = region;
        data->locationID = location;
        return Post<Kestrune::SearchResponse>("api/SearchInLocation", data);
    }
    int Endurance() { return (*ThePlayer().namedStats.Find("ENDURANCE"))->BaseValue(); }
};

// Region 2's only location: ten steps from none, two energy a step.
TEST_F(SampleSearchEndpointsTest, ALocationIsSearchedStepByStepToItsEnd) {
    const int money = Amount("Money"), energy = Endurance();
    for (int step = 1; step <= 10; ++step) {
        auto answer = Search(2, 1);
        ASSERT_TRUE(answer && answer->Success == "true") << step;
        ASSERT_TRUE(answer->Progress) << step;
        EXPECT_EQ(answer->Progress->PlayerSteps, step);
        EXPECT_EQ(answer->Progress->StepCount, 10);
        ASSERT_FALSE(answer->LocationRewards.empty());
        EXPECT_EQ(answer->LocationRewards[0].Type, "Money");
        EXPECT_EQ(answer->LocationRewards[0].Amount.baseValue, 20);
        EXPECT_FALSE(answer->Defender) << step;
    }
    EXPECT_EQ(Amount("Money"), money + 10 * 20);
    EXPECT_EQ(Endurance(), energy - 10 * 2);

    auto through = Search(2, 1);
    ASSERT_TRUE(through);
    EXPECT_EQ(through->Success, "false");
    ASSERT_TRUE(through->Progress);
    EXPECT_EQ(through->Progress->PlayerSteps, 10);
    EXPECT_EQ(Endurance(), energy - 10 * 2) << "a refused step costs nothing";
}

TEST_F(SampleSearchEndpointsTest, UnknownOrClosedLocationsAreRefused) {
    struct Case {
        int region, location;
    };
    for (const Case& c : {Case{1, 3}, Case{1, 99}, Case{7, 1}}) {
        auto answer = Search(c.region, c.location);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->Success, "false") << c.region << "/" << c.location;
        EXPECT_FALSE(answer->Progress);
    }
}

}  // namespace
