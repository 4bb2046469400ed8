// The player's armies as the player state builds them: squads of reserve cards, sums, combos, the
// mana cost bar's stat, the editor's operations, "UpdateArmy.do" on the wire and the default army.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Reader.h"
#include "engine/log/Log.h"
#include "records/ArmyResponses.h"
#include "tests/model/armies/ArmyTestSupport.h"

namespace {

using engine::testing::TestResponse;
using Kestrune::Army;
using Kestrune::SquadRuntime;

class ArmyModelTest : public army_test::ArmyTest {};

// Squad 2 comes before squad 1 to test the sorting, card 101 has no stats so its values can only
// come from the reserve, and the FatigueCost of 99 differs from the real sum of 6.
constexpr const char* kArmyJson = R"({"FatigueCost":99,"ID":2,"Squads":[
    {"Number":2,"Stats":{},"Cards":[{"ID":202,"TypeID":2,"Evolution":1,"Stats":{
        "ATTACK":{"type":"ATTACK","baseValue":4,"maxValue":100},
        "HEALTH":{"type":"HEALTH","baseValue":6,"maxValue":100}}}]},
    {"Number":1,"Cards":[{"ID":101,"TypeID":1}]}]})";

TEST_F(ArmyModelTest, PlayerStateArmyHasSortedZeroBasedSquadsOfTheReserveCards) {
    // The reserve has to be filled before the Army is built, since the constructor looks its cards
    // up there by id.
    auto reserved = InReserve(Owned(101, 1, 10, 20));
    auto data = engine::json::Read<Kestrune::ArmyData>(kArmyJson);
    ASSERT_TRUE(data);
    Army army(*data);

    EXPECT_EQ(army.armyId, 2);
    EXPECT_EQ(Numbers(army), (std::vector<int>{0, 1}));
    ASSERT_EQ(army.ArmySquads[0]->squadMembers.size(), 1u);
    // The squad holds the reserve's own object, not a copy, so later changes to the card reach the
    // squad.
    EXPECT_EQ(army.ArmySquads[0]->squadMembers[0], reserved);
    // Not in the reserve: built from the wire record.
    auto stranger = army.ArmySquads[1]->squadMembers.at(0);
    EXPECT_EQ(stranger->Id(), 202);
    EXPECT_EQ(CardStat(*stranger, "ATTACK")->BaseValue(), 4);

    // The sums live in the base value; the effective value of an army squad's stat reads 0.
    const SquadRuntime& first = *army.ArmySquads[0];
    EXPECT_EQ(Base(first, "ATTACK"), 10);
    EXPECT_EQ(Base(first, "HEALTH"), 20);
    EXPECT_EQ(Base(first, "MANACOST"), 2);
    EXPECT_EQ(Effective(first, "ATTACK"), 0);
    // Adds up both squads: attack 10 + 4 and health 20 + 6.
    EXPECT_EQ(army.Attack(), 14);
    EXPECT_EQ(army.Health(), 26);

    // The members' mana costs, not the record's FatigueCost; the bar's maximum is the player's.
    EXPECT_EQ(army.ManaCost(), 2 + 4);
    // 10 is the maximum of the player's "FATIGUE" stat from the fixture.
    EXPECT_EQ(army.ManaCostStat->MaxValue(), 10);
    EXPECT_EQ(army.CardTypeIDs(), (std::vector<int>{1, 2}));

    // The argument is the zero-based squad number and the request carries the wire's one-based
    // number, so 0 is sent as 1.
    auto request = army.GetUpdateSquadDataRequest(0);
    EXPECT_EQ(request.army, 2);
    EXPECT_EQ(request.squad, 1);
    EXPECT_EQ(request.cards, (std::vector<int>{101}));
    // An unknown squad number yields a request without cards rather than a failure.
    EXPECT_TRUE(army.GetUpdateSquadDataRequest(7).cards.empty());

    army.UpdateArmy(*data);  // only here does the record's FatigueCost count
    EXPECT_EQ(army.ManaCost(), 99);
    // Applying the same record again neither doubles the squads nor shifts their numbers a second
    // time.
    EXPECT_EQ(Numbers(army), (std::vector<int>{0, 1}));
}

