// The list card refilled as pooled views are: what it keeps, what it redraws, its materials with
// and without card effects, and the events each fill replaces.
#include <gtest/gtest.h>

#include "cards/Card3D.h"
#include "cards/CardFull_UI.h"
#include "cards/CardIconUI.h"
#include "cards/CardView.h"
#include "cards/CardframeUI.h"
#include "core/art/GraphicCollection.h"
#include "engine/object/GameObject.h"
#include "tests/cards/views/CardViewFixture.h"
#include "widgets/CardLinks.h"

namespace card_views_test {
namespace {

using CardListTest = CardViewTest;

// The frame belongs to a rarity: a refill with rarity 5 keeps the object and changes only its
// contents, while rarity 6 swaps it for another. Code that holds a frame across fills can
// therefore lose it.
TEST_F(CardListTest, RefillKeepsTheFrameOfTheSameRarityAndRedrawsItsFraction) {
    auto* view = Make<CardFull_UI>("Cards/CardFull_UI");
    view->PopulateWithInfo(MakeCard(5, 1, kArt, "Asgard"), false);
    engine::Ref<CardframeUI> first = view->_cardframe;
    ASSERT_TRUE(first);
    // The frame sits last among the view's children, after the parts the prefab brings.
    EXPECT_EQ(view->gameObject()->child(view->gameObject()->childCount() - 1), first->gameObject());

    view->PopulateWithInfo(MakeCard(5, 1, kArt, "Midgard"), false);
    EXPECT_EQ(view->_cardframe, first);
    EXPECT_EQ(PathOf(first->fractionIcon->sprite), "CardComponents/FractionIcons/midgard");
    EXPECT_EQ(first->Name->text, "Card 7");

    view->PopulateWithInfo(MakeCard(6), false);
    app.Step();
    // The old frame is gone only after a step, and the Ref then tests false instead of pointing at
    // a destroyed object.
    EXPECT_FALSE(first);
    ASSERT_TRUE(view->_cardframe);
    EXPECT_EQ(view->_cardframe->gameObject()->name, "EpicFrame");
    EXPECT_EQ(PathOf(view->_cardframe->fractionIcon->sprite), "CardComponents/FractionIcons/asgard");
}

// The lookup is tied to the art's name, not to each fill. _material holds what was found, and the
// fill's second argument only decides whether the picture uses it.
TEST_F(CardListTest, PictureAndItsMaterialAreLookedUpOnlyForNewArt) {
    auto* view = Make<CardFull_UI>("Cards/CardFull_UI");
    view->PopulateWithInfo(MakeCard(5), false);
    ASSERT_TRUE(view->_material);
    EXPECT_EQ(view->pictureSprite->material, view->_material);

    view->PopulateWithInfo(MakeCard(5), true);  // the picture without its special material
    EXPECT_TRUE(view->_material);
    EXPECT_EQ(view->pictureSprite->material, nullptr);

    // Turning effects off does not reach a view that already shows this art: the refill finds the
    // same name and keeps the material it has.
    Config().SetCardEffects(false);
    view->PopulateWithInfo(MakeCard(5), false);  // same art: kept as it was
    EXPECT_TRUE(view->_material);
    // Going to other art and back makes card_7 new again. This time the sprite is found but no
    // material, because effects are off at the moment of the lookup.
    view->PopulateWithInfo(MakeCard(5, 1, "card_other"), false);
    view->PopulateWithInfo(MakeCard(5), false);  // new art, looked up with effects off
    EXPECT_EQ(PathOf(view->pictureSprite->sprite), "_graph/Cards/card_7");
    EXPECT_EQ(view->_material, nullptr);
    EXPECT_EQ(view->pictureSprite->material, nullptr);
}

TEST_F(CardListTest, EvolutionMarkRedrawnForANewTierAndTheEvolveMarkFollowsReadiness) {
    auto* view = Make<CardFull_UI>("Cards/CardFull_UI");
    view->PopulateWithInfo(MakeCard(5, 1), false);
    EXPECT_TRUE(view->evolveBower->activeSelf());  // the next tier needs nothing
    // Clearing the sprite by hand leaves a trace: if the next fill redrew the mark, the sprite
    // would no longer be null.
    view->EvolutionSprite->sprite = nullptr;
    view->PopulateWithInfo(MakeCard(5, 1), false);
    EXPECT_EQ(view->EvolutionSprite->sprite, nullptr);  // same tier: kept
    // Tier 3 differs from the tier shown, so the mark is drawn again. As no tier follows it, the
    // evolve mark goes off.
    view->PopulateWithInfo(MakeCard(5, 3), false);
    EXPECT_EQ(PathOf(view->EvolutionSprite->sprite), "CardComponents/EvolutionIcons/evolution-3");
    EXPECT_FALSE(view->evolveBower->activeSelf());  // the last tier
}

// With effects off the views fall back in two ways: CardView and Card3D keep a material with the
// default sprite shader, while CardFull_UI and CardIconUI have none at all.
TEST_F(CardListTest, CardEffectsOffHoldBackEffectMaterials) {
    Config().SetCardEffects(false);
    auto card = MakeCard(5);
    auto* large = Make<CardView>("Cards/CardView");
    large->FillCard(card);
    ASSERT_TRUE(large->cardSprite->material);
    EXPECT_EQ(large->cardSprite->material->shaderName, Kestrune::GraphicCollection::kDefaultSpriteShader);
    auto* card3D = Make<Card3D>("Cards/Card3D");
    card3D->PopulateWithInfo(card);
    ASSERT_TRUE(card3D->cardSprite->sharedMaterial());
    EXPECT_EQ(card3D->cardSprite->sharedMaterial()->shaderName, Kestrune::GraphicCollection::kDefaultSpriteShader);
    auto* list = Make<CardFull_UI>("Cards/CardFull_UI");
    list->PopulateWithInfo(card, false);
    EXPECT_EQ(list->pictureSprite->material, nullptr);
    auto* icon = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
    icon->PopulateWithInfo(card);
    EXPECT_EQ(icon->pictureSprite->material, nullptr);

    Config().SetCardEffects(true);
    // The same card is enough to bring the effect shader back, so Card3D chooses its material
    // again on a refill and does not wait for new art as CardFull_UI does.
    card3D->PopulateWithInfo(card);
    EXPECT_EQ(card3D->cardSprite->sharedMaterial()->shaderName, kEffectShader);
}

// A pooled view goes from one card to the next, so listeners of its previous user must not hear
// the new card's events. Whoever fills a view has to add listeners after PopulateWithInfo; those
// added before it are dropped.
TEST_F(CardListTest, EachFillReplacesTheClickAndDragEvents) {
    auto card = MakeCard(5);
    int heard = 0;
    auto* list = Make<CardFull_UI>("Cards/CardFull_UI");
    list->PopulateWithInfo(card, false);
    list->_cardViewEvent.AddListener([&](auto) { ++heard; });
    list->DropedBack.AddListener([&] { ++heard; });
    list->CardChangePosition.AddListener([&](int, int) { ++heard; });
    auto* icon = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
    icon->PopulateWithInfo(card);
    icon->DropedBack.AddListener([&] { ++heard; });
    icon->CardChangePosition.AddListener([&](int, int) { ++heard; });
    auto* card3D = Make<Card3D>("Cards/Card3D");
    card3D->PopulateWithInfo(card);
    card3D->_cardViewEvent.AddListener([&](auto) { ++heard; });

    list->PopulateWithInfo(card, false);
    icon->PopulateWithInfo(card);
    card3D->PopulateWithInfo(card);
    // Six listeners were added and all six events are raised; any that survived its refill would
    // lift the count above 0.
    list->_cardViewEvent.Invoke(card);
    list->DropedBack.Invoke();
    list->CardChangePosition.Invoke(0, 2);
    icon->DropedBack.Invoke();
    icon->CardChangePosition.Invoke(1, 0);
    card3D->_cardViewEvent.Invoke(card);
    EXPECT_EQ(heard, 0);

    // A listener added after the fill does hear the event. Moving from 2 to 3 gives 2 * 10 + 3 =
    // 23, which also shows that the arguments arrive in order.
    icon->CardChangePosition.AddListener([&](int from, int to) { heard = from * 10 + to; });
    icon->CardChangePosition.Invoke(2, 3);
    EXPECT_EQ(heard, 23);
}

TEST_F(CardListTest, ResourceIconsGetAnInactiveCardFrameTheyTint) {
    // The link has to be installed before it can be called. It hands back a general type, so the
    // frame is reached through a cast.
    ASSERT_TRUE(Kestrune::CardLinks::BuildCardFrame);
    auto* icon = engine::GameObject::CreateUI("Icon");
    auto* frame = dynamic_cast<CardframeUI*>(Kestrune::CardLinks::BuildCardFrame(icon));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->transform()->parent(), icon->transform());
    // The frame is built ahead of need and stays hidden until the icon has a card to show.
    EXPECT_FALSE(frame->gameObject()->activeSelf());
    frame->gameObject()->SetActive(true);
    Kestrune::CardFrameLook look;
    look.name = "Card 9";
    look.color = Config().EpicColor;
    frame->ShowCard(look);
    EXPECT_EQ(frame->Name->text, "Card 9");
    // The colour comes from the look that was passed in, and the top, bottom and round images all
    // have to take it.
    for (auto* part : {frame->topImage.Get(), frame->bottomImage.Get(), frame->roundImage.Get()})
        EXPECT_EQ(part->color, Config().EpicColor) << part->gameObject()->name;
}

}  // namespace
}  // namespace card_views_test
