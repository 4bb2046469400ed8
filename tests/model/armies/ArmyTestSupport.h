#pragma once
// Shared by the army suites: a configuration with a few card types and team combos, a player with
// a "FATIGUE" stat and a reserve, and owned cards as the player state carries them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/armies/Army.h"
#include "model/armies/SquadRuntime.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"
#include "tests/core/io/IoTestSupport.h"

namespace army_test {

// Card types 1 to 3 (mana cost = 2 x id) and the combos 10 {1, 2}, 11 {1}, 12 {} and 13 {3, 99}.
class ArmyTest : public io_test::IoTest {
protected:
    ArmyTest() {
        auto& config = Config();
        for (int id : {1, 2, 3}) {
            auto type = std::make_shared<Kestrune::CardType>();
            type->CardTypeId = id;
            type->FatigueCost = 2 * id;
            type->Name = {{"EN", "Card " + std::to_string(id)}};
            type->Role = "HERO";
            config.cardTypes.push_back(type);
        }
        AddCombo(10, {1, 2});
        AddCombo(11, {1});
        AddCombo(12, {});
        AddCombo(13, {3, 99});
        auto fatigue = std::make_shared<Kestrune::Stat>(7, 0, 10, false);
        fatigue->name = "FATIGUE";
        ThePlayer().namedStats.Set("FATIGUE", fatigue);
    }

    Kestrune::GameConfiguration& Config() { return *Kestrune::Player::_gameConfiguration; }
    Kestrune::Player& ThePlayer() { return Kestrune::Player::Instance(); }

    void AddCombo(int id, std::vector<int> types) {
        auto combo = std::make_shared<Kestrune::TeamAbility>();
        combo->Id = id;
        combo->CardTypes = std::move(types);
        Config().combos.push_back(combo);
    }

    // An owned card with the server stats every owned card carries.
    static Kestrune::UniqueCardData Owned(int id, int typeId, int attack = 10, int health = 20) {
        Kestrune::UniqueCardData card;
        card.ID = id;
        card.TypeID = typeId;
        card.Evolution = 1;
        const std::pair<const char*, int> stats[] = {
            {"HEALTH", health}, {"ATTACK", attack}, {"EXPERIENCE", 0}, {"LEVEL", 1}, {"SPEED", 5}};
        for (auto [name, value] : stats) {
            IncomingStat stat;
            stat.type = name;
            stat.baseValue = value;
            stat.maxValue = 1000000;
            card.Stats.Set(name, stat);
        }
        return card;
    }

    // Puts the card into the player's reserve and returns the reserve's object.
    std::shared_ptr<Kestrune::CardRuntime> InReserve(const Kestrune::UniqueCardData& card) {
        auto runtime = std::make_shared<Kestrune::CardRuntime>(card);
        ThePlayer().cardsInReserv.push_back(runtime);
        return runtime;
    }

    // Squad n (1-based) holding the given cards.
    static Kestrune::SquadData Squad(int number, std::vector<Kestrune::UniqueCardData> cards) {
        Kestrune::SquadData squad;
        squad.Number = number;
        squad.Cards = std::move(cards);
        return squad;
    }

    static Kestrune::ArmyData ArmyOf(int id, std::vector<Kestrune::SquadData> squads) {
        Kestrune::ArmyData army;
        army.ID = id;
        army.Squads = std::move(squads);
        return army;
    }

    static int Base(const Kestrune::SquadRuntime& squad, const char* name) {
        return (*squad.namedStats.Find(name))->BaseValue();
    }
    static int Effective(const Kestrune::SquadRuntime& squad, const char* name) {
        return (*squad.namedStats.Find(name))->EffectiveValue();
    }
    static std::shared_ptr<Kestrune::Stat> CardStat(const Kestrune::CardRuntime& card, const char* name) {
        return *card.namedStats.Find(name);
    }

    static std::vector<int> Ids(const std::vector<std::shared_ptr<Kestrune::TeamAbility>>& combos) {
        std::vector<int> ids;
        for (const auto& combo : combos) ids.push_back(combo->Id);
        return ids;
    }
    static std::vector<int> Numbers(const Kestrune::Army& army) {
        std::vector<int> numbers;
        for (const auto& squad : army.ArmySquads) numbers.push_back(squad->squadNumber);
        return numbers;
    }
};

}  // namespace army_test
