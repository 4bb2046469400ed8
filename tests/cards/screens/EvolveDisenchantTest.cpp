// The evolve tab's enablement and request, and the disenchant page with an agreed and a refused
// answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cards/MergingManager.h"
#include "cards/PopupDisenchant.h"
#include "cards/PopupFullCardInfo.h"
#include "tests/cards/screens/CardScreensFixture.h"
#include "widgets/RewardIconUI.h"
#include "widgets/UI_ResourceIcon.h"

namespace card_screens_test {
namespace {

using Orvenna_Main::Scripts::GUI::MergingManager;

// Takes the card popup's evolve tab and disenchant page from the press of a button to the request
// at the fake server and back to what the popup shows. Amounts, tier and level are set before the
// popup opens, because the pages are filled from them. The request tests register their answers
// first, press, and step until the server is idle. A success leads to a second request that
// fetches the player, so those tests wait twice; a refusal must not cause that fetch.
void SetLevel(Kestrune::CardRuntime& card, int level) { (*card.namedStats.Find("LEVEL"))->SetBaseValue(level); }

// One row of the rule table. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores, and must be unique. The label in maxAfter is compared whole,
// colour tag included.
struct EvolveCase {
    std::string name;
    int tier, level, shards, money;
    bool possible;
    int costIcons;
    std::string maxAfter;
};

// Joins the screen fixture with the parameter, so every case starts with its own scene and player.
class EvolveRuleTest : public CardScreenTest, public ::testing::WithParamInterface<EvolveCase> {};

TEST_P(EvolveRuleTest, EvolveNeedsTheLevelCapEveryCostAndATierLeft) {
    const EvolveCase& c = GetParam();
    SetAmount("Shard Ragna", c.shards);
    SetAmount("Money", c.money);
    // The level is set on the owned card before the popup opens, so the page is filled with the
    // case's values.
    auto card = Own(1, kHero, c.tier);
    SetLevel(*card, c.level);
    PopupFullCardInfo* popup = OpenInfo(card);
    // At the last tier the tab is shown but cannot be pressed; the page is checked all the same.
    popup->MergeButton->button->onClick.Invoke();
    // The hero has three tiers, so only tiers 1 and 2 leave the tab pressable.
    EXPECT_EQ(Interactable(popup->MergeButton), c.tier < 3);
    MergingManager* tab = popup->Merge.Get();

    EXPECT_EQ(tab->UpgradeButton->interactable, c.possible);
    // The notice is the exact opposite of the button: one of the two always tells the player where
    // he stands.
    EXPECT_EQ(tab->UnAvailableText->activeSelf(), !c.possible);
    // Two icons stand for the two costs, shards and money. The last tier has no next step to pay
    // for and shows none.
    EXPECT_EQ(int(tab->Slot->GetComponentsInChildren<UI_ResourceIcon>().size()), c.costIcons);
    EXPECT_EQ(tab->maxLevelAfter->text, c.maxAfter);
    // Only the case at level 4 expects red. The last tier at level 10 stays white although its
    // label names 30 as the maximum.
    EXPECT_EQ(popup->cardView->cardLevelText->color, c.level < 10 ? engine::Color::red() : engine::Color::white());
}

// Each refused case fails for one reason. Level 4 is below the cap of 10 with every cost held; 0
// shards fail at the cap with the money held; tier 3 fails with 100 shards and 100000 money, so
// cost cannot be the cause. The label goes from 10 to a green 20 for tier 1, and at the last tier
// it gives the present 30 without colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvolveRuleTest,
    ::testing::Values(EvolveCase{"BelowTheLevelCap", 1, 4, 40, 1000, false, 2, "Max. Level  <color=green>20</color>"},
                      EvolveCase{"AtTheCapWithEveryCost", 1, 10, 40, 1000, true, 2, "Max. Level  <color=green>20</color>"},
                      EvolveCase{"ACostNotHeld", 1, 10, 0, 1000, false, 2, "Max. Level  <color=green>20</color>"},
                      EvolveCase{"AtTheLastTier", 3, 10, 100, 100000, false, 0, "Max. Level  30"}),
    [](const auto& info) { return info.param.name; });

// The level text belongs to the card view, which stays on screen across the tabs, so the evolve
// tab has to restore the colour when it is left.
TEST_F(CardScreenTest, LeavingTheEvolveTabTakesTheRedLevelOff) {
    PopupFullCardInfo* popup = OpenInfo(Own(1, kHero));
    ASSERT_TRUE(ui.Click(popup->MergeButton->gameObject()));
    ASSERT_EQ(popup->cardView->cardLevelText->color, engine::Color::red());
    ASSERT_TRUE(ui.Click(popup->infoButton->gameObject()));
    EXPECT_EQ(popup->cardView->cardLevelText->color, engine::Color::white());
}

// The evolve answer names the card but brings no player, so the new tier can reach the popup only
// through the player fetch that follows.
TEST_F(CardScreenTest, EvolveSendsTheCardAndShowsTheEvolvedCardOnceThePlayerIsRefreshed) {
    SetAmount("Shard Ragna", 40);
    SetAmount("Money", 1000);
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"true","Card":{"ID":1,"TypeID":7}})"));
    server.On("/Skarvel/api/GetPlayer", TestResponse::Json(R"({"Success":"true","Player":{"Reserve":[
        {"ID":1,"TypeID":7,"Evolution":2,"Stats":{"LEVEL":{"type":"LEVEL","baseValue":10,"minValue":1,"maxValue":20}}}]}})"));
    auto card = Own(1, kHero);
    // Level 10 with 40 shards and 1000 money is the case the rule table lists as possible, so the
    // button can be clicked.
    SetLevel(*card, 10);
    PopupFullCardInfo* popup = OpenInfo(card);
    ASSERT_TRUE(ui.Click(popup->MergeButton->gameObject()));
    ASSERT_TRUE(ui.Click(popup->Merge->UpgradeButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    // The first wait covers the evolve request, the second the player fetch started by its answer.
    ASSERT_TRUE(StepUntilIdle());

    auto sent = Sent("/Skarvel//api/EvolveCard");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("cardID").as_int64(), 1);
    // An existing card is named by its ID alone and the type stays 0. Creating a pet from shards
    // uses the same address but sends the type.
    EXPECT_EQ(sent[0].at("cardTypeID").as_int64(), 0);
    ASSERT_TRUE(popup->_card);
    EXPECT_EQ(popup->_card->EvolutionTier(), 2);
    // Both cards have ID 1, so only comparing the pointers shows that the popup moved on from the
    // old object.
    EXPECT_NE(popup->_card, card) << "the popup shows the refreshed reserve card";
}

