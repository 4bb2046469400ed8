// The older battle scene "Battle": its three speeds on their own scale, boss placing, the skip
// button's level and what a skip does to the running steps, and the combo step without an icon.
#include <gtest/gtest.h>

#include <string>

#include "core/hooks/OfferHooks.h"
#include "engine/tween/Tweens.h"
#include "legacy/LegacySubsystem.h"
#include "legacy/scene/BattleScene.h"
#include "engine/log/Log.h"
#include "engine/storage/DataFolder.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"
#include "tests/battle/scene/SceneTestSupport.h"

namespace {

using Kestrune::BattleAction;
using Kestrune::BattleArmy;
using Kestrune::BattleData;
using Kestrune::BattleScene;
using Kestrune::BDataAction;
using Kestrune::BDataSquadState;
using Kestrune::BDataTarget;

constexpr BattleArmy P = BattleArmy::PLAYER;
constexpr BattleArmy O = BattleArmy::OPPONENT;

// Attack is at its maximum of 50 and health is out of 200. The health is what the tests tell
// states apart by, so each state in the fixture gets its own figure.
BDataSquadState State(BattleArmy side, int n, int health) {
    BDataSquadState s;
    s.Army = side;
    s.Squad = n;
    s.Attack = s.MaxAttack = 50;
    s.Health = health;
    s.MaxHealth = 200;
    return s;
}

// Plays a small hand-written battle log in the real scene and reads the outcome from the squad
// views. Tests either let the log run, or press skip and check which of its states were applied
// last.
class OlderBattleSceneTest : public battle_scene_test::BattleTest {
protected:
    void SetUp() override {
        battle_scene_test::BattleTest::SetUp();
        Kestrune::RegisterLegacy();
        // Above the level at which the skip button appears, so the skip test can use it without
        // further setup.
        Level(25);
    }
    void TearDown() override {
        // The hook outlives a single test, and the booster test installs a lambda that refers to a
        // local variable. Without the reset a later battle could call it after that variable is
        // gone.
        Kestrune::OfferHooks::AskOffer.Reset();
        battle_scene_test::BattleTest::TearDown();
    }
    // Replaces the whole stat, so it can be called again within a test; a scene opened afterwards
    // sees the new level.
    void Level(int level) { ThePlayer().namedStats.Set("LEVEL", std::make_shared<Kestrune::Stat>(level, 1, 100, false)); }

