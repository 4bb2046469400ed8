// Previews through stat modifiers: every view follows its card's stats and shows the effective
// value in green above the base, red below and white again when the preview is undone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/Card3D.h"
#include "cards/CardFull_UI.h"
#include "cards/CardIconUI.h"
#include "cards/CardView.h"
#include "cards/CardframeUI.h"
#include "engine/tween/Tweens.h"
#include "tests/cards/views/CardViewFixture.h"

namespace card_views_test {
namespace {

using engine::Color;

// Fills card views, changes the card's stats through modifiers and reads the labels back without
// refilling, so a label can be right only if its view follows the stat's change. Views() hides the
// differing fill calls and label fields behind ViewCase, and Read() turns a label into a text and
// colour to compare. The order in a test matters: fill first, then preview, then read, and undo
// one preview before the next is judged. The later tests work on the views directly, for the
// pulse, the icon's own colour and the red evolve mark.
struct Label {
    std::string text;
    Color color;
};
// Accepts any label type with a text and a color, so one function serves the different views. A
// null label comes back as "(no label)" in a clear colour, which fails the comparison with a
// readable message instead of crashing.
template <class L>
Label Read(const L* label) {
    return label ? Label{label->text, label->color} : Label{"(no label)", Color::clear()};
}

// One view under test: fills it with the card and reads its level and attack labels.
struct ViewCase {
    // Printed with each failed expectation, because one test loops over several views.
    const char* name;
    // One signature for FillCard and the PopulateWithInfo variants.
    std::function<void(const std::shared_ptr<Kestrune::CardRuntime>&)> fill;
    // Both read the label anew on each call; a Label kept from before a preview would still hold
    // the old text and colour.
    std::function<Label()> level, attack;
};

class CardPreviewTest : public CardViewTest {
protected:
    // The lambdas hold raw pointers to the views made here, so a case is usable while those
    // objects live. The list card's level label belongs to its _cardframe, which depends on the
    // card's rarity, so level() is to be called after fill.
    std::vector<ViewCase> Views() {
        auto* large = Make<CardView>("Cards/CardView");
        auto* list = Make<CardFull_UI>("Cards/CardFull_UI");
        auto* card3D = Make<Card3D>("Cards/Card3D");
        return {
            {"CardView", [large](auto& c) { large->FillCard(c); }, [large] { return Read(large->cardLevelText.Get()); },
             [large] { return Read(large->attackText.Get()); }},
            {"CardFull_UI", [list](auto& c) { list->PopulateWithInfo(c, false); },
             [list] { return Read(list->_cardframe->level.Get()); }, [list] { return Read(list->attackText.Get()); }},
            {"Card3D", [card3D](auto& c) { card3D->PopulateWithInfo(c); },
             [card3D] { return Read(card3D->levelText.Get()); }, [card3D] { return Read(card3D->attackText.Get()); }},
        };
    }
};

TEST_F(CardPreviewTest, LevelUpPreviewTurnsLabelsGreenAndItsUndoingWhite) {
    for (auto& view : Views()) {
        // A card for each view: with a shared one, the -30 left at the end of a round would carry
        // over into the next view's numbers.
        auto card = MakeCard(5);
        view.fill(card);
        // The level goes from 1 to 1 + 3 = 4 and the attack from 100 to 100 + 40 = 140, both above
        // their base and so green.
        Preview(StatOf(*card, "LEVEL"), 3);
        Preview(StatOf(*card, "ATTACK"), 40);
        EXPECT_EQ(view.level().text, "4") << view.name;
        EXPECT_EQ(view.level().color, Color::green()) << view.name;
        EXPECT_EQ(view.attack().text, "140") << view.name;
        EXPECT_EQ(view.attack().color, Color::green()) << view.name;
        // Empties the modifier list and then adds a zero modifier, so the stat passes through
        // AddModifier once more with its effective value equal to the base.
        ResetPreview(StatOf(*card, "LEVEL"));
        ResetPreview(StatOf(*card, "ATTACK"));
        EXPECT_EQ(view.level().text, "1") << view.name;
        EXPECT_EQ(view.level().color, Color::white()) << view.name;
        EXPECT_EQ(view.attack().text, "100") << view.name;
        EXPECT_EQ(view.attack().color, Color::white()) << view.name;
        // Counts from 100, as the reset took the +40 away: 100 - 30 = 70, below the base and red.
        // With the +40 still there it would be 110 and green.
        Preview(StatOf(*card, "ATTACK"), -30);
        EXPECT_EQ(view.attack().text, "70") << view.name;
        EXPECT_EQ(view.attack().color, Color::red()) << view.name;
    }
}

TEST_F(CardPreviewTest, LargeCardPulsesOnlyForChangedValues) {
    auto card = MakeCard(5);
    auto* view = Make<CardView>("Cards/CardView");
    view->FillCard(card);
    Preview(StatOf(*card, "ATTACK"), 40);
    // One step lets the pulse start to grow the label, so its scale is above 1 when read.
    app.Step();
    EXPECT_TRUE(engine::Tweens::IsTweening("CardStat"));
    EXPECT_GT(view->attackText->transform()->localScale.x, 1.0f);
    // Runs past the end of the pulse. It has to be over before the equal-value change below, or
    // the last check would see this tween and not a new one.
    app.Advance(1);
    EXPECT_FALSE(engine::Tweens::IsTweening("CardStat"));
    EXPECT_EQ(view->attackText->transform()->localScale, (engine::Vector3{1, 1, 1}));
    // The +40 is still on the stat, so the attack goes from 140 to 140, not back to 100.
    Preview(StatOf(*card, "ATTACK"), 0);  // raised with equal values: redraw without a pulse
    EXPECT_FALSE(engine::Tweens::IsTweening("CardStat"));
}

TEST_F(CardPreviewTest, IconKeepsItsTemplateColourWhenTheLevelIsAtItsBase) {
    auto card = MakeCard(5);
    auto* icon = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
    // Taken before the fill, while the label still has the colour its template gave it.
    const Color own = icon->sideText->color;
    // Were the template's colour white, the check after the base change could not tell a kept
    // colour from a white one set by the view.
    ASSERT_NE(own, Color::white());
    icon->PopulateWithInfo(card);
    // Raises the level without a modifier: effective and base are both 6, so the text changes and
    // the colour does not.
    StatOf(*card, "LEVEL").SetBaseValue(6);
    EXPECT_EQ(Read(icon->sideText.Get()).text, "6");
    EXPECT_EQ(icon->sideText->color, own);
    Preview(StatOf(*card, "LEVEL"), 2);
    EXPECT_EQ(Read(icon->sideText.Get()).text, "8");
    EXPECT_EQ(icon->sideText->color, Color::green());
    // Removes the +2 so that the next preview gives 6 - 1 = 5, below the base. With it left in,
    // the level would be 7 and still green.
    StatOf(*card, "LEVEL").modifiers.clear();
    Preview(StatOf(*card, "LEVEL"), -1);
    EXPECT_EQ(icon->sideText->color, Color::red());
}

// Undoing a preview raises the change with equal values; the icon must not keep the previewed level.
TEST_F(CardPreviewTest, IconPreviewUndoneLeavesNoStaleLevel) {
    auto card = MakeCard(5);
    auto* icon = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
    icon->PopulateWithInfo(card);
    Preview(StatOf(*card, "LEVEL"), 3);
    ASSERT_EQ(icon->sideText->text, "4");
    ResetPreview(StatOf(*card, "LEVEL"));
    EXPECT_EQ(icon->sideText->text, "1");
    // White, not the template's colour: once a preview has coloured the label, the return to the
    // base value sets white.
    EXPECT_EQ(icon->sideText->color, Color::white());
}

TEST_F(CardPreviewTest, EvolveTabMarksTheLevelRed) {
    auto card = MakeCard(5);
    auto* large = Make<CardView>("Cards/CardView");
    auto* card3D = Make<Card3D>("Cards/Card3D");
    large->FillCard(card);
    card3D->PopulateWithInfo(card);
    // No modifier is on the level here, so the red comes from the mark alone and not from a value
    // below its base.
    large->MarkLevelStatRed(true);
    card3D->MarkLevelStatRed(true);
    EXPECT_EQ(large->cardLevelText->color, Color::red());
    EXPECT_EQ(card3D->levelText->color, Color::red());
    large->MarkLevelStatRed(false);
    card3D->MarkLevelStatRed(false);
    EXPECT_EQ(large->cardLevelText->color, Color::white());
    EXPECT_EQ(card3D->levelText->color, Color::white());
}

}  // namespace
}  // namespace card_views_test
