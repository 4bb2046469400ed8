// The battle scene from a log: both armies laid out, the speed switch, the skip button, the boss
// set, and the playback of a small fixture log turn by turn under the manual clock.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "battle/playback/TurnWindow.h"
#include "battle/views/BossSquad.h"
#include "battle/views/OneCardSquad.h"
#include "engine/loop/Application.h"
#include "engine/log/Log.h"
#include "engine/media/VirtualCamera.h"
#include "model/config/Preferences.h"
#include "tests/battle/scene/SceneTestSupport.h"

namespace {

using Kestrune::BattleAction;
using Kestrune::BattleArmy;
using Kestrune::BattleData;
using Kestrune::BattleSceneManager;
using Kestrune::BDataAction;
using Kestrune::BDataSquadState;
using Kestrune::BDataTarget;
using Kestrune::EffectKeyword;
using Kestrune::OneCardSquad;

// Drives the battle scene from hand-built logs and checks what a player would see and when. State,
// Target and Act build the records, Fixture joins them into a log of four turns, and Open hands a
// log to the launcher, loads the scene and returns its manager. The tests then move the clock
// themselves, so moments can be compared in hundredths of a second. The log has to be in place
// before the scene loads, and a test unloads one scene before it opens the next. Preferences and
// loaded bundles outlive a scene, so tests clear them where a later opening depends on their
// absence.
constexpr BattleArmy P = BattleArmy::PLAYER;
constexpr BattleArmy O = BattleArmy::OPPONENT;

// Attack and both maximums are fixed, so a log's turns differ mainly in health and effects. With a
// maximum of 200, a health of 120 stands for 60 %.
BDataSquadState State(BattleArmy side, int n, int health, std::vector<EffectKeyword> effects = {}) {
    BDataSquadState s;
    s.Army = side;
    s.Squad = n;
    s.Attack = s.MaxAttack = 50;
    s.Health = health;
    s.MaxHealth = 200;
    for (auto e : effects) s.Effects.push_back({e, false, 1});
    return s;
}

BDataTarget Target(BDataSquadState state, EffectKeyword shown = EffectKeyword::DAMAGE) {
    BDataTarget t;
    // A target is a squad state plus the effect to show, so the state is assigned to the base part
    // alone and the target's own fields keep their defaults until the next line.
    static_cast<BDataSquadState&>(t) = std::move(state);
    t.EffectType = shown;
    return t;
}

BDataAction Act(BattleAction kind, std::optional<BDataSquadState> source, std::vector<BDataTarget> targets = {}) {
    BDataAction a;
    a.Action = kind;
    // Without a source the pointer stays as the record made it, which is how the malformed log
    // gets actions that nobody performs.
    if (source) a.Source = std::make_shared<BDataSquadState>(*source);
    a.Targets = std::move(targets);
    return a;
}

class BattlePlaybackTest : public battle_scene_test::BattleTest {
protected:
    void SetUp() override {
        battle_scene_test::BattleTest::SetUp();
        // Level 25 lies above the skip button's limit of 20, so tests that say nothing about the
        // level get the button.
        Level(25);
    }
    void Level(int level) {
        auto stat = std::make_shared<Kestrune::Stat>(level, 1, 100, false);
        ThePlayer().namedStats.Set("LEVEL", stat);
    }

