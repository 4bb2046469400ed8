/*
 * Turns two lists of Fighter into a finished battle log. PlayerSide and EnemySquad build the
 * fighters from JSON records, and Play then fights on its own copies: first the combos of both
 * sides, then turns of burn damage followed by attacks. The helpers change the fighters in place
 * while State copies their condition into the log, so the point at which a snapshot is taken
 * decides what the log shows. Nothing here draws a random number.
 */
#include "tools/sample-server/BattleRule.h"

#include <algorithm>
#include <string>

#include "tools/sample-server/JsonFields.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

constexpr int kMaxTurns = 20;

// A missing or malformed stat counts as 0, so such a card adds nothing to its squad and the fight
// still goes ahead.
int64_t CardStat(const json::object& card, const char* name) {
    const json::value* stats = card.if_contains("Stats");
    const json::value* stat = stats && stats->is_object() ? stats->as_object().if_contains(name) : nullptr;
    return stat && stat->is_object() ? Int(stat->as_object(), "baseValue") : 0;
}

json::object Stat(const char* type, int64_t value) {
    return {{"baseValue", value}, {"effectiveValue", value}, {"maxValue", 1000000}, {"minValue", 0}, {"type", type}};
}

json::object Effect(const char* keyword, int64_t value) {
    return {{"Effect", keyword}, {"IsPermanent", false}, {"value", value}};
}

// Attack and MaxAttack both carry the current attack, since a Fighter keeps no separate maximum
// for it; Health and MaxHealth can differ.
json::object SquadRecord(const Fighter& f, int64_t position) {
    return {{"Abilities", json::array()}, {"Army", f.army},       {"Attack", f.attack}, {"Cards", f.cards},
            {"Health", f.health},        {"MaxAttack", f.attack}, {"MaxHealth", f.maxHealth},
            {"Squad", f.squad},          {"Position", position}};
}

// Shows the squad as it stands at the moment of the call. Position is 0 here; the index within the
// side is given by the records Play builds for Armies.
json::object State(const Fighter& f) {
    json::object state = SquadRecord(f, 0);
    json::array effects;
    // A dead squad reports DEATH alone, even if it has burn turns or a stun left.
    if (!f.alive()) {
        effects.push_back(json::object{{"Effect", "DEATH"}, {"IsPermanent", true}, {"value", 0}});
    } else {
        if (f.burnTurns > 0) effects.push_back(Effect("DAMAGE_OVER_TIME", f.burn));
        if (f.stunned) effects.push_back(Effect("STUN", 1));
    }
    state["Effects"] = std::move(effects);
    return state;
}

json::array States(const std::vector<Fighter>& side) {
    json::array out;
    for (const Fighter& f : side) out.push_back(State(f));
    return out;
}

// The pointer leads into the vector, so the side must not grow or be reordered while it is in use.
// Null means an empty or beaten side, which Play uses as its end test.
Fighter* FirstAlive(std::vector<Fighter>& side) {
    for (Fighter& f : side)
        if (f.alive()) return &f;
    return nullptr;
}

// An empty list matches nothing, otherwise a combo without card types would fire for any side. The
// whole side is searched, dead squads included, and cards are not used up: a list of 7 and 7 is
// met by one card of type 7.
bool Holds(const std::vector<Fighter>& side, const json::array& cardTypes) {
    if (cardTypes.empty()) return false;
    for (const json::value& wanted : cardTypes) {
        bool found = false;
        for (const Fighter& f : side)
            found = found || std::find(f.cardTypes.begin(), f.cardTypes.end(), Int(&wanted)) != f.cardTypes.end();
        if (!found) return false;
    }
    return true;
}

// Decides in Combos which side is hit. A keyword not listed here goes to the other side; if Apply
// does not know it either, the squads stay as they are but the action is still logged.
bool IsBuff(const std::string& keyword) {
    return keyword == "INCREASE_ATTACK" || keyword == "INCREASE_HEALTH" || keyword == "INCREASE_MAX_HEALTH" ||
           keyword == "HEAL";
}

// A percentage loses its fraction: 15 percent of 250 is 3750 / 100 = 37, and 10 percent of 9 is 0.
int64_t Amount(int64_t of, int64_t value, bool absolute) { return absolute ? value : of * value / 100; }

void Apply(Fighter& target, const std::string& keyword, int64_t value, bool absolute) {
    if (keyword == "INCREASE_ATTACK") {
        target.attack += Amount(target.attack, value, absolute);
    } else if (keyword == "INCREASE_HEALTH" || keyword == "INCREASE_MAX_HEALTH") {
        // Both values rise by the same amount, so damage already taken stays: 60 of 100 raised by
        // 20 percent becomes 80 of 120.
        const int64_t more = Amount(target.maxHealth, value, absolute);
        target.health += more;
        target.maxHealth += more;
    } else if (keyword == "HEAL") {
        target.health = std::min(target.maxHealth, target.health + Amount(target.maxHealth, value, absolute));
    } else if (keyword == "STUN") {
        target.stunned = true;
    } else if (keyword == "DAMAGE" || keyword == "DECREASE_HEALTH") {
        // The percentage is of the maximum, not of what is left: 25 percent on a squad at 40 of
        // 100 leaves 15.
        target.health = std::max<int64_t>(0, target.health - Amount(target.maxHealth, value, absolute));
    }
}

