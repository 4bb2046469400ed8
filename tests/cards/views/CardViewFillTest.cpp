// Filling the four card views from a card: texts, rarity colours, marks and art.
#include <gtest/gtest.h>

#include "cards/Card3D.h"
#include "cards/CardFull_UI.h"
#include "cards/CardIconUI.h"
#include "cards/CardView.h"
#include "cards/CardframeUI.h"
#include "engine/object/GameObject.h"
#include "tests/cards/views/CardViewFixture.h"

namespace card_views_test {
namespace {

using CardFillTest = CardViewTest;

// Fills views from cards of chosen rarity, tier and art, and compares texts, colours, sprite paths
// and materials with what the card should give. MakeCard supplies a type with three tiers; the
// tier test also builds types with one tier and with none. Several tests change stats before the
// fill, which shows whether a view first displays the base or the effective value. Resources are
// told apart by path, so a wrong fallback shows up by name.
TEST_F(CardFillTest, LargeCardShowsTextsInTheGroupedPatternAndTheBaseLevel) {
    auto card = MakeCard(5, 2);
    // Thousands are parted by a space: 12345 reads "12 345", 1000000 reads "1 000 000", and 0
    // stays "0" rather than an empty text.
    StatOf(*card, "ATTACK").SetBaseValue(12345);
    StatOf(*card, "HEALTH").SetBaseValue(1000000);
    StatOf(*card, "SPEED").SetBaseValue(0);
    StatOf(*card, "LEVEL").SetBaseValue(4);
    // Made before the fill, so the effective level is already 4 + 3 = 7 while the label is
    // expected to show 4.
    Preview(StatOf(*card, "LEVEL"), 3);
    auto* view = Make<CardView>("Cards/CardView");
    view->FillCard(card);
    EXPECT_EQ(view->cardNameText->text, "Card 7");
    EXPECT_EQ(view->manacostText->text, "3");
    EXPECT_EQ(view->attackText->text, "12 345");
    EXPECT_EQ(view->healthText->text, "1 000 000");
    EXPECT_EQ(view->speedText->text, "0");
    EXPECT_EQ(view->cardLevelText->text, "4");  // the base, until the level changes
    EXPECT_EQ(PathOf(view->evolutionImage->sprite), "CardComponents/EvolutionIcons/evolution-2");
    EXPECT_EQ(PathOf(view->fractionIcon->sprite), "CardComponents/FractionIcons/asgard");
    EXPECT_EQ(view->Card(), card);
    // The first change after the fill switches the label to the effective level: the new base 5
    // plus the 3 still on the stat is 8.
    StatOf(*card, "LEVEL").SetBaseValue(5);
    EXPECT_EQ(view->cardLevelText->text, "8");
}

TEST_F(CardFillTest, FramePartsTakeTheConfigurationColourOfTheRarityClass) {
    struct Case {
        int rarity;
        engine::Color expected;
    };
    // Covers both sides of each border: 6 and above is epic, 5 alone is rare, 4 and below is
    // common.
    const Case cases[] = {{7, Config().EpicColor}, {6, Config().EpicColor}, {5, Config().RareColor},
                          {4, Config().CommonColor}, {1, Config().CommonColor}};
    for (const auto& c : cases) {
        auto card = MakeCard(c.rarity);
        auto* large = Make<CardView>("Cards/CardView");
        large->FillCard(card);
        // The three parts share one colour; the part's object name in the message tells which of
        // them differs.
        for (auto* part : {large->topFrame.Get(), large->bottomFrame.Get(), large->fractionCircle.Get()})
            EXPECT_EQ(part->color, c.expected) << "rarity " << c.rarity << " " << part->gameObject()->name;
        auto* list = Make<CardFull_UI>("Cards/CardFull_UI");
        list->PopulateWithInfo(card, false);
        // Stops here if no frame was set, as the next lines read through it.
        ASSERT_TRUE(list->_cardframe) << c.rarity;
        EXPECT_EQ(list->_cardframe->topImage->color, c.expected) << "rarity " << c.rarity;
        // The list card has a frame object per rarity class, so the object's name is checked as
        // well as its colour.
        EXPECT_EQ(list->_cardframe->gameObject()->name,
                  c.rarity >= 6 ? "EpicFrame" : c.rarity == 5 ? "RareFrame" : "CommonFrame");
    }
}

TEST_F(CardFillTest, EvolutionMarksByTierAndTierCount) {
    // One tier leaves nothing to evolve to, so the star mark is "noevo" although the card is at
    // tier 1.
    auto single = cards_test::Type(8, {cards_test::Tier(1, 10)});
    // No tiers at all; together with tier 2 below, this shows that the flat mark then falls back
    // to evolution-1 and does not follow the tier number.
    auto none = cards_test::Type(9);
    struct Case {
        const char* what;
        std::shared_ptr<Kestrune::CardRuntime> card;
        // Sprite name of the large card's mark.
        const char* flat;
        // Sprite name of the mark shared by the 3D card and the icon; both load it from one
        // folder.
        const char* stars;
    };
    const Case cases[] = {
        {"tier 1 of 3", MakeCard(5, 1), "evolution-1", "1"},
        {"tier 3 of 3", MakeCard(5, 3), "evolution-3", "3"},
        {"single tier", std::make_shared<Kestrune::CardRuntime>(single, 1), "evolution-1", "noevo"},
        {"no tiers at tier 2", std::make_shared<Kestrune::CardRuntime>(none, 2), "evolution-1", "noevo"},
    };
    for (const auto& c : cases) {
        auto* large = Make<CardView>("Cards/CardView");
        large->FillCard(c.card);
        EXPECT_EQ(PathOf(large->evolutionImage->sprite), std::string("CardComponents/EvolutionIcons/") + c.flat) << c.what;
        auto* card3D = Make<Card3D>("Cards/Card3D");
        card3D->PopulateWithInfo(c.card);
        EXPECT_EQ(PathOf(card3D->EvolutionSprite->sprite), std::string("GUI/CardFrameNew/lines-stars/") + c.stars) << c.what;
        auto* icon = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
        icon->PopulateWithInfo(c.card);
        EXPECT_EQ(PathOf(icon->EvolutionSprite->sprite), std::string("GUI/CardFrameNew/lines-stars/") + c.stars) << c.what;
    }
}

TEST_F(CardFillTest, PicturesComeFromTheArtLookupWithFallbacks) {
    auto known = MakeCard(5, 1, kArt);
    // An art name with no registered picture or material, to reach each view's fallback.
    auto unknown = MakeCard(5, 1, "card_unknown");

    auto* large = Make<CardView>("Cards/CardView");
    large->FillCard(known);
    EXPECT_EQ(PathOf(large->cardSprite->sprite), "_graph/Cards/card_7");
    ASSERT_TRUE(large->cardSprite->material);
    EXPECT_EQ(large->cardSprite->material->shaderName, kEffectShader);
    // Refills the same view, so the first card's picture must give way to the fallback.
    large->FillCard(unknown);
    EXPECT_EQ(PathOf(large->cardSprite->sprite), "_graph/Cards/Vyr");

    auto* list = Make<CardFull_UI>("Cards/CardFull_UI");
    list->PopulateWithInfo(known, false);
    EXPECT_EQ(PathOf(list->pictureSprite->sprite), "_graph/Cards/card_7");
    // The picture uses the view's own _material while it has a sprite.
    EXPECT_EQ(list->pictureSprite->material, list->_material);
    // The refill has to clear both sprite and material; otherwise the row would go on showing the
    // previous card's picture.
    list->PopulateWithInfo(unknown, false);
    EXPECT_EQ(list->pictureSprite->sprite, nullptr);  // the list picture has no fallback
    EXPECT_EQ(list->pictureSprite->material, nullptr);

    auto* card3D = Make<Card3D>("Cards/Card3D");
    card3D->PopulateWithInfo(unknown);
    EXPECT_EQ(PathOf(card3D->cardSprite->sprite), "_graph/Cards/Vyr");
    // The card's fraction is Asgard, yet the card back and both frame materials are expected from
    // the neutral set.
    EXPECT_EQ(PathOf(card3D->CardShirt->sprite), "_graph/Card3D/neutral");
    ASSERT_TRUE(card3D->FrameFront->sharedMaterial());
    EXPECT_EQ(card3D->FrameFront->sharedMaterial()->path, "_graph/Card3D/neutral_FrameFront");
    EXPECT_EQ(card3D->FrameBack->sharedMaterial()->path, "_graph/Card3D/neutral_FrameBack");
    EXPECT_EQ(card3D->CardShirt->sharedMaterial()->path, "_graph/Card3D/neutral");

    auto* icon = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
    icon->PopulateWithInfo(known);
    EXPECT_EQ(PathOf(icon->pictureSprite->sprite), "_graph/Cards/Icons/vyr_icon");  // icons are never looked up by name
    ASSERT_TRUE(icon->pictureSprite->material);
    // The material does follow the art name, so the icon's picture comes from the material while
    // its sprite stays the same.
    EXPECT_EQ(icon->pictureSprite->material->path, "_graph/Cards/Icons/card_7");
}

TEST_F(CardFillTest, ThreeDimensionalCardShowsItsTextsOnTextMeshesAndItsRarityStars) {
    auto card = MakeCard(6, 2);
    StatOf(*card, "HEALTH").SetBaseValue(12345);
    // Set before the fill: the 3D card shows 1 + 2 = 3 straight away, where the large card would
    // show the base until the level changes.
    Preview(StatOf(*card, "LEVEL"), 2);
    auto* view = Make<Card3D>("Cards/Card3D");
    view->PopulateWithInfo(card);
    EXPECT_EQ(view->nameText->text, "Card 7");
    EXPECT_EQ(view->costText->text, "3");
    EXPECT_EQ(view->levelText->text, "3");  // the effective level
    EXPECT_EQ(view->healthText->text, "12 345");
    EXPECT_EQ(view->attackText->text, "100");
    EXPECT_EQ(view->speedText->text, "12");
    // The star sprite's name ends in the rarity, here 6.
    EXPECT_EQ(PathOf(view->Rarity->GetComponent<engine::SpriteRenderer>()->sprite), "GUI/CardFrameNew/lines-stars/st6");
    EXPECT_EQ(view->card(), card);
}

TEST_F(CardFillTest, IconShowsLevelRarityAndTheCardBackColourOnItsFrame) {
    auto shirt = std::make_shared<engine::Material>("", "Lit");
    shirt->SetColor("_Color", {0.2f, 0.4f, 0.6f, 1});
    // Has to be in the resources before the icon is filled, as the fill takes the frame's colour
    // from this material's "_Color".
    engine::Resources::AddMaterial("_graph/Card3D/neutral_FrameBack", shirt);
    auto card = MakeCard(4);
    Preview(StatOf(*card, "LEVEL"), 4);
    auto* icon = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
    icon->PopulateWithInfo(card);
    EXPECT_EQ(icon->sideText->text, "5");
    EXPECT_EQ(PathOf(icon->RaritySprite->sprite), "GUI/CardIcon/rate_4");
    EXPECT_EQ(icon->FrameImage->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    // Compares pointers: the icon holds the card's own stat, not a copy that would miss later
    // changes.
    EXPECT_EQ(icon->levelStat, *card->namedStats.Find("LEVEL"));
    // Glow and shadow take turns: highlighting shows the glow and hides the shadow, and switching
    // it off swaps them back.
    icon->SetHighlightingEnabled(true);
    EXPECT_TRUE(icon->glowSprite->enabled());
    EXPECT_FALSE(icon->shadowSprite->enabled());
    EXPECT_TRUE(icon->isSelected);
    icon->SetHighlightingEnabled(false);
    EXPECT_FALSE(icon->glowSprite->enabled());
    EXPECT_TRUE(icon->shadowSprite->enabled());
}

}  // namespace
}  // namespace card_views_test
