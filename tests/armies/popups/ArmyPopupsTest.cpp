// The army popups and panels outside the barracks: the editor popup on the player's army, the
// read-only preview of an opponent, an arena enemy or another player, the other player's army
// panel, and the barracks' army tab when the default army is locked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "armies/ArmyInfo.h"
#include "armies/ArmyManager.h"
#include "armies/ArmyPreviewPopups.h"
#include "armies/ArmySquadUI.h"
#include "cards/CardFull_UI.h"
#include "cards/ComboSlotUI.h"
#include "engine/object/GameObject.h"
#include "tests/armies/ArmyTestSupport.h"

namespace armies_test {
namespace {

using Orvenna_Main::Scripts::GUI::ArmyInfo;

// Card ids tell where a card came from: squad 0 starts at 901, squad 1 at 911 and squad 2 at 921,
// since the id is raised before use. With more than ten cards in a squad the ids would run into
// those of the next one.
Kestrune::BDataSquad Battle(int number, std::vector<int> typeIds) {
    Kestrune::BDataSquad squad;
    squad.Squad = number;
    int id = 900 + number * 10;
    for (int type : typeIds) squad.Cards.push_back(cards_test::Owned(++id, type));
    return squad;
}

class ArmyPopupsTest : public ArmyTest {
public:
    void SetUp() override {
        ArmyTest::SetUp();
        auto combo = std::make_shared<Kestrune::TeamAbility>();
        combo->Id = 51;
        combo->Name = {{"EN", "Pair"}};
        combo->CardTypes = {card_screens_test::kHero, card_screens_test::kOther};
        // Assigned rather than added, so this pair is the one combo in the config and a preview
        // shows either one row or none.
        Config().combos = {combo};
    }
    // Opens a popup by name, fills it in the callback and runs some frames so its contents can
    // load. If the popup can't be made, the fill is skipped, the wait fails and null comes back,
    // which is why callers check the result before using it.
    template <class T>
    T* Open(const std::string& name, std::function<void(T*)> fill) {
        T* opened = nullptr;
        // The local is captured by reference because the callback may run later, during the wait
        // below; the fill is copied into the callback.
        Scene().OpenPopup<T>(name, [&opened, fill](T* p) {
            opened = p;
            if (p) fill(p);
        });
        EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }));
        for (int i = 0; i < 10; ++i) app.Step();
        return opened;
    }
    // The card ids the preview's slots show, shown slots only, in slot order.
    static std::vector<int> ShownCards(EditArmy* editor) {
        std::vector<int> out;
        // Empty slots are hidden in a preview, so both the slot's visibility and its card are
        // checked.
        for (const auto& slot : editor->saveSlots)
            if (slot->gameObject()->activeSelf() && slot->squadMemberUI()) out.push_back(slot->squadMemberUI()->card()->Id());
        return out;
    }
    static int ComboRows(PopupArmyPreview* popup) {
        return int(popup->combosFullContent->GetComponentsInChildren<ComboSlotUI>().size());
    }
    static Kestrune::OpponentData Opponent() {
        Kestrune::OpponentData data;
        data.Name = {{"EN", "Grendel"}};
        // Given out of order and with squad 1 missing, so a preview that kept the input order
        // would show 921 before 901.
        data.Squads = {Battle(2, {card_screens_test::kOther}), Battle(0, {card_screens_test::kHero})};
        return data;
    }
};

