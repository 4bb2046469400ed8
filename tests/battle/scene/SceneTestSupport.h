#pragma once
// The battle scene suite's fixture: the card screens' small game on a "City" scene, the battle's
// templates, squads as a battle log carries them, and logs read from JSON the way the start
// answers are read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStarter.h"
#include "battle/BattleSubsystem.h"
#include "battle/PopupFinishBattle.h"
#include "battle/scene/BattleSceneManager.h"
#include "battle/views/BattleEffectIcon.h"
#include "battle/views/OneCardSquad.h"
#include "core/bundles/AssetBundle.h"
#include "engine/json/Reader.h"
#include "engine/resources/Resources.h"
#include "model/armies/SquadRuntime.h"
#include "records/BattleRecords.h"
#include "tests/cards/screens/CardScreensFixture.h"

namespace battle_scene_test {

class BattleTest : public card_screens_test::CardScreenTest {
public:
    void SetUp() override {
        card_screens_test::CardScreenTest::SetUp();
        Kestrune::RegisterBattle();
        // The fixture's controller was made before the battles registered.
        Kestrune::GameController::Instance().BattleStarter = Kestrune::BattleLauncher::Factory();
        auto combo = std::make_shared<Kestrune::TeamAbility>();
        combo->Id = 21;
        combo->CardTypes = {card_screens_test::kHero};
        Config().combos.push_back(combo);
        engine::Resources::RegisterSprite("EffectIcons/STUN", engine::Sprite{"", "", {64, 64}});
        engine::Resources::RegisterSprite("EffectIcons/HEAL", engine::Sprite{"", "", {64, 64}});
    }

    // A squad of one card of `typeId` (owned card id = 100 + number).
    static Kestrune::BDataSquad Squad(Kestrune::BattleArmy side, int number, int health = 120, int maxHealth = 200,
                                      int typeId = card_screens_test::kHero) {
        Kestrune::BDataSquad s;
        s.Army = side;
        s.Squad = number;
        s.Attack = 50;
        s.MaxAttack = 50;
        s.Health = health;
        s.MaxHealth = maxHealth;
        s.Cards.push_back(cards_test::Owned(100 + number, typeId));
        return s;
    }
    static std::shared_ptr<Kestrune::SquadRuntime> Runtime(const Kestrune::BDataSquad& s) {
        return std::make_shared<Kestrune::SquadRuntime>(s);
    }
    // Makes `log` the launcher's current battle.
    static void SetCurrent(std::shared_ptr<Kestrune::BattleData> log) {
        auto starter = std::dynamic_pointer_cast<Kestrune::BattleStarter>(Kestrune::GameController::Instance().BattleStarter);
        ASSERT_TRUE(starter);
        starter->CurrentBattle = std::make_shared<std::remove_reference_t<decltype(*starter->CurrentBattle)>>();
        starter->CurrentBattle->BattleData = std::move(log);
    }
    // A loaded content bundle holding one model named `asset`.
    static void LoadModelBundle(const std::string& bundle, const std::string& asset) {
        const std::string body = "Part\n";
        const std::string file = "KESTRUNE BUNDLE 1\ntemplate " + std::to_string(body.size()) + " " + asset + "\n\n" + body;
        std::string error;
        auto decoded = Kestrune::AssetBundle::Decode(bundle, file, error);
        ASSERT_TRUE(decoded) << error;
        Kestrune::AssetBundle::Load(decoded);
    }
    static std::shared_ptr<Kestrune::BattleData> Log(const std::string& json) {
        auto log = engine::json::Read<Kestrune::BattleData>(json);
        EXPECT_TRUE(log) << json;
        return log ? std::make_shared<Kestrune::BattleData>(*log) : nullptr;
    }
};

}  // namespace battle_scene_test