    // Two squads a side; turn 0 a player combo; turn 1 an attack and an opponent's stun spell;
    // turn 2 a squad effect and the attack that kills opponent squad 1; turn 3 without actions.
    std::shared_ptr<BattleData> Fixture() {
        auto log = std::make_shared<BattleData>();
        log->Armies.Player = {Squad(P, 1), Squad(P, 2)};
        log->Armies.Opponent = {Squad(O, 1), Squad(O, 2)};
        // Ability 21 is the combo that the base fixture's SetUp adds to the configuration; another
        // id here would name an ability the configuration does not get from it.
        log->Armies.PlayerAbilities = {21};
        log->IsWin = true;
        Kestrune::BdataTurn t0;
        // Turn 0 carries no squad states, only this combo. It raises player squad 1's attack from
        // 50 to 60, a value that no other squad reaches, so a test can watch for it.
        auto combo = Act(BattleAction::ABILITY, State(P, 1, 120));
        combo.AbilityID = 21;
        auto buffed = State(P, 1, 120);
        buffed.Attack = buffed.MaxAttack = 60;
        combo.AbilityEffects.push_back({{Target(buffed, EffectKeyword::INCREASE_ATTACK)}, EffectKeyword::INCREASE_ATTACK});
        t0.Actions = {combo};
        Kestrune::BdataTurn t1;
        t1.Turn = 1;
        // Each turn's states repeat what the turns before it led to: here squad 1 already has the
        // attack of 60 from the combo. Change an action's result and the states of the following
        // turns need the same change.
        t1.PlayerState = {buffed, State(P, 2, 120)};
        t1.OpponentState = {State(O, 1, 120), State(O, 2, 120)};
        t1.Actions = {Act(BattleAction::SQUAD_ATTACK, buffed, {Target(State(O, 1, 70))}),
                      Act(BattleAction::CARD, State(O, 2, 120), {Target(State(P, 2, 100, {EffectKeyword::STUN}), EffectKeyword::STUN)})};
        Kestrune::BdataTurn t2;
        t2.Turn = 2;
        t2.PlayerState = {buffed, State(P, 2, 100, {EffectKeyword::STUN})};
        t2.OpponentState = {State(O, 1, 70), State(O, 2, 120)};
        // The squad effect has no target: its source carries the new health, 40 after the 70 of
        // turn 1. The attack after it then brings opponent squad 1 to 0 with the DEATH effect.
        t2.Actions = {Act(BattleAction::SQUAD_EFFECT, State(O, 1, 40)),
                      Act(BattleAction::SQUAD_ATTACK, State(P, 2, 100), {Target(State(O, 1, 0, {EffectKeyword::DEATH}))})};
        Kestrune::BdataTurn t3;
        t3.Turn = 3;
        // Health 90 for player squad 2 and 110 for opponent squad 2 occur nowhere else in the log.
        // Seeing them on the views therefore proves that the last turn's states were applied.
        t3.PlayerState = {buffed, State(P, 2, 90)};
        t3.OpponentState = {State(O, 1, 0, {EffectKeyword::DEATH}), State(O, 2, 110)};
        log->Battle.Turns = {t0, t1, t2, t3};
        return log;
    }

