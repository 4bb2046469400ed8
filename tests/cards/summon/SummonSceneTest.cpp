// The summon scene: its rows and new-activity badges with the file they read and rewrite, the
// offer list kept current from each answer, a summon with its reward popup and analytics event,
// and a refused summon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cards/PopupSummonReward.h"
#include "core/hooks/OfferHooks.h"
#include "core/net/IOManager.h"
#include "engine/tween/Tweens.h"
#include "tests/cards/summon/SummonFixture.h"
#include "tests/support/BrokenAnswers.h"
#include "widgets/UI_ResourceIcon.h"

namespace summon_test {
namespace {

using card_screens_test::kHero;
using card_screens_test::kOther;

// Ids 1 to 3 are listed as rows C, B, A, so Rows(scene)[0] is C and Rows(scene)[2] is A. C alone
// has a second price, which is why tests that press BuyForItemTwoButton choose row 0.
const std::string kTwoTypes = ListJson({TypeJson(1, "A", {{"Money", 500}}), TypeJson(2, "B", {{"Money", 900}}),
                                        TypeJson(3, "C", {{"Money", 100}, {"Premium money", 20}})});

// The same path that WriteActivity writes to, so a test can remove the file and see whether the
// scene writes it again.
std::filesystem::path ActivityFile(const engine::testing::TestApp& app) {
    return app.dataDir() / "notifications" / "summons";
}

// The badge goes by type id and not by row position: the file names id 2 as new, which is B in the
// middle row, so row 1 has the badge and row 0 has none.
TEST_F(SummonTest, RowsListTheNewestTypeFirstWithTheBadgesOfTheFile) {
    WriteActivity(R"({"allActivityUnits":[1,2,3],"newActivityUnits":[2]})");
    SummoneScene* scene = OpenSummons(kTwoTypes);
    ASSERT_TRUE(scene);
    auto rows = Rows(scene);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->nameText->text, "Summon C");
    EXPECT_EQ(rows[2]->nameText->text, "Summon A");
    EXPECT_EQ(rows[0]->CountText->text, "x2");
    EXPECT_FALSE(rows[0]->bower->activeSelf());
    EXPECT_TRUE(rows[1]->bower->activeSelf());
    EXPECT_FLOAT_EQ(scene->SummonsFullPanel->alpha, 1);
    // Two gold stars, then three dark ones.
    auto stars = rows[0]->StarsContent->GetComponentsInChildren<engine::Image>();
    ASSERT_EQ(stars.size(), 5u);
    // MinStars is 2 and MaxStars 5, so index 1 is the last gold star and index 2 the first dark
    // one.
    EXPECT_EQ(stars[1]->color, SummonSlotUI::kGoldStar);
    EXPECT_EQ(stars[2]->color, SummonSlotUI::kDarkStar);
}

// Id 2 stands twice in the new list. Opening B turns [2,3,2] into [3]; removing only the first
// match would leave [3,2] and the badge would return on the next visit.
TEST_F(SummonTest, OpeningANewTypeRemovesEveryCopyOfItsIdFromTheFileOnce) {
    WriteActivity(R"({"allActivityUnits":[1,2,3],"newActivityUnits":[2,3,2]})");
    SummoneScene* scene = OpenSummons(kTwoTypes);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(ui.Click(Rows(scene)[1]->gameObject()));
    EXPECT_FALSE(Rows(scene)[1]->bower->activeSelf());
    // The file is read back through the game's own loader, so the check covers what a later visit
    // would read and does not depend on the text's layout.
    auto saved = Kestrune::IOManager::LoadJSONFile<Kestrune::ActivityNotification>("notifications", "summons");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->newActivityUnits, std::vector<int>{3});

    // A type that is not new writes no file.
    std::filesystem::remove(ActivityFile(app));
    ASSERT_TRUE(ui.Click(scene->InfoPanel->CloseButton->gameObject()));
    ASSERT_TRUE(ui.Click(Rows(scene)[2]->gameObject()));
    EXPECT_FALSE(std::filesystem::exists(ActivityFile(app)));
}

