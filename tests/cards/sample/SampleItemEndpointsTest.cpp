// The sample server's item use ("/api/UseItem" with USE and BUY_AND_USE) on the stored player: a
// bottle fills its stat, a box gives its plain rewards, a missing item is bought first; a refusal
// takes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "records/ItemRecords.h"
#include "tests/model/player/SampleSessionTest.h"

namespace {

class SampleItemEndpointsTest : public player_test::SampleSessionTest {
protected:
    std::string Use(const std::string& item, UseItemTypes how, int count = 1) {
        auto data = std::make_shared<UseItemData>();
        data->itemType = item;
        data->useType = how;
        data->count = count;
        auto answer = Post<EmptyResponse>("/api/UseItem", data);
        return answer ? answer->Success : "no answer";
    }
    int Stat(const char* name) { return (*ThePlayer().namedStats.Find(name))->BaseValue(); }
};

TEST_F(SampleItemEndpointsTest, UsingAHeldBottleFillsItsStatOnce) {
    // The sample player holds one "Fatigue bottle" and has 12 of 20 "FATIGUE".
    EXPECT_EQ(Use("Fatigue bottle", UseItemTypes::USE), "true");
    EXPECT_EQ(Stat("FATIGUE"), 20);
    EXPECT_EQ(Amount("Fatigue bottle"), 0);
    EXPECT_EQ(Use("Fatigue bottle", UseItemTypes::USE), "false") << "none left";
    EXPECT_EQ(ThePlayer().gemsAmount(), 250) << "USE never pays";
}

TEST_F(SampleItemEndpointsTest, BuyAndUseBuysOnlyWhatIsMissing) {
    EXPECT_EQ(Use("Energy bottle", UseItemTypes::BUY_AND_USE), "true");  // none held, 20 gems
    EXPECT_EQ(ThePlayer().gemsAmount(), 230);
    EXPECT_EQ(Amount("Energy bottle"), 0);
    EXPECT_EQ(Stat("ENDURANCE"), 50);
    EXPECT_EQ(Use("Fatigue bottle", UseItemTypes::BUY_AND_USE), "true");  // one held
    EXPECT_EQ(ThePlayer().gemsAmount(), 230);
    EXPECT_EQ(Use("Iron chest", UseItemTypes::BUY_AND_USE), "true");  // 90 gems, then opened
    EXPECT_EQ(ThePlayer().gemsAmount(), 140);
    EXPECT_EQ(Amount("Iron chest"), 0);
    EXPECT_EQ(Amount("Money"), 12800 + 2000);
}

TEST_F(SampleItemEndpointsTest, OpeningBoxesGivesThePlainRewardsPerBox) {
    EXPECT_EQ(Use("Wooden chest", UseItemTypes::USE, 2), "true");  // 2 held: 500 gold, 20 dust each
    EXPECT_EQ(Amount("Wooden chest"), 0);
    EXPECT_EQ(Amount("Money"), 12800 + 1000);
    EXPECT_EQ(Amount("Dust common"), 150 + 40);
}

TEST_F(SampleItemEndpointsTest, RefusalsTakeNothing) {
    struct Case {
        std::string item;
        UseItemTypes how;
        int count;
    };
    for (const Case& c : {Case{"Arena ticket", UseItemTypes::USE, 1}, Case{"Wooden chest", UseItemTypes::USE, 3},
                          Case{"Iron chest", UseItemTypes::USE, 1}, Case{"No such thing", UseItemTypes::USE, 1},
                          Case{"Arena ticket", UseItemTypes::BUY_AND_USE, 1}, Case{"Card Sigrun", UseItemTypes::BUY, 2}}) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(Use(c.item, c.how, c.count), "false");
        EXPECT_EQ(Amount("Wooden chest"), 2);
        EXPECT_EQ(Amount("Arena ticket"), 3);
        EXPECT_EQ(ThePlayer().gemsAmount(), 250);
    }
}

}  // namespace