// The request is started directly, because this card is below its level cap and the evolve button
// is off.
TEST_F(CardScreenTest, ARefusedEvolveReportsItAndGivesFalse) {
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"false"})"));
    auto card = Own(1, kHero);
    PopupFullCardInfo* popup = OpenInfo(card);
    ASSERT_TRUE(ui.Click(popup->MergeButton->gameObject()));
    // Collecting the results in a list checks that the callback ran exactly once as well as what
    // it gave.
    std::vector<bool> results;
    popup->Merge->SyncUpgradeWithServer([&results](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(StepUntilIdle());
    app.Advance(1);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(AlertText("PopUpOneButton"), "Something went wrong... Change cards in squad and try again.");
    // Nothing changed on the server, so there is no reason to fetch the player again.
    EXPECT_TRUE(Sent("/Skarvel/api/GetPlayer").empty());
}

// The card is made from its type and not owned, and the page is filled by a direct call. With a
// single tier the marks before and after are the same picture.
TEST_F(CardScreenTest, ATypeWithOneTierShowsNoEvolutionMarks) {
    auto type = Config().FindCardType(kOther);
    auto card = std::make_shared<Kestrune::CardRuntime>(type, 1);
    PopupFullCardInfo* popup = OpenInfo(card);
    popup->Merge->PopulateWithPetInfo(card);
    EXPECT_EQ(cards_test::View(*card, "Evolution").max, 1);
    // Asserted first because the lines below read the sprite's path.
    ASSERT_TRUE(popup->Merge->evolutionBefore->sprite);
    EXPECT_EQ(popup->Merge->evolutionBefore->sprite->path, "GUI/CardFrameNew/lines-stars/noevo");
    EXPECT_EQ(popup->Merge->evolutionAfter->sprite->path, "GUI/CardFrameNew/lines-stars/noevo");
}

// Opens the disenchant page the way a player does, through the button on the card popup.
class DisenchantTest : public CardScreenTest {
public:
    PopupFullCardInfo* OpenDisenchant() {
        // A second copy of the same type is owned, so the cardID of 1 in the request shows that
        // the opened card was sent and not its twin.
        Own(2, kHero);
        PopupFullCardInfo* popup = OpenInfo(Own(1, kHero));
        EXPECT_TRUE(Shown(popup->DisenchantButton));
        EXPECT_TRUE(ui.Click(popup->DisenchantButton->gameObject()));
        return popup;
    }
    // The page is looked up under the popup, so OpenDisenchant has to come first. The result may
    // be null.
    PopupDisenchant* Page(PopupFullCardInfo* popup) {
        return popup->gameObject()->GetComponentInChildren<PopupDisenchant>();
    }
};

// The page offers one kind of dust for this tier 1 card. Agreement closes the popup and fetches
// the player, whose answer here holds nothing but the success flag.
TEST_F(DisenchantTest, ThePageListsTheDustOfTheCardsTierAndOkSendsTheSingleCard) {
    server.On("/Skarvel//api/DisenchantCard", TestResponse::Json(R"({"Success":"true"})"));
    server.On("/Skarvel/api/GetPlayer", TestResponse::Json(R"({"Success":"true"})"));
    PopupFullCardInfo* popup = OpenDisenchant();
    PopupDisenchant* page = Page(popup);
    ASSERT_NE(page, nullptr);
    auto icons = page->Content->GetComponentsInChildren<RewardIconUI>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->resource->type, "Dust common");

    ASSERT_TRUE(ui.Click(page->OkButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    // This second wait is for the player fetch that the first answer sets off.
    ASSERT_TRUE(StepUntilIdle());
    auto sent = Sent("/Skarvel//api/DisenchantCard");
    ASSERT_EQ(sent.size(), 1u);
    // The fields are searched as one piece of text, so their order counts too. A single card goes
    // by cardID, while the count and the type stay 0 and the stash list stays null.
    EXPECT_EQ(boost::json::serialize(sent[0]).find(R"("cardCount":0,"cardID":1,"cardType":0,"stashCards":null)") !=
                  std::string::npos,
              true)
        << boost::json::serialize(sent[0]);
    EXPECT_EQ(sent[0].at("$type").as_string(), "DisenchantData");
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_EQ(Sent("/Skarvel/api/GetPlayer").size(), 1u) << "the player is fetched again";
}

// A refusal has to leave the popup as it was, so that the player can go on from the same card.
TEST_F(DisenchantTest, ARefusedDisenchantLeavesThePopupTheCardAndTheTabs) {
    server.On("/Skarvel//api/DisenchantCard", TestResponse::Json(R"({"Success":"false","Error":"Card is locked"})"));
    PopupFullCardInfo* popup = OpenDisenchant();
    // Holding the pointer from before the request lets the later check tell the same card from an
    // equal one put in its place.
    auto card = popup->_card;
    ASSERT_TRUE(ui.Click(Page(popup)->OkButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    // The alert needs some app time to open after the answer has arrived.
    app.Advance(1);
    EXPECT_FALSE(popup->IsClosed());
    EXPECT_EQ(popup->_card, card);
    EXPECT_TRUE(Shown(popup->DisenchantButton));
    EXPECT_TRUE(Sent("/Skarvel/api/GetPlayer").empty());
    EXPECT_EQ(AlertText("PopUpOneButton"), "Card is locked") << "the common handling reports the refusal";
}

}  // namespace
}  // namespace card_screens_test