TEST_F(ArmyModelTest, UpdateArmyRequestTravelsWithItsClassNameAndTheAnswerReadsAsAccepted) {
    // The route has to be registered before the request is sent.
    server.On("/Skarvel/UpdateArmy.do", TestResponse::Json(R"({"Success":"true","PlayerGold":"12"})"));
    InReserve(Owned(101, 1));
    ThePlayer().SessionId = "s-9";
    Army army(*engine::json::Read<Kestrune::ArmyData>(kArmyJson));

    auto request = std::make_shared<Kestrune::UpdateSquadDataRequest>(army.GetUpdateSquadDataRequest(0));
    std::shared_ptr<Kestrune::UpdateSquadDataResponse> answer;
    Io().SendHiddenRequest<Kestrune::UpdateSquadDataResponse>(
        "UpdateArmy.do", request, [&](std::shared_ptr<Kestrune::UpdateSquadDataResponse> a) { answer = a; });
    // The answer is written through a reference from the callback, so it can be read only once the
    // exchange has finished.
    ASSERT_TRUE(StepUntilIdle());

    ASSERT_EQ(server.RequestCount(), 1u);
    const auto requests = server.Requests();
    const auto* data = requests.front().Section("data");
    ASSERT_NE(data, nullptr);
    // Comparing the raw bytes also fixes the order of the fields, with "$type" last.
    EXPECT_EQ(data->bytes, R"({"sessionID":"s-9","army":2,"cards":[101],"squad":1,"$type":"Kestrune.UpdateSquadDataRequest"})");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Success, "true");
}

// Squad combos come from the members' own combos; the army's from the whole configuration.
TEST_F(ArmyModelTest, CombosAreThoseCompleteForTheMembersCardTypesEachOnce) {
    struct Case {
        std::vector<int> types;
        std::vector<int> squadCombos;
        std::vector<int> armyCombos;
    };
    const std::vector<Case> cases = {
        {{1, 2}, {10, 11}, {10, 11, 12}},
        {{2, 1}, {10, 11}, {10, 11, 12}},  // candidates in member order: 2 brings 10, then 1 brings 11
        {{1, 1}, {11}, {11, 12}},          // a type held twice counts once
        {{3}, {}, {12}},                   // 13 also needs a type nobody has
        {{}, {}, {12}},                    // a combo without types is complete for anyone
    };
    // Counts on across the cases so that no two cards share an id, even where a type is repeated.
    int nextId = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.types));
        std::vector<Kestrune::UniqueCardData> cards;
        for (int type : c.types) cards.push_back(Owned(nextId++, type));
        Army army(ArmyOf(0, {Squad(1, cards)}));
        // Combo 12 has no types, so no member brings it as a candidate and it is missing from
        // every squad's list, while the army finds it in the configuration.
        EXPECT_EQ(Ids(army.ArmySquads[0]->combos), c.squadCombos);
        EXPECT_EQ(Ids(army.Combos()), c.armyCombos);
    }
}

TEST_F(ArmyModelTest, EmptyArmyCostsNothingAndHoldsNoCards) {
    Army army(ArmyOf(0, {Squad(1, {}), Squad(2, {})}));
    EXPECT_EQ(army.ManaCost(), 0);
    EXPECT_TRUE(army.Cards().empty());
    EXPECT_EQ(Ids(army.Combos()), (std::vector<int>{12}));
}

