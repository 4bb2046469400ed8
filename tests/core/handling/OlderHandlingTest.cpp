// The older common handling (answers of the ".do" endpoints): counters copied into the player's
// stats and resources, rewards added when their popup shows, level-up popups, bottle offers and
// the single server dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/services/FakeAnalytics.h"
#include "engine/services/Services.h"
#include "tests/core/handling/HandlingTestSupport.h"

namespace handling_test {
namespace {

// Sends answers of the older form, whose counters arrive as decimal strings, and checks the stats,
// resources and popups that result. The fixture lists the currencies and the card type that
// counters and rewards are matched against. Counters are in place when Send returns, whereas
// rewards are added only when their popup shows, so those tests look before and after a frame.
// Lookups go through two helpers that turn a missing entry into null.
class OlderHandlingTest : public HandlingTest {
protected:
    void SetUp() override {
        HandlingTest::SetUp();
        // "Unknown thing" and card type 77, used in a reward test, are absent from these tables on
        // purpose of that test.
        for (const char* type : {"Money", "Ticket", "Premium money", "Bless", "Fatigue bottle", "Endurance bottle"}) {
            Kestrune::ResourceStatic item;
            item.Type = type;
            item.ResourceType = Kestrune::ResourceType::CURRENCY;
            Config().resouceTypes.push_back(item);
        }
        auto card = std::make_shared<Kestrune::CardType>();
        card->CardTypeId = 5;
        Config().cardTypes.push_back(card);
    }

    // Null when the player has no such stat, which lets a test check for absence without following
    // a null pointer.
    std::shared_ptr<Kestrune::Stat> PlayerStat(const std::string& name) {
        auto* found = ThePlayer().namedStats.Find(name);
        return found ? *found : nullptr;
    }
    std::shared_ptr<Kestrune::ResourceRuntime> Resource(const std::string& key) {
        auto* found = ThePlayer().namedResources.Find(key);
        return found ? *found : nullptr;
    }
};

// Covers both cases: experience and money exist beforehand and are changed in place, as the kept
// pointers and the listener show, while the other entries are created by the answer.
TEST_F(OlderHandlingTest, CountersReachTheStatsAndResourcesAndTheirListeners) {
    auto experience = std::make_shared<Kestrune::Stat>(10, 0, 100, false);
    // With this modifier left in place the effective experience would be 120 + 25 = 145; the table
    // below expects 120.
    experience->AddModifier(Kestrune::Modifier(25, Kestrune::Modifier::PERMANENT));
    ThePlayer().namedStats.Set("EXPERIENCE", experience);
    auto money = std::make_shared<Kestrune::ResourceRuntime>("Money", 3, 0, INT_MAX, true);
    ThePlayer().namedResources.Set("Money", money);
    std::vector<std::pair<int, int>> heard;
    // Registered on the existing stat before the answer, so it hears changes only if that same
    // object is updated.
    money->AmountStat()->onValueChanged.AddListener([&](int from, int to) { heard.emplace_back(from, to); });

    auto answer = Send<EmptyResponseOld>(R"({"Success":"true",
        "PlayerEndurance":"30","PlayerMaxEndurance":"50","PlayerFatigue":"4",
        "PlayerExperience":"120","PlayerExpToLevel":"200","PlayerLevel":"7","AvaliableUpgradePoints":"2",
        "PlayerGold":"1000","PlayerTickets":"5","PlayerPremiumMoney":"12",
        "Player":{"Stats":[{"type":"VIP","baseValue":3,"maxValue":10}]}})");

