// The card info popup: which tabs a card gets by ownership, the create-from-shards panel and its
// request, the buy button, the combo page, the full-screen picture and cards it cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "cards/CardFull_UI.h"
#include "cards/ComboSlotUI.h"
#include "cards/PopupFindCard.h"
#include "core/hooks/AnswerHooks.h"
#include "cards/PopupFullCardInfo.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "tests/cards/screens/CardScreensFixture.h"
#include "widgets/CardLinks.h"
#include "widgets/IndicatingBar.h"
#include "widgets/PopupUseItem.h"

namespace card_screens_test {
namespace {

using Kestrune::CardRuntime;

// One way of holding a card and the tabs expected for it. The make function runs inside the test
// body, because the cases are built before the fixture has a configuration or a player to work on.
struct TabsCase {
    std::string name;
    // Puts the player's cards in place and returns the card to open.
    std::function<std::shared_ptr<CardRuntime>(CardScreenTest&)> make;
    // The cases fill these by position, so their order must stay as it is. An "On" flag counts
    // only when the flag before it is true.
    bool upgrade, upgradeOn, evolve, evolveOn, disenchant, create;
};

class CardInfoTabsTest : public CardScreenTest, public ::testing::WithParamInterface<TabsCase> {};

TEST_P(CardInfoTabsTest, TabsFollowOwnership) {
    const TabsCase& c = GetParam();
    PopupFullCardInfo* popup = OpenInfo(c.make(*this));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->UpgradeButton), c.upgrade);
    // Whether a tab can be pressed is compared only when the tab is expected on screen; a hidden
    // tab's state is left open.
    if (c.upgrade) {
        EXPECT_EQ(Interactable(popup->UpgradeButton), c.upgradeOn);
    }
    EXPECT_EQ(Shown(popup->MergeButton), c.evolve);
    if (c.evolve) {
        EXPECT_EQ(Interactable(popup->MergeButton), c.evolveOn);
    }
    EXPECT_EQ(Shown(popup->DisenchantButton), c.disenchant);
    // The create flag is checked on AbilitiesPanel, which is expected to be active only for a card
    // type the player does not own.
    EXPECT_EQ(popup->AbilitiesPanel->activeSelf(), c.create);
    EXPECT_TRUE(Shown(popup->infoButton));
    EXPECT_TRUE(Shown(popup->ComboButton));
}

