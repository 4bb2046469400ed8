#include "tools/sample-server/PlayerState.h"

#include <boost/json.hpp>

#include "tools/sample-server/SampleServer.h"

namespace Kestrune::Tools {
namespace {

namespace json = boost::json;

json::object ReadObject(const SampleServer& server, const char* relative) {
    boost::system::error_code ec;
    json::value parsed = json::parse(server.ReadDataFile(relative), ec);
    if (ec || !parsed.is_object()) return {};
    return std::move(parsed.as_object());
}

// The static card type of that id when it is a hero; null otherwise.
const json::object* HeroType(const json::object& cardTypes, int id) {
    const json::value* list = cardTypes.if_contains("_cardTypes");
    if (!list || !list->is_array()) return nullptr;
    for (const json::value& type : list->as_array()) {
        if (!type.is_object()) continue;
        const json::object& t = type.as_object();
        const json::value* typeId = t.if_contains("CardTypeId");
        const json::value* role = t.if_contains("Role");
        if (typeId && typeId->is_int64() && typeId->as_int64() == id && role && role->is_string() &&
            role->as_string() == "HERO")
            return &t;
    }
    return nullptr;
}

void SetStatBase(json::object& card, const char* name, const json::value* value) {
    json::value* stats = card.if_contains("Stats");
    if (!value || !stats || !stats->is_object()) return;
    if (json::value* stat = stats->as_object().if_contains(name); stat && stat->is_object()) {
        stat->as_object()["baseValue"] = *value;
        stat->as_object()["effectiveValue"] = *value;
    }
}

// The starter card (the first of the reserve) becomes a card of the chosen hero, wherever it is.
void MakeStarter(json::object& card, const json::object& hero) {
    card["TypeID"] = hero.at("CardTypeId");
    if (const json::value* rarity = hero.if_contains("Rarity")) card["Rarity"] = *rarity;
    SetStatBase(card, "HEALTH", hero.if_contains("Health"));
    SetStatBase(card, "ATTACK", hero.if_contains("Attack"));
    SetStatBase(card, "SPEED", hero.if_contains("Speed"));
}

bool IsCard(const json::value& card, const json::value& id) {
    const json::value* cardId = card.is_object() ? card.as_object().if_contains("ID") : nullptr;
    return cardId && *cardId == id;
}

void ChooseStarter(json::object& state, const json::object& hero) {
    json::value* reserve = state.if_contains("Reserve");
    if (!reserve || !reserve->is_array() || reserve->as_array().empty()) return;
    json::value& first = reserve->as_array().front();
    if (!first.is_object() || !first.as_object().if_contains("ID")) return;
    const json::value starterId = first.as_object().at("ID");
    MakeStarter(first.as_object(), hero);
    json::value* armies = state.if_contains("Armies");
    if (!armies || !armies->is_array()) return;
    for (json::value& army : armies->as_array()) {
        json::value* squads = army.is_object() ? army.as_object().if_contains("Squads") : nullptr;
        if (!squads || !squads->is_array()) continue;
        for (json::value& squad : squads->as_array()) {
            json::value* cards = squad.is_object() ? squad.as_object().if_contains("Cards") : nullptr;
            if (!cards || !cards->is_array()) continue;
            for (json::value& card : cards->as_array())
                if (IsCard(card, starterId)) MakeStarter(card.as_object(), hero);
        }
    }
}

}  // namespace

json::object BuildPlayerState(const SampleServer& server, int playerId, const std::string& name, int playerWay) {
    json::object state = ReadObject(server, "player/state.json");
    state["Name"] = name;
    state["PlayerId"] = playerId;
    if (playerWay > 0) {
        const json::object cardTypes = ReadObject(server, "static/MakeCardTypes.do.json");
        if (const json::object* hero = HeroType(cardTypes, playerWay)) ChooseStarter(state, *hero);
    }
    return state;
}

}  // namespace Kestrune::Tools