    // Two squads a side; turn 1 an attack of player squad 1 on opponent squad 1, then a combo of
    // player squad 2 on opponent squad 2; turn 2 the final states.
    std::shared_ptr<BattleData> Fixture(bool win = true) {
        auto log = std::make_shared<BattleData>();
        log->Armies.Player = {Squad(P, 1), Squad(P, 2)};
        log->Armies.Opponent = {Squad(O, 1), Squad(O, 2)};
        log->IsWin = win;
        Kestrune::BdataTurn t1;
        t1.Turn = 1;
        BDataAction attack;
        attack.Action = BattleAction::SQUAD_ATTACK;
        attack.Source = std::make_shared<BDataSquadState>(State(P, 1, 120));
        BDataTarget hit;
        // Only the squad state part of the target is assigned; the fields a target adds keep their
        // defaults.
        static_cast<BDataSquadState&>(hit) = State(O, 1, 70);
        attack.Targets = {hit};
        BDataAction combo;
        combo.Action = BattleAction::ABILITY;
        combo.AbilityID = 21;
        combo.Source = std::make_shared<BDataSquadState>(State(P, 2, 120));
        Kestrune::BDataAbilityEffect effect;
        effect.Type = Kestrune::EffectKeyword::DECREASE_HEALTH;
        BDataTarget drained;
        // The combo leaves opponent squad 2 at 40 health, a value found nowhere else in the log,
        // so seeing it proves that the combo was applied.
        static_cast<BDataSquadState&>(drained) = State(O, 2, 40);
        effect.Targets = {drained};
        combo.AbilityEffects = {effect};
        t1.Actions = {attack, combo};
        Kestrune::BdataTurn t2;
        t2.Turn = 2;
        t2.PlayerState = {State(P, 1, 100), State(P, 2, 90)};
        // These differ on purpose from what the actions carry. Opponent squad 1 has 10 here but 70
        // in the attack, so its health at the end tells whether the final states or a played
        // attack had the last word.
        t2.OpponentState = {State(O, 1, 10), State(O, 2, 5)};
        t2.Actions = {attack};
        log->Battle.Turns = {t1, t2};
        return log;
    }
    BattleScene* Open(std::shared_ptr<BattleData> log) {
        SetCurrent(std::move(log));
        return Load();
    }
    // A new "Battle" scene on the launcher's current battle; the one before (if any) is replaced.
    BattleScene* Load() {
        // A battle scene that is already running is left by way of City first, so the next wait
        // cannot be satisfied by the old one.
        if (dynamic_cast<BattleScene*>(Kestrune::GameController::Instance().scene())) {
            Kestrune::GameController::Instance().LoadScene<BaseScene>("City", engine::LoadSceneMode::Single);
            EXPECT_TRUE(app.RunUntil([] { return !dynamic_cast<BattleScene*>(Kestrune::GameController::Instance().scene()); }));
            app.Step();
        }
        // Remembered so that the wait below accepts a different scene object only, and not merely
        // one of the right type.
        BaseScene* before = Kestrune::GameController::Instance().scene();
        Kestrune::GameController::Instance().LoadScene<BaseScene>(BattleScene::kSceneName, engine::LoadSceneMode::Single);
        auto current = [before] {
            auto* s = dynamic_cast<BattleScene*>(Kestrune::GameController::Instance().scene());
            return s && s != before ? s : nullptr;
        };
        EXPECT_TRUE(app.RunUntil([&] { return current() != nullptr; }));
        // One very short step lets the new scene start while the battle has hardly moved, so tests
        // can still catch its first attack.
        app.Step(0.01);
        return current();
    }
    // Finds a view by squad number rather than by list position, and passes over empty references.
    // Null means no such squad is on the board.
    static Kestrune::BoardSquad* ViewOf(const std::vector<engine::Ref<Kestrune::BoardSquad>>& views, int n) {
        for (auto& v : views)
            if (v && v->CurrentSquad->squadNumber == n) return v.Get();
        return nullptr;
    }
    static int Health(Kestrune::BoardSquad* v) { return (*v->CurrentSquad->namedStats.Find("HEALTH"))->BaseValue(); }
    static bool FinishOpen() { return OpenPopup("PopupFinishBattle") != nullptr; }
};

// The scale runs against the labels: 2.5 is the slowest and reads x1, 1.75 is x2 and 1.0 is x4. A
// missing value, or one that is none of the three such as 0.9, becomes 2.5.
TEST_F(OlderBattleSceneTest, StoredSpeedsReadOnTheirOwnScale) {
    struct Case {
        std::optional<float> stored;
        float speed;
        const char* label;
    };
    const Case cases[] = {{std::nullopt, 2.5f, "x1"}, {0.9f, 2.5f, "x1"}, {1.0f, 1.0f, "x4"}, {1.75f, 1.75f, "x2"}, {2.5f, 2.5f, "x1"}};
    for (const Case& c : cases) {
        auto& prefs = Kestrune::Preferences::Current();
        // Opening the scene writes the speed back, so the key is removed each round; otherwise the
        // case without a stored value would read the one from before.
        prefs.DeleteKey(BattleScene::kSpeedPref);
        if (c.stored) prefs.SetFloat(BattleScene::kSpeedPref, *c.stored);
        BattleScene* scene = Open(Fixture());
        ASSERT_TRUE(scene);
        EXPECT_FLOAT_EQ(scene->playSpeed, c.speed);
        EXPECT_EQ(scene->speedButtonText->text, c.label);
        // The corrected speed is stored again: 0.9 goes in and 2.5 is in the preferences
        // afterwards.
        EXPECT_FLOAT_EQ(prefs.GetFloat(BattleScene::kSpeedPref), c.speed);
    }
}

TEST_F(OlderBattleSceneTest, SpeedButtonCyclesThroughTheThreeSpeeds) {
    BattleScene* scene = Open(Fixture());
    ASSERT_TRUE(scene);
    // The scene starts at 2.5, so the first press gives 1.75, the second 1.0 and the third is back
    // at the start.
    const std::pair<float, const char*> cycle[] = {{1.75f, "x2"}, {1.0f, "x4"}, {2.5f, "x1"}};
    for (const auto& [speed, label] : cycle) {
        scene->SpeedButton->onClick.Invoke();
        EXPECT_FLOAT_EQ(scene->playSpeed, speed);
        EXPECT_EQ(scene->speedButtonText->text, label);
        EXPECT_FLOAT_EQ(Kestrune::Preferences::Current().GetFloat(BattleScene::kSpeedPref), speed);
    }
}

TEST_F(OlderBattleSceneTest, AnOpponentNumberedAboveThreeIsTheBoss) {
    auto log = Fixture();
    // The numbers sit on both sides of the limit: 3 still belongs to the ordinary squads and 4
    // goes to the boss place, which leaves one entry in OpponentSquads.
    log->Armies.Opponent = {Squad(O, 3), Squad(O, 4)};
    BattleScene* scene = Open(log);
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->OpponentSquads.size(), 1u);
    EXPECT_EQ(scene->OpponentSquads[0]->CurrentSquad->squadNumber, 3);
    ASSERT_TRUE(scene->BossSquad);
    EXPECT_EQ(scene->BossSquad->CurrentSquad->squadNumber, 4);
    ASSERT_TRUE(scene->BossAnimator);
    EXPECT_TRUE(scene->BossAnimator->GetTrigger("taunt"));
}