// Works on UpdateList directly, without a scene. SetUp emptied the list, so the first call only
// adds, and the second has to update A, drop B and add C in one pass.
TEST_F(SummonTest, EachAnswerUpdatesPricesDropsWithdrawnTypesAndKeepsTheListedOrder) {
    auto& types = Config().summonTypes;
    Kestrune::SummonTypes first, second;
    first.Recruitments = {Kestrune::SummonData{}, Kestrune::SummonData{}, Kestrune::SummonData{}};
    first.Recruitments[0].RecruitmentType = "A";
    first.Recruitments[0].Prices = {Kestrune::ResourceData{{100, 100, 1000, 0, "Amount"}, 0, "Money"}};
    first.Recruitments[1].RecruitmentType = "B";
    first.Recruitments[2].RecruitmentType = "A";  // a repeat: the first stands
    first.Recruitments[2].Name = "repeat";
    Kestrune::SummonRuntime::UpdateList(types, first.Recruitments);
    ASSERT_EQ(types.size(), 2u);
    // The repeated A carries the name "repeat"; an empty name shows that it neither replaced nor
    // altered the first A.
    EXPECT_EQ(types[0]->Name, "");
    // Holding on to the entry lets the check after the second call tell an updated object from a
    // new one with equal contents.
    const auto heldA = types[0];

    // C comes before A in this answer, yet A must stay at index 0 and C go to the end: types
    // already listed keep their place whatever order the server uses.
    second.Recruitments = {Kestrune::SummonData{}, Kestrune::SummonData{}};
    second.Recruitments[0].RecruitmentType = "C";
    second.Recruitments[1].RecruitmentType = "A";
    second.Recruitments[1].Prices = {Kestrune::ResourceData{{300, 300, 1000, 0, "Amount"}, 0, "Money"}};
    Kestrune::SummonRuntime::UpdateList(types, second.Recruitments);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0], heldA) << "a type still offered is the same object, updated, in its place";
    EXPECT_EQ(types[0]->Prices.at(0)->Amount(), 300);
    EXPECT_EQ(types[1]->RecruitmentType, "C") << "a new type is appended";
}

// The request itself succeeds here and only its Success field refuses. The scene still opens, but
// without rows and with its panel left at alpha 0.
TEST_F(SummonTest, ARefusedListLeavesTheListInvisible) {
    SummoneScene* scene = OpenSummons(R"({"Success":"false","Error":"Closed"})");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(Rows(scene).empty());
    EXPECT_FLOAT_EQ(scene->SummonsFullPanel->alpha, 0);
}

