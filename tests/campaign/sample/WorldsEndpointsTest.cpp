// The sample server's campaign progress: the player's own regions, the region reward claim and
// the fast search of a finished location, on the stored player.
#include <gtest/gtest.h>

#include <memory>

#include "records/CampaignRecords.h"
#include "records/SearchRecords.h"
#include "records/WorldsRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

using Kestrune::FastSearchRequestData;
using Kestrune::ShowRegionsResponse;
using Kestrune::SingleRegionProgressData;

class SampleWorldsEndpointsTest : public player_test::SampleSessionTest {
protected:
    std::shared_ptr<ShowRegionsResponse> Regions() {
        return Post<ShowRegionsResponse>("/api/ShowRegions", std::make_shared<SimpleData>());
    }
    // A missing answer gives a text that is neither true nor false, so no comparison below can
    // mistake it for a refusal.
    std::string Claim(int region) {
        auto data = std::make_shared<SingleRegionProgressData>();
        data->regionID = region;
        auto answer = Post<EmptyResponseOld>("ObtainRegionReward.do", data);
        return answer ? answer->Success : "no answer";
    }
    std::string Scout(int region, int location, int bottles) {
        auto data = std::make_shared<FastSearchRequestData>();
        data->regionID = region;
        data->locationID = location;
        data->bottles = bottles;
        auto answer = Post<EmptyResponse>("/api/SearchInLocationFast", data);
        return answer ? answer->Success : "no answer";
    }
    std::string Search(int region, int location) {
        auto data = std::make_shared<Kestrune::SearchRequestData>();
        data->regionID = region;
        data->locationID = location;
        auto answer = Post<Kestrune::SearchResponse>("api/SearchInLocation", data);
        return answer ? answer->Success : "no answer";
    }
    // Fetches the regions anew each time and returns a pointer into that answer. The next call
    // replaces last_, so a result must be used before Location is called again. Null means no
    // answer, or that the region or location is not in it.
    const Kestrune::LocationData* Location(int region, int location) {
        last_ = Regions();
        if (!last_ || !last_->Regions) return nullptr;
        for (const auto& r : *last_->Regions)
            if (r.ID == region)
                for (const auto& l : r.Locations)
                    if (l.ID == location) return &l;
        return nullptr;
    }
    std::shared_ptr<ShowRegionsResponse> last_;
};

// The search, the regions and the fast search share one progress: region 1's location 2 stands at
// 3 of 10 steps, location 3 behind it.
TEST_F(SampleWorldsEndpointsTest, SearchStepsAreTheProgressTheRegionsReport) {
    ASSERT_EQ(Search(1, 3), "false") << "closed behind an unfinished location";
    EXPECT_EQ(Scout(1, 2, 1), "false") << "not finished yet";
    ASSERT_EQ(Search(1, 2), "true");
    ASSERT_TRUE(Location(1, 2));
    EXPECT_EQ(Location(1, 2)->PlayerSteps, 4);
    // Six more searches take the location from 4 to 10 steps; the one after them is refused.
    for (int step = 5; step <= 10; ++step) ASSERT_EQ(Search(1, 2), "true") << step;
    EXPECT_EQ(Search(1, 2), "false") << "searched through";
    const auto* next = Location(1, 3);
    ASSERT_TRUE(next);
    // Has to be read before the next Location call, which replaces the answer that next points
    // into.
    EXPECT_TRUE(next->Available);
    EXPECT_EQ(Location(1, 2)->PlayerSteps, 10);
    EXPECT_EQ(Scout(1, 2, 1), "true");
    EXPECT_EQ(Search(1, 3), "true");
}

TEST_F(SampleWorldsEndpointsTest, LocationsOpenOnlyBehindFinishedOnes) {
    auto answer = Regions();
    ASSERT_TRUE(answer && answer->Regions);
    const auto& frost = answer->Regions->front();
    ASSERT_EQ(frost.ID, 1);
    // Indexed by location ID, so slot 0 stays unused and the size of four fits IDs up to 3. An ID
    // that does not turn up reads as closed.
    bool available[4] = {};
    for (const auto& l : frost.Locations) available[l.ID] = l.Available;
    EXPECT_TRUE(available[1]);   // finished
    EXPECT_TRUE(available[2]);   // behind the finished one
    EXPECT_FALSE(available[3]);  // behind one still searched
}

TEST_F(SampleWorldsEndpointsTest, TheRegionRewardIsGivenOnce) {
    const int gems = ThePlayer().gemsAmount();
    EXPECT_EQ(Claim(1), "true");
    // The player is fetched again so that the gems compared are those the server holds after the
    // claim, not those the client had before it.
    ASSERT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
    EXPECT_EQ(ThePlayer().gemsAmount(), gems + 50);
    EXPECT_EQ(Claim(1), "false") << "already claimed";
    EXPECT_EQ(Claim(2), "false") << "cards missing";
    // Fetched once more: a total still 50 above the start shows that neither refused claim paid
    // out.
    ASSERT_TRUE(Post<EmptyResponse>("api/GetPlayer", std::make_shared<SimpleData>()));
    EXPECT_EQ(ThePlayer().gemsAmount(), gems + 50);
    EXPECT_TRUE(Regions()->Regions->front().RewardObtained);
}

TEST_F(SampleWorldsEndpointsTest, ScoutingSpendsBothResourcesAndRefusalsTakeNothing) {
    // The sample player holds 5 scrolls and 2 endurance bottles; location 1 of region 1 is finished.
    EXPECT_EQ(Scout(1, 1, 3), "false") << "only two bottles";
    // The refusals have to come before the success: that one uses up both bottles, and after it a
    // refusal could be due to that alone.
    EXPECT_EQ(Scout(1, 2, 1), "false") << "not searched to its end";
    EXPECT_EQ(Scout(1, 1, 0), "false");
    EXPECT_EQ(Amount("scroll"), 5);
    const int money = Amount("Money");
    // Two bottles take two scrolls with them: 5 - 2 = 3 scrolls and 2 - 2 = 0 bottles are left.
    // The reward of 30 comes twice, 60 in all.
    EXPECT_EQ(Scout(1, 1, 2), "true");
    EXPECT_EQ(Amount("scroll"), 3);
    EXPECT_EQ(Amount("Endurance bottle"), 0);
    EXPECT_EQ(Amount("Money"), money + 2 * 30) << "the location's rewards, once per bottle";
}

}  // namespace