TEST_F(ArmyModelTest, ReserveCardChangeUpdatesEverySquadHoldingItUntilTheSquadIsDropped) {
    auto card = InReserve(Owned(101, 1, 10, 20));
    // Held by pointer so that it can be destroyed midway. Both armies name card 101 and so end up
    // sharing the reserve's object.
    auto first = std::make_shared<Army>(ArmyOf(0, {Squad(1, {Owned(101, 1)})}));
    Army second(ArmyOf(1, {Squad(3, {Owned(101, 1)})}));
    int firstUpdates = 0, secondUpdates = 0;
    first->ArmySquads[0]->wasUpdated.AddListener([&] { ++firstUpdates; });
    second.ArmySquads[0]->wasUpdated.AddListener([&] { ++secondUpdates; });

    CardStat(*card, "ATTACK")->SetBaseValue(15);
    EXPECT_EQ(Base(*first->ArmySquads[0], "ATTACK"), 15);
    EXPECT_EQ(Base(*second.ArmySquads[0], "ATTACK"), 15);
    CardStat(*card, "HEALTH")->AddModifier(Kestrune::Modifier(5, 0));  // as a level-up preview does
    // One update came from the new base value and one from the modifier; a squad listens to its
    // card's health as well as its attack.
    EXPECT_EQ(firstUpdates, 2);
    EXPECT_EQ(secondUpdates, 2);

    // The card lives on in the reserve, so a dropped squad has to take its listeners off it;
    // otherwise the next change would call into a destroyed squad.
    first.reset();  // a refresh drops the old armies
    CardStat(*card, "ATTACK")->SetBaseValue(16);
    EXPECT_EQ(Base(*second.ArmySquads[0], "ATTACK"), 16);
    EXPECT_EQ(secondUpdates, 3);
    // Only the squad of the second army is still attached.
    EXPECT_EQ(CardStat(*card, "ATTACK")->onValueChanged.ListenerCount(), 1u);
}

TEST_F(ArmyModelTest, ManaCostStaysAsSetAboveTheFatigueMaximumAndAlwaysTellsItsListeners) {
    Army army(ArmyOf(0, {Squad(1, {Owned(1, 1)})}));
    std::vector<std::pair<int, int>> heard;
    army.ManaCostStat->onValueChanged.AddListener([&](int was, int now) { heard.push_back({was, now}); });

    army.SetManaCost(15);
    EXPECT_EQ(army.ManaCost(), 15);
    EXPECT_EQ(army.ManaCostStat->MaxValue(), 10);
    army.SetManaCost(15);
    // Setting the cost twice leaves a single zero modifier, so repeated calls do not pile
    // modifiers up.
    EXPECT_EQ(army.ManaCostStat->modifiers.size(), 1u);
    // Base change (2 -> 15), its zero modifier, then the second set's zero modifier only.
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{2, 15}, {15, 15}, {15, 15}}));
}

TEST_F(ArmyModelTest, ManaCostWithoutAPlayerFatigueStatKeepsItsMaximumInsteadOfCrashing) {
    // Takes away the stat that normally supplies the maximum. The cost is still worked out, 6 for
    // type 3, and is not cut down to the maximum of 0.
    ThePlayer().namedStats.clear();
    Army army(ArmyOf(0, {Squad(1, {Owned(1, 3)})}));
    EXPECT_EQ(army.ManaCost(), 6);
    EXPECT_EQ(army.ManaCostStat->MaxValue(), 0);
}

TEST_F(ArmyModelTest, RemoveCardWithIdTakesTheFirstSuchMemberOfEverySquad) {
    Army army(ArmyOf(0, {Squad(1, {Owned(5, 1), Owned(6, 2), Owned(5, 1)}), Squad(2, {Owned(5, 1)}), Squad(3, {})}));
    int updates = 0;
    for (auto& squad : army.ArmySquads) squad->wasUpdated.AddListener([&] { ++updates; });
    // Cards of type 1 cost 2 and those of type 2 cost 4, so the three squads come to 10.
    EXPECT_EQ(army.ManaCostStat->BaseValue(), 2 + 4 + 2 + 2);

    army.RemoveCardWithID(5);
    EXPECT_EQ(army.ArmySquads[0]->squadMembers.size(), 2u);
    // The first card with id 5 is gone and the later one stays behind 6, since removal stops at
    // the first match in each squad.
    EXPECT_EQ(army.ArmySquads[0]->squadMembers[0]->Id(), 6);
    EXPECT_TRUE(army.ArmySquads[1]->squadMembers.empty());
    EXPECT_EQ(Base(*army.ArmySquads[0], "MANACOST"), 4 + 2);
    // The empty third squad had nothing to remove and so reports no update.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(army.ManaCostStat->BaseValue(), 4 + 2);
}

