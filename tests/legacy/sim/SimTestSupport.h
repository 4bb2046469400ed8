#pragma once
// The simulation suites' fixture: the battle scene fixture's squads, shown on the shipped card
// squad views (the views the planner drives), and abilities built from keyword and selector.
#include <memory>
#include <vector>

#include "battle/views/OneCardSquad.h"
#include "engine/resources/Instantiate.h"
#include "legacy/sim/AbilityRuntime.h"
#include "legacy/sim/BattleEffects.h"
#include "tests/battle/scene/SceneTestSupport.h"

namespace sim_test {

using Kestrune::BattleArmy;
using Kestrune::EffectKeyword;

class SimTest : public battle_scene_test::BattleTest {
protected:
    // A view of a squad with that attack and health (both at their maxima).
    IBattleSquad* View(BattleArmy side, int number, int attack, int health, int speed = 0) {
        auto data = Squad(side, number, health, health);
        data.Attack = data.MaxAttack = attack;
        auto* view = engine::Instantiate<Kestrune::OneCardSquad>(engine::Resources::Load(Kestrune::OneCardSquad::kTemplate),
                                                                 Scene().panelCanvasGroup->transform());
        auto runtime = Runtime(data);
        if (!runtime->squadMembers.empty())
            if (auto* s = runtime->squadMembers.front()->namedStats.Find("SPEED")) (*s)->SetBaseValue(speed);
        view->PrepareForBattle(runtime);
        view->SetBodyObject(view->gameObject());
        return view;
    }
    static int Attack(IBattleSquad* s) { return Stat(s, "ATTACK")->EffectiveValue(); }
    static int Health(IBattleSquad* s) { return Stat(s, "HEALTH")->EffectiveValue(); }
    static std::shared_ptr<Kestrune::Stat> Stat(IBattleSquad* s, const char* name) { return *s->SquadData()->namedStats.Find(name); }
    static std::shared_ptr<Kestrune::Stat> Chance(IBattleSquad* s) {
        return *s->SquadData()->squadMembers.front()->namedStats.Find("SPEED");
    }
    static void Kill(IBattleSquad* s) { s->SquadData()->AddEffect(EffectKeyword::DEATH, true, 0); }
    static void Trap(IBattleSquad* s) { s->SquadData()->AddEffect(EffectKeyword::MAGIC_TRAP, true, 0); }
    static int Count(IBattleSquad* s, EffectKeyword k) {
        int n = 0;
        for (const auto& e : s->SquadData()->effects) n += e->keyword == k;
        return n;
    }
    static std::shared_ptr<AbilityEffectRuntime> Effect(int value, bool permanent = true, bool absolute = false) {
        Kestrune::AbilityEffect e;
        e.Value = value;
        e._isPermanent = permanent;
        e._isAbsolute = absolute;
        return std::make_shared<AbilityEffectRuntime>(e);
    }
    // An ability of one effect: that behaviour on what that selector picks.
    std::shared_ptr<AbilityRuntime> Ability(EffectKeyword behaviour, Battle::TargetKind target, int value) {
        auto ability = std::make_shared<AbilityRuntime>(Kestrune::Ability{});
        auto effect = Effect(value);
        effect->SetEffect(Battle::AddBehaviour(engine::GameObject::Create("behaviour"), behaviour));
        effect->SetTarget(Battle::MakeTarget(target));
        ability->_effects.push_back(effect);
        return ability;
    }
};

}  // namespace sim_test
