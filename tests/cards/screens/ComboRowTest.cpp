// The combo row: which card stands for each member, how opaque it is, the texts, and the member
// clicks; the combo icon's click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardIconUI.h"
#include "cards/ComboSlotUI.h"
#include "cards/PopupFullCardInfo.h"
#include "cards/TeamAbillityIcon.h"
#include "core/controller/UiBuild.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/cards/screens/CardScreensFixture.h"

namespace card_screens_test {
namespace {

using Kestrune::TeamAbility;

// Adds combos and single combo rows to the card screen game, so a row can be tested on its own,
// without the popup that normally lists it.
class ComboRowTest : public CardScreenTest {
public:
    // Id, name and description are fixed, so two combos made in one test share the id 5; only
    // members, type and chance differ.
    std::shared_ptr<TeamAbility> Combo(std::vector<int> members, TeamAbility::ComboType type = TeamAbility::PASSIVE,
                                       int chance = 35) {
        auto combo = std::make_shared<TeamAbility>();
        combo->Id = 5;
        combo->Name = {{"EN", "Shield Wall"}};
        combo->Description = {{"EN", "Health +10%"}};
        combo->CardTypes = std::move(members);
        combo->Type = type;
        combo->Chance = chance;
        return combo;
    }
    // Without a parent the row has no popup to switch when a member is clicked. The step after
    // filling it lets the layout settle before a test reads or clicks the row.
    ComboSlotUI* Row(std::shared_ptr<TeamAbility> combo, PopupFullCardInfo* parent = nullptr) {
        auto* list = Kestrune::UiBuild::Child(Scene().canvas->gameObject(), "List", {0, 0}, {1200, 1200});
        auto* content = Kestrune::UiBuild::Child(list, "Content", {0, 0}, {1000, 1000});
        auto* row = engine::Instantiate<ComboSlotUI>(engine::Resources::Load("Cards/ComboSlotUI"), content->transform());
        row->PopulateWithInfo(std::move(combo), parent);
        app.Step();
        return row;
    }
    // The tests index this list by the position of the member in the combo.
    static std::vector<Kestrune::CardIconUI*> Members(ComboSlotUI* row) {
        return row->membersContent->GetComponentsInChildren<Kestrune::CardIconUI>();
    }
    static float Alpha(Kestrune::CardIconUI* icon) { return icon->GetComponent<engine::CanvasGroup>()->alpha; }
    // Setting the attack after Own works because the returned card is the one in the reserve.
    std::shared_ptr<Kestrune::CardRuntime> OwnWithAttack(int id, int typeId, int attack) {
        auto card = Own(id, typeId);
        (*card->namedStats.Find("ATTACK"))->SetBaseValue(attack);
        return card;
    }
};

TEST_F(ComboRowTest, EachMemberIsTheWeakestOwnedCopyElseATierOneCardHalfSeenWhenNotHeld) {
    // The weakest copy, with 80, is added between 120 and 95, so picking the first or the last
    // copy would fail.
    OwnWithAttack(1, kOther, 120);
    auto weakest = OwnWithAttack(2, kOther, 80);
    OwnWithAttack(3, kOther, 95);
    // The pet is held only in the stash, which makes it different from both the owned card and the
    // hero, of which the player has none.
    ThePlayer().cardsInStash.push_back(std::make_shared<Kestrune::ResourceRuntime>(Config().FindCardType(kPet), 1));
    ComboSlotUI* row = Row(Combo({kOther, kPet, kHero}));

    auto members = Members(row);
    ASSERT_EQ(members.size(), 3u);
    // A pointer comparison, so the icon has to show the player's own card and not a new one of the
    // same type.
    EXPECT_EQ(members[0]->card, weakest);
    EXPECT_EQ(Alpha(members[0]), 1.0f);
    EXPECT_EQ(members[1]->card->Id(), 0) << "a member held only in the stash shows as a tier-1 card";
    EXPECT_EQ(members[1]->card->CardTypeId(), kPet);
    EXPECT_EQ(Alpha(members[1]), 1.0f);
    EXPECT_EQ(members[2]->card->CardTypeId(), kHero);
    EXPECT_EQ(members[2]->card->EvolutionTier(), 1);
    EXPECT_EQ(Alpha(members[2]), 0.5f);
}

TEST_F(ComboRowTest, TextsShowNameDescriptionChanceAndTriggerStatus) {
    struct Case {
        TeamAbility::ComboType type;
        std::string status;
    };
    // Each pass adds a new row and leaves the earlier ones in the scene; the checks read only the
    // row just returned.
    for (const Case& c : {Case{TeamAbility::PASSIVE, "<color=green>Passive</color>"}, Case{TeamAbility::TRIGGER, "Triggering"},
                          Case{TeamAbility::ACTIVE, ""}}) {
        ComboSlotUI* row = Row(Combo({kHero}, c.type, 35));
        EXPECT_EQ(row->triggeredStatusText->text, c.status);
        EXPECT_EQ(row->chanceText->text, "35%");
        EXPECT_EQ(row->nameText->text, "Shield Wall");
        EXPECT_EQ(row->descriptionText->text, "Health +10%");
        auto* icon = row->abilityIcon->GetComponent<Kestrune::GUI::TeamAbillityIcon>();
        EXPECT_FALSE(icon->button->interactable) << "the icon in a row is not a button";
    }
}

TEST_F(ComboRowTest, AMemberTypeTheConfigurationLacksIsLeftOutAndAMemberlessComboHasNoIcons) {
    // Three members are given, but 999 has no card type in the configuration, so two icons remain
    // and no empty place is kept for it.
    EXPECT_EQ(Members(Row(Combo({kHero, 999, kOther}))).size(), 2u);
    EXPECT_TRUE(Members(Row(Combo({}))).empty());
}

TEST_F(ComboRowTest, AMemberClickSwitchesTheParentPopupAndDoesNothingWithoutOne) {
    // Owned before the rows are built, so the icon stands for this very card and the last check
    // can compare pointers.
    auto partner = Own(2, kOther);
    ComboSlotUI* orphan = Row(Combo({kOther}));
    // There is no result to compare here; the test only needs the click to land and pass without a
    // parent.
    ASSERT_TRUE(ui.Click(Members(orphan)[0]->gameObject()));

    PopupFullCardInfo* popup = OpenInfo(Own(1, kHero));
    ComboSlotUI* row = Row(Combo({kOther}), popup);
    // Fires the button's event directly instead of clicking on the screen, so it does not matter
    // whether the open popup covers the row.
    Members(row)[0]->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(popup->_card, partner);
}

TEST_F(ComboRowTest, TheComboIconClickShowsTheComboOnItsParentPopup) {
    // The combo includes the hero, so it belongs on the page of the card opened next.
    Config().combos = {Combo({kHero, kOther})};
    PopupFullCardInfo* popup = OpenInfo(Own(1, kHero));
    auto* icon = engine::Instantiate<Kestrune::GUI::TeamAbillityIcon>(engine::Resources::Load("Cards/TeamAbillityIcon"),
                                                                      Scene().canvas->transform());
    icon->PopulateWithInfo(Config().combos[0]);
    icon->button->onClick.Invoke();
    // Without a parent window the icon cannot reach the popup, even though one is open, so no row
    // appears.
    EXPECT_EQ(popup->AbilityInfoContent->GetComponentsInChildren<ComboSlotUI>().size(), 0u) << "no parent window";
    icon->SetParent(popup->gameObject());
    icon->button->onClick.Invoke();
    // Exactly one row: the combo is both the one handed over and one of the card's own, and it
    // must not be listed twice.
    EXPECT_EQ(popup->AbilityInfoContent->GetComponentsInChildren<ComboSlotUI>().size(), 1u);
}

}  // namespace
}  // namespace card_screens_test