TEST_F(ArmyModelTest, CheckAddCardToSquadRefusesFullMissingOrDuplicateSquads) {
    Config().maxSizeOfSquad = 2;
    Army army(ArmyOf(4, {Squad(1, {Owned(1, 1), Owned(2, 2)}), Squad(2, {Owned(3, 2)}), Squad(3, {})}));
    // The starting cost is 2 + 4 + 4 = 10. Only the last case is accepted, so the refused ones
    // must leave it untouched.
    const int before = army.ManaCostStat->BaseValue();
    struct Case {
        int type;
        int squad;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {3, 0, false},  // full
        {1, 2, false},  // type 1 already in squad 0
        {3, 9, false},  // no such squad
        {3, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " to " + std::to_string(c.squad));
        Kestrune::CardRuntime card(Owned(50, c.type));
        engine::LogCapture log;
        EXPECT_EQ(army.CheckAddCardToSquad(card, c.squad), c.accepted);
        // The attempt is logged whether or not the card is accepted.
        EXPECT_TRUE(log.Contains(" TRY ADD to Squad number =  " + std::to_string(c.squad) +
                                 " in army 4 and max size is 2"));
        EXPECT_EQ(log.Contains("DUPLICATE!"), c.type == 1);
    }
    // Accepting type 3 adds its cost of 6 at once, although the card itself is not yet in the
    // squad.
    EXPECT_EQ(army.ManaCostStat->BaseValue(), before + 6);
    EXPECT_TRUE(army.GetSquadByNumber(2)->squadMembers.empty());  // the caller adds the card
    EXPECT_EQ(army.GetSquadByNumber(9), nullptr);
}

TEST_F(ArmyModelTest, ChangeSquadPositionExchangesNumberedSquads) {
    struct Case {
        int from, to;
        std::vector<int> order;
    };
    // Numbers are zero-based, so the four wire squads 1 to 4 start in the order 0, 1, 2, 3. An
    // unknown source number changes nothing, and the last squad stays last when its target is
    // unknown.
    const std::vector<Case> cases = {
        {1, 3, {0, 3, 2, 1}},
        {3, 3, {0, 1, 2, 3}},
        {1, 9, {0, 2, 1, 3}},  // no squad numbered 9: in front of the last entry
        {3, 9, {0, 1, 2, 3}},
        {9, 1, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // Built anew for each case because a move changes the order for good.
        Army army(ArmyOf(0, {Squad(1, {}), Squad(2, {}), Squad(3, {}), Squad(4, {})}));
        army.ChangeSquadPosition(c.from, c.to);
        EXPECT_EQ(Numbers(army), c.order);
    }
}

TEST_F(ArmyModelTest, DefaultArmyIsTheChosenOneWithACardElseTheFirstWithOneElseTheFirst) {
    // Each call makes a new army, so the pointer comparison can tell which of several empty ones
    // was returned.
    auto empty = [] { return std::make_shared<Army>(ArmyOf(0, {Squad(1, {})})); };
    // The card sits in the second squad, so looking at the first squad alone would wrongly call
    // this army empty.
    auto holding = std::make_shared<Army>(ArmyOf(1, {Squad(1, {}), Squad(2, {Owned(1, 1)})}));
    auto holdingToo = std::make_shared<Army>(ArmyOf(2, {Squad(1, {Owned(2, 2)})}));
    const std::vector<std::shared_ptr<Army>> mixed = {empty(), holding, empty(), holdingToo};
    const std::vector<std::shared_ptr<Army>> allEmpty = {empty(), empty()};
    struct Case {
        const std::vector<std::shared_ptr<Army>>* armies;
        int index;
        std::shared_ptr<Army> expected;
    };
    // Index 2 is an empty army, so the search starts over from the front and finds holding at
    // position 1, not the later holdingToo. 7 and -1 are out of range and fall back the same way.
    // With no cards anywhere the first army is returned, even though index 1 was chosen.
    const std::vector<Case> cases = {
        {&mixed, 3, holdingToo}, {&mixed, 2, holding}, {&mixed, 0, holding}, {&mixed, 7, holding},
        {&mixed, -1, holding},   {&allEmpty, 1, allEmpty[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(Kestrune::DefaultArmyOf(*c.armies, c.index), c.expected);
    }
}

TEST_F(ArmyModelTest, NoArmiesWhenTheDefaultArmyIsReadGivesNoneInsteadOfCrashing) {
    EXPECT_EQ(Kestrune::DefaultArmyOf({}, 0), nullptr);
    // A null entry in the list is tolerated and gives no army.
    EXPECT_EQ(Kestrune::DefaultArmyOf({nullptr}, 0), nullptr);
}

}  // namespace
