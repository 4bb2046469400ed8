// The achievements popup: achievements sorted and claimed with their chain view, daily tasks,
// daily and premium bonuses, and reward mails.
#include <string>
#include <vector>

#include "model/player/Player.h"
#include "model/shop/AchievementRuntime.h"
#include "core/controller/UiBuild.h"
#include "engine/resources/Resources.h"
#include "shop/achievements/DailyTaskUI.h"
#include "shop/achievements/PopupAchievements.h"
#include "tests/shop/EconomyFixture.h"
#include "widgets/RewardIconUI.h"

namespace economy_test {
namespace {

using Row = PopupAchievements::Row;

// Plays canned server answers to the achievements popup and checks the rows it draws and the
// requests it sends. A test usually sets the answer for an endpoint, calls a Populate method or
// presses a row's button, lets the exchange run with Settle, and then reads Rows, Sent and Count.
// The answer has to be set before the Settle that delivers it, and rows are read again after a
// reload because their order and state may have changed. The sorting functions are checked
// directly, without a popup.
std::string Strings(int id, int progress, bool obtained) {
    return R"({"id":")" + std::to_string(id) + R"(","progress":")" + std::to_string(progress) + R"(","obtained":")" +
           (obtained ? "true" : "false") + R"(","mark":"m"})";
}

TEST_F(EconomyTest, AchievementsSortNearestToDoneFirstAndCollectedLast) {
    auto make = [](int needed, int progress, bool collected) {
        auto a = std::make_shared<Kestrune::AchievementRuntime>(AchievementData{.Count = needed}, progress);
        a->Collected = collected;
        return a;
    };
    // The finished 5 of 5 would lead by nearness, but being collected puts it last. Of the other
    // two, 9 of 10 comes before 2 of 10.
    std::vector<std::shared_ptr<Kestrune::AchievementRuntime>> list{make(5, 5, true), make(10, 2, false),
                                                                     make(10, 9, false)};
    Kestrune::SortAchievements(list);
    std::vector<std::pair<int, int>> order;
    for (auto& a : list) order.emplace_back(a->Needed, a->Progress);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{10, 9}, {10, 2}, {5, 5}}));
}

TEST(PremiumOrderTest, ActiveOnesLeadWhenAnyIsElseTheP2Ones) {
    // Writes the order as text, with a "+" behind each active type, so one comparison covers both
    // order and state.
    auto types = [](std::vector<Kestrune::DailyTask> in) {
        std::string out;
        for (auto& t : Kestrune::OrderPremiumBonuses(in)) out += t.Type + (t.Activated ? "+" : "") + " ";
        return out;
    };
    // With none active only "P2" moves to the front, and "P1" and "P3" keep their order. In the
    // second list "P1" is active and passes "P2" although it was sent after it.
    EXPECT_EQ(types({{.Type = "P1"}, {.Type = "P2"}, {.Type = "P3"}}), "P2 P1 P3 ");
    EXPECT_EQ(types({{.Type = "P2"}, {.Activated = true, .Type = "P1"}}), "P1+ P2 ");
}

TEST(MailOrderTest, NewestFirstByNumberAndAnIdThatIsNoNumberReadsZero) {
    // Compared as text, "12" would rank below "3" and "7"; as numbers it leads. "x" counts as 0
    // and so comes last.
    std::vector<Kestrune::Mail::MailData> mails{{.Id = "3"}, {.Id = "x"}, {.Id = "12"}, {.Id = "7"}};
    std::string ids;
    for (auto& m : Kestrune::SortMailsNewestFirst(mails)) ids += m.Id + " ";
    EXPECT_EQ(ids, "12 7 3 x ");
}

class AchievementsTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // These are the only achievements the config knows, needing 10, 5 and 20. Ids such as 77
        // and 99 in the tests are therefore unknown to the client.
        Config().OnAchievements(Read<std::vector<AchievementData>>(R"([
            {"ID":1,"Count":10,"Name":{"EN":"Warrior"},"Type":"WIN","Rewards":[{"Count":"50","Type":"Money"}]},
            {"ID":2,"Count":5,"Name":{"EN":"Opener"},"Type":"OPEN"},
            {"ID":3,"Count":20,"Name":{"EN":"Hero"},"Type":"WIN"}])"));
    }
    // Fills the player's own list through the same response type and ReplaceList step, without a
    // request, so the request counts of a test stay untouched. Tests call it before Open so that
    // the popup's first drawing finds the list.
    void SetAchievements(const std::vector<std::string>& records) {
        auto answer = Read<Kestrune::AchievementsResponse>(R"({"Achievements":)" + Join(records) + "}");
        Kestrune::AchievementRuntime::ReplaceList(Kestrune::Player::Instance().Achievments, answer.Achievements);
    }
    PopupAchievements* Open() { return OpenOne<PopupAchievements>("PopupAchievements"); }
    // Gives the names in row order, so comparing the result checks the sorting as well as the
    // content.
    std::vector<std::string> Names(PopupAchievements* popup) {
        std::vector<std::string> out;
        for (auto* r : popup->Rows()) out.push_back(r->Name->text);
        return out;
    }
    // Looks at the object's own active flag and not at its parents. A missing reference counts as
    // not shown, so an EXPECT_FALSE on it also passes when the row has no such part.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
};

TEST_F(AchievementsTest, AListAnswerKeepsOnlyKnownAchievementsWithTheirStaticTexts) {
    // Only id 1 stays: 99 is not in the config and "one" is no number. The record carries just id
    // and progress state, so the name and the needed count of 10 checked below come from the
    // config.
    SetAchievements({Strings(1, 4, false), Strings(99, 1, false), R"({"id":"one","progress":"x"})"});
    const auto& list = Kestrune::Player::Instance().Achievments;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Name, "Warrior");
    EXPECT_EQ(list[0]->Needed, 10);
    EXPECT_EQ(list[0]->Progress, 4);
}

TEST_F(AchievementsTest, AClaimableAchievementIsClaimedAndTheListReloadsWhateverTheClaimSays) {
    SetAchievements({Strings(2, 5, false), Strings(1, 4, false)});
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Opener", "Warrior"}));
    Row* opener = popup->Rows()[0];
    // 5 of 5 and not yet collected offers the claim in place of the chain button; the unfinished 4
    // of 10 offers the chain.
    EXPECT_TRUE(Shown(opener->GetItButton));
    EXPECT_FALSE(Shown(opener->SeeAllButton));
    EXPECT_TRUE(Shown(popup->Rows()[1]->SeeAllButton));
    // The alarm is up as long as one achievement can be claimed, and goes down below once the
    // reload shows it collected.
    EXPECT_TRUE(Shown(popup->achievementsAlasmer));

    // The claim is refused while the list answer already says collected. The popup asks for the
    // list all the same and draws what the list says, so the refusal does not decide the row's
    // state.
    Answer("ObtainAchievementReward.do", R"({"Success":"false","Error":"Taken."})");
    Answer("ShowAchievements.do", R"({"Success":"true","Achievements":)" +
                                      Join({Strings(2, 5, true), Strings(1, 4, false)}) + "}");
    opener->GetItButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(Sent("ObtainAchievementReward.do").at("achievementID").as_int64(), 2);
    EXPECT_EQ(Count("ShowAchievements.do"), 1u);
    // Sorted again: the collected one last, shown as collected.
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Warrior", "Opener"}));
    EXPECT_TRUE(Shown(popup->Rows()[1]->CollectedText));
    EXPECT_FALSE(Shown(popup->Rows()[1]->GetItButton));
    EXPECT_FALSE(Shown(popup->achievementsAlasmer));
}

TEST_F(AchievementsTest, TheChainShowsEachKnownStepAgainstTheParentsProgressAndBackReturns) {
    SetAchievements({Strings(1, 7, false)});
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The steps come with a progress of 0, which is not used: each is measured against the 7 of
    // the achievement whose chain was opened. Id 77 is not in the config and gets no row, which
    // leaves three of the four.
    Answer("ShowAchievementsChain.do", R"({"Success":"true","Chain":)" +
                                           Join({Strings(2, 0, false), Strings(1, 0, false), Strings(3, 0, false),
                                                 Strings(77, 0, false)}) + "}");
    popup->Rows()[0]->SeeAllButton->onClick.Invoke();
    Settle();
    // The chain request sends the id as text, whereas the claim request sends it as a number.
    EXPECT_EQ(Sent("ShowAchievementsChain.do").at("achievementID").as_string(), "1");
    auto rows = popup->Rows();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<bool> collected;
    for (auto* r : rows) {
        collected.push_back(Shown(r->CollectedText));
        EXPECT_FALSE(Shown(r->GetItButton));
        EXPECT_FALSE(Shown(r->SeeAllButton));
    }
    EXPECT_EQ(collected, (std::vector<bool>{true, false, false}));  // needs 5, 10, 20 against 7
    ASSERT_TRUE(Shown(popup->BackButton));
    popup->BackButton->onClick.Invoke();
    // There is no Settle after the click, so going back has to redraw the list at once, without
    // waiting for an answer.
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Warrior"}));
    EXPECT_FALSE(Shown(popup->BackButton));
}