    ASSERT_TRUE(answer);
    struct Expected {
        const char* stat;
        int base, min, max;
    };
    // Endurance and experience take their maximum from a counter of their own, 50 and 200. Fatigue
    // has none and gets its value, 4, as the maximum; level and upgrade points are open up to
    // INT_MAX. The 120 for experience also exceeds the old maximum of 100, so the new limit has to
    // take effect.
    for (const Expected& e : std::vector<Expected>{{"ENDURANCE", 30, 0, 50},
                                                   {"FATIGUE", 4, 0, 4},
                                                   {"EXPERIENCE", 120, 0, 200},
                                                   {"LEVEL", 7, 0, INT_MAX},
                                                   {"UPGRADE_POINTS", 2, 0, INT_MAX}}) {
        SCOPED_TRACE(e.stat);
        auto stat = PlayerStat(e.stat);
        ASSERT_TRUE(stat);
        EXPECT_EQ(stat->BaseValue(), e.base);
        EXPECT_EQ(stat->MinValue(), e.min);
        EXPECT_EQ(stat->MaxValue(), e.max);
        EXPECT_EQ(stat->EffectiveValue(), e.base);
    }
    EXPECT_EQ(experience->modifiers.size(), 1u) << "the old modifiers go; one zero modifier notifies";
    EXPECT_EQ(money->Amount(), 1000);
    // The first pair is the new amount, 3 to 1000. The second comes from the zero modifier, which
    // notifies without changing anything.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{3, 1000}, {1000, 1000}}));
    auto ticket = Resource("Ticket");
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->Amount(), 5);
    EXPECT_EQ(ticket->AmountStat()->MinValue(), 0);
    // Premium money may go below zero, while tickets stop at 0.
    EXPECT_EQ(Resource("Premium money")->AmountStat()->MinValue(), INT_MIN);
    EXPECT_FALSE(Resource("Base recruitment sign")) << "an absent counter is skipped";
    EXPECT_FALSE(PlayerStat("VIP")) << "the player block of an older answer is not applied";
}

// Three ways to fail: letters after digits, no digits, and 99999999999, which does not fit a
// 32-bit int. Each is skipped by itself, so the valid ticket counter and the message after them
// still arrive.
TEST_F(OlderHandlingTest, CounterThatIsNotADecimalNumberIsSkippedAndTheHandlingFinishes) {
    ThePlayer().namedResources.Set("Money", std::make_shared<Kestrune::ResourceRuntime>("Money", 3, 0, INT_MAX, true));

    auto answer = Send<EmptyResponseOld>(R"({"Success":"true",
        "PlayerGold":"12abc","PlayerLevel":"seven","PlayerEndurance":"99999999999","PlayerTickets":"5",
        "Messages":[{"Name":"Skald","Text":"Still here"}]})");

    ASSERT_TRUE(answer) << "the callback runs";
    // Still the old 3: the leading 12 of "12abc" is not taken.
    EXPECT_EQ(Resource("Money")->Amount(), 3);
    EXPECT_FALSE(PlayerStat("LEVEL"));
    EXPECT_FALSE(PlayerStat("ENDURANCE"));
    ASSERT_TRUE(Resource("Ticket"));
    EXPECT_EQ(Resource("Ticket")->Amount(), 5);
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    EXPECT_EQ(DialogText(), "Still here");
}

TEST_F(OlderHandlingTest, RewardsGoToTheStashAndResourcesWhenTheirPopupShows) {
    // The stash starts with 2 cards of type 5.
    ThePlayer().UpdateStash({StashCard{5, IncomingStat{2, 0, 100, 0, ""}, 0, 0}});
    auto money = std::make_shared<Kestrune::ResourceRuntime>("Money", 3, 0, INT_MAX, true);
    ThePlayer().namedResources.Set("Money", money);

    // Mixes rewards that can be added with ones that cannot: card type 77 is unknown and "lots" is
    // no number. One bad entry must not stop the others.
    Send<EmptyResponseOld>(R"({"Success":"true","ObtainedRewards":[
        {"Type":"Card","CardTypeID":"5","Count":"4"},
        {"Type":"Card","CardTypeID":"77","Count":"4"},
        {"Type":"Money","Count":"50"},
        {"Type":"Bless","Count":"2"},
        {"Type":"Unknown thing","Count":"1"},
        {"Type":"Money","Count":"lots"}]})");
    EXPECT_EQ(money->Amount(), 3) << "nothing is added before the popup shows";

    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupReward"});
    // 2 in the stash plus 4 from the reward; the 4 cards of type 77 go nowhere.
    EXPECT_EQ(ThePlayer().cardsInStash.front()->Amount(), 6);
    // 3 + 50 = 53, so the reward with the unreadable count adds nothing.
    EXPECT_EQ(money->Amount(), 53);
    EXPECT_EQ(money->AmountStat()->modifiers.size(), 1u) << "one zero modifier per reward added";
    ASSERT_TRUE(Resource("Bless"));
    EXPECT_EQ(Resource("Bless")->Amount(), 2);
    EXPECT_EQ(Resource("Bless")->AmountStat()->MinValue(), INT_MIN);
    EXPECT_FALSE(Resource("Card")) << "a card reward never becomes a resource";
    ASSERT_TRUE(Resource("Unknown thing"));
    EXPECT_FALSE(Resource("Unknown thing")->AmountStat()) << "a type the item table lacks has no stats";
}

