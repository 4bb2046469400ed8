// The older battle scene's board views: attack and health texts with their colours, the health
// bar, the dead look of the tokens, the effect icons and the card tokens' lead bar and stars.
#include <gtest/gtest.h>

#include "engine/resources/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "legacy/board/BoardSquad.h"
#include "tests/battle/scene/SceneTestSupport.h"

namespace {

using Kestrune::BattleArmy;
using Kestrune::BoardSquad;
using Kestrune::EffectKeyword;

// Checks that a board view follows the squad it shows. View creates one from the player template
// and binds it to a squad built from test data; a test then changes the squad's stats or effects
// and reads the view's texts, colours, icons and tokens. Texts, fog and icons are read straight
// after the change, while the sliding bars need the application to advance first. Stat reaches a
// squad's value by name, and tokens are taken from the view's Cards.
class BoardViewsTest : public battle_scene_test::BattleTest {
protected:
    void SetUp() override {
        battle_scene_test::BattleTest::SetUp();
        // View loads the player template from Resources, so the templates must be registered
        // before any test body runs.
        BoardSquad::RegisterTemplates();
    }
    BoardSquad* View(Kestrune::BDataSquad data) {
        auto* view = engine::Instantiate<BoardSquad>(engine::Resources::Load(BoardSquad::kPlayerTemplate));
        view->PrepareForBattle(Runtime(data));
        return view;
    }
    // The result of Find is used unchecked, so the name must be one the squad has. The returned
    // pointer shares the stat, so setting a value through it is what the view reacts to.
    static std::shared_ptr<Kestrune::Stat> Stat(BoardSquad* v, const char* name) { return *v->CurrentSquad->namedStats.Find(name); }
};

TEST_F(BoardViewsTest, AttackShowsItsMaximumColouredByTheBase) {
    struct Case {
        int base;
        engine::Color colour;
    };
    // The text stays at the maximum of 120 whatever the base is; only the colour compares them. A
    // base of 100 is below it and gives green, 130 is above it and gives red, and an equal base
    // gives white.
    for (const Case& c : {Case{100, engine::Color::green()}, Case{130, engine::Color::red()}, Case{120, engine::Color::white()}}) {
        auto data = Squad(BattleArmy::PLAYER, 1);
        data.Attack = 10;
        data.MaxAttack = 120;
        auto* view = View(data);
        Stat(view, "ATTACK")->SetBaseValue(c.base);
        EXPECT_EQ(view->AttackText->text, "120") << c.base;
        EXPECT_EQ(view->AttackText->color, c.colour) << c.base;
    }
}

TEST_F(BoardViewsTest, HealthShowsItsBaseTheChangeAndGroupsDigits) {
    auto* view = View(Squad(BattleArmy::PLAYER, 1, 500, 1000));
    auto health = Stat(view, "HEALTH");
    health->SetBaseValue(450);
    EXPECT_EQ(view->HealthText->text, "450");
    EXPECT_EQ(view->HealthText->color, engine::Color::white());
    // The change is counted from the value before, not from the maximum: 500 to 450 is -50, then
    // 450 to 520 is 70. A gain is written with spaces around its plus sign, a loss without.
    EXPECT_EQ(view->healthEffectValueText->text, "-50");
    EXPECT_EQ(view->healthEffectValueText->color, engine::Color::red());
    health->SetBaseValue(520);
    EXPECT_EQ(view->healthEffectValueText->text, " + 70");
    EXPECT_EQ(view->healthEffectValueText->color, engine::Color::green());
    health->SetBaseValue(299);
    // Red marks low health: 299 of 1000 is red, while 450 of 1000 was still white.
    EXPECT_EQ(view->HealthText->color, engine::Color::red());
    health->SetMaxValue(5000000);
    health->SetBaseValue(1234567);
    EXPECT_EQ(view->HealthText->text, "1 234 567");
}

TEST_F(BoardViewsTest, HealthBarRunsFromItsStartToZeroAndStaysAtTheStartWithoutAMaximum) {
    struct Case {
        int base, maximum;
        float expected;  // with a start of -4
    };
    // Position is start + (0 - start) * base / maximum, so 500 of 1000 from -4 gives -2. A maximum
    // of zero or less has no usable ratio and leaves the bar at its start.
    for (const Case& c : {Case{0, 1000, -4}, Case{1000, 1000, 0}, Case{500, 1000, -2}, Case{50, 0, -4}, Case{50, -3, -4}})
        EXPECT_FLOAT_EQ(BoardSquad::BarPosition(-4, c.base, c.maximum), c.expected) << c.base << "/" << c.maximum;

    auto* view = View(Squad(BattleArmy::PLAYER, 1, 1000, 1000));
    const float start = view->HPBarStartPosition;
    Stat(view, "HEALTH")->SetMaxValue(0);
    // Lets any slide run out before x is read, so the check sees where the bar comes to rest.
    app.Advance(2);
    EXPECT_FLOAT_EQ(view->HealthBar->localPosition.x, start);
}

TEST_F(BoardViewsTest, DeathFogsEveryTokenAndAnIconShowsOnlyWithAPicture) {
    auto data = Squad(BattleArmy::PLAYER, 1);
    data.Cards.push_back(cards_test::Owned(300, card_screens_test::kFlat));
    auto* view = View(data);
    // The squad brings a card of its own, so one pushed card makes two tokens.
    ASSERT_EQ(view->Cards.size(), 2u);
    view->CurrentSquad->AddEffect(EffectKeyword::DEATH, true, 0);
    for (auto& card : view->Cards) EXPECT_TRUE(card->fogSprite->gameObject()->activeSelf());
    // Death has no picture and shows through the fog alone; stun has one and adds the first icon.
    EXPECT_TRUE(view->EffectsIcons.empty());
    view->CurrentSquad->AddEffect(EffectKeyword::STUN, false, 0);
    EXPECT_EQ(view->EffectsIcons.size(), 1u);
    // An empty list takes away both effects at once, so fog and icon must go without a separate
    // removal.
    view->CurrentSquad->UpdateEffects({});
    for (auto& card : view->Cards) EXPECT_FALSE(card->fogSprite->gameObject()->activeSelf());
    EXPECT_TRUE(view->EffectsIcons.empty());
}

TEST_F(BoardViewsTest, MoreMembersThanSpotsShowOnlyAsManyTokens) {
    auto data = Squad(BattleArmy::PLAYER, 1);
    for (int i = 0; i < 5; ++i) data.Cards.push_back(cards_test::Owned(300 + i, card_screens_test::kFlat));
    // Six members, the squad's own card and five more, on four spots: the surplus gets no token.
    EXPECT_EQ(View(data)->Cards.size(), 4u);
}

TEST_F(BoardViewsTest, TokenLeadBarDoesNotMoveAgainWhileSliding) {
    auto* view = View(Squad(BattleArmy::PLAYER, 1));
    auto* token = view->Cards.at(0).Get();
    auto* bar = token->leadSprite->transform();
    const float start = token->leadPosition;
    // The first slide heads for 37 percent of the way from start to 0. The jump to 100 arrives
    // while it runs: it starts the particles but no second slide, so the bar rests at 37.
    token->lead->SetBaseValue(37);
    app.Step();
    token->lead->SetBaseValue(100);  // full while the first slide runs
    EXPECT_TRUE(token->FrontParticles->isPlaying());
    app.Advance(1);
    EXPECT_FLOAT_EQ(bar->localPosition.x, start + (0 - start) * 37 / 100.0f);
    // With the slide over, the next change moves the bar again, straight to 99 percent.
    token->lead->SetBaseValue(100 - 1);
    app.Advance(1);
    EXPECT_FLOAT_EQ(bar->localPosition.x, start + (0 - start) * 99 / 100.0f);
}

TEST_F(BoardViewsTest, TokenShowsLevelAndNoEvolutionStarsBelowTierTwo) {
    // Each sprite is named like the last part of its path, so the name found on the token tells
    // which picture was picked. They are registered before View builds any token.
    engine::Resources::RegisterSprite("GUI/CardFrameNew/lines-stars/noevo", engine::Sprite{"noevo", "", {8, 8}});
    for (int tier = 1; tier <= 3; ++tier)
        engine::Resources::RegisterSprite("GUI/CardFrameNew/lines-stars/" + std::to_string(tier),
                                          engine::Sprite{std::to_string(tier), "", {8, 8}});
    for (int typeId : {card_screens_test::kHero, card_screens_test::kFlat}) {
        auto* view = View(Squad(BattleArmy::PLAYER, 1, 120, 200, typeId));
        auto* token = view->Cards.at(0).Get();
        EXPECT_EQ(token->sideText->text, std::to_string((*token->card->namedStats.Find("LEVEL"))->EffectiveValue()));
        // Stops here if no sprite was set, since the next check reads its name.
        ASSERT_TRUE(token->EvolutionSprite->sprite);
        // The expected picture is worked out from the card itself: a highest tier below 2 means
        // noevo, otherwise the card's current tier number.
        const std::string expected = token->card->EvolutionMaxTier() < 2 ? "noevo" : std::to_string(token->card->EvolutionTier());
        EXPECT_EQ(token->EvolutionSprite->sprite->name, expected) << typeId;
    }
}

}  // namespace