TEST_F(AchievementsTest, DailyTasksShowProgressAndOnlyADoneOneCanBeClaimed) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // One task for each state: done and open to claim, not done, without any progress, and done
    // but already obtained.
    Answer("/api/ShowDailyTasks", R"({"Success":"true","Tasks":[
        {"Id":1,"Name":{"EN":"Win"},"Level":2,"Progress":{"Have":3,"Need":3},"RemainingTime":50},
        {"Id":2,"Name":{"EN":"Open"},"Progress":{"Have":0,"Need":1}},
        {"Id":3,"Name":{"EN":"Visit"}},
        {"Id":4,"Name":{"EN":"Done"},"Progress":{"Have":1,"Need":1},"Obtained":true}]})");
    popup->PopulateWithTasks();
    Settle();
    auto rows = popup->Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(Shown(rows[0]->GetItButton));
    EXPECT_EQ(rows[0]->AvatarText->text, "Level 2");
    // The timer's id is built from the task's id, here 1, which keeps the countdowns of different
    // tasks apart.
    EXPECT_EQ(rows[0]->timer->Timer->ID, "DailyTask1");
    EXPECT_FALSE(Shown(rows[1]->GetItButton));
    // Without a progress record there is nothing to measure: the bar is hidden and no claim is
    // offered.
    EXPECT_FALSE(rows[2]->Progress->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(rows[2]->GetItButton));
    // Its progress is full at 1 of 1, but being obtained comes first, so it shows as collected and
    // cannot be claimed again.
    EXPECT_TRUE(Shown(rows[3]->CollectedText));
    EXPECT_FALSE(Shown(rows[3]->GetItButton));

    Answer("/api/ObtainDailyTask", R"({"Success":"false","Error":"No."})");
    rows[0]->GetItButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(Sent("/api/ObtainDailyTask").at("taskID").as_int64(), 1);
    // One request from filling the tab and one after the claim.
    EXPECT_EQ(Count("/api/ShowDailyTasks"), 2u);  // reloaded although refused
}

TEST_F(AchievementsTest, AFailedListAnswerShowsNoRowsAndAbsentListsAreEmpty) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The failed answer still carries a bonus and a task, so the empty tabs show that success is
    // looked at before the lists.
    Answer("/api/ShowDailyTasks",
           R"({"Success":"false","Error":"Later.","Bonuses":[{"Id":1,"DayNumber":1}],"Tasks":[{"Id":1}]})");
    popup->PopulateWithBonuses();
    Settle();
    EXPECT_TRUE(popup->Rows().empty());
    popup->PopulateWithTasks();
    Settle();
    EXPECT_TRUE(popup->Rows().empty());
    // "Bonuses" is null and "PremiumBonuses" is absent; both read as empty lists.
    Answer("/api/ShowDailyTasks", R"({"Success":"true","Bonuses":null})");
    popup->PopulateWithBonuses();
    Settle();
    EXPECT_TRUE(popup->Rows().empty());
}