// Follows one purchase through: press, request, reward popup, analytics event, and back to the
// list with the same type selected.
TEST_F(SummonTest, ASummonShowsItsRewardsReportsItsOwnEventAndComesBackToTheList) {
    SummoneScene* scene = OpenSummons(kTwoTypes);
    ASSERT_TRUE(scene);
    // Cards names one card, while SummonedRewards has three entries. The three icons and the three
    // analytics kinds below therefore come from SummonedRewards.
    server.On("/Skarvel//api/Recruitment", TestResponse::Json(R"({"Success":"true","Cards":[{"CardTypeID":7}],
        "SummonedRewards":[{"Type":"Card","CardTypeID":7,"Amount":{"baseValue":1}},
                           {"Type":"Card","CardTypeID":10,"Amount":{"baseValue":1}},
                           {"Type":"Money","Amount":{"baseValue":250}}]})"));
    ASSERT_TRUE(ui.Click(Rows(scene)[0]->gameObject()));  // C: Money 100 or 20 gems
    ASSERT_TRUE(ui.Click(scene->InfoPanel->BuyForItemTwoButton->gameObject()));
    EXPECT_FALSE(scene->panelCanvasGroup->gameObject()->activeSelf()) << "the summon look hides the panel";
    ASSERT_TRUE(StepUntilIdle());
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupSummonReward") != nullptr; }));
    app.Advance(2);

    const auto sent = Sent("/Skarvel//api/Recruitment");
    // One press must send one request, and its ItemType names the resource of the chosen button,
    // here the second price.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("ItemType").as_string(), "Premium money");
    EXPECT_EQ(sent[0].at("RecruitmentType").as_string(), "C");
    auto* popup = dynamic_cast<PopupSummonReward*>(OpenPopup("PopupSummonReward"));
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentsInChildren<UI_ResourceIcon>().size(), 3u);

    // A summon is reported under its own name, so the LevelUp list has to stay empty.
    EXPECT_TRUE(fakes.analytics->EventsNamed("LevelUp").empty());
    const auto events = fakes.analytics->EventsNamed("Summon");
    ASSERT_EQ(events.size(), 1u);
    const auto& p = events[0].parameters;
    EXPECT_EQ(*p.Find("SummonID")->If<std::int64_t>(), 3);
    EXPECT_EQ(*p.Find("SummonName")->If<std::string>(), "Summon C");
    // Cards are reported by type id written as text and other rewards by their resource type, so
    // this answer gives "7", "10" and "Money".
    const auto* kinds = p.Find("CardsTypes")->If<engine::json::Value::List>();
    ASSERT_TRUE(kinds);
    ASSERT_EQ(kinds->size(), 3u);
    EXPECT_EQ(*(*kinds)[0].If<std::string>(), "7");
    EXPECT_EQ(*(*kinds)[2].If<std::string>(), "Money");

    ASSERT_TRUE(ui.Click(popup->OkButton->gameObject()));
    app.Advance(1);
    EXPECT_TRUE(scene->panelCanvasGroup->gameObject()->activeSelf());
    EXPECT_TRUE(scene->InfoPanel->gameObject()->activeSelf());
    EXPECT_EQ(scene->InfoPanel->Name->text, "Summon C") << "the selected row fills the panel again";
    // The effects went off CardsAmount + 3 seconds after the buy.
    app.Advance(scene->CardsAmount + 3);
    // By now more than CardsAmount + 3 seconds have passed since the press, so no effect may still
    // be emitting.
    for (const auto& effect : scene->Effects) EXPECT_FALSE(effect->emission.enabled);
}

