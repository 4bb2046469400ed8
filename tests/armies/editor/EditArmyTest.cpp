// The army editor over loopback: the three edits and their requests, the refused half of a move,
// preview mode and armies with missing squads.
#include <gtest/gtest.h>

#include <atomic>

#include "armies/ItemDragHandler.h"
#include "tests/armies/ArmyTestSupport.h"

namespace armies_test {
namespace {

using Pair = std::pair<int, int>;

// Shows the starting state many tests here rely on: squad 1 holds card 1, squad 2 holds card 2 and
// card 3 is in reserve. Slots are indexed from 0 and squads are numbered from 1, so slot 2 is
// squad 3.
TEST_F(ArmyTest, ShowsSquadsAsSlotsAndListsReserveHeroesOutsideTheArmy) {
    EditArmy* editor = MakeEditor();
    Show(editor);
    ASSERT_TRUE(SlotAt(editor, 0)->squadMemberUI());
    EXPECT_EQ(SlotAt(editor, 0)->squadMemberUI()->card()->Id(), 1);
    EXPECT_EQ(SlotAt(editor, 1)->squadMemberUI()->card()->Id(), 2);
    EXPECT_TRUE(SlotAt(editor, 2)->isEmpty());
    EXPECT_TRUE(SlotAt(editor, 2)->isActive) << "an empty slot takes a card";
    EXPECT_FALSE(SlotAt(editor, 0)->isActive);
    EXPECT_EQ(editor->armyNumberText->text, "Army 1");
    // A card is either in the army or in the reserve list, so card 1 must be missing here while
    // card 3 is present.
    EXPECT_EQ(ListCard(editor, 1), nullptr);
    EXPECT_NE(ListCard(editor, 3), nullptr);
    // The army lacked squads 3 to 5: they are appended empty.
    EXPECT_EQ(ThePlayer().Armies[0]->ArmySquads.size(), 5u);
}

TEST_F(ArmyTest, TappingAListCardFillsTheSelectedSlot) {
    EditArmy* editor = MakeEditor();
    Show(editor);
    // Selecting the slot comes first, since the same tap on a list card without a selected slot
    // opens the card's info instead.
    ASSERT_TRUE(ui.Click(SlotAt(editor, 2)->Button.Get()));
    EXPECT_TRUE(SlotAt(editor, 2)->isSelected);
    ASSERT_TRUE(ui.Click(ListCard(editor, 3)->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    // Each pair is a squad number and the card id it receives, with 0 for emptying the squad. Here
    // squad 3 gets card 3.
    EXPECT_EQ(ArmyRequests(), (std::vector<Pair>{{3, 3}}));
    // The army is sent by its id, which starts at 0, unlike the squad number in the same request.
    EXPECT_EQ(Sent(kUpdateArmy).at(0).at("army").as_int64(), 0);
    EXPECT_EQ(MemberOf(3), 3);
    ASSERT_TRUE(SlotAt(editor, 2)->squadMemberUI());
    EXPECT_EQ(SlotAt(editor, 2)->squadMemberUI()->card()->Id(), 3);
}

TEST_F(ArmyTest, TappingAListCardWithNoSlotSelectedOpensItsInfoAndSendsNothing) {
    EditArmy* editor = MakeEditor();
    Show(editor);
    ASSERT_TRUE(ui.Click(ListCard(editor, 3)->gameObject()));
    ASSERT_TRUE(app.RunUntil([&] { return OpenPopup("PopUpCardInfo") != nullptr; }));
    EXPECT_TRUE(Sent(kUpdateArmy).empty());
}

// A move is the target squad first, then the source: emptied, or given the swapped card.
TEST_F(ArmyTest, DraggingASlotCardMovesOrSwapsIt) {
    struct Case {
        int target;
        std::vector<Pair> requests;
        // Card ids left in the source and target squads once both requests are answered; 0 means
        // the squad is empty.
        int sourceAfter, targetAfter;
    };
    // Slot 2 is empty, so card 1 goes to squad 3 and squad 1 is emptied: {3, 1}, {1, 0}. Slot 1
    // holds card 2, so card 1 goes to squad 2 and card 2 comes back to squad 1: {2, 1}, {1, 2}.
    for (const Case& c : {Case{2, {{3, 1}, {1, 0}}, 0, 1}, Case{1, {{2, 1}, {1, 2}}, 2, 1}}) {
        SCOPED_TRACE(c.target);
        // The request log runs on across both passes. The second pass starts with the first one's
        // two requests already in it, so just the tail after this count is compared.
        const size_t earlier = ArmyRequests().size();
        // Puts cards 1 and 2 back in their squads, because the previous pass has moved them.
        ThePlayer().UpdateAllArmies({ArmyOf(0, {Squad(1, {1}), Squad(2, {2}, card_screens_test::kOther)})});
        EditArmy* editor = MakeEditor();
        Show(editor);
        ASSERT_TRUE(ui.DragAndDrop(SlotAt(editor, 0)->squadMemberUI()->gameObject(), SlotAt(editor, c.target)->gameObject()));
        ASSERT_TRUE(StepUntilIdle());
        app.Step();
        const auto all = ArmyRequests();
        EXPECT_EQ(std::vector<Pair>(all.begin() + long(earlier), all.end()), c.requests);
        EXPECT_EQ(MemberOf(1), c.sourceAfter);
        EXPECT_EQ(MemberOf(c.target + 1), c.targetAfter);
        ASSERT_TRUE(SlotAt(editor, c.target)->squadMemberUI());
        EXPECT_EQ(SlotAt(editor, c.target)->squadMemberUI()->card()->Id(), 1);
        // The dragged item is shared static state, so one left set here would carry over into the
        // next pass.
        EXPECT_EQ(Kestrune::ItemDragHandler::itemDraging.Get(), nullptr);
        // The old editor is removed, with a frame for that to take effect, before the next pass
        // makes its own; otherwise two editors would be on screen.
        engine::Object::Destroy(editor->gameObject());
        app.Step();
    }
}

TEST_F(ArmyTest, DraggingASlotCardOntoTheListTakesItOutOfTheArmy) {
    EditArmy* editor = MakeEditor();
    Show(editor);
    // The view is fetched before the drop because afterwards the slot no longer holds it, and the
    // check below needs this very object.
    CardFull_UI* view = SlotAt(editor, 0)->squadMemberUI();
    ASSERT_TRUE(ui.DragAndDrop(view->gameObject(), ui.Find("ReserveDropZone")));
    EXPECT_EQ(view->transform()->parent(), editor->CardsScrollView->transform()) << "in the list before the answer";
    ASSERT_TRUE(StepUntilIdle());
    app.Step();
    // One request is enough: squad 1 is emptied and no other squad takes the card.
    EXPECT_EQ(ArmyRequests(), (std::vector<Pair>{{1, 0}}));
    EXPECT_EQ(MemberOf(1), 0);
    EXPECT_TRUE(SlotAt(editor, 0)->isEmpty());
    EXPECT_TRUE(SlotAt(editor, 0)->isActive);
}

// The ids of the list's shown cards, in order.
std::vector<int> Listed(EditArmy* editor) {
    std::vector<int> ids;
    // Walks the views in hierarchy order, which is the order on screen, and skips views that have
    // no card set yet.
    for (auto* view : editor->CardsScrollView->GetComponentsInChildren<CardFull_UI>())
        if (view->card()) ids.push_back(view->card()->Id());
    return ids;
}

TEST_F(ArmyTest, ACardDraggedBackOntoTheListIsListedOnceInTheNextArmy) {
    // Card 3 is the one card outside army 0, and it starts in army 1. Once it is dragged out
    // there, it is both a dropped view in the list and a reserve card for army 0. Unless the
    // dropped view is cleared on the switch, the list would read 3, 3.
    ThePlayer().UpdateAllArmies({ArmyOf(0, {Squad(1, {1}), Squad(2, {2}, card_screens_test::kOther)}),
                                 ArmyOf(1, {Squad(1, {3}, card_screens_test::kFlat)})});
    EditArmy* editor = MakeEditor();
    Show(editor, 1);
    ASSERT_TRUE(ui.DragAndDrop(SlotAt(editor, 0)->squadMemberUI()->gameObject(), ui.Find("ReserveDropZone")));
    ASSERT_TRUE(StepUntilIdle());
    app.Step();
    // The second argument picks the army, so this reads squad 1 of army 1. The removal has to be
    // settled before the other army is opened.
    ASSERT_EQ(MemberOf(1, 1), 0);
    Show(editor, 0);
    EXPECT_EQ(Listed(editor), (std::vector<int>{3}));
}

TEST_F(ArmyTest, OpeningAnotherArmyWhileTheListLoadsStopsTheFirstLoader) {
    for (int id = 4; id <= 8; ++id) Own(id, card_screens_test::kHero);
    // With cards 1 to 8 owned, the list for army 1 would be 2 to 8 and the list for army 0 is 1 to
    // 6. A first loader that keeps running would therefore show up as duplicates or as cards 7 and
    // 8.
    ThePlayer().UpdateAllArmies({ArmyOf(0, {Squad(1, {7}), Squad(2, {8})}), ArmyOf(1, {Squad(1, {1})})});
    EditArmy* editor = MakeEditor();
    editor->PopulateWithInfo(ThePlayer().Armies.at(1), false);
    // Just two frames, so that the second army is opened while the first list is still being
    // filled.
    app.Step();
    app.Step();
    Show(editor, 0);
    // Extra frames give a loader that was not stopped the time to add its cards before the list is
    // read.
    for (int i = 0; i < 20; ++i) app.Step();
    EXPECT_EQ(Listed(editor), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ArmyTest, ARefusedEditLeavesTheSquadAsItWas) {
    // A refusal is a readable answer: the server has said that nothing changed, so the editor can
    // keep its squads without reading the army again. An answer that can't be read is handled
    // differently, as the lost answer tests below show.
    server.On(kUpdateArmy, TestResponse::Json(R"({"Success":"false","Error":"No."})"));
    EditArmy* editor = MakeEditor();
    Show(editor);
    ASSERT_TRUE(ui.DragAndDrop(SlotAt(editor, 0)->squadMemberUI()->gameObject(), SlotAt(editor, 2)->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    app.Step();
    EXPECT_EQ(ArmyRequests(), (std::vector<Pair>{{3, 1}})) << "no second request after a refused first";
    EXPECT_EQ(MemberOf(1), 1);
    EXPECT_EQ(MemberOf(3), 0);
    ASSERT_TRUE(SlotAt(editor, 0)->squadMemberUI());
    EXPECT_TRUE(SlotAt(editor, 2)->isEmpty());
}

// The swap's second half is refused: the target squad gets its own card back, so no card sits in
// two squads and the swapped card stays in the army; the panel then shows the server's army.
TEST_F(ArmyTest, RefusedSecondHalfOfAMoveIsRolledBack) {
    // The handler owns the counter together with the test, so it stays valid for as long as the
    // server keeps the handler, and it is atomic because requests may be answered on another
    // thread.
    auto calls = std::make_shared<std::atomic<int>>(0);
    server.On(kUpdateArmy, [calls](const engine::testing::RecordedRequest&) {
        // Counts from 1: the first half succeeds, the second is refused, and the third request,
        // which restores the target squad, succeeds again.
        return TestResponse::Json(++*calls == 2 ? R"({"Success":"false","Error":"No."})" : R"({"Success":"true"})");
    });
    server.On(kGetPlayer, TestResponse::Json(R"({"Success":"true","Player":{"Armies":[{"ID":0,"FatigueCost":0,"Squads":[
        {"Number":1,"Cards":[{"ID":1,"TypeID":7}]},{"Number":2,"Cards":[{"ID":2,"TypeID":10}]}]}]}})"));
    EditArmy* editor = MakeEditor();
    Show(editor);
    // Holding the old army keeps its memory in use, so the refreshed one can't get the same
    // address and the inequality below really means a new object.
    const auto before = ThePlayer().Armies[0];
    ASSERT_TRUE(ui.DragAndDrop(SlotAt(editor, 0)->squadMemberUI()->gameObject(), SlotAt(editor, 1)->gameObject()));
    // This wait ends as soon as the refresh has been requested; the idle wait after it lets the
    // answer arrive and be applied.
    ASSERT_TRUE(StepUntil([&] { return Sent(kGetPlayer).size() == 1; }));
    ASSERT_TRUE(StepUntilIdle());
    app.Step();
    // Card 1 enters squad 2, card 2 is refused for squad 1, and squad 2 gets card 2 back. Squad 1
    // needs no request, since the server never took card 1 out of it.
    EXPECT_EQ(ArmyRequests(), (std::vector<Pair>{{2, 1}, {1, 2}, {2, 2}}));
    EXPECT_NE(ThePlayer().Armies[0], before) << "the refresh replaced the army";
    EXPECT_EQ(editor->CurrentArmy(), ThePlayer().Armies[0]) << "the editor follows the new object";
    EXPECT_EQ(MemberOf(1), 1);
    EXPECT_EQ(MemberOf(2), 2);
    EXPECT_EQ(SlotAt(editor, 0)->squadMemberUI()->card()->Id(), 1);
    EXPECT_EQ(SlotAt(editor, 1)->squadMemberUI()->card()->Id(), 2);
}

// An answer that does not read (here a 404, which shows no alert of its own) leaves the server's
// squads unknown: the target squad gets its own card back, the army is read from the server, and
// the player is told. Losing the first half's answer does the same; the second half is not sent.
struct LostAnswer {
    // Which update request, counted from 1, gets the unreadable answer. Later requests succeed, so
    // the restoring one goes through.
    int lostCall;
    std::vector<Pair> requests;
    // Names the case in gtest's output, which would otherwise print the struct as raw bytes.
    friend void PrintTo(const LostAnswer& c, std::ostream* os) { *os << "request " << c.lostCall; }
};

class LostMoveAnswerTest : public ArmyTest, public ::testing::WithParamInterface<LostAnswer> {};

TEST_P(LostMoveAnswerTest, ACardLeftInTwoSquadsIsPutBackAndThePlayerTold) {
    auto calls = std::make_shared<std::atomic<int>>(0);
    const int lost = GetParam().lostCall;
    server.On(kUpdateArmy, [calls, lost](const engine::testing::RecordedRequest&) {
        return ++*calls == lost ? TestResponse::Json("<html>Not Found</html>", 404)
                                : TestResponse::Json(R"({"Success":"true"})");
    });
    server.On(kGetPlayer, TestResponse::Json(R"({"Success":"true","Player":{"Armies":[{"ID":0,"FatigueCost":0,"Squads":[
        {"Number":1,"Cards":[{"ID":1,"TypeID":7}]},{"Number":2,"Cards":[{"ID":2,"TypeID":10}]}]}]}})"));
    EditArmy* editor = MakeEditor();
    Show(editor);
    ASSERT_TRUE(ui.DragAndDrop(SlotAt(editor, 0)->squadMemberUI()->gameObject(), SlotAt(editor, 1)->gameObject()));
    // The alert is the last step of the recovery. The checks below run without another wait, so
    // they also require the restoring request and the refresh to be done by the time the player is
    // told.
    ASSERT_TRUE(StepUntil([&] { return OpenPopup("PopUpOneButton") != nullptr; }));
    EXPECT_EQ(ArmyRequests(), GetParam().requests);
    EXPECT_EQ(Sent(kGetPlayer).size(), 1u);
    EXPECT_EQ(AlertText("PopUpOneButton"), "Something went wrong... Change cards in squad and try again.");
    EXPECT_EQ(MemberOf(1), 1);
    EXPECT_EQ(MemberOf(2), 2) << "no card in two squads";
    EXPECT_EQ(SlotAt(editor, 0)->squadMemberUI()->card()->Id(), 1);
    EXPECT_EQ(SlotAt(editor, 1)->squadMemberUI()->card()->Id(), 2);
}

