// The squad views a fight is drawn with: the card squad view (look, stats, effect icons, rage,
// animations at the play speed, death) and the boss view (animator triggers, bar and texts).
#include <gtest/gtest.h>

#include "battle/views/BossSquad.h"
#include "battle/views/OneCardSquad.h"
#include "engine/resources/Instantiate.h"
#include "tests/battle/scene/SceneTestSupport.h"

namespace {

using Kestrune::BattleArmy;
using Kestrune::BossSquad;
using Kestrune::EffectKeyword;
using Kestrune::OneCardSquad;

// Checks the two squad views on their own, without a scene playing a log. View makes a card view
// from its template and MakeBoss assembles a boss view by hand, each prepared with the runtime of
// one squad. The tests then change the squad's stats or effects, or call an animation method, move
// the clock and read the result from texts, colours, bar positions and animator triggers.
// Preparation comes before all of that, since it connects the view to the squad's data.
class SquadViewsTest : public battle_scene_test::BattleTest {
protected:
    // Hangs the view under the scene's panel and lets it serve as its own body object, so no
    // separate body is needed for the animations.
    OneCardSquad* View(const Kestrune::BDataSquad& data) {
        auto* view = engine::Instantiate<OneCardSquad>(engine::Resources::Load(OneCardSquad::kTemplate),
                                                       Scene().panelCanvasGroup->transform());
        view->PrepareForBattle(Runtime(data));
        view->SetBodyObject(view->gameObject());
        return view;
    }
    // Both pointers are components of the same model object; the animator is kept beside the view
    // so that tests can read its speed and triggers.
    struct Boss {
        BossSquad* view;
        engine::Animator* animator;
    };
    Boss MakeBoss(const Kestrune::BDataSquad& data) {
        auto* model = engine::GameObject::Create("boss");
        auto* animator = model->AddComponent<engine::Animator>();
        auto* view = model->AddComponent<BossSquad>();
        // The references are filled in by hand before PrepareForBattle, because preparation
        // already writes the health and attack texts.
        view->BossAnimator = animator;
        view->battleEffectIcon = engine::Resources::Load(Kestrune::BattleEffectIcon::kTemplate);
        view->HealthBar = engine::GameObject::Create("bar")->transform();
        // This is the position of the empty bar and 0 that of the full one, so at half health the
        // bar stands at -2.
        view->HealthBar->localPosition = {-4, 0, 0};
        view->HealthText = engine::GameObject::Create("health")->AddComponent<engine::TextMesh>();
        view->AttackText = engine::GameObject::Create("attack")->AddComponent<engine::TextMesh>();
        view->HealthEffectValueText = engine::GameObject::Create("change")->AddComponent<engine::TextMesh>();
        view->EffectsGrid = engine::GameObject::Create("effects")->transform();
        view->dmgPoint = engine::GameObject::Create("dmg", model->transform())->transform();
        view->PrepareForBattle(Runtime(data));
        return {view, animator};
    }
};

TEST_F(SquadViewsTest, CardViewTintsItsFrameByRarityAndShowsTheFirstMember) {
    struct Case {
        int rarity;
        // A pointer to member names the expected colour, which is then read from the view under
        // test itself, so the test does not repeat the template's colours.
        engine::Color OneCardSquad::*colour;
    };
    const Case cases[] = {{4, &OneCardSquad::CommonRarity}, {5, &OneCardSquad::RareRarity}, {6, &OneCardSquad::EpicRarity}};
    for (const Case& c : cases) {
        // Changes the shared card type, so it has to happen before the view is made. After the
        // loop the type keeps the last rarity, 6.
        Config().FindCardType(card_screens_test::kFlat)->Rarity = c.rarity;
        auto* view = View(Squad(BattleArmy::PLAYER, 1, 1234, 2000, card_screens_test::kFlat));
        EXPECT_EQ(view->CardTopFrame->color, view->*c.colour) << c.rarity;
        EXPECT_EQ(view->CardBottomFrame->color, view->*c.colour) << c.rarity;
        EXPECT_EQ(view->FractionCircle->color, view->*c.colour) << c.rarity;
    }
    auto* view = View(Squad(BattleArmy::PLAYER, 2, 1234, 2000, card_screens_test::kFlat));
    EXPECT_EQ(view->CardName->text, "Card 9");
    EXPECT_EQ(view->CardLevel->text, "4");
    // Thousands are set apart by a space.
    EXPECT_EQ(view->HealthText->text, "1 234");
    EXPECT_EQ(view->AttackText->text, "50");
    EXPECT_EQ(view->SquadNumber(), 2);
    // The speed stat must stay within its maximum; the rage test relies on that when it sets 25 of
    // 10.
    EXPECT_FALSE(view->SpeedStat()->mayExceed);
}

TEST_F(SquadViewsTest, OpponentCardMovesItsBarsToTheOpponentsPlace) {
    auto* mine = View(Squad(BattleArmy::PLAYER, 1));
    auto* theirs = View(Squad(BattleArmy::OPPONENT, 1));
    // Both views come from the same template, so the opponent view's marker also serves to show
    // that the player's bars were not moved there.
    EXPECT_NE(mine->BarCanvasGroup->transform()->localPosition, theirs->OpponentsBarPosition->localPosition);
    EXPECT_EQ(theirs->BarCanvasGroup->transform()->localPosition, theirs->OpponentsBarPosition->localPosition);
}

TEST_F(SquadViewsTest, HealthChangesShowTheirDifferenceInColourAndFillTheBar) {
    auto* view = View(Squad(BattleArmy::PLAYER, 1, 120, 200));
    // Has to be read before the clock moves, while the bar still stands at its empty end.
    const float empty = view->HealthBar->localPosition.x;
    app.Advance(1.1);
    EXPECT_FLOAT_EQ(view->HealthBar->localPosition.x, 0);  // filled at preparation

    view->HealthStat()->SetBaseValue(95);
    // The popup shows the difference from the value before: 120 to 95 gives -25 in red, and the
    // way back gives + 25 in green.
    EXPECT_EQ(view->HealthEffectValueText->text, "-25");
    EXPECT_EQ(view->HealthEffectValueText->color.r, 1);
    app.Advance(0.2);
    EXPECT_NEAR(view->HealthText->color.r, 1, 1e-6);  // 95 is not below 30 % of 200: white
    EXPECT_NEAR(view->HealthText->color.g, 1, 1e-6);

    view->HealthStat()->SetBaseValue(120);
    EXPECT_EQ(view->HealthEffectValueText->text, " + 25");
    EXPECT_EQ(view->HealthEffectValueText->color.g, 1);
    EXPECT_EQ(view->HealthEffectValueText->color.r, 0);

    view->HealthStat()->SetBaseValue(50);
    // 50 is below 60, which is 30 % of 200, so the text is red at once.
    EXPECT_EQ(view->HealthText->color, engine::Color::red());
    app.Advance(2.5 * 0.4 + 0.1);
    // 50 of 200 is a quarter, so three quarters of the way back to the empty position remain. The
    // wait before this is 0.4 times 2.5, plus 0.1 of slack.
    EXPECT_NEAR(view->HealthBar->localPosition.x, empty * 0.75f, 0.5f);
    app.Advance(2);
    EXPECT_EQ(view->HealthText->VisibleText(), "50");
    EXPECT_NEAR(view->HealthEffectValueText->alpha(), 0, 1e-6);
}

TEST_F(SquadViewsTest, RageNeverOvershootsAndLightsUpWhenFull) {
    auto* view = View(Squad(BattleArmy::PLAYER, 1));
    auto speed = view->SpeedStat();
    ASSERT_TRUE(speed);
    // The maximum is set to 10 first, so that 4 is clearly part of a bar and the later 25 clearly
    // above it.
    speed->SetMaxValue(10);
    speed->SetBaseValue(4);
    app.Advance(2);
    EXPECT_FALSE(view->PS_FullRage->gameObject()->activeSelf());
    EXPECT_FALSE(view->RageBar->gameObject()->GetComponent<engine::Image>()->material);

    speed->SetBaseValue(25);
    app.Advance(2);
    // The stat itself is cut to 10, not just the bar, which then stands at 0, its full position.
    EXPECT_EQ(speed->BaseValue(), 10);
    EXPECT_NEAR(view->RageBar->localPosition.x, 0, 1e-3);
    EXPECT_TRUE(view->PS_FullRage->gameObject()->activeSelf());
    EXPECT_EQ(view->RageBar->gameObject()->GetComponent<engine::Image>()->material, view->FullRage);

    speed->SetBaseValue(0);
    app.Advance(2);
    EXPECT_FALSE(view->PS_FullRage->gameObject()->activeSelf());
}

TEST_F(SquadViewsTest, EffectIconsComeAndGoOnlyForEffectsWithAPicture) {
    for (bool boss : {false, true}) {
        auto data = Squad(BattleArmy::OPPONENT, 1);
        std::shared_ptr<Kestrune::SquadRuntime> squad;
        // The two view classes are reached through one function here, so the checks below are the
        // same for card and boss.
        std::function<size_t()> icons;
        if (boss) {
            auto b = MakeBoss(data);
            squad = b.view->SquadData();
            icons = [v = b.view] { return v->EffectIcons().size(); };
        } else {
            auto* v = View(data);
            squad = v->SquadData();
            icons = [v] { return v->EffectIcons().size(); };
        }
        // STUN has a picture; DIZZY none; DEATH never shows.
        squad->UpdateEffects({{EffectKeyword::STUN, false, 1}, {EffectKeyword::DIZZY, false, 1}, {EffectKeyword::DEATH, false, 0}});
        EXPECT_EQ(icons(), 1u) << boss;
        // The new list replaces the old one: STUN is missing from it and its icon goes, while
        // DIZZY stays without one.
        squad->UpdateEffects({{EffectKeyword::DIZZY, false, 1}});
        EXPECT_EQ(icons(), 0u) << boss;
        // The view drops the icon from its list at once, but the object may need a moment to
        // disappear. The second pass searches the whole scene too, so nothing may be left over
        // from the first.
        app.Advance(1);
        EXPECT_TRUE(engine::FindObjectsOfType<Kestrune::BattleEffectIcon>().empty()) << boss;
    }
}

TEST_F(SquadViewsTest, CardAttackReachesTheTargetAfterItsFlightAtThePlaySpeed) {
    auto* attacker = View(Squad(BattleArmy::PLAYER, 1));
    auto* target = View(Squad(BattleArmy::OPPONENT, 1));
    int hits = 0;
    target->OnGetHit().AddListener([&] { ++hits; });
    app.Step();
    attacker->SetAnimationSpeed(1.0f);
    attacker->AttackAnimation(target);
    // A step of no length lets the animation begin without using up any of the time measured
    // below.
    app.Step(0.0);
    // Bars out (0.05), jump (0.2) and flight (0.11) come first.
    for (double t = 0; t < 0.34; t += 0.01) app.Step(0.01);
    EXPECT_EQ(hits, 0);
    for (double t = 0; t < 0.04; t += 0.01) app.Step(0.01);
    EXPECT_EQ(hits, 1);
    app.Advance(1);
    // The card is back at its normal size once the attack is over.
    EXPECT_EQ(attacker->AttackingCard->localScale, engine::Vector3::one());
}

TEST_F(SquadViewsTest, ASecondDeathDoesNothingAndTheDeadCardRestsOutOfSight) {
    auto* view = View(Squad(BattleArmy::PLAYER, 1));
    app.Step();
    view->DeathAnimation();
    EXPECT_TRUE(view->IsDead());
    EXPECT_TRUE(view->PS_Embers->isPlaying());
    app.Advance(1.5);
    // The dead view is moved far away from the board instead of being destroyed, so pointers to it
    // stay valid for later calls.
    EXPECT_EQ(view->transform()->position(), engine::Vector3(10000, 10000, 10000));
    EXPECT_FALSE(view->AttackingCard->gameObject()->activeSelf());
    // Stopped by hand, so that a second death that started the embers again would be seen.
    view->PS_Embers->Stop();
    view->DeathAnimation();
    EXPECT_FALSE(view->PS_Embers->isPlaying());
}

TEST_F(SquadViewsTest, BossAnimatorSpeedFollowsThePlaySpeed) {
    auto boss = MakeBoss(Squad(BattleArmy::OPPONENT, 6));
    // Play speed stretches durations while animator speed shortens them, so the pairs run in
    // opposite directions. Values between the steps fall to a neighbour: 2.4 is treated like 2.5
    // and 1.7 like 1.75. AnimationSpeed gives back the animator's value, not the one passed in.
    const std::pair<float, float> cases[] = {{1.75f, 1.45f}, {1.0f, 2.5f}, {2.5f, 1.0f}, {2.4f, 1.0f}, {1.7f, 1.45f}};
    for (auto [play, animator] : cases) {
        boss.view->SetAnimationSpeed(play);
        EXPECT_FLOAT_EQ(boss.animator->speed, animator) << play;
        EXPECT_FLOAT_EQ(boss.view->AnimationSpeed(), animator) << play;
    }
}

TEST_F(SquadViewsTest, BossTriggersTellItsPartOfTheFight) {
    auto boss = MakeBoss(Squad(BattleArmy::OPPONENT, 6, 9000, 10000));
    EXPECT_EQ(boss.view->HealthText->text, "9 000");
    EXPECT_EQ(boss.view->AttackText->text, "50");
    auto* target = View(Squad(BattleArmy::PLAYER, 1));
    int hits = 0;
    target->OnGetHit().AddListener([&] { ++hits; });

    boss.view->AttackAnimation(target);
    boss.view->GetHitAnimation();
    boss.view->CastSpellAnimation({});
    boss.view->EndBattleAnimation(false);
    boss.view->DeathAnimation();
    // The second death adds no trigger, and neither does the lost battle above; a won battle does,
    // even after the death.
    boss.view->DeathAnimation();
    boss.view->EndBattleAnimation(true);
    // The clock has not moved since the attack, so the boss's hit reaches its target within the
    // call, unlike a card's, which has a flight first.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(boss.animator->FiredTriggers(),
              (std::vector<std::string>{"taunt", "attack", "getHit", "castSpell", "death", "winning"}));
}

TEST_F(SquadViewsTest, BossHealthTextColoursAgainstItsMaximum) {
    auto boss = MakeBoss(Squad(BattleArmy::OPPONENT, 6, 9000, 10000));
    auto health = boss.view->HealthStat();
    health->SetBaseValue(2000);
    EXPECT_EQ(boss.view->HealthText->text, "2 000");
    // 2000 of 10000 is 20 % and red, 5000 is half and white.
    EXPECT_EQ(boss.view->HealthText->color, engine::Color::red());
    // The difference is written without the space between thousands that the health text has.
    EXPECT_EQ(boss.view->HealthEffectValueText->text, "-7000");
    health->SetBaseValue(5000);
    EXPECT_EQ(boss.view->HealthText->color, engine::Color::white());
    EXPECT_EQ(boss.view->HealthEffectValueText->text, " + 3000");
    app.Advance(1);
    EXPECT_NEAR(boss.view->HealthBar->localPosition.x, -2, 1e-3);
    // Lets the value pass its maximum, so that 12000 of 10000 can be reached and shown in green.
    health->mayExceed = true;
    health->SetBaseValue(12000);
    EXPECT_EQ(boss.view->HealthText->color, engine::Color::green());
}

}  // namespace