// The button can be pressed because the player holds the price; the refusal comes from the server.
// The panel must be back within a second, with no reward popup and no event for a summon that did
// not happen.
TEST_F(SummonTest, ARefusedSummonReturnsToTheListAtOnce) {
    SummoneScene* scene = OpenSummons(kTwoTypes);
    ASSERT_TRUE(scene);
    server.On("/Skarvel//api/Recruitment", TestResponse::Json(R"({"Success":"false","Error":"Not enough gold."})"));
    ASSERT_TRUE(ui.Click(Rows(scene)[2]->gameObject()));
    ASSERT_TRUE(ui.Click(scene->InfoPanel->BuyForItemOneButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    app.Advance(1);
    EXPECT_TRUE(scene->panelCanvasGroup->gameObject()->activeSelf());
    EXPECT_EQ(OpenPopup("PopupSummonReward"), nullptr);
    EXPECT_TRUE(fakes.analytics->EventsNamed("Summon").empty());
}

TEST_F(SummonTest, TheRewardIconsAppearOneAfterAnother) {
    PopupSummonReward* popup = nullptr;
    // The popup arrives through a callback some frames later, so the test has to wait until the
    // pointer is set before filling it.
    Scene().OpenPopup<PopupSummonReward>("PopupSummonReward", [&](PopupSummonReward* p) { popup = p; });
    ASSERT_TRUE(app.RunUntil([&] { return popup != nullptr; }));
    std::vector<Kestrune::ResourceData> rewards(4);
    for (auto& r : rewards) r.Type = "Money";
    popup->PopulateWithInfo(rewards);
    auto icons = popup->Content->GetComponentsInChildren<UI_ResourceIcon>();
    ASSERT_EQ(icons.size(), 4u);
    const auto alpha = [&](int i) { return icons[i]->GetComponent<engine::CanvasGroup>()->alpha; };
    // At 0.85 s the first icon is nearly opaque, the third has begun to fade in, and the fourth is
    // 0.05 s short of its start. By 1.85 s all four have finished.
    app.Advance(0.85);
    EXPECT_GT(alpha(0), 0.9f);
    EXPECT_GT(alpha(2), 0);
    EXPECT_FLOAT_EQ(alpha(3), 0) << "the fourth starts at 0.9 s";
    app.Advance(1.0);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(alpha(i), 1) << i;
}

// The broken answers run one after another in the same scene, so whatever state one of them left
// behind would also block the next round.
TEST_F(SummonTest, ASummonWithNoAnswerToGoOnNoLongerLeavesTheSceneWithoutAButton) {
    SummoneScene* scene = OpenSummons(kTwoTypes);
    ASSERT_TRUE(scene);
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        // Registering the path again replaces the answer of the round before.
        server.On("/Skarvel//api/Recruitment", c.answer);
        ASSERT_TRUE(ui.Click(Rows(scene)[2]->gameObject()));
        ASSERT_TRUE(ui.Click(scene->InfoPanel->BuyForItemOneButton->gameObject()));
        ASSERT_TRUE(StepUntilIdle());
        app.Advance(1);
        ASSERT_TRUE(engine::testing::AlertsLeadOn(app, ui));
        EXPECT_EQ(OpenPopup("PopupSummonReward"), nullptr);
        // An empty reason means the button can be clicked. Both the way out of the scene and the
        // way to try again have to be open.
        EXPECT_EQ(ui.WhyNotClickable(scene->HomeButton->gameObject()), "");
        EXPECT_EQ(ui.WhyNotClickable(scene->InfoPanel->BuyForItemOneButton->gameObject()), "");
        ASSERT_TRUE(ui.Click(scene->InfoPanel->CloseButton->gameObject()));
    }
}

// The offer for a found card is asked once the summon's rewards are closed, only for a card type
// the player held neither in reserve nor in stash before.
TEST_F(SummonTest, ASummonYieldingANewCardAsksForTheFoundCardOffer) {
    // The player owns kHero from the start, so summoning it is no find; kOther is not owned, so
    // its first summon is.
    Own(1, kHero);
    std::vector<std::string> asked;
    // Replaces the real offer request with a recorder, so the test can see both how often and when
    // the offer is asked for.
    Kestrune::OfferHooks::AskOffer.Install(
        [&](const std::string& tag, Kestrune::OfferHooks::LotForPlayer) { asked.push_back(tag); });
    SummoneScene* scene = OpenSummons(kTwoTypes);
    ASSERT_TRUE(scene);
    const struct {
        int cardType;
        size_t asks;
    } cases[] = {{kHero, 0}, {kOther, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardType);
        asked.clear();
        // SummonedRewards is empty on purpose: the found card is recognised from Cards alone, and
        // the popup opens even with nothing to show.
        server.On("/Skarvel//api/Recruitment",
                  TestResponse::Json(R"({"Success":"true","Cards":[{"CardTypeID":)" + std::to_string(c.cardType) +
                                     R"(}],"SummonedRewards":[]})"));
        ASSERT_TRUE(ui.Click(Rows(scene)[0]->gameObject()));
        ASSERT_TRUE(ui.Click(scene->InfoPanel->BuyForItemTwoButton->gameObject()));
        ASSERT_TRUE(StepUntilIdle());
        ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupSummonReward") != nullptr; }));
        app.Advance(2);
        // Checked while the rewards are still open; the offer may only follow the press on
        // OkButton.
        EXPECT_TRUE(asked.empty()) << "not over the rewards";
        auto* popup = dynamic_cast<PopupSummonReward*>(OpenPopup("PopupSummonReward"));
        ASSERT_TRUE(popup);
        ASSERT_TRUE(ui.Click(popup->OkButton->gameObject()));
        app.Advance(1);
        EXPECT_EQ(asked.size(), c.asks);
        // The first case expects no request, so there is a tag to compare only when something was
        // recorded.
        if (!asked.empty()) EXPECT_EQ(asked[0], "cardFoundBooster");
        // Lets the effects of this summon run out before the next case starts another.
        app.Advance(scene->CardsAmount + 3);
    }
    // The hook is shared by the whole program and its lambda refers to the local `asked`, so it is
    // taken out while that vector still exists.
    Kestrune::OfferHooks::AskOffer.Reset();
}

}  // namespace
}  // namespace summon_test