// Turn 0: the combos each side holds in full, once each.
void Combos(std::vector<Fighter>& side, std::vector<Fighter>& other, const json::array& teams, json::array& ids,
            json::array& actions) {
    for (const json::value& t : teams) {
        if (!t.is_object()) continue;
        const json::object& team = t.as_object();
        const json::value* types = team.if_contains("CardTypes");
        // Without a living squad there is no source, so the side fires nothing. This can happen to
        // the opponent, whose combos run after the player's damage has landed.
        Fighter* source = FirstAlive(side);
        if (!source || !types || !types->is_array() || !Holds(side, types->as_array())) continue;
        const json::value* effect = team.if_contains("AbilityEffect");
        const std::string keyword = effect && effect->is_object() ? Text(effect->as_object(), "Type") : "";
        const int64_t value = Int(team, "Value");
        const json::value* absolute = team.if_contains("IsValueAbsolute");
        const bool isAbsolute = absolute && absolute->is_bool() && absolute->as_bool();
        std::vector<Fighter>& hit = IsBuff(keyword) ? side : other;
        json::array targets;
        for (Fighter& f : hit) {
            if (!f.alive()) continue;
            // Effects count at once, so later combos build on them: two attack buffs of 10 percent
            // take 100 to 110 and then to 121.
            Apply(f, keyword, value, isAbsolute);
            json::object state = State(f);
            state["EffectType"] = keyword;
            state["EffectValue"] = value;
            targets.push_back(std::move(state));
        }
        ids.push_back(Int(team, "Id"));
        // The source is captured after the targets were changed, so a buff that reached it shows
        // in its own state.
        actions.push_back(json::object{{"Action", "ABILITY"},
                                       {"AbilityID", Int(team, "Id")},
                                       {"AbilityEffects", json::array{json::object{{"Type", keyword}, {"Targets", targets}}}},
                                       {"Source", State(*source)},
                                       {"SourceArmy", source->army},
                                       {"SourceSquad", source->squad}});
    }
}

// Burning squads lose their burn as the turn starts.
void Burns(std::vector<Fighter>& side, json::array& actions) {
    for (Fighter& f : side) {
        if (!f.alive() || f.burnTurns <= 0) continue;
        f.health = std::max<int64_t>(0, f.health - f.burn);
        // Counted off before the snapshot, so the last burn is logged without DAMAGE_OVER_TIME,
        // and an attack later in the same turn can light the squad again.
        --f.burnTurns;
        actions.push_back(json::object{
            {"Action", "SQUAD_EFFECT"}, {"Source", State(f)}, {"SourceArmy", f.army}, {"SourceSquad", f.squad}});
    }
}

}  // namespace

// Attack and health are summed over the cards while speed is the highest one: cards of 30/100/5
// and 20/50/8 (attack/health/speed) make a squad of 50/150/8.
std::vector<Fighter> PlayerSide(const json::object& army) {
    std::vector<Fighter> side;
    const json::value* squads = army.if_contains("Squads");
    if (!squads || !squads->is_array()) return side;
    for (const json::value& s : squads->as_array()) {
        if (!s.is_object()) continue;
        Fighter f;
        f.squad = Int(s.as_object(), "Number");
        const json::value* cards = s.as_object().if_contains("Cards");
        if (cards && cards->is_array())
            for (const json::value& c : cards->as_array()) {
                if (!c.is_object()) continue;
                f.attack += CardStat(c.as_object(), "ATTACK");
                f.health += CardStat(c.as_object(), "HEALTH");
                f.speed = std::max(f.speed, CardStat(c.as_object(), "SPEED"));
                f.cardTypes.push_back(Int(c.as_object(), "TypeID"));
                f.cards.push_back(c);
            }
        f.maxHealth = f.health;
        // Squads without cards are left out. A squad whose cards add up to 0 health stays in the
        // list and counts as dead from the start.
        if (!f.cards.empty()) side.push_back(std::move(f));
    }
    // The order is part of the rule: FirstAlive makes the lowest number the first target, and it
    // settles equal speeds within the side.
    std::sort(side.begin(), side.end(), [](const Fighter& a, const Fighter& b) { return a.squad < b.squad; });
    return side;
}

Fighter EnemySquad(const json::object& record, int64_t squad) {
    Fighter foe;
    foe.army = "OPPONENT";
    foe.squad = squad;
    foe.attack = Int(record, "Attack");
    foe.health = foe.maxHealth = Int(record, "Health");
    // A missing, zero or negative speed becomes 10; the card type below falls back in the same
    // way. The card is built after both, so its stats agree with the values the squad fights with.
    foe.speed = Int(record, "Speed") > 0 ? Int(record, "Speed") : 10;
    const int64_t type = Int(record, "CardTypeID") > 0 ? Int(record, "CardTypeID") : 101;
    foe.cardTypes.push_back(type);
    foe.cards.push_back(json::object{{"ID", Int(record, "ID")},
                                     {"TypeID", type},
                                     {"Evolution", 1},
                                     {"Path", 1},
                                     {"Rarity", 5},
                                     {"Position", 0},
                                     {"Stats", json::object{{"ATTACK", Stat("ATTACK", foe.attack)},
                                                            {"HEALTH", Stat("HEALTH", foe.health)},
                                                            {"SPEED", Stat("SPEED", foe.speed)}}}});
    return foe;
}