TEST_F(OlderHandlingTest, TwoMessagesShowOnlyTheFirstDialog) {
    Send<EmptyResponseOld>(R"({"Success":"true","Messages":[{"Text":"First"},{"Text":"Second"}]})");

    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    EXPECT_EQ(DialogText(), "First");
    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
    // Even after the first dialog is closed and two more frames have passed, the second message
    // does not follow.
    EXPECT_TRUE(AppearedDuring(2).empty());
}

// The answer holds two separate reward lists. The empty one belongs to the first popup and the
// filled one to the second, so the visibility of the reward area tells which popup is open.
TEST_F(OlderHandlingTest, ShowLevelupQueuesTheLevelUpThenTheLevelupRewards) {
    auto analytics = std::make_shared<engine::services::FakeAnalytics>();
    engine::services::Services::Current().SetAnalytics(analytics);
    // Counts afresh at each call: one event after the first popup, two after the second, so the
    // event is tied to each popup that shows.
    auto levelUpEvents = [&] { return analytics->EventsNamed("LevelUp").size(); };
    Send<EmptyResponseOld>(R"({"Success":"true","Action":"showLevelup","LevelUp":{"Rewards":[]},
        "LevelupRewards":[{"Type":"Money","Count":"1"},{"Type":"Bless","Count":"1"}]})");

    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupWithSkills"});
    auto* first = Open<PopupWithSkills>("PopupWithSkills");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->Rewards->activeSelf()) << "the level-up brought no rewards";
    EXPECT_EQ(levelUpEvents(), 1u);
    ASSERT_TRUE(ClickIn("PopupWithSkills", "CloseButton"));
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupWithSkills"});
    auto* second = Open<PopupWithSkills>("PopupWithSkills");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Rewards->activeSelf()) << "the older level-up rewards";
    EXPECT_EQ(levelUpEvents(), 2u);
}

TEST_F(OlderHandlingTest, BottleOffersOfBothFormsOpenTheItemPopup) {
    // The button text is translated; the messages have no entry here and are expected unchanged.
    translations->Add("EN", "Drink", "Drink it");
    struct Case {
        const char* action;
        bool older;
        const char* item;
        const char* message;
    };
    // The action names are matched as spelled, and the two forms differ only in the case of the
    // first letter. Each pair must lead to the same item and message.
    const std::vector<Case> cases = {
        {"ShowEnduranceBottleDrink", false, "Endurance bottle", "Not enough Energy. Please use Bottle of Energy"},
        {"ShowFatgueBottleDrink", false, "Fatigue bottle", "You have not enough Mana. Please use Bottle of Mana"},
        {"showEnduranceBottleDrink", true, "Endurance bottle", "Not enough Energy. Please use Bottle of Energy"},
        {"showFatgueBottleDrink", true, "Fatigue bottle", "You have not enough Mana. Please use Bottle of Mana"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const std::string body = std::string(R"({"Success":"true","Action":")") + c.action + R"("})";
        if (c.older)
            Send<EmptyResponseOld>(body);
        else
            Send<EmptyResponse>(body);
        EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopUpUseItem"});
        auto* offer = Open<PopupUseItem>("PopUpUseItem");
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Item->type, c.item);
        // The offer is for one bottle, though the test gives the player none.
        EXPECT_EQ(offer->Item->Amount(), 1);
        EXPECT_EQ(offer->Message->text, c.message);
        EXPECT_EQ(offer->buttonText->text, "Drink it");
        // Closed so that the next row sees only its own offer.
        ASSERT_TRUE(ClickIn("PopUpUseItem", "ExitButton"));
    }
}

}  // namespace
}  // namespace handling_test
