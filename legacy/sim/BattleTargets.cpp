// The thirteen target selectors. Ties: the strongest attacker is the latest in army order, the
// weakest and the most wounded the earliest. A selector with no squad to pick gives an empty list.
#include <functional>

#include "cards/IBattleSquad.h"
#include "engine/loop/Application.h"
#include "legacy/sim/BattleEffects.h"
#include "model/armies/SquadRuntime.h"

namespace Battle {
namespace {

// A squad without the stat, or with a null entry for it, counts as 0. Modifiers take part, because
// the effective value is read and not the base.
int Effective(IBattleSquad* squad, const char* name) {
    const auto* stat = squad->SquadData()->namedStats.Find(name);
    return stat && *stat ? (*stat)->EffectiveValue() : 0;
}

// Army order is kept, which Leader relies on when it takes the front entry as the first live
// squad.
SquadList Live(const SquadList& army) {
    SquadList out;
    for (IBattleSquad* s : army)
        if (IsLive(s)) out.push_back(s);
    return out;
}

using Side = const SquadList& (*)(const IBattleSquad*, const SquadList&, const SquadList&);

class Nothing final : public TargetType {
public:
    std::optional<SquadList> GetTargets(IBattleSquad*, const SquadList&, const SquadList&) override {
        // Emptied so that targetsList agrees with the missing result.
        targetsList.clear();
        return std::nullopt;
    }
};

class OwnSquad final : public TargetType {
public:
    std::optional<SquadList> GetTargets(IBattleSquad* active, const SquadList&, const SquadList&) override {
        // The acting squad is taken as it is, with no liveness test.
        targetsList = {active};
        return targetsList;
    }
};

class Leader final : public TargetType {
public:
    explicit Leader(Side side) : side_(side) {}
    std::optional<SquadList> GetTargets(IBattleSquad* active, const SquadList& p, const SquadList& o) override {
        targetsList = Live(side_(active, p, o));
        // With no live squad this gives nullopt, whereas Extreme and RandomOne give an empty list;
        // a caller has to handle both forms.
        if (targetsList.empty()) return std::nullopt;
        // targetsList still holds the whole live side here, while the returned list holds just its
        // first squad.
        return SquadList{targetsList.front()};
    }

private:
    Side side_;
};

class WholeArmy final : public TargetType {
public:
    explicit WholeArmy(Side side) : side_(side) {}
    std::optional<SquadList> GetTargets(IBattleSquad* active, const SquadList& p, const SquadList& o) override {
        targetsList = Live(side_(active, p, o));
        return targetsList;
    }

private:
    Side side_;
};

// The one candidate that `better(candidate, best)` keeps: strict for "earliest wins", or-equal for
// "latest wins".
class Extreme final : public TargetType {
public:
    // stat is kept as a bare pointer, so it must outlive the selector; the string literals passed
    // by MakeTarget do.
    Extreme(Side side, bool liveOnly, const char* stat, std::function<bool(int, int)> better)
        : side_(side), liveOnly_(liveOnly), stat_(stat), better_(std::move(better)) {}
    std::optional<SquadList> GetTargets(IBattleSquad* active, const SquadList& p, const SquadList& o) override {
        const SquadList& army = side_(active, p, o);
        if (liveOnly_) {
            targetsList = Live(army);
        } else {
            // Without liveOnly a dead squad stays a candidate, and just null entries and squads
            // without data are dropped. Reading HEALTH with "less than", a squad at 0 is then
            // picked before one at 3.
            targetsList.clear();
            for (IBattleSquad* s : army)
                if (s && s->SquadData()) targetsList.push_back(s);
        }
        IBattleSquad* best = nullptr;
        // The first candidate is taken unconditionally, then each later one is compared as
        // (candidate, best). Attacks 5, 7, 7 under >= end on the third squad, since the equal
        // value replaces the best; attacks 4, 3, 3 under < stay on the second.
        for (IBattleSquad* s : targetsList)
            if (!best || better_(Effective(s, stat_), Effective(best, stat_))) best = s;
        if (!best) return SquadList{};
        return SquadList{best};
    }

private:
    Side side_;
    bool liveOnly_;
    const char* stat_;
    std::function<bool(int, int)> better_;
};

class RandomOne final : public TargetType {
public:
    explicit RandomOne(Side side) : side_(side) {}
    std::optional<SquadList> GetTargets(IBattleSquad* active, const SquadList& p, const SquadList& o) override {
        targetsList = Live(side_(active, p, o));
        // Must come before the draw, because an empty list has no valid index.
        if (targetsList.empty()) return SquadList{};
        // The result is used as an index unchecked, so this relies on Range leaving out its upper
        // bound: three live squads give 0, 1 or 2.
        const int pick = engine::Application::Current().random().Range(0, int(targetsList.size()));
        return SquadList{targetsList[size_t(pick)]};
    }

private:
    Side side_;
};

}  // namespace

// Each call makes a new selector, so the targetsList of one is not shared with another.
std::shared_ptr<TargetType> MakeTarget(TargetKind kind) {
    switch (kind) {
        case TargetKind::NONE:
        case TargetKind::CURRENT_FOE: return std::make_shared<Nothing>();
        case TargetKind::OWN_SQUAD: return std::make_shared<OwnSquad>();
        case TargetKind::OWN_LEADER: return std::make_shared<Leader>(OwnArmy);
        case TargetKind::ENEMY_LEADER: return std::make_shared<Leader>(EnemyArmy);
        case TargetKind::OWN_ARMY: return std::make_shared<WholeArmy>(OwnArmy);
        case TargetKind::ENEMY_ARMY: return std::make_shared<WholeArmy>(EnemyArmy);
        case TargetKind::OWN_ATTACKER:
            return std::make_shared<Extreme>(OwnArmy, true, "ATTACK", [](int a, int b) { return a >= b; });
        case TargetKind::ENEMY_ATTACKER:
            return std::make_shared<Extreme>(EnemyArmy, true, "ATTACK", [](int a, int b) { return a >= b; });
        // Weakness is judged by ATTACK, not by health.
        case TargetKind::ENEMY_WEAK:
            return std::make_shared<Extreme>(EnemyArmy, true, "ATTACK", [](int a, int b) { return a < b; });
        case TargetKind::OWN_MOST_WOUNDED:
            return std::make_shared<Extreme>(OwnArmy, false, "HEALTH", [](int a, int b) { return a < b; });
        case TargetKind::OWN_RANDOM: return std::make_shared<RandomOne>(OwnArmy);
        case TargetKind::ENEMY_RANDOM: return std::make_shared<RandomOne>(EnemyArmy);
    }
    // Reached for a number outside the handled kinds. The switch has no default label, which lets
    // a compiler warn when a new kind is left out.
    return std::make_shared<Nothing>();
}

}  // namespace Battle