// With the second answer lost, both halves were sent before squad 2 is restored. With the first
// lost, {1, 2} is skipped and the restore follows directly.
INSTANTIATE_TEST_SUITE_P(Halves, LostMoveAnswerTest,
                         ::testing::Values(LostAnswer{2, {{2, 1}, {1, 2}, {2, 2}}}, LostAnswer{1, {{2, 1}, {2, 2}}}),
                         [](const auto& info) { return info.param.lostCall == 1 ? "First" : "Second"; });

TEST_F(ArmyTest, PreviewShowsFilledSlotsOnlyAndTakesNoInput) {
    // Squad number 2 is the sole squad given, so the card belongs in slot 1, and slot 0 has to be
    // hidden rather than drawn empty. The id 0 matches one of the player's own armies, which a
    // preview must not pick up instead.
    auto opponent = std::make_shared<Kestrune::Army>(ArmyOf(0, {Squad(2, {1})}));
    EditArmy* editor = MakeEditor();
    editor->PopulateWithInfo(opponent, true);
    for (int i = 0; i < 5; ++i) app.Step();
    EXPECT_EQ(editor->CurrentArmy(), opponent) << "a preview shows the army it is given";
    EXPECT_FALSE(SlotAt(editor, 0)->gameObject()->activeSelf());
    ASSERT_TRUE(SlotAt(editor, 1)->gameObject()->activeSelf());
    CardFull_UI* view = SlotAt(editor, 1)->squadMemberUI();
    ASSERT_TRUE(view);
    EXPECT_EQ(editor->CardsScrollView->GetComponentsInChildren<CardFull_UI>().size(), 0u) << "no list";
    auto* drag = view->GetComponent<Kestrune::ItemDragHandler>();
    // Either form of read-only will do: no drag handler on the view at all, or one that is
    // disabled.
    EXPECT_TRUE(!drag || !drag->enabled());
    EXPECT_FALSE(ui.DragAndDrop(view->gameObject(), SlotAt(editor, 2)->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Sent(kUpdateArmy).empty());
}

TEST_F(ArmyTest, AnArmyThePlayerLacksShowsEmptyLockedSlots) {
    EditArmy* editor = MakeEditor();
    // The player has no army with id 3. In edit mode the contents of the given object don't count,
    // so card 1 must not appear even though squad 1 holds it.
    editor->PopulateWithInfo(std::make_shared<Kestrune::Army>(ArmyOf(3, {Squad(1, {1})})), false);
    app.Step();
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(SlotAt(editor, i)->isEmpty());
        // Tells this case from an empty slot in one of the player's armies, which is active and
        // takes a card.
        EXPECT_FALSE(SlotAt(editor, i)->isActive);
    }
}