INSTANTIATE_TEST_SUITE_P(
    Ownership, CardInfoTabsTest,
    ::testing::Values(
        TabsCase{"OnlyCopy", [](CardScreenTest& t) { return t.Own(1, kHero); }, true, true, true, true, false, false},
        TabsCase{"SecondCopyOutsideArmies",
                 [](CardScreenTest& t) {
                     // The extra copy is what makes the disenchant tab appear: the "OnlyCopy" case
                     // opens the same card without it and expects no such tab.
                     t.Own(2, kHero);
                     return t.Own(1, kHero);
                 },
                 true, true, true, true, true, false},
        TabsCase{"SecondCopyInAnArmy",
                 [](CardScreenTest& t) {
                     t.Own(2, kHero);
                     auto card = t.Own(1, kHero);
                     // Own returns the same object the reserve holds, so this marks the player's
                     // own card. A second copy still exists, yet the opened one must not offer
                     // disenchanting while it is in an army.
                     card->SetInArmy(true);
                     return card;
                 },
                 true, true, true, true, false, false},
        TabsCase{"AtItsLevelCap",
                 [](CardScreenTest& t) {
                     // An owned card starts at level 4 of 10. Raising it to 10, the cap of tier 1,
                     // must keep the upgrade tab visible but disabled.
                     auto card = t.Own(1, kHero);
                     (*card->namedStats.Find("LEVEL"))->SetBaseValue(10);
                     return card;
                 },
                 true, false, true, true, false, false},
        TabsCase{"AtItsLastTier", [](CardScreenTest& t) { return t.Own(1, kHero, 3); }, true, true, true, false, false,
                 false},
        TabsCase{"OwnedPet", [](CardScreenTest& t) { return t.Own(1, kPet); }, true, true, true, true, false, false},
        TabsCase{"NotOwned", [](CardScreenTest& t) { return t.OfType(kHero); }, false, false, false, false, false, true},
        TabsCase{"StashCardOfAnOwnedType",
                 [](CardScreenTest& t) {
                     // The type is owned through the reserve while the opened card stands for a
                     // stash entry, so neither the owner's tabs nor the create panel may show.
                     t.Own(1, kHero);
                     Kestrune::ResourceRuntime stash(t.Config().FindCardType(kHero), 2);
                     return std::make_shared<CardRuntime>(stash);
                 },
                 false, false, false, false, false, false},
        TabsCase{"OwnedTypeWithoutTiers", [](CardScreenTest& t) { return t.Own(1, kFlat); }, false, false, false, false,
                 false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(CardScreenTest, EvolveTabAlertShowsWhenTheNextTierIsAffordable) {
    // These are exactly the costs of the hero's second tier, 40 shards and 1000 gold, so the alert
    // has to appear at equality and not only above it.
    SetAmount("Shard Ragna", 40);
    SetAmount("Money", 1000);
    PopupFullCardInfo* popup = OpenInfo(Own(1, kHero));
    ASSERT_TRUE(popup->MergeButton);
    EXPECT_TRUE(popup->MergeButton->alarmer->activeSelf());
}

TEST_F(CardScreenTest, CreatePanelShowsOneBarPerShardAndEnablesCreateOnlyWithEnoughOfEach) {
    // Creating the hero takes 30 "Shard Ragna" and 5 "Shard Rune". With 40 and 2 the first bar is
    // full and green, the second is short and red, and one short shard is enough to disable the
    // button.
    SetAmount("Shard Ragna", 40);
    SetAmount("Shard Rune", 2);
    PopupFullCardInfo* popup = OpenInfo(OfType(kHero));
    auto bars = popup->shardsForCreateTransform->GetComponentsInChildren<IndicatingBar>();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->ProgressText->color, engine::Color::green());
    EXPECT_EQ(bars[1]->ProgressText->color, engine::Color::red());
    EXPECT_FALSE(popup->createCardButton->interactable);

    // A changed amount is shown after the popup is populated again, so the test reloads the card
    // by hand. The step after it gives the replaced bars time to go before they are counted.
    SetAmount("Shard Rune", 5);
    popup->PopulateWithCardInfo(OfType(kHero));
    app.Step();
    EXPECT_TRUE(popup->createCardButton->interactable);
    EXPECT_EQ(popup->shardsForCreateTransform->GetComponentsInChildren<IndicatingBar>().size(), 2u)
        << "a reload replaces the bars";
}

TEST_F(CardScreenTest, CreateFromShardsSendsTheTypeAndSwitchesToTheCreatedCard) {
    // Just enough for one hero: 30 and 5 are the exact costs of its first tier.
    SetAmount("Shard Ragna", 30);
    SetAmount("Shard Rune", 5);
    // The answer has to carry both parts. "Player" brings card 77 into the reserve with its stats,
    // and "Card" tells the popup which card to switch to.
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"true",
        "Player":{"Reserve":[{"ID":77,"TypeID":7,"Evolution":1,"Stats":{"LEVEL":{"type":"LEVEL","baseValue":1,"minValue":1,"maxValue":10}}}]},
        "Card":{"ID":77,"TypeID":7}})"));
    PopupFullCardInfo* popup = OpenInfo(OfType(kHero));
    ASSERT_TRUE(ui.Click(popup->createCardButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    app.Step();

    auto sent = Sent("/Skarvel//api/EvolveCard");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("cardTypeID").as_int64(), kHero);
    // A card made from its type alone has id 0, so the server has to go by the type id.
    EXPECT_EQ(sent[0].at("cardID").as_int64(), 0);
    EXPECT_EQ(sent[0].at("$type").as_string(), "Kestrune.MergeCardsData");
    ASSERT_TRUE(popup->_card);
    EXPECT_EQ(popup->_card->Id(), 77);
    EXPECT_TRUE(Shown(popup->UpgradeButton)) << "the created card is owned";
}

TEST_F(CardScreenTest, RefusedCreateSaysSoAndStaysOnTheCard) {
    SetAmount("Shard Ragna", 30);
    SetAmount("Shard Rune", 5);
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"false"})"));
    auto card = OfType(kHero);
    PopupFullCardInfo* popup = OpenInfo(card);
    ASSERT_TRUE(ui.Click(popup->createCardButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    // The alert opens over later steps and not at once with the answer, so the test waits for it
    // before reading its text.
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupOneButton") != nullptr; }));
    EXPECT_EQ(AlertText("PopupOneButton"), "IMPROVE_CARD_EXISTS");
    // Compares pointers: the popup must still hold the very object it was opened with, not an
    // equal copy.
    EXPECT_EQ(popup->_card, card);
}

TEST_F(CardScreenTest, CreateAnswerWithoutItsCardLeavesThePopupOnTheCard) {
    SetAmount("Shard Ragna", 30);
    SetAmount("Shard Rune", 5);
    // Success is reported but no "Card" names the result, so there is nothing to switch to and the
    // popup has to keep the card it shows.
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"true"})"));
    auto card = OfType(kHero);
    PopupFullCardInfo* popup = OpenInfo(card);
    ASSERT_TRUE(ui.Click(popup->createCardButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(popup->_card, card);
}

TEST_F(CardScreenTest, BuyButtonOffersThePurchasableCardForItsPrice) {
    // This type can be bought because the fixture has an item "Card Other" that points to it by
    // CardTypeID and costs 150 gems.
    PopupFullCardInfo* popup = OpenInfo(OfType(kOther));
    ASSERT_TRUE(popup->buyCardButton->gameObject()->activeSelf());
    ASSERT_TRUE(ui.Click(popup->buyCardButton->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupUseItem") != nullptr; }));
    auto* use = dynamic_cast<PopupUseItem*>(OpenPopup("PopupUseItem"));
    EXPECT_EQ(use->Message->text, "Do you want to buy card of5-stars card ofCard 10 for-za150 Gems right now?");
    EXPECT_EQ(use->Item->type, "Card Other");

    popup = nullptr;
    use->Close();
    app.Advance(1);
    auto* hero = OpenPopup("PopUpCardInfo");
    ASSERT_NE(hero, nullptr);
    // No item sells the hero type, so the popup that has just shown the buy button must hide it
    // again when it is given another card.
    dynamic_cast<PopupFullCardInfo*>(hero)->PopulateWithCardInfo(OfType(kHero));
    EXPECT_FALSE(dynamic_cast<PopupFullCardInfo*>(hero)->buyCardButton->gameObject()->activeSelf());
}

TEST_F(CardScreenTest, ComboPageListsTheCardsCombosFewestMembersFirstWithTheGivenOneOnTop) {
    auto combo = [](int id, std::vector<int> members) {
        auto c = std::make_shared<Kestrune::TeamAbility>();
        c->Id = id;
        c->Name = {{"EN", "Combo " + std::to_string(id)}};
        c->CardTypes = std::move(members);
        return c;
    };
    // Combo 4 lacks the hero and must not be listed. The others have 3, 2 and 4 members for ids 1,
    // 2 and 3, so sorting by size gives 2, 1, 3, which differs from the configured order.
    Config().combos = {combo(1, {kHero, kOther, kPet}), combo(2, {kHero, kOther}), combo(3, {kHero, kOther, kPet, kFlat}),
                       combo(4, {kOther, kPet})};
    PopupFullCardInfo* popup = OpenInfo(Own(1, kHero));
    auto names = [&] {
        std::vector<std::string> out;
        auto* content = popup->AbilityInfoContent->transform();
        for (int i = 0; i < content->childCount(); ++i) {
            auto* row = content->GetChild(i)->GetComponent<ComboSlotUI>();
            // A reload only requests the destruction of the old rows, and they stay children until
            // a later step. No step runs between the reload and this read, so without the check
            // both old and new rows would be counted.
            if (row && !row->gameObject()->IsDestroyRequested()) out.push_back(row->nameText->text);
        }
        return out;
    };
    ASSERT_TRUE(ui.Click(popup->ComboButton->gameObject()));
    EXPECT_EQ(names(), (std::vector<std::string>{"Combo 2", "Combo 1", "Combo 3"}));

    // Index 2 is combo 3, the largest, which sorting alone would put last. Given explicitly it
    // moves to the top, while 2 and 1 keep their order below it.
    popup->LoadCardInfo(popup->_card, Config().combos[2]);
    popup->LoadAbilityInfo(Config().combos[2]);
    EXPECT_EQ(names(), (std::vector<std::string>{"Combo 3", "Combo 2", "Combo 1"}));
    EXPECT_TRUE(popup->AbilityInfoContent->activeInHierarchy());
}

TEST_F(CardScreenTest, ClickOnTheLargeCardShowsThePictureFullScreenAndBringsTheCardBack) {
    // The 7 in the path is the hero's type id, so this name has to change together with kHero.
    engine::Resources::RegisterSprite("_graph/Cards/card_7", {});
    PopupFullCardInfo* popup = OpenInfo(Own(1, kHero));
    engine::GameObject* large = popup->_cardGO.Get();
    ASSERT_NE(large, nullptr);
    ASSERT_TRUE(ui.Click(large));
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopUpFullscreenCard") != nullptr; }));
    EXPECT_FALSE(large->activeSelf());
    EXPECT_EQ(OpenPopup("PopUpCardInfo"), popup) << "the large card opens no second info popup";

    // The card has to be back as soon as Close returns; no step runs before the next check.
    OpenPopup("PopUpFullscreenCard")->Close();
    EXPECT_TRUE(large->activeSelf());
}

TEST_F(CardScreenTest, ACardRewardOpensTheInfoPopupOfItsTypeAndAnUnknownTypeOpensNothing) {
    ASSERT_TRUE(Kestrune::CardLinks::OpenCardInfo);
    Kestrune::CardLinks::OpenCardInfo(Scene(), std::make_shared<Kestrune::ResourceRuntime>(Config().FindCardType(kHero), 1));
    // OpenPopup compares names exactly. Popups opened through the link are named "PopupCardInfo",
    // those from OpenInfo "PopUpCardInfo", so the two spellings cannot be swapped here.
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupCardInfo") != nullptr; }));
    auto* popup = dynamic_cast<PopupFullCardInfo*>(OpenPopup("PopupCardInfo"));
    EXPECT_EQ(popup->_card->CardTypeId(), kHero);
    popup->Close();
    app.Advance(1);

    // The capture has to exist before the call, or the line that reports the unopened popup would
    // be missed.
    engine::LogCapture log;
    // A null type plays the part of a type the configuration does not know.
    Kestrune::CardLinks::OpenCardInfo(Scene(), std::make_shared<Kestrune::ResourceRuntime>(nullptr, 1));
    // Opening takes some steps, so time has to pass before the absence of a popup proves anything.
    app.Advance(1);
    EXPECT_EQ(OpenPopup("PopupCardInfo"), nullptr);
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& l) { return l.find("nothing opened") != std::string::npos; }));
}