TEST_F(AchievementsTest, BonusesOfferTheDailyClaimOnceAndPremiumOnesLeadByStateAndOpenTheirOffer) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Answer("/api/ShowDailyTasks", R"({"Success":"true",
        "Bonuses":[{"Id":1,"DayNumber":3,"Obtained":false,"RemainingTime":100}],
        "PremiumBonuses":[{"Id":11,"Type":"P1","SpecialOffer":{"OfferID":301,"PurchaseID":"sub.gold"}},
                          {"Id":12,"Type":"P2"}]})");
    popup->PopulateWithBonuses();
    Settle();
    auto rows = popup->Rows();
    // The daily bonus takes row 0 and the premium ones follow, so rows[1] belongs to
    // _subscriptions[0].
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->Name->text, "Daily Bonus");
    EXPECT_EQ(rows[0]->AvatarText->text, "Day 3");
    EXPECT_TRUE(Shown(rows[0]->GetItButton));
    // Neither premium bonus is active: the "P2" one leads.
    ASSERT_EQ(popup->_subscriptions.size(), 2u);
    EXPECT_EQ(popup->_subscriptions[0].first.Type, "P2");
    EXPECT_EQ(rows[1]->AvatarText->text, "Every day");
    // The premium row uses the same button for two things: it offers activation while the bonus is
    // inactive and claims once it is active.
    EXPECT_EQ(rows[1]->GetItButton->gameObject()->GetComponentInChildren<engine::Text>()->text, "ACTIVATE");

    // The claim and the list answer carry the same new state, so the checks hold whichever of the
    // two the popup draws from. "P1" is sent second but is now active.
    Answer("/api/ObtainDailyBonus", R"({"Success":"true","Bonuses":[{"Id":1,"DayNumber":3,"Obtained":true}],
        "PremiumBonuses":[{"Id":12,"Type":"P2"},{"Id":11,"Type":"P1","Activated":true,"DaysLeft":4}]})");
    Answer("/api/ShowDailyTasks", R"({"Success":"true","Bonuses":[{"Id":1,"DayNumber":3,"Obtained":true}],
        "PremiumBonuses":[{"Id":12,"Type":"P2"},{"Id":11,"Type":"P1","Activated":true,"DaysLeft":4}]})");
    rows[0]->GetItButton->onClick.Invoke();
    Settle();
    // The daily bonus is claimed with the fixed type "B"; a premium one is claimed with its own
    // type, as "P1" is below.
    EXPECT_EQ(Sent("/api/ObtainDailyBonus").at("type").as_string(), "B");
    rows = popup->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(Shown(rows[0]->GetItButton));
    // The active one leads now and claims by its type.
    EXPECT_EQ(popup->_subscriptions[0].first.Type, "P1");
    EXPECT_EQ(rows[1]->AvatarText->text, "4 Days left");
    rows[1]->GetItButton->onClick.Invoke();
    Settle();
    EXPECT_EQ(Sent("/api/ObtainDailyBonus").at("type").as_string(), "P1");
}

TEST_F(AchievementsTest, APremiumBonusNotActiveOpensItsOfferAndClosesThePopup) {
    std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> shown;
    // The hook belongs to the class and not to one popup, and its lambda writes into this test's
    // local variable. That is why it is reset at the end.
    PopupAchievements::PopulateOfferInfo.Install([&](Popup*, auto offer) { shown = offer; });
    // A bare popup under the path of the offer popup gives the loader something to open; the offer
    // itself is caught by the hook above.
    engine::Resources::Register("_Popups/PopupOfferInfo", [] {
        auto* root = engine::GameObject::CreateUI("PopupOfferInfo");
        root->AddComponent<Popup>();
        return root;
    });
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Answer("/api/ShowDailyTasks", R"({"Success":"true","PremiumBonuses":[
        {"Id":11,"Type":"P1","SpecialOffer":{"OfferID":301,"PurchaseID":"sub.gold"}}]})");
    popup->PopulateWithBonuses();
    Settle();
    popup->Rows()[0]->GetItButton->onClick.Invoke();
    Settle();
    Settle();
    EXPECT_EQ(Find<PopupAchievements>(), nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->OfferID, 301);
    // For an inactive bonus the button only leads to the offer, so no claim goes out.
    EXPECT_EQ(Count("/api/ObtainDailyBonus"), 0u);
    PopupAchievements::PopulateOfferInfo.Reset();
}