TEST_F(ArmyPopupsTest, EditPopupEditsThePlayersOwnArmy) {
    // Has the id of the player's first army but no squads. If the popup edited this object, slot 0
    // would be empty instead of holding card 1.
    auto copy = std::make_shared<Kestrune::Army>(ArmyOf(0, {}));
    auto* popup = Open<PopupEditArmy>("PopupEditArmy", [copy](PopupEditArmy* p) { p->PopulateWithInfo(copy); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->armyEditor->CurrentArmy(), ThePlayer().Armies[0]) << "the player's object, not the one given";
    EXPECT_FALSE(popup->armyEditor->PreviewMode);
    EXPECT_EQ(SlotAt(popup->armyEditor.Get(), 0)->squadMemberUI()->card()->Id(), 1);
    EXPECT_TRUE(SlotAt(popup->armyEditor.Get(), 2)->isActive) << "an empty slot takes a card";
    EXPECT_TRUE(ListCard(popup->armyEditor.Get(), 3)) << "the reserve list is there";
}

TEST_F(ArmyPopupsTest, OpponentPreviewIsReadOnlyWithNameAndCombos) {
    struct Case {
        std::string language, name;
    };
    // The opponent's name is stored by language and has an English entry alone, so German gives an
    // empty name, not the English one.
    for (const Case& c : {Case{"EN", "Grendel"}, Case{"DE", ""}}) {
        SCOPED_TRACE(c.language);
        Config().Localisation = c.language;
        auto* popup = Open<PopupArmyPreview>("PopupArmyPreview", [](PopupArmyPreview* p) { p->PopulateWithInfo(Opponent()); });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->playerName->text, c.name);
        EXPECT_TRUE(popup->armyEditor->PreviewMode);
        EXPECT_EQ(ShownCards(popup->armyEditor.Get()), (std::vector<int>{901, 921})) << "by squad number, filled only";
        EXPECT_TRUE(popup->armyEditor->CardsScrollView->GetComponentsInChildren<CardFull_UI>().empty());
        EXPECT_EQ(ComboRows(popup), 1);
        // Closes the popup and lets time pass, so the next round opens a new one instead of
        // finding this one still up.
        ASSERT_TRUE(ui.Click("ExitButton"));
        app.Advance(1);
    }
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_TRUE(Sent(kUpdateArmy).empty());
}