// Redrawn twice before its icons are in, the panel still shows each combo once.
TEST_F(ArmyTest, RedrawingWhileCombosLoadShowsEachComboOnce) {
    // Both combos fit the starting army, since card 1 is a kHero and card 2 a kOther, so each is
    // expected once and in config order.
    for (auto [id, types] : {std::pair{41, std::vector<int>{card_screens_test::kHero}},
                             std::pair{42, std::vector<int>{card_screens_test::kHero, card_screens_test::kOther}}}) {
        auto combo = std::make_shared<Kestrune::TeamAbility>();
        combo->Id = id;
        combo->CardTypes = types;
        Config().combos.push_back(combo);
    }
    EditArmy* editor = MakeEditor();
    editor->PopulateWithInfo(ThePlayer().Armies.at(0), false);
    // No frame passes between the two draws, so the second starts while the icons of the first are
    // still pending. If both ran to the end, 41 and 42 would be listed twice.
    editor->UpdateSlotsState();
    for (int i = 0; i < 10; ++i) app.Step();
    std::vector<int> shown;
    for (auto* icon : editor->AbilitiesPanel->GetComponentsInChildren<Kestrune::GUI::TeamAbillityIcon>())
        if (icon->gameObject()->activeInHierarchy() && icon->Abillity()) shown.push_back(icon->Abillity()->Id);
    EXPECT_EQ(shown, (std::vector<int>{41, 42}));
}

TEST_F(ArmyTest, AComboNoArmyCardLeadsOpensNothing) {
    EditArmy* editor = MakeEditor();
    Show(editor);
    auto combo = std::make_shared<Kestrune::TeamAbility>();
    // No card in the starting army has this type, so there is no card whose info could be opened.
    combo->CardTypes = {card_screens_test::kFlat};
    editor->OpenAbilityInfo(combo, ThePlayer().Armies.at(0));
    app.Step();
    EXPECT_EQ(OpenPopup("PopUpCardInfo"), nullptr);
}

}  // namespace
}  // namespace armies_test