TEST_F(AchievementsTest, RewardMailsAreListedNewestFirstAndCollectingTheLastRefreshesThePlayer) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    auto mail = [](const char* id, const char* header) {
        return std::string(R"({"Id":")") + id + R"(","Header":")" + header +
               R"(","FromName":"Kestrune","Attachments":[{"Count":"5","Type":"Money"}]})";
    };
    // Sent as 3, 12, 7, so neither the order of arrival nor its reverse gives the expected 12, 7,
    // 3.
    Answer("CheckMail.do", R"({"Success":"true","Rewards":{"Mails":)" +
                               Join({mail("3", "Three"), mail("12", "Twelve"), mail("7", "Seven")}) + "}}");
    popup->PopulateWithMailRewards();
    Settle();
    EXPECT_EQ(Names(popup), (std::vector<std::string>{"Twelve", "Seven", "Three"}));
    EXPECT_TRUE(Shown(popup->rewardsAlarmer));
    EXPECT_FALSE(Shown(popup->GetAllButton));
    auto rows = popup->Rows();
    EXPECT_EQ(rows[0]->AvatarText->text, "Kestrune");

    Answer("ObtainMailAttachments.do", R"({"Success":"false"})");
    rows[0]->GetItButton->onClick.Invoke();
    Settle();
    // A refused collection leaves the mail open to claim, so the loop below can try it again.
    EXPECT_TRUE(Shown(rows[0]->GetItButton));
    Answer("ObtainMailAttachments.do", R"({"Success":"true"})");
    // Earlier steps may already have fetched the player, so only the difference counts: one
    // refresh after the last of the three mails, not one for each.
    const size_t refreshes = Count("api/GetPlayer");
    // The same row pointers serve the whole loop, because collecting a mail changes its row in
    // place and does not rebuild the list.
    for (auto* r : rows) {
        r->GetItButton->onClick.Invoke();
        Settle();
    }
    EXPECT_TRUE(Shown(rows[0]->CollectedText));
    EXPECT_FALSE(Shown(popup->rewardsAlarmer));
    EXPECT_EQ(Count("api/GetPlayer"), refreshes + 1);
}

TEST_F(AchievementsTest, NoRewardMailsShowsTheEmptyText) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // A successful answer without a "Rewards" block means no mails, not an error.
    Answer("CheckMail.do", R"({"Success":"true"})");
    popup->PopulateWithMailRewards();
    Settle();
    EXPECT_TRUE(popup->Rows().empty());
    EXPECT_TRUE(Shown(popup->noRewardsText));
    EXPECT_FALSE(Shown(popup->rewardsAlarmer));
}

TEST_F(AchievementsTest, AnAnswerForATabLeftBehindIsDropped) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    Answer("/api/ShowDailyTasks", R"({"Success":"true","Tasks":[{"Id":1,"Name":{"EN":"Win"}}]})");
    popup->PopulateWithTasks();
    // The tab changes while the tasks request is still open. The player has no achievements here,
    // so a row could only come from drawing the late tasks answer.
    popup->PopulateWithAchievementInfo(true);  // before the tasks answer arrives
    Settle();
    EXPECT_TRUE(popup->Rows().empty());
}

TEST_F(EconomyTest, TheOlderTaskRowShowsItsProgressOnTheButtonAndPutsRewardsFirst) {
    namespace ui = Kestrune::UiBuild;
    auto* root = engine::GameObject::CreateUI("Row", Scene().transform());
    auto* row = root->AddComponent<DailyTaskUI>();
    // The row is wired by hand with just the parts this call uses, in place of a loaded prefab.
    row->Name = ui::AddText(ui::Child(root, "Name", {0, 0}, {100, 10}), "", 10);
    // The text "old" gives the label something to show, so the check below is about hiding it and
    // not about it being blank.
    row->ProgressText = ui::AddText(ui::Child(root, "Progress", {0, 0}, {100, 10}), "old", 10);
    row->ActionButtonText = ui::AddText(ui::Child(root, "Action", {0, 0}, {100, 10}), "", 10);
    row->RewardPosition = ui::Child(root, "Rewards", {0, 0}, {100, 10});
    // A child that is there before filling. The reward icon has to end up at index 0 in front of
    // it, which makes two children.
    ui::Child(row->RewardPosition.Get(), "Placeholder", {0, 0}, {10, 10});
    row->rewardIcon = engine::Resources::Load("Widgets/RewardIcon");
    row->PopulateWithInfo(Read<Kestrune::DailyTask>(R"({"Name":{"EN":"Win"},"Progress":{"Have":2,"Need":5},
        "Rewards":[)" + Resource("Money", 300) + "]}"));
    EXPECT_EQ(row->Name->text, "Win");
    EXPECT_FALSE(row->ProgressText->gameObject()->activeSelf());
    EXPECT_EQ(row->ActionButtonText->text, "2 / 5");
    ASSERT_EQ(row->RewardPosition->transform()->childCount(), 2);
    EXPECT_NE(row->RewardPosition->transform()->GetChild(0)->GetComponent<RewardIconUI>(), nullptr);
}

}  // namespace
}  // namespace economy_test
