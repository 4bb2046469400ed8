// The older squad popup: adding a reserve card to a selected slot, the refusals, dragging a card
// out and onto another slot, the mana cost kept as the sum of the army's cards, and a change the
// server refuses undone.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/PopupFullCardInfo.h"
#include "legacy/LegacySubsystem.h"
#include "legacy/popups/PopupEditSquad.h"
#include "model/cards/CardRuntime.h"
#include "tests/armies/ArmyTestSupport.h"
#include "tests/support/UiDriver.h"

namespace {

using engine::testing::TestResponse;

// Works through the real popup with simulated clicks and drags, then compares three views of the
// result: the squad in the model, the cards in the last request and the card views in the popup.
class PopupEditSquadTest : public armies_test::ArmyTest {
protected:
    void SetUp() override {
        armies_test::ArmyTest::SetUp();
        Kestrune::RegisterLegacy();
        // The mana refusal further down works by lowering the maximum of this stat to 0, so the
        // stat has to exist before any test starts.
        ThePlayer().AddStat("FATIGUE", 50, 0, 100);
    }
    std::shared_ptr<Kestrune::Army> Army() { return ThePlayer().Armies.at(0); }
    PopupEditSquad* Open(int squadIndex = 0) {
        auto squad = Army()->ArmySquads.at(size_t(squadIndex));
        // The squad is captured by value, so the shared pointer stays alive until the popup is
        // ready and calls back. The callback can be handed null.
        Scene().OpenPopup<PopupEditSquad>(PopupEditSquad::kTemplate, [squad](PopupEditSquad* p) {
            if (p) p->PopulateWithInfo(squad);
        });
        EXPECT_TRUE(app.RunUntil([] { return OpenPopup(PopupEditSquad::kTemplate) != nullptr; }));
        // Being open is not yet being filled; a few more steps let the popup lay out its slots and
        // cards before a test touches them.
        for (int i = 0; i < 10; ++i) app.Step();
        return dynamic_cast<PopupEditSquad*>(OpenPopup(PopupEditSquad::kTemplate));
    }
    // Reads the ids from the army itself and in squad order, so a comparison also checks the
    // positions and not just which cards are in.
    std::vector<int> Members(int squadIndex = 0) {
        std::vector<int> ids;
        for (const auto& c : Army()->ArmySquads.at(size_t(squadIndex))->squadMembers) ids.push_back(c->Id());
        return ids;
    }
    // Adds up the costs card by card, as an independent figure to hold against the army's own
    // ManaCost.
    int CardsMana() {
        int sum = 0;
        for (const auto& c : Army()->Cards()) sum += c->ManaCost();
        return sum;
    }
    // Searches the views under the reserve list, skipping those without a card. Null means the
    // card is not shown in the reserve.
    CardFull_UI* ReserveCard(PopupEditSquad* popup, int id) {
        for (auto* v : popup->CardsScrollView->gameObject()->GetComponentsInChildren<CardFull_UI>())
            if (v->card() && v->card()->Id() == id) return v;
        return nullptr;
    }
    // Selects the free slot (the one after the members) and taps reserve card `id`.
    void AddFromReserve(PopupEditSquad* popup, int id) {
        // Members fill the slots from the front, so their count is the index of the first free
        // one: with one member, slot 1. A full squad has no such slot and at() throws.
        const size_t free = popup->squadMembers.size();
        // The slot has to be selected before the card is tapped, because a tap with no selection
        // opens the card info instead of adding the card.
        ASSERT_TRUE(ui.Click(popup->saveSlots.at(free)->Button.Get()));
        auto* card = ReserveCard(popup, id);
        ASSERT_TRUE(card) << id;
        ASSERT_TRUE(ui.Click(card->gameObject()));
        for (int i = 0; i < 30; ++i) app.Step();
    }
    // An empty result means either that nothing was sent or that the last request held no cards.
    // Tests that care about the difference first wait for a request.
    std::vector<int> LastSentCards() {
        auto sent = Sent(armies_test::kUpdateArmy);
        std::vector<int> ids;
        if (sent.empty()) return ids;
        for (const auto& v : sent.back().at("cards").as_array()) ids.push_back(int(v.as_int64()));
        return ids;
    }
    engine::testing::UiDriver ui{app};
};

TEST_F(PopupEditSquadTest, ATappedReserveCardJoinsTheSelectedSlotAndIsSent) {
    auto* popup = Open();
    ASSERT_TRUE(popup);
    AddFromReserve(popup, 3);
    ASSERT_TRUE(app.RunUntilLoopback([&] { return !Sent(armies_test::kUpdateArmy).empty(); }));
    // Card 1 is the member the squad starts with; the added card 3 takes the place behind it.
    EXPECT_EQ(Members(), (std::vector<int>{1, 3}));
    EXPECT_EQ(LastSentCards(), (std::vector<int>{1, 3}));
    EXPECT_EQ(Army()->ManaCost(), CardsMana());
}

TEST_F(PopupEditSquadTest, WithoutASelectedSlotATapOpensTheCardInfo) {
    auto* popup = Open();
    ASSERT_TRUE(popup);
    ASSERT_TRUE(ui.Click(ReserveCard(popup, 3)->gameObject()));
    EXPECT_TRUE(app.RunUntil([] { return OpenPopup("PopUpCardInfo") != nullptr; }));
    // The tap must leave the squad alone, so the starting member is still the only one.
    EXPECT_EQ(Members(), (std::vector<int>{1}));
}

TEST_F(PopupEditSquadTest, RefusedCardsLeaveTheSquadAndTheManaCostAsTheyWere) {
    struct Case {
        const char* why;
        int typeId;
        int fatigueMax;
        const char* message;
    };
    const Case cases[] = {
        {"one copy", card_screens_test::kOther, 100, "Can't add that card in that army. One copy of this cards already in."},
        {"mana", card_screens_test::kFlat, 0,
         "Can't add that card in that army. Not enough maximum value of Mana. Please increase your level, to add more cards in your army ..."},
    };
    // Raised before use, so the cases get cards 41 and 42 and each adds a card of its own.
    int id = 40;
    for (const Case& c : cases) {
        Own(++id, c.typeId);
        (*ThePlayer().namedStats.Find("FATIGUE"))->SetMaxValue(c.fatigueMax);
        // Refresh follows both the new card and the changed maximum, and comes before the cost is
        // noted, so that the later comparison sees the effect of the tap alone.
        Army()->Refresh();
        const int before = Army()->ManaCost();
        auto* popup = Open();
        ASSERT_TRUE(popup) << c.why;
        AddFromReserve(popup, id);
        EXPECT_EQ(Members(), (std::vector<int>{1})) << c.why;
        EXPECT_EQ(Army()->ManaCost(), before) << c.why;
        EXPECT_EQ(AlertText("PopupOneButton"), c.message) << c.why;
        // A refusal is decided in the client, so no request may leave for the server.
        EXPECT_TRUE(Sent(armies_test::kUpdateArmy).empty()) << c.why;
        // The alert and the popup are both closed and given time to go; otherwise the next round
        // could find the old ones by name and check the wrong message.
        dynamic_cast<Popup*>(OpenPopup("PopupOneButton"))->Close();
        popup->Close();
        for (int i = 0; i < 60; ++i) app.Step();
    }
}

TEST_F(PopupEditSquadTest, DraggingACardOutReturnsItToTheReserve) {
    auto* popup = Open();
    ASSERT_TRUE(popup);
    CardFull_UI* member = popup->squadMembers.at(0).Get();
    // The drop target is the reserve area as a whole, not a particular card in it.
    ASSERT_TRUE(ui.DragAndDrop(member->gameObject(), ui.Find("Reserve")));
    ASSERT_TRUE(app.RunUntilLoopback([&] { return !Sent(armies_test::kUpdateArmy).empty(); }));
    EXPECT_TRUE(Members().empty());
    // A request is known to have been sent by now, so the empty list means the server was told of
    // an empty squad.
    EXPECT_TRUE(LastSentCards().empty());
    EXPECT_TRUE(ReserveCard(popup, 1));
    EXPECT_EQ(Army()->ManaCost(), CardsMana());
}

TEST_F(PopupEditSquadTest, DraggingOntoAnotherSlotSwapsAndBeyondTheLastMovesLast) {
    // Builds the two-card squad {1, 3} directly in the model, without the popup and so without a
    // request that would end the later wait too early.
    for (const auto& card : ThePlayer().GetReserveWithoutArmy(*Army()))
        if (card->Id() == 3) Army()->ArmySquads.at(0)->squadMembers.push_back(card);
    // The member list was changed behind the squad's back, so the squad is updated before the
    // popup is filled from it.
    Army()->ArmySquads.at(0)->UpdateSquadInfo();
    auto* popup = Open();
    ASSERT_TRUE(popup);
    // The card at place 0 is dropped on occupied slot 1, turning {1, 3} into {3, 1}.
    ASSERT_TRUE(ui.DragAndDrop(popup->squadMembers.at(0)->gameObject(), popup->saveSlots.at(1)->gameObject()));
    ASSERT_TRUE(app.RunUntilLoopback([&] { return !Sent(armies_test::kUpdateArmy).empty(); }));
    EXPECT_EQ(Members(), (std::vector<int>{3, 1}));
    // Called directly, as no drag is needed to pass an index past the end. From {3, 1} the card at
    // place 0 goes to the end, giving {1, 3}.
    popup->MoveCardInSquad(0, 3);  // beyond the last: to the last place
    EXPECT_EQ(Members(), (std::vector<int>{1, 3}));
}

TEST_F(PopupEditSquadTest, ARefusedSyncRestoresTheSquad) {
    // The reply arrives but reports a failure, so the card is first added on the client and has to
    // be taken out again when the answer comes.
    server.On(armies_test::kUpdateArmy, TestResponse::Json(R"({"Success":"false"})"));
    auto* popup = Open();
    ASSERT_TRUE(popup);
    AddFromReserve(popup, 3);
    // This popup's name is spelled with a capital U, unlike the "PopupOneButton" of the refusals
    // above. The two names are not interchangeable.
    ASSERT_TRUE(app.RunUntilLoopback([] { return OpenPopup("PopUpOneButton") != nullptr; }));
    EXPECT_EQ(AlertText("PopUpOneButton"), "Something went wrong... Change cards in squad and try again.");
    EXPECT_EQ(Members(), (std::vector<int>{1}));
    EXPECT_EQ(Army()->ManaCost(), CardsMana());
    // The model is checked straight away, but the views get some steps to be rebuilt before the
    // card is looked for in the reserve again.
    for (int i = 0; i < 10; ++i) app.Step();
    EXPECT_TRUE(ReserveCard(popup, 3));
    EXPECT_EQ(popup->squadMembers.size(), 1u);
}

}  // namespace
