// Decoding static data into records, against parsing the same bytes alone.
// Target: the whole decode (parse included) takes no longer than boost::json::parse into a
// monotonic resource, the fastest way to hold the same document in Boost.JSON.
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "engine/json/RecordIo.h"

#ifdef KESTRUNE_HAVE_SIMDJSON
#include <simdjson.h>
#endif

namespace JsonBench {

enum class Rarity : int { COMMON = 0, RARE = 1, EPIC = 2, LEGENDARY = 3 };
// Reflection sees just the enumerators listed here, so one added to the enum has to be added to
// this list too.
BOOST_DESCRIBE_ENUM(Rarity, COMMON, RARE, EPIC, LEGENDARY)

enum class Element : int { FIRE = 0, WATER = 1, EARTH = 2, AIR = 3, NONE = 4 };
BOOST_DESCRIBE_ENUM(Element, FIRE, WATER, EARTH, AIR, NONE)

using Texts = engine::json::OrderedMap<std::string>;

struct IncomingStat {
    std::string type;
    int baseValue = 0;
    int effectiveValue = 0;
    int minValue = 0;
    int maxValue = 0;
};
// The names in the list are the struct's own members, so a field that is renamed has to be renamed
// here as well.
KESTRUNE_RECORD(IncomingStat, (), (type, baseValue, effectiveValue, minValue, maxValue));
KESTRUNE_RECORD_IO(IncomingStat);

struct Ability {
    int Id = 0;
    double Value = 0;
    bool IsValueAbsolute = false;
    Texts Name;
    Texts Description;
    float Chance = 0;
};
KESTRUNE_RECORD(Ability, (), (Id, Value, IsValueAbsolute, Name, Description, Chance));
KESTRUNE_RECORD_IO(Ability);

struct Evolution {
    int Level = 0;
    int Cost = 0;
    std::vector<IncomingStat> Stats;
    std::optional<std::string> GraphicPartName;
};
KESTRUNE_RECORD(Evolution, (), (Level, Cost, Stats, GraphicPartName));
KESTRUNE_RECORD_IO(Evolution);

struct CardType {
    int ID = 0;
    Texts Name;
    Texts Description;
    Rarity rarity = Rarity::COMMON;
    Element element = Element::NONE;
    std::vector<IncomingStat> Stats;
    std::vector<Evolution> Evolutions;
    std::vector<Ability> Abilities;
    std::vector<int> TeamAbilities;
    std::string GraphicPartName;
    bool IsHero = false;
    double DropChance = 0;
    std::int64_t Created = 0;
};
KESTRUNE_RECORD(CardType, (), (ID, Name, Description, rarity, element, Stats, Evolutions, Abilities, TeamAbilities,
                               GraphicPartName, IsHero, DropChance, Created));
KESTRUNE_RECORD_IO(CardType);

struct StaticData {
    std::vector<CardType> CardTypes;
};
KESTRUNE_RECORD(StaticData, (), (CardTypes));
KESTRUNE_RECORD_IO(StaticData);

}  // namespace JsonBench