TEST_F(OlderBattleSceneTest, SkipButtonShowsFromLevelTwenty) {
    // The two levels around the limit. The level is set before the scene is opened, and each round
    // opens a new scene.
    for (int level : {19, 20}) {
        Level(level);
        BattleScene* scene = Open(Fixture());
        ASSERT_TRUE(scene);
        EXPECT_EQ(scene->SkipButton->gameObject()->activeSelf(), level >= 20) << level;
    }
}

TEST_F(OlderBattleSceneTest, AComboWithoutItsIconAppliesItsStatesAndUnhighlightsAtOnce) {
    BattleScene* scene = Open(Fixture());
    ASSERT_TRUE(scene);
    auto* caster = ViewOf(scene->PlayerSquads, 2);
    auto* target = ViewOf(scene->OpponentSquads, 2);
    ASSERT_TRUE(caster && target);
    // Waits for the combo's own value of 40 and stops at the first step that shows it.
    ASSERT_TRUE(app.RunUntil([&] { return Health(target) == 40; }, 2000, 0.01));
    // Checked in that same step, with no time passed since, so the highlight cannot be waiting for
    // an icon animation to finish.
    EXPECT_FALSE(caster->glowSprite->gameObject()->activeSelf());
}

TEST_F(OlderBattleSceneTest, SkipEndsTheRunningStepsBeforeTheFinalStates) {
    BattleScene* scene = Open(Fixture());
    ASSERT_TRUE(scene);
    auto* attacker = ViewOf(scene->PlayerSquads, 1);
    auto* defender = ViewOf(scene->OpponentSquads, 1);
    // Into the first attack: the attacker is lit and its hit has not landed.
    ASSERT_TRUE(app.RunUntil([&] { return attacker->glowSprite->gameObject()->activeSelf(); }, 2000, 0.01));
    // Pressed before the first hit lands, while steps of the attack are still pending.
    scene->SkipButton->onClick.Invoke();
    // No step is run between the press and these two checks, so the skip has to clear the
    // highlight and stop the tweens within the click itself.
    EXPECT_FALSE(attacker->glowSprite->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(scene->gameObject()));
    // Leaves time for any step that survived the skip to do its work. A late hit would put squad 1
    // back at 70 and fail the next check.
    app.Advance(3);
    EXPECT_EQ(Health(defender), 10);
    EXPECT_EQ(Health(ViewOf(scene->OpponentSquads, 2)), 5);
    EXPECT_TRUE(FinishOpen());
}

TEST_F(OlderBattleSceneTest, APlayedBattleEndsInTheFinishPopup) {
    BattleScene* scene = Open(Fixture());
    ASSERT_TRUE(scene);
    ASSERT_TRUE(app.RunUntil(FinishOpen, 4000, 0.02));
    // The attack in turn 2 carries 70 as well, so a battle that is played out ends on that value,
    // while a skipped one ends on the 10 of the final states.
    EXPECT_EQ(Health(ViewOf(scene->OpponentSquads, 1)), 70);
}