TEST_F(ArmyPopupsTest, ArenaEnemyNameShowsInAnyLanguage) {
    Config().Localisation = "DE";
    Kestrune::Enemy enemy;
    // An enemy's name is a plain string, not a table by language, so the German setting must not
    // blank it.
    enemy.Name = "Hel";
    // Squad 1 gives card id 911. Its type is not part of the configured pair, hence no combo rows.
    enemy.Squads = {Battle(1, {card_screens_test::kFlat})};
    auto* popup = Open<PopupArmyPreview>("PopupArmyPreview", [enemy](PopupArmyPreview* p) { p->PopulateWithInfo(enemy); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playerName->text, "Hel");
    EXPECT_EQ(ShownCards(popup->armyEditor.Get()), (std::vector<int>{911}));
    EXPECT_EQ(ComboRows(popup), 0);
}

TEST_F(ArmyPopupsTest, OtherPlayerWithoutAvatarOrArmyShowsAnEmptyArmy) {
    // Avatar and army are left unset. The preview has to accept both gaps and still show the name.
    OtherPlayer bare;
    bare.Name = "Loki";
    auto* popup = Open<PopupArmyPreview>("PopupArmyPreview", [bare](PopupArmyPreview* p) { p->PopulateWithInfo(bare); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playerName->text, "Loki");
    EXPECT_EQ(popup->playerAvatar->sprite, nullptr);
    EXPECT_TRUE(ShownCards(popup->armyEditor.Get()).empty());
    EXPECT_EQ(ComboRows(popup), 0);

    OtherPlayer full = bare;
    // The two types of the pair sit in different squads and still complete it, so a combo counts
    // over the whole army.
    full.Army = OtherArmy{{Battle(0, {card_screens_test::kHero}), Battle(1, {card_screens_test::kOther})}};
    popup->Close();
    app.Advance(1);
    popup = Open<PopupArmyPreview>("PopupArmyPreview", [full](PopupArmyPreview* p) { p->PopulateWithInfo(full); });
    EXPECT_EQ(ShownCards(popup->armyEditor.Get()), (std::vector<int>{901, 911}));
    EXPECT_EQ(ComboRows(popup), 1);
}

TEST_F(ArmyPopupsTest, ArmyInfoShowsOnePanelPerPlaceAndRebuildsOnEachFill) {
    auto* info = engine::Instantiate<ArmyInfo>(engine::Resources::Load("Armies/ArmyInfo"), Scene().panelCanvasGroup->transform());
    app.Step();
    // Counts panels straight after a fill, with no frame in between. Inactive ones are included,
    // and those already marked for destruction are left out because they stay in the hierarchy
    // until the engine removes them.
    auto panels = [&] {
        int n = 0;
        for (auto* panel : info->gameObject()->GetComponentsInChildren<Kestrune::ArmySquadUI>(true))
            if (!panel->gameObject()->IsDestroyRequested()) ++n;
        return n;
    };
    std::string mailedTo;
    // Replaces the shared mail action with one that records the name. It refers to a local of this
    // test, so it must be reset before the test returns.
    ArmyInfo::WriteMailTo.Install([&](BaseScene&, const std::string& name) { mailedTo = name; });
    OtherPlayer other;
    other.Name = "Freya";
    other.Avatar = ::Avatar{true, "avatar_7", 1};
    other.Army = OtherArmy{};
    // Squad numbers 0 to 6 for five places: 5 and 6 have nowhere to go and must be skipped without
    // an error.
    for (int i = 0; i < 7; ++i) other.Army->Squads.push_back(Battle(i, {card_screens_test::kHero}));
    info->PopulateWithInfo(other, false);
    EXPECT_EQ(panels(), 5) << "squads beyond the places are skipped";
    EXPECT_EQ(info->playerStat->NameText->text, "Freya");
    app.Step();
    EXPECT_EQ(info->playerStat->NameText->text, "Freya") << "not overwritten with the logged-in player";
    ASSERT_TRUE(ui.Click(info->mailButton->gameObject()));
    EXPECT_EQ(mailedTo, "Freya");

    OtherPlayer bare;
    bare.Name = "Loki";
    // Fills the same panel again with less data: the five squad panels and the picture from the
    // first fill must not remain.
    info->PopulateWithInfo(bare, false);
    EXPECT_EQ(panels(), 0);
    EXPECT_EQ(info->playerStat->Picture->sprite, nullptr);
    ArmyInfo::WriteMailTo.Reset();
}

TEST_F(ArmyPopupsTest, ALockedDefaultArmyOpensNothingInTheBarracks) {
    // Only army 1 holds a card, so it is the default; only army 0 is unlocked.
    ThePlayer().UpdateAllArmies({ArmyOf(0, {}), ArmyOf(1, {Squad(1, {3}, card_screens_test::kFlat)})});
    ThePlayer().MaxArmies = 2;
    // One army unlocked out of two means index 0 can be opened and index 1, the default here,
    // can't.
    ThePlayer().ArmiesAmount = 1;
    Kestrune::GameController::Instance().LoadScene("BarracksScene");
    Kestrune::ArmyManager* manager = nullptr;
    // The condition also stores the manager it finds, so the pointer is set once the wait
    // succeeds.
    ASSERT_TRUE(app.RunUntil([&] { return (manager = engine::FindObjectOfType<Kestrune::ArmyManager>()) != nullptr; }));
    for (int i = 0; i < 10; ++i) app.Step();
    EXPECT_EQ(manager->editArmy->CurrentArmy(), nullptr) << "no army is shown";
    for (const auto& slot : manager->editArmy->saveSlots) EXPECT_TRUE(slot->isEmpty());
    // Button 0 belongs to army 0. Opening it shows that the locked default leaves the editor
    // usable, not blocked.
    ASSERT_TRUE(ui.Click(manager->playerArmiesSwitchBar->buttons[0].Get()));
    EXPECT_EQ(manager->editArmy->CurrentArmy(), ThePlayer().Armies[0]) << "the unlocked army still opens";
}

}  // namespace
}  // namespace armies_test