Fight Play(std::vector<Fighter> player, std::vector<Fighter> opponent, const json::array& teams) {
    Fight fight;
    json::array playerSquads, opponentSquads;
    // Recorded before the combos, so Armies keeps the starting strengths while the turns show the
    // changed ones.
    for (size_t i = 0; i < player.size(); ++i) playerSquads.push_back(SquadRecord(player[i], int64_t(i)));
    for (size_t i = 0; i < opponent.size(); ++i) opponentSquads.push_back(SquadRecord(opponent[i], int64_t(i)));

    json::array turns;
    json::array playerCombos, opponentCombos, opening;
    Combos(player, opponent, teams, playerCombos, opening);
    Combos(opponent, player, teams, opponentCombos, opening);
    if (!opening.empty())
        turns.push_back(json::object{
            {"Turn", 0}, {"PlayerState", States(player)}, {"OpponentState", States(opponent)}, {"Actions", opening}});

    // Dead squads count too. Once the fastest has fallen and no living squad equals its speed, no
    // new burns start; squads that tie for the top speed can all set targets alight.
    int64_t fastest = 0;
    for (const auto* side : {&player, &opponent})
        for (const Fighter& f : *side) fastest = std::max(fastest, f.speed);

    // After the loop this is one past the last turn fought and numbers the closing row: a fight
    // decided in turn 3 closes with row 4, a full one with row 21, and one with a side already
    // beaten with row 1.
    int turn = 1;
    for (; turn <= kMaxTurns && FirstAlive(player) && FirstAlive(opponent); ++turn) {
        // Taken before the burns, so the row's states are those at the start of the turn; what
        // happens during it shows in the actions.
        json::object row{{"Turn", turn}, {"PlayerState", States(player)}, {"OpponentState", States(opponent)}};
        json::array actions;
        Burns(player, actions);
        Burns(opponent, actions);
        // Fastest first: the order is fixed by the squads, so the same pair fights the same way.
        std::vector<Fighter*> order;
        // Player squads go in first and the sort below is stable, which puts them ahead on equal
        // speed. The pointers hold because neither vector changes size during the fight.
        for (Fighter& f : player) order.push_back(&f);
        for (Fighter& f : opponent) order.push_back(&f);
        std::stable_sort(order.begin(), order.end(), [](const Fighter* a, const Fighter* b) { return a->speed > b->speed; });
        for (Fighter* source : order) {
            // The order was fixed before any attack of this turn, so a squad killed since then
            // must be passed over.
            if (!source->alive()) continue;
            if (source->stunned) {
                // The missed attack uses up the stun, so it costs a single attack however many
                // combos set it.
                source->stunned = false;
                continue;
            }
            std::vector<Fighter>& enemies = source->army == std::string("PLAYER") ? opponent : player;
            Fighter* target = FirstAlive(enemies);
            if (!target) break;
            target->health = std::max<int64_t>(0, target->health - source->attack);
            // A target that is already burning is not refreshed. The burn drops the fraction but
            // is at least 1: an attack of 85 burns for 8, one of 7 for 1.
            if (source->speed == fastest && target->alive() && target->burnTurns == 0) {
                target->burn = std::max<int64_t>(1, source->attack / 10);
                target->burnTurns = 2;
            }
            json::object hit = State(*target);
            hit["EffectType"] = "DAMAGE";
            // This is the full attack, even when the target had less health left to lose.
            hit["EffectValue"] = source->attack;
            actions.push_back(json::object{{"Action", "SQUAD_ATTACK"},
                                           {"Source", State(*source)},
                                           {"Targets", json::array{hit}},
                                           {"SourceArmy", source->army},
                                           {"SourceSquad", source->squad}});
        }
        row["Actions"] = std::move(actions);
        turns.push_back(std::move(row));
    }
    // The last turn carries the final state.
    turns.push_back(json::object{
        {"Turn", turn}, {"PlayerState", States(player)}, {"OpponentState", States(opponent)}, {"Actions", json::array()}});
    fight.armies = json::object{{"Player", std::move(playerSquads)},
                                {"Opponent", std::move(opponentSquads)},
                                {"PlayerAbilities", std::move(playerCombos)},
                                {"OpponentAbilities", std::move(opponentCombos)}};
    fight.battle = json::object{{"Turns", std::move(turns)}};
    // A fight with both sides standing at the turn limit, or with both dead through burns, is not
    // a win.
    fight.won = FirstAlive(player) && !FirstAlive(opponent);
    return fight;
}

}  // namespace Kestrune::Tools