    BattleSceneManager* Open(std::shared_ptr<BattleData> log) {
        SetCurrent(std::move(log));
        Kestrune::GameController::Instance().LoadScene(BattleSceneManager::kSceneName, engine::LoadSceneMode::Additive);
        // Loading takes some steps, so the clock runs until the controller's scene is a battle
        // manager. If that never happens, the expectation fails here and the caller receives null
        // from the cast below.
        EXPECT_TRUE(app.RunUntil([] { return dynamic_cast<BattleSceneManager*>(Kestrune::GameController::Instance().scene()); }));
        auto* scene = dynamic_cast<BattleSceneManager*>(Kestrune::GameController::Instance().scene());
        // One more step lets the new scene run a frame before the caller looks at it. Times
        // measured after Open therefore begin 0.01 into the scene.
        app.Step(0.01);
        return scene;
    }
    static OneCardSquad* ViewOf(const std::vector<IBattleSquad*>& views, int n) {
        for (auto* v : views)
            if (v->SquadNumber() == n) return dynamic_cast<OneCardSquad*>(v);
        return nullptr;
    }
    static int Health(IBattleSquad* view) { return view->HealthStat()->BaseValue(); }
    static bool FinishOpen() { return OpenPopup("PopupFinishBattle") != nullptr; }
    static std::string Banner() {
        auto windows = engine::FindObjectsOfType<Kestrune::Battles::TurnWindow>();
        // Without a turn window the text is empty, which lets callers treat "no banner" and
        // "banner gone" alike.
        return windows.empty() ? "" : windows.front()->text->text;
    }
};

TEST_F(BattlePlaybackTest, CardFightLaysOutBothArmiesAndStartsAfterItsPause) {
    auto* scene = Open(Fixture());
    ASSERT_TRUE(scene);
    // The battle raises the frame rate to 60 while it is open; the end of this test checks that
    // unloading brings it back to 30.
    EXPECT_EQ(engine::Application::Current().targetFrameRate, 60);
    EXPECT_EQ(scene->_playerSquads.size(), 2u);
    EXPECT_EQ(scene->_opponentSquads.size(), 2u);
    EXPECT_EQ(scene->_squads.size(), 4u);
    EXPECT_EQ(scene->_playerBoard->abilities.size(), 1u);
    EXPECT_TRUE(scene->background->gameObject()->activeSelf());
    EXPECT_FALSE(scene->bossUiCanvas->activeSelf());
    EXPECT_EQ(scene->_speedButtonText->text, "x1");
    EXPECT_TRUE(scene->skipButton->gameObject()->activeSelf());
    // The pause before a card fight ends between 0.71 and 0.91 after opening: 0.01 from Open, then
    // 0.7 with the playback still idle, then 0.2 more to find it running.
    app.Advance(0.7);
    EXPECT_FALSE(scene->bDataPlayer->Running());
    app.Advance(0.2);
    EXPECT_TRUE(scene->bDataPlayer->Running());
    // The two player cards stand in two equal slots across the screen, in log order.
    app.Advance(1);
    const float a = ViewOf(scene->_playerSquads, 1)->transform()->position().x;
    const float b = ViewOf(scene->_playerSquads, 2)->transform()->position().x;
    EXPECT_GT(b, a);
    EXPECT_TRUE(ViewOf(scene->_playerSquads, 1)->gameObject()->activeSelf());

    Kestrune::GameController::Instance().UnloadAddictiveScene(BattleSceneManager::kSceneName);
    app.Advance(0.5);
    EXPECT_EQ(engine::Application::Current().targetFrameRate, 30);
}

TEST_F(BattlePlaybackTest, FixtureLogPlaysTurnByTurnInOrderAtX1) {
    auto* scene = Open(Fixture());
    auto* o1 = ViewOf(scene->_opponentSquads, 1);
    auto* p1 = ViewOf(scene->_playerSquads, 1);
    auto* p2 = ViewOf(scene->_playerSquads, 2);
    std::map<std::string, double> first;
    double now = 0;
    // Keeps the first moment at which a condition held and ignores later ones, so a state that
    // lasts for many steps is still stamped with its beginning.
    auto mark = [&](const std::string& what, bool holds) {
        if (holds && !first.count(what)) first[what] = now;
    };
    // The hit is an event with no lasting state to poll, so a listener records it. It fires inside
    // app.Step, before the loop moves its own clock on, and its stamp is up to one step of 0.01
    // early; the tolerances below cover that.
    o1->OnGetHit().AddListener([&] { mark("o1 hit", true); });
    std::vector<std::string> banners;
    // At most 2400 steps of 0.01, which is 24 seconds of play. If the finish does not open by
    // then, the loop ends and the missing mark fails the order check.
    for (int i = 0; i < 2400 && !first.count("finish"); ++i) {
        app.Step(0.01);
        now += 0.01;
        mark("started", scene->bDataPlayer->Running());
        mark("combo", p1->AttackStat()->BaseValue() == 60);
        const std::string banner = Banner();
        // The banner stays up for many steps, so a text is added only when it differs from the
        // last one noted. Gaps without a banner add nothing.
        if (!banner.empty() && (banners.empty() || banners.back() != banner)) banners.push_back(banner);
        mark("banner 1", banner == "Turn 1");
        mark("o1 70", Health(o1) == 70);
        mark("p2 stunned", !p2->EffectIcons().empty());
        mark("o1 40", Health(o1) == 40);
        mark("o1 dead", o1->IsDead());
        mark("finish", FinishOpen());
    }
    EXPECT_EQ(banners, (std::vector<std::string>{"Turn 1", "Turn 2"}));  // none for turn 0 nor the empty turn 3
    const char* order[] = {"started", "combo", "banner 1", "o1 hit", "o1 70", "p2 stunned", "o1 40", "o1 dead", "finish"};
    // Compares neighbours strictly: two events stamped in the same step would fail. The assertion
    // comes first because indexing the map with a missing name would insert a time of 0.
    for (size_t i = 1; i < std::size(order); ++i) {
        ASSERT_TRUE(first.count(order[i])) << order[i];
        EXPECT_LT(first[order[i - 1]], first[order[i]]) << order[i - 1] << " before " << order[i];
    }
    // x1: the turn-1 states at its start, 0.8 * 1.75 later the attack, hit at +1.155, states at +1.33.
    const double action = first["banner 1"] + 1.4;
    EXPECT_NEAR(first["o1 hit"] - action, 1.155, 0.05);
    EXPECT_NEAR(first["o1 70"] - action, 1.33, 0.05);
    // The spell starts with the next action, 1.925 later, and applies its states 0.7 in.
    EXPECT_NEAR(first["p2 stunned"] - (action + 1.925), 0.7, 0.06);
    // Still the 100 from the stun spell, not the 90 of turn 3: at the moment the finish opens,
    // natural play has not applied the states of the turn without actions.
    EXPECT_EQ(Health(p2), 100);
    EXPECT_FALSE(Banner().size());
}

TEST_F(BattlePlaybackTest, APlayerSeesTheTurnTheSquadsTheSpeedSwitchAndSkip) {
    Open(Fixture());
    // The turn 1 banner is the moment to look, since the banner, the cards and both buttons are on
    // screen together.
    ASSERT_TRUE(app.RunUntil([] { return Banner() == "Turn 1"; }, 2000, 0.01));
    auto has = [](const std::vector<std::string>& all, const std::string& one) {
        return std::find(all.begin(), all.end(), one) != all.end();
    };
    const auto texts = ui.VisibleTexts();
    const auto buttons = ui.VisibleButtons();
    EXPECT_TRUE(has(texts, "Turn 1"));
    EXPECT_TRUE(has(texts, "Card 7"));
    EXPECT_TRUE(has(texts, "120"));
    EXPECT_TRUE(has(buttons, "x1"));
    EXPECT_TRUE(has(buttons, "Skip"));
}

TEST_F(BattlePlaybackTest, SpeedSwitchIsSavedAndTheNextFightStartsAtIt) {
    struct Case {
        std::optional<float> saved;
        float speed;
        const char* label;
    };
    // The speed is a factor on durations, so the smaller 1.0 is the faster play and carries the
    // label x2. A saved value is not used as it stands: 1.2 becomes 1.0 and 1.8 becomes 1.75,
    // while a missing value or 0.95 gives 1.75.
    const Case cases[] = {{std::nullopt, 1.75f, "x1"}, {1.2f, 1.0f, "x2"}, {1.8f, 1.75f, "x1"}, {0.95f, 1.75f, "x1"}};
    for (const Case& c : cases) {
        auto& prefs = Kestrune::Preferences::Current();
        if (c.saved) prefs.SetFloat(BattleSceneManager::kSpeedPref, *c.saved);
        else prefs.DeleteKey(BattleSceneManager::kSpeedPref);
        // The preference is written before the scene opens, since this checks the speed a fight
        // starts with. The scene is unloaded again at the end of each case.
        auto* scene = Open(Fixture());
        EXPECT_FLOAT_EQ(scene->bDataPlayer->animationSpeed, c.speed);
        EXPECT_EQ(scene->_speedButtonText->text, c.label);
        // For a saved 0.95 the views run at 2.5 although the playback runs at 1.75; in the other
        // cases both agree. Comparing an empty optional with a number is false, so the case
        // without a saved value takes the second branch.
        EXPECT_FLOAT_EQ(scene->_playerSquads[0]->AnimationSpeed(), c.saved == 0.95f ? 2.5f : c.speed);
        Kestrune::GameController::Instance().UnloadAddictiveScene(BattleSceneManager::kSceneName);
        app.Advance(0.3);
    }
    // Starts from no saved value, so the first press is known to go from 1.75 to 1.0 and the
    // second one back.
    Kestrune::Preferences::Current().DeleteKey(BattleSceneManager::kSpeedPref);
    auto* scene = Open(Fixture());
    EXPECT_TRUE(ui.Click("SpeedButton"));
    EXPECT_FLOAT_EQ(Kestrune::Preferences::Current().GetFloat(BattleSceneManager::kSpeedPref), 1.0f);
    EXPECT_EQ(scene->_speedButtonText->text, "x2");
    // The press also reaches the views that already stand on the board, not just the saved value
    // and the label.
    EXPECT_FLOAT_EQ(scene->_opponentSquads[1]->AnimationSpeed(), 1.0f);
    EXPECT_TRUE(ui.Click("SpeedButton"));
    EXPECT_FLOAT_EQ(scene->bDataPlayer->animationSpeed, 1.75f);
}

TEST_F(BattlePlaybackTest, SkipButtonNeedsLevel20) {
    // The two levels on either side of the limit: 19 hides the button and 20 shows it.
    for (int level : {19, 20}) {
        Level(level);
        auto* scene = Open(Fixture());
        EXPECT_EQ(scene->skipButton->gameObject()->activeSelf(), level >= 20) << level;
        Kestrune::GameController::Instance().UnloadAddictiveScene(BattleSceneManager::kSceneName);
        app.Advance(0.3);
    }
    // A player without any level stat counts as below the limit, and the scene must open without
    // reading through the null.
    ThePlayer().namedStats.Set("LEVEL", nullptr);
    auto* scene = Open(Fixture());
    EXPECT_FALSE(scene->skipButton->gameObject()->activeSelf());
}

TEST_F(BattlePlaybackTest, SkipStopsTheTurnsBringsTheLastStatesAndOpensTheFinish) {
    auto* scene = Open(Fixture());
    // Skipping at the turn 2 banner leaves both that turn's actions and turn 3 unplayed, so
    // opponent squad 1 is still alive when the press comes.
    ASSERT_TRUE(app.RunUntil([] { return Banner() == "Turn 2"; }, 2000, 0.01));
    engine::LogCapture log;
    ASSERT_TRUE(ui.Click("SkipButton"));
    EXPECT_FALSE(scene->panelCanvasGroup->interactable);
    EXPECT_TRUE(app.RunUntil(FinishOpen, 30, 0.01));
    auto* o1 = ViewOf(scene->_opponentSquads, 1);
    // The finish opens first and the end states follow, so the squad that dies in turn 2 is not
    // dead yet at this point.
    EXPECT_FALSE(o1->IsDead());
    // The end states arrive within 0.25 times the x1 factor of 1.75, about 0.44, with 0.05 added
    // as slack.
    app.Advance(0.25 * 1.75 + 0.05);
    EXPECT_TRUE(o1->IsDead());
    EXPECT_EQ(Health(ViewOf(scene->_playerSquads, 2)), 90);
    EXPECT_EQ(Health(ViewOf(scene->_opponentSquads, 2)), 110);
    // Eight seconds are enough for a playback that was still going to reach turn 3 and log its
    // start, which the next line rules out.
    app.Advance(8);
    EXPECT_FALSE(log.Contains("Start turn 3"));
    EXPECT_FALSE(scene->bDataPlayer->Running());
}

TEST_F(BattlePlaybackTest, AnEmptyArmyOpensTheFinishAtOnce) {
    auto log = Fixture();
    log->Armies.Opponent.clear();
    auto* scene = Open(log);
    EXPECT_TRUE(app.RunUntil(FinishOpen, 30, 0.01));
    // With one side empty the other is not laid out either, although the log still lists two
    // player squads.
    EXPECT_TRUE(scene->_playerSquads.empty());
    // Waits well past the pause of a card fight, so a playback that was merely delayed would show
    // up here.
    app.Advance(2);
    EXPECT_FALSE(scene->bDataPlayer->Running());
}

TEST_F(BattlePlaybackTest, MalformedLogsPlayWhatTheyCanAndNeverCrash) {
    auto log = Fixture();
    Kestrune::BdataTurn odd;
    odd.Turn = 1;
    // Squad 9 is in neither army, so states, sources and targets that name it have no view to act
    // on.
    auto ghost = State(O, 9, 10, {EffectKeyword::DEATH});
    auto chances = State(P, 1, 120);
    // Four chances for a squad that holds a single card.
    chances.Chances = std::vector<int>{1, 2, 3, 4};
    odd.PlayerState = {chances};
    odd.OpponentState = {ghost};
    BDataAction combo = Act(BattleAction::ABILITY, std::nullopt);
    // The configuration gets no ability 999 from the fixture, and the action has no source either.
    combo.AbilityID = 999;
    combo.AbilityEffects.push_back({{Target(ghost, EffectKeyword::INSTANT_KILL)}, EffectKeyword::INSTANT_KILL});
    BDataAction unknown = Act(BattleAction::NONE, std::nullopt);
    unknown.Action = static_cast<BattleAction>(77);
    odd.Actions = {Act(BattleAction::SQUAD_ATTACK, std::nullopt, {Target(ghost), Target(State(P, 1, 99))}),
                   Act(BattleAction::CARD, std::nullopt, {Target(ghost)}), Act(BattleAction::SQUAD_EFFECT, std::nullopt),
                   Act(BattleAction::SQUAD_EFFECT, ghost), combo, unknown, Act(BattleAction::CARD_CHANCES, State(P, 1, 98))};
    // Goes in between turn 0 and the real turn 1, whose number it shares. The regular turns come
    // after it, so they show whether playback survived.
    log->Battle.Turns.insert(log->Battle.Turns.begin() + 1, odd);
    engine::LogCapture lines;
    auto* scene = Open(log);
    EXPECT_TRUE(app.RunUntil(FinishOpen, 4000, 0.02));
    EXPECT_TRUE(lines.Contains("Unknown action"));
    // Opponent squad 1 dies only in turn 2, so its health of 0 proves that the playback went on
    // past the odd turn.
    EXPECT_EQ(Health(ViewOf(scene->_opponentSquads, 1)), 0);

    auto empty = std::make_shared<BattleData>(*Fixture());
    // A log with squads but no turns still has to end in the finish popup.
    empty->Battle.Turns.clear();
    Kestrune::GameController::Instance().UnloadAddictiveScene(BattleSceneManager::kSceneName);
    app.Advance(0.3);
    Open(empty);
    EXPECT_TRUE(app.RunUntil(FinishOpen, 200, 0.02));
}

TEST_F(BattlePlaybackTest, BossFightShowsTheBossOnItsTerrainAndTellsItTheResult) {
    LoadModelBundle("bosses/backs/card_7_map", "card_7_map");
    LoadModelBundle("bosses/card_7", "card_7_solo");
    // Runs the same fight with both results, because the boss's last trigger depends on who won.
    for (bool playerWins : {true, false}) {
        auto log = Fixture();
        log->IsWin = playerWins;
        log->Armies.Opponent = {Squad(O, 6, 5000, 5000)};
        log->Armies.OpponentAbilities = {21};
        Kestrune::BdataTurn t1;
        t1.Turn = 1;
        t1.PlayerState = {State(P, 1, 120), State(P, 2, 120)};
        t1.OpponentState = {State(O, 6, 5000)};
        t1.Actions = {Act(BattleAction::SQUAD_ATTACK, State(O, 6, 5000), {Target(State(P, 1, 20))})};
        log->Battle.Turns = {t1};
        auto* scene = Open(log);
        ASSERT_TRUE(scene->Boss);
        auto* boss = scene->Boss->GetComponent<Kestrune::BossSquad>();
        ASSERT_TRUE(boss);
        // The boss is in the scene's list of squads but not on the opponent's board, and the
        // ability 21 set above is not shown for it: board and ability panel stay empty and hidden.
        EXPECT_EQ(scene->_opponentSquads.size(), 1u);
        EXPECT_TRUE(scene->_opponentBoard->abilities.empty());
        EXPECT_TRUE(scene->_opponentBoard->_battleSquads.size() == 0);
        EXPECT_FALSE(scene->background->gameObject()->activeSelf());
        EXPECT_FALSE(scene->opponentAbilPanel->activeSelf());
        EXPECT_TRUE(scene->bossUiCanvas->activeSelf());
        EXPECT_FLOAT_EQ(boss->BossAnimator->speed, 1.45f);
        app.Advance(0.15);
        EXPECT_EQ(scene->bossCamera->Priority, 20);
        app.Advance(1.5);
        // A boss fight pauses longer than a card fight: 1.66 after opening the playback is still
        // idle, and at 1.96 it runs.
        EXPECT_FALSE(scene->bDataPlayer->Running());
        app.Advance(0.3);
        EXPECT_TRUE(scene->bDataPlayer->Running());
        app.Advance(3);
        ASSERT_TRUE(ui.Click("SkipButton"));  // the end states and the views' end calls come with a skip
        EXPECT_TRUE(app.RunUntil(FinishOpen, 30, 0.02));
        app.Advance(1);
        const auto& fired = boss->BossAnimator->FiredTriggers();
        EXPECT_EQ(fired.front(), "taunt");
        EXPECT_NE(std::find(fired.begin(), fired.end(), "attack"), fired.end());
        // The boss fires "winning" exactly when the player loses.
        EXPECT_EQ(std::find(fired.begin(), fired.end(), "winning") != fired.end(), !playerWins) << playerWins;
        Kestrune::GameController::Instance().UnloadAddictiveScene(BattleSceneManager::kSceneName);
        app.Advance(0.3);
    }
    // Loaded bundles are shared by the whole process, so they are dropped here to keep later tests
    // from finding this boss.
    Kestrune::AssetBundle::UnloadAllAssetBundles();
}

TEST_F(BattlePlaybackTest, BossFightWithoutItsTerrainOpensTheFinishAtOnce) {
    // Makes sure no terrain is left from another test, whatever order the tests run in.
    Kestrune::AssetBundle::UnloadAllAssetBundles();
    auto log = Fixture();
    log->Armies.Opponent = {Squad(O, 6, 5000, 5000)};
    auto* scene = Open(log);
    EXPECT_TRUE(app.RunUntil(FinishOpen, 30, 0.01));
    EXPECT_FALSE(scene->Boss);
    // Three seconds exceed the boss fight's longer pause, so a late start would be noticed.
    app.Advance(3);
    EXPECT_FALSE(scene->bDataPlayer->Running());
}

}  // namespace

