#pragma once
// The battle suites' fixture: the card screens' small game on a "City" scene, the battle's
// templates, squads as a battle log carries them, and logs read from JSON the way the start
// answers are read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/views/BattleEffectIcon.h"
#include "battle/views/OneCardSquad.h"
#include "engine/json/Reader.h"
#include "engine/resources/Resources.h"
#include "model/armies/SquadRuntime.h"
#include "records/BattleRecords.h"
#include "tests/cards/screens/CardScreensFixture.h"

namespace battle_test {

class BattleTest : public card_screens_test::CardScreenTest {
public:
    void SetUp() override {
        card_screens_test::CardScreenTest::SetUp();
        Kestrune::OneCardSquad::RegisterTemplate();
        Kestrune::BattleEffectIcon::RegisterTemplate();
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
    static std::shared_ptr<Kestrune::BattleData> Log(const std::string& json) {
        auto log = engine::json::Read<Kestrune::BattleData>(json);
        EXPECT_TRUE(log) << json;
        return log ? std::make_shared<Kestrune::BattleData>(*log) : nullptr;
    }
};

}  // namespace battle_test
