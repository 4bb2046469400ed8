#pragma once
// The army suites' fixture: the card screens' small game plus the armies' templates, three hero
// cards in the reserve (1, 2 and 3) and army 0 holding card 1 in squad 1 and card 2 in squad 2.
// "UpdateArmy.do" is accepted unless a test answers otherwise.
#include <string>
#include <vector>

#include "armies/ArmiesSubsystem.h"
#include "armies/EditArmy.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/armies/Army.h"
#include "tests/cards/screens/CardScreensFixture.h"

namespace armies_test {

using engine::testing::TestResponse;
using Orvenna_Main::Scripts::GUI::EditArmy;
using Orvenna_Main::Scripts::GUI::SquadSlot;

constexpr const char* kUpdateArmy = "/Skarvel/UpdateArmy.do";
constexpr const char* kGetPlayer = "/Skarvel/api/GetPlayer";

inline Kestrune::SquadData Squad(int number, std::vector<int> cardIds, int typeId = card_screens_test::kHero) {
    Kestrune::SquadData squad;
    squad.Number = number;
    for (int id : cardIds) squad.Cards.push_back(cards_test::Owned(id, typeId));
    return squad;
}

inline Kestrune::ArmyData ArmyOf(int id, std::vector<Kestrune::SquadData> squads) {
    Kestrune::ArmyData army;
    army.ID = id;
    army.Squads = std::move(squads);
    return army;
}

class ArmyTest : public card_screens_test::CardScreenTest {
public:
    void SetUp() override {
        card_screens_test::CardScreenTest::SetUp();
        Kestrune::RegisterArmies();
        Own(1, card_screens_test::kHero);
        Own(2, card_screens_test::kOther);
        Own(3, card_screens_test::kFlat);
        ThePlayer().UpdateAllArmies({ArmyOf(0, {Squad(1, {1}), Squad(2, {2}, card_screens_test::kOther)})});
        server.On(kUpdateArmy, TestResponse::Json(R"({"Success":"true"})"));
    }

    EditArmy* MakeEditor() {
        auto* editor = engine::Instantiate<EditArmy>(engine::Resources::Load("Armies/EditArmy"),
                                                     Scene().panelCanvasGroup->transform());
        app.Step();
        return editor;
    }
    // Fills the editor in edit mode and lets the list build.
    void Show(EditArmy* editor, int armyId = 0, bool preview = false) {
        editor->PopulateWithInfo(ThePlayer().Armies.at(size_t(armyId)), preview);
        for (int i = 0; i < 10; ++i) app.Step();
    }
    static SquadSlot* SlotAt(EditArmy* editor, int i) { return editor->saveSlots.at(size_t(i)).Get(); }
    // The card id in the squad the server numbers `squadNumber` (1-based) of the player's army (0 when empty).
    int MemberOf(int squadNumber, int armyId = 0) {
        auto army = SquadSlot::PlayerArmy(armyId);
        auto squad = army ? army->GetSquadByNumber(squadNumber - 1) : nullptr;
        return squad && !squad->squadMembers.empty() ? squad->squadMembers.front()->Id() : 0;
    }
    // (squad, first card) of each "UpdateArmy.do" request, in order.
    std::vector<std::pair<int, int>> ArmyRequests() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& data : Sent(kUpdateArmy))
            out.emplace_back(int(data.at("squad").as_int64()), int(data.at("cards").as_array().at(0).as_int64()));
        return out;
    }
    CardFull_UI* ListCard(EditArmy* editor, int cardId) {
        for (auto* view : editor->CardsScrollView->GetComponentsInChildren<CardFull_UI>())
            if (view->card() && view->card()->Id() == cardId) return view;
        return nullptr;
    }
};

}  // namespace armies_test
