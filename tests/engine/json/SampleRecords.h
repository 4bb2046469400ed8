/*
 * Defines the records that the JSON tests write and read, with the comparisons that decide whether
 * a round trip kept every value. Each record is registered by a macro call listing its bases and
 * its own members, so a new member must be added both to the struct and to that list to reach the
 * JSON. Purchase builds on Session, which builds on Request, and it holds Stat and Reward values.
 * Its equality goes through SameReward, because rewards are held by pointer and must be compared
 * by content.
 */
#pragma once
// Small wire records shaped like the game's: a polymorphic request root, bases, a nested class,
// enumerations, nulls, dictionaries and lists.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/OrderedMap.h"
#include "engine/json/Record.h"

// Stays outside any namespace so that its $type is the bare class name, with no dots.
struct JsonSampleGlobal {
    int Value = 0;
    bool operator==(const JsonSampleGlobal&) const = default;
};
KESTRUNE_RECORD(JsonSampleGlobal, (), (Value));

namespace JsonSamples::Models {

// The values skip 1, so a number is not a position in the list. The writer puts the name on the
// wire, "CARD" rather than 2.
enum class Kind : int { OLD = 0, CARD = 2, CURRENCY = 3 };
BOOST_DESCRIBE_ENUM(Kind, OLD, CARD, CURRENCY)

struct Request {
    // A virtual member makes the type polymorphic, which lets the real class behind a Request
    // pointer be found at run time.
    virtual ~Request() = default;
    bool operator==(const Request&) const = default;
};
KESTRUNE_RECORD(Request, (), ());

struct Session : Request {
    std::string sessionID;
    bool operator==(const Session&) const = default;
};
KESTRUNE_RECORD(Session, (Request), (sessionID));

struct Stat {
    std::string type;
    int baseValue = 0;
    std::int64_t maxValue = 0;
    bool operator==(const Stat&) const = default;
};
KESTRUNE_RECORD(Stat, (), (type, baseValue, maxValue));

struct Reward {
    virtual ~Reward() = default;
    int Count = 1;
    bool operator==(const Reward&) const = default;
};
KESTRUNE_RECORD(Reward, (), (Count));

struct CardReward : Reward {
    int CardTypeID = 0;
    bool operator==(const CardReward&) const = default;
};
KESTRUNE_RECORD(CardReward, (Reward), (CardTypeID));

// Has a Count like Reward but no common base, so a pointer to it does not convert to a Reward
// pointer.
struct Unrelated {
    virtual ~Unrelated() = default;
    int Count = 0;
};
KESTRUNE_RECORD(Unrelated, (), (Count));

// Every kind of member the wire uses.
struct Purchase : Session {
    std::string name = "unset";
    int shopID = 7;
    std::int64_t big = 0;
    double price = 0;
    float scale = 0;
    bool confirmed = false;
    Kind kind = Kind::OLD;
    std::optional<std::string> note;
    std::optional<int> limit;
    // Starts non-empty so that a read must replace the list: appending {1, 2} would leave {9, 1,
    // 2}.
    std::vector<int> ids{9};
    std::vector<Stat> stats;
    engine::json::OrderedMap<std::string> names;
    std::map<std::string, int> counters;
    Stat main;
    std::shared_ptr<Reward> reward;
    std::vector<std::shared_ptr<Reward>> rewards;
    // Not defaulted, because that would compare the shared pointers by address.
    bool operator==(const Purchase& other) const;
};
KESTRUNE_RECORD(Purchase, (Session),
                (name, shopID, big, price, scale, confirmed, kind, note, limit, ids, stats, names, counters, main,
                 reward, rewards));

inline bool SameReward(const std::shared_ptr<Reward>& a, const std::shared_ptr<Reward>& b) {
    // With a null on either side, the two are equal only if both are null.
    if (!a || !b) return a == b;
    auto ca = std::dynamic_pointer_cast<CardReward>(a);
    auto cb = std::dynamic_pointer_cast<CardReward>(b);
    // Both must be card rewards. Comparing as Reward alone would call a CardReward equal to a
    // plain Reward with the same Count.
    if (ca || cb) return ca && cb && *ca == *cb;
    return *a == *b;
}

inline bool Purchase::operator==(const Purchase& o) const {
    // The sizes must match before the loop, which indexes both lists with the same i.
    if (rewards.size() != o.rewards.size()) return false;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (!SameReward(rewards[i], o.rewards[i])) return false;
    }
    // The cast selects Session's comparison for the inherited part; without it this operator would
    // call itself without end.
    return static_cast<const Session&>(*this) == o && name == o.name && shopID == o.shopID && big == o.big &&
           price == o.price && scale == o.scale && confirmed == o.confirmed && kind == o.kind && note == o.note &&
           limit == o.limit && ids == o.ids && stats == o.stats && names == o.names && counters == o.counters &&
           main == o.main && SameReward(reward, o.reward);
}

struct Metric {
    struct BattleEvent {
        virtual ~BattleEvent() = default;
        int OpponentID = 0;
        std::string isWin;
    };
    struct ArenaEvent : BattleEvent {
        int ArenaID = 0;
        std::optional<std::string> ArenaName;
    };
};
// Nested records name their enclosing class separately, and it becomes the part before the plus
// sign in "Metric+BattleEvent".
KESTRUNE_NESTED_RECORD(Metric, BattleEvent, (), (OpponentID, isWin));
KESTRUNE_NESTED_RECORD(Metric, ArenaEvent, (Metric::BattleEvent), (ArenaID, ArenaName));

}  // namespace JsonSamples::Models