namespace {

TEST_F(BattlePlaybackTest, SkipWaitsForThePlaybackToHoldTheLog) {
    auto* scene = Open(Fixture());
    EXPECT_TRUE(scene->skipButton->gameObject()->activeSelf());
    // The button is visible from the start but takes no press until the playback runs, and the
    // panel stays interactable because no skip has begun.
    EXPECT_FALSE(ui.Click("SkipButton")) << "a press in the pause before the fight would be lost";
    EXPECT_TRUE(scene->panelCanvasGroup->interactable);
    app.Advance(0.9);
    ASSERT_TRUE(scene->bDataPlayer->Running());
    ASSERT_TRUE(ui.Click("SkipButton"));
    EXPECT_TRUE(app.RunUntil(FinishOpen, 30, 0.01));
}

TEST_F(BattlePlaybackTest, ASixthLivingSquadAZeroMaximumAndTooFewChancesLeaveTheViewsAsTheyAre) {
    auto log = Fixture();
    for (int n = 3; n <= 6; ++n) log->Armies.Player.push_back(Squad(P, n));
    Kestrune::BdataTurn t1;
    t1.Turn = 1;
    for (int n = 1; n <= 6; ++n) t1.PlayerState.push_back(State(P, n, 120));
    // Index 5 is squad 6, the one past the five slots, and it carries the odd values as well. Its
    // health still goes from 120 to 90, so the test can tell that the state was applied.
    t1.PlayerState[5].Health = 90;
    t1.PlayerState[5].MaxHealth = 0;                 // nothing to fill the bar against
    t1.PlayerState[5].Chances = std::vector<int>{};  // fewer chances than members
    t1.OpponentState = {State(O, 1, 120), State(O, 2, 120)};
    t1.Actions = {Act(BattleAction::SQUAD_ATTACK, State(O, 1, 120), {Target(State(P, 1, 80))})};
    log->Battle.Turns = {t1};
    auto* scene = Open(log);
    auto* sixth = ViewOf(scene->_playerSquads, 6);
    ASSERT_TRUE(sixth);
    ASSERT_TRUE(sixth->SpeedStat());
    // Read before the playback starts, to show later that an empty list of chances leaves the
    // speed stat alone.
    const int speedBefore = sixth->SpeedStat()->BaseValue();
    app.Advance(0.7);
    const float x = sixth->transform()->position().x;
    EXPECT_EQ(scene->_playerBoard->squadPositions.size(), 5u) << "a board has five slots";
    EXPECT_TRUE(app.RunUntil(FinishOpen, 4000, 0.02));
    EXPECT_FLOAT_EQ(sixth->transform()->position().x, x) << "the sixth living view stays where it stood";
    EXPECT_EQ(Health(sixth), 90);
    EXPECT_EQ(sixth->SpeedStat()->BaseValue(), speedBefore);
}

TEST_F(BattlePlaybackTest, OnlySquad6IsTheBossAndItHearsTheResultAtTheNaturalEnd) {
    LoadModelBundle("bosses/backs/card_7_map", "card_7_map");
    LoadModelBundle("bosses/card_7", "card_7_solo");
    for (bool playerWins : {true, false}) {
        auto log = Fixture();
        log->IsWin = playerWins;
        // Squad 1 stands beside the boss in the log and in the turn's states, yet only squad 6
        // gets a view.
        log->Armies.Opponent = {Squad(O, 1), Squad(O, 6, 5000, 5000)};
        Kestrune::BdataTurn t1;
        t1.Turn = 1;
        t1.PlayerState = {State(P, 1, 120), State(P, 2, 120)};
        t1.OpponentState = {State(O, 1, 120), State(O, 6, 5000)};
        t1.Actions = {Act(BattleAction::SQUAD_ATTACK, State(O, 6, 5000), {Target(State(P, 1, 20))})};
        log->Battle.Turns = {t1};
        auto* scene = Open(log);
        ASSERT_TRUE(scene->Boss);
        EXPECT_EQ(scene->_opponentSquads.size(), 1u);
        EXPECT_EQ(scene->terrainPlace->childCount(), 1) << "one terrain, for the boss";
        auto* boss = scene->Boss->GetComponent<Kestrune::BossSquad>();
        // No skip here: the result has to reach the boss when the turns run out by themselves.
        EXPECT_TRUE(app.RunUntil(FinishOpen, 4000, 0.02));
        const auto& fired = boss->BossAnimator->FiredTriggers();
        EXPECT_EQ(std::find(fired.begin(), fired.end(), "winning") != fired.end(), !playerWins) << playerWins;
        Kestrune::GameController::Instance().UnloadAddictiveScene(BattleSceneManager::kSceneName);
        app.Advance(0.3);
    }
    // A boss squad without a card has nothing to show: the finish at once.
    auto log = Fixture();
    auto empty = Squad(O, 6, 5000, 5000);
    // The bundles are still loaded at this point, so the missing card alone is what keeps the boss
    // away.
    empty.Cards.clear();
    log->Armies.Opponent = {empty};
    auto* scene = Open(log);
    EXPECT_TRUE(app.RunUntil(FinishOpen, 30, 0.01));
    EXPECT_FALSE(scene->Boss);
    app.Advance(3);
    EXPECT_FALSE(scene->bDataPlayer->Running());
    Kestrune::AssetBundle::UnloadAllAssetBundles();
}

}  // namespace