TEST_F(CardScreenTest, AnOpenPopupAskedForACardOfAnUnknownTypeKeepsItsCard) {
    auto card = Own(1, kHero);
    PopupFullCardInfo* popup = OpenInfo(card);
    // Type 999 is not among the fixture's card types, so the card made from this data has no type
    // to show.
    Kestrune::UniqueCardData unknown = cards_test::Owned(5, 999);
    popup->PopulateWithCardInfo(std::make_shared<CardRuntime>(unknown));
    EXPECT_EQ(popup->_card, card);
    EXPECT_FALSE(popup->IsClosed());
}

}  // namespace
}  // namespace card_screens_test

namespace card_screens_test {
namespace {

TEST_F(CardScreenTest, TheFoundCardPopupRevealsTheCardGrowingFromSmall) {
    PopupFindCard* found = nullptr;
    Scene().OpenPopup<PopupFindCard>("PopupFindCard", [&found](PopupFindCard* p) { found = p; });
    ASSERT_TRUE(app.RunUntil([&] { return found != nullptr; }));
    auto card = OfType(kHero);
    found->LoadCardInfo(card);
    auto* view = found->Parent->GetComponentInChildren<CardFull_UI>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->card(), card);
    // Read before any step has run, so this is the starting size of the animation.
    EXPECT_FLOAT_EQ(view->transform()->localScale.x, 0.1f);
    // The extra 0.2 carries the clock past the end of the growth, so the final scale of 2 is
    // reached and not merely approached.
    app.Advance(found->Duration + 0.2);
    EXPECT_FLOAT_EQ(view->transform()->localScale.x, 2.0f);
}

// A found card closes on a tap of the popup's cover or of its 3D card.
TEST_F(CardScreenTest, TheFoundCardPopupClosesFromEitherOfItsControls) {
    // Each pass opens its own popup, because the first control tried already closes the one it
    // belongs to.
    for (bool onCard : {false, true}) {
        SCOPED_TRACE(onCard);
        Kestrune::AnswerHooks::ShowFoundCard(Scene(), Config().FindCardType(kHero));
        PopupFindCard* found = nullptr;
        ASSERT_TRUE(app.RunUntil([&] {
            // The hook returns no popup, so the test looks for it by type under the scene, again
            // after each step until it is there.
            found = Scene().GetComponentInChildren<PopupFindCard>();
            return found != nullptr;
        }));
        ASSERT_TRUE(found->CardGO);
        if (onCard)
            found->CardGO->_cardViewEvent.Invoke(found->card);
        else
            ASSERT_TRUE(ui.Click(found->button.Get()));
        EXPECT_TRUE(found->IsClosed());
        // Gives the closed popup a step to leave the scene; the next pass searches by type and
        // could otherwise pick up the old one.
        app.Step();
    }
}

}  // namespace
}  // namespace card_screens_test