namespace {

using namespace JsonBench;

// The Russian, French and German texts hold letters outside ASCII, so decoding the strings covers
// more than plain ASCII copying.
Texts Localised(const std::string& english, int id) {
    const std::string n = std::to_string(id);
    return Texts{{"EN", english + " " + n},
                 {"RU", "\u041a\u0430\u0440\u0442\u0430 " + n},
                 {"FR", "Carte \u00e9toil\u00e9e " + n},
                 {"DE", "Karte Gr\u00fc\u00dfe " + n},
                 {"IT", "Carta " + n}};
}

// The numbers follow from the seed alone. Seed 1 gives ATTACK a base of 1, an effective value of 4
// and a maximum of 1001; the seed then becomes 1 * 31 + 7 = 38, which gives HEALTH 38, 41 and
// 1012. The seed is unsigned, so overflow would wrap around rather than be undefined.
std::vector<IncomingStat> Stats(unsigned seed) {
    std::vector<IncomingStat> stats;
    for (const char* name : {"ATTACK", "HEALTH", "SPEED", "LEVEL", "EXPERIENCE", "Price"}) {
        const int v = static_cast<int>(seed % 97);
        stats.push_back({name, v, v + 3, 0, 1000 + static_cast<int>(seed % 13)});
        seed = seed * 31 + 7;
    }
    return stats;
}

// Everything in a card is computed from its id, with no random source, so each run decodes the
// same data. Card 1, for example, is RARE and WATER.
CardType MakeCard(int id) {
    CardType card;
    card.ID = id;
    card.Name = Localised("Card", id);
    card.Description = Localised("A long description of what this card does in battle, card", id);
    card.rarity = static_cast<Rarity>(id % 4);
    card.element = static_cast<Element>(id % 5);
    card.Stats = Stats(id);
    for (int level = 1; level <= 3; ++level) {
        Evolution evolution{level, level * 250, Stats(id + level), std::nullopt};
        // Levels 1 and 2 keep an empty optional and level 3 fills it, so the document exercises
        // both states of the field.
        if (level == 3) evolution.GraphicPartName = "card_" + std::to_string(id) + "_evo";
        card.Evolutions.push_back(std::move(evolution));
    }
    for (int a = 0; a < 2; ++a) {
        // Card 7 gets abilities 70 and 71, with values 0.25 and 0.5; the first of the two is the
        // absolute one.
        card.Abilities.push_back({id * 10 + a, 0.25 * (a + 1), a == 0, Localised("Ability", id * 10 + a),
                                  Localised("Raises the attack of the squad by a quarter", a), 0.5f});
    }
    // The three ranges, 0 to 49, 50 to 119 and 120 to 209, do not overlap, so a card never lists
    // an id twice. Card 100 gets 0, 80 and 130.
    card.TeamAbilities = {id % 50, id % 70 + 50, id % 90 + 120};
    card.GraphicPartName = "card_" + std::to_string(id);
    card.IsHero = id % 17 == 0;
    // The divisor runs from 1 to 9, and values such as 1/3 for card 2 have no finite decimal form,
    // so they give the number parser long fractions as well as short ones.
    card.DropChance = 1.0 / (1 + id % 9);
    // This is beyond the range of 32 bits, so the field has to stay a 64-bit integer.
    card.Created = 1600000000000 + id;
    return card;
}

// The text is built on the first call and kept for the rest of the run, so all benchmarks read the
// same bytes. The count of 1500 is repeated in the check in Records and in the line main prints;
// the three have to change together.
const std::string& Document() {
    static const std::string text = [] {
        StaticData data;
        for (int id = 1; id <= 1500; ++id) data.CardTypes.push_back(MakeCard(id));
        return engine::json::Write(data).value();
    }();
    return text;
}

void Records(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        // The records are made and destroyed within one iteration, so the time includes freeing
        // them, as it does for the parsed values in the benchmarks below.
        auto data = engine::json::Read<StaticData>(text);
        if (!data || data->CardTypes.size() != 1500) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BoostJsonParse(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        auto value = boost::json::parse(text);
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The same parse into the kind of memory the record reader uses: shows what the records themselves cost.
void BoostJsonParseMonotonic(benchmark::State& state) {
    const std::string& text = Document();
    for (auto _ : state) {
        // The resource is declared before the value because the value's storage lies in it: locals
        // are destroyed in reverse order, so the memory outlives its user. Its first buffer is
        // sized by the text, and it is set up anew each iteration, so that allocation is timed
        // too.
        boost::json::monotonic_resource memory(text.size());
        auto value = boost::json::parse(text, boost::json::storage_ptr(&memory));
        benchmark::DoNotOptimize(value);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

#ifdef KESTRUNE_HAVE_SIMDJSON
void SimdjsonDom(benchmark::State& state) {
    // simdjson reads a little past the end of its input, so it needs a padded copy; the copy is
    // made once, outside the timed loop. The parser is also shared by the iterations and reuses
    // its buffers, and each element is valid only until the next parse.
    const simdjson::padded_string text(Document());
    simdjson::dom::parser parser;
    for (auto _ : state) {
        auto element = parser.parse(text);
        if (element.error()) state.SkipWithError("simdjson failed");
        benchmark::DoNotOptimize(element);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
#endif

}  // namespace

int main(int argc, char** argv) {
    // Asking for the size here builds the document before any benchmark starts, so its
    // construction falls in no measurement.
    std::printf("document: %zu bytes, %d card types\n", Document().size(), 1500);
    benchmark::RegisterBenchmark("records", Records)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("boost_json_parse", BoostJsonParse)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("boost_json_parse_monotonic", BoostJsonParseMonotonic)->Unit(benchmark::kMillisecond);
    // These names must match the registered ones exactly, or the ratio is printed as not measured.
    // The first pair has a target: 9 ms against 10 ms prints 0.90x and meets it, while 11 ms
    // prints 1.10x and is marked as missed.
    std::vector<bench::Ratio> ratios{{"records", "boost_json_parse_monotonic", 1.0}, {"records", "boost_json_parse", 0}};
#ifdef KESTRUNE_HAVE_SIMDJSON
    benchmark::RegisterBenchmark("simdjson_dom", SimdjsonDom)->Unit(benchmark::kMillisecond);
    // The ratio is added under the same condition as its benchmark, so a build without simdjson
    // does not print an unmeasured pair.
    ratios.push_back({"records", "simdjson_dom", 0});
#endif
    return bench::RunAndPrintRatios(argc, argv, ratios);
}