TEST_F(OlderBattleSceneTest, TheBoosterIsAskedOnlyAfterALossOutsideStrangerFights) {
    struct Case {
        bool win;
        Kestrune::BattleStarter::BattleType type;
        bool asks;
    };
    using T = Kestrune::BattleStarter::BattleType;
    // A win against a boss, a loss against a stranger and a loss against a boss: both conditions
    // have to hold, and each is missing once.
    for (const Case& c : {Case{true, T::BOSS, false}, Case{false, T::STRANGER, false}, Case{false, T::BOSS, true}}) {
        int asked = 0;
        // Counts requests for this one tag and ignores offers asked for with any other. The lambda
        // refers to the counter of the current round, and installing a new one each round keeps it
        // from reaching an old counter.
        Kestrune::OfferHooks::AskOffer.Install([&](const std::string& tag, Kestrune::OfferHooks::LotForPlayer) { asked += tag == "looseBooster"; });
        SetCurrent(Fixture(c.win));
        auto starter = std::dynamic_pointer_cast<Kestrune::BattleStarter>(Kestrune::GameController::Instance().BattleStarter);
        // The type is set between making the battle current and loading the scene. Load is used
        // here instead of Open, because Open would set a new current battle and lose the type.
        starter->CurrentBattle->BattleType = c.type;
        ASSERT_TRUE(Load());
        EXPECT_EQ(asked > 0, c.asks) << c.win << int(c.type);
    }
}

}  // namespace

namespace {

class DemoLoadersTest : public battle_scene_test::BattleTest {};

TEST_F(DemoLoadersTest, ArmyFilesAreReadFromTheDataFolderAndBuiltInAssetsOnly) {
    // One army with a single empty squad and one with no squads at all; both must be accepted.
    const std::string armies = R"([{"armyId":0,"ArmySquads":[{"squadNumber":0,"squadMembers":[]}],"ManaCostStat":{"baseValue":3}},
                                   {"armyId":1,"ArmySquads":[],"ManaCostStat":{"baseValue":0}}])";
    engine::DataFolder(Kestrune::ClientSettings::Current().dataDir).WriteText("armies.json", armies);
    // The loaders are called on a bare component, without loading the battle scene or playing a
    // battle.
    auto* scene = engine::GameObject::Create("Demo")->AddComponent<BattleScene>();
    auto& prefs = Kestrune::Preferences::Current();
    // Two armies give the valid indexes 0 and 1, so 5 is out of range and has to be reset to 0.
    prefs.SetInt("default_deck", 5);
    scene->Player_ArmyLoader();
    ASSERT_EQ(scene->armies.size(), 2u);
    EXPECT_EQ(prefs.GetInt("default_deck"), 0);  // beyond the armies read

    // A path of the machine is taken inside the data folder, where nothing is.
    engine::LogCapture log;
    scene->ArmyLoader("/Kestrune/Demo/Resources/AI_Armys/AIarmies.json");
    EXPECT_TRUE(log.Contains("Couldnt find source json file in /Kestrune/Demo/Resources/AI_Armys/AIarmies.json"));
    // A file that is not found leaves the armies from the previous read in place.
    EXPECT_EQ(scene->armies.size(), 2u);

    // Registered under a name without folder prefix or extension. The empty ManaCostStat checks
    // that a missing base value does not reject the army.
    engine::Resources::RegisterTextAsset("AI_Armys/AIarmies", R"([{"armyId":4,"ArmySquads":[],"ManaCostStat":{}}])");
    scene->CampaignAI_ArmyLoader("", 3);
    // A successful read replaces the list instead of adding to it, so the two armies from before
    // are gone.
    ASSERT_EQ(scene->armies.size(), 1u);
    EXPECT_EQ(scene->armies[0]->armyId, 4);
    EXPECT_EQ(prefs.GetInt("default_ai_deck"), 0);

    // This read is of the intact file and takes the list from one army to two. The file is broken
    // after it, so the two armies counted at the end are those that the failed read left alone.
    scene->ArmyLoader("/armies.json");  // malformed now: the armies stay
    engine::DataFolder(Kestrune::ClientSettings::Current().dataDir).WriteText("armies.json", "{not json");
    scene->ArmyLoader("/armies.json");
    EXPECT_EQ(scene->armies.size(), 2u);
}

}  // namespace
