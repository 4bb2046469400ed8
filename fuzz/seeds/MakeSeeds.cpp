// Writes the seed corpora of the fuzz targets from the sample data into OUT/<target>/:
// answers built around the sample player's state, the static-data files as they are served, and
// the content bundles the sample server builds from its listing.
//
//   kestrune-fuzz-seeds OUT
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "tools/sample-server/BattleRule.h"
#include "tools/sample-server/BundleEndpoints.h"

namespace fs = std::filesystem;

namespace {

// Gathers every seed in memory as a pair of output path and bytes, then writes them all in one
// closing loop. The sample player's text feeds two builders: one splices it into answers as raw
// JSON, the other parses it and plays battles with its first army. Static files are copied as they
// are, bundles come from the sample server's builder, and chat and receipt seeds are spelled out
// in main. The folder below OUT is the name of the fuzz target that takes the seed.
const fs::path kSampleData = KESTRUNE_SAMPLE_DATA_DIR;

// Gives an empty string for a file that cannot be opened, the same as for an empty file, so
// callers handle emptiness and not an error. Binary mode keeps the bytes as they are on disk.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces a file of the same name from an earlier run. A stream that failed to open stays failed
// through the write, so a missing directory also comes back as false.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

// Answers of the newer and the older form, each with the sample player's state as "Player".
std::vector<std::pair<std::string, std::string>> Answers(const std::string& player) {
    // The player text is spliced in unescaped right after "Player":, so it must itself be one
    // complete JSON value. An empty string would leave "Player":} and spoil the whole answer; main
    // puts "{}" in its place.
    return {
        {"refresh", R"({"Success":"true","Player":)" + player + "}"},
        {"newer-everything", R"({"Success":"false","Error":"Not enough gold","ErrorCode":"NO_GOLD",
            "Player":)" + player + R"(,
            "ObtainedResources":[{"Type":"Card","CardTypeID":101,"Amount":{"baseValue":3,"maxValue":100}},
                                 {"Type":"Money","Amount":{"baseValue":50}}],
            "Defender":{"ID":40,"Type":"D"},"Boss":{"ID":9},
            "ObtainedCards":[{"Type":"Card","CardTypeID":101}],
            "DialogMessages":[{"Image":"noimage","Name":{"EN":"Skald"},"Text":{"EN":"Welcome back TutorStash"},
                               "Rewards":[{"Type":"Card","CardTypeID":101,"Amount":{"baseValue":1}}]},
                              {"Image":"noimage","Name":{"EN":"Skald"},"Text":{"EN":"CheckBoss RateUs"}}],
            "Action":"ShowEnduranceBottleDrink",
            "LevelUp":{"Rewards":[{"Type":"Money","Amount":{"baseValue":50}}]},"VipUp":{"Rewards":[]}})"},
        {"newer-session-expired", R"({"Success":"false","Error":"Session over","ErrorCode":"SESSION_EXPIRED"})"},
        {"newer-second-form-error", R"({"Success":"false","error":{"error":"ARENA_NOT_ACCESS"},"Action":"ShowFatgueBottleDrink"})"},
        {"older-everything", R"({"$type":"EmptyResponseOld","Success":"true","Action":"showLevelup",
            "PlayerEndurance":"30","PlayerMaxEndurance":"50","PlayerFatigue":"4","PlayerMaxFatigue":"20",
            "PlayerExperience":"120","PlayerExpToLevel":"200","PlayerLevel":"7","AvaliableUpgradePoints":"2",
            "PlayerGold":"1000","PlayerTickets":"5","PlayerPremiumMoney":"12",
            "PlayerBaseRecruitmentSign":"1","PlayerSpecialRecruitmentSign":"-3",
            "LevelupRewards":[{"Type":"Money","Count":"10"}],
            "ObtainedRewards":[{"Type":"Card","CardTypeID":"101","Count":"2"},{"Type":"Bless","Count":"1"}],
            "Messages":[{"Image":"noimage","Name":"Skald","Text":"Hail","Reward":[{"Type":"Money","Count":"5"}]}],
            "Player":)" + player + "}"},
        {"older-bottle", R"({"Success":"FALSE","Error":"DRINK_BOTTLE","Action":"showFatgueBottleDrink","PlayerGold":"x"})"},
    };
}

// Battle logs as the sample server computes them: the sample player's first army against its
// wandering boss, against a weak defender, and with a combo it holds in full; and one log with
// every action kind the playback knows and some it does not.
std::vector<std::pair<std::string, std::string>> BattleLogs(const std::string& playerText, const std::string& teamsText) {
    namespace json = boost::json;
    using namespace Kestrune::Tools;
    std::vector<std::pair<std::string, std::string>> logs;
    // Passing an error code keeps parse from throwing. A text that does not parse gives a null
    // value, and the shape checks below, not the code, decide what can be used.
    boost::system::error_code error;
    json::value player = json::parse(playerText, error);
    json::value teams = json::parse(teamsText, error);
    // Points into `teams`, so it is good only as long as that value lives and is not changed.
    const json::value* list = teams.is_object() ? teams.as_object().if_contains("_teamAbilities") : nullptr;
    // Without a usable list the fights are still played, with no combos.
    const json::array combos = list && list->is_array() ? list->as_array() : json::array{};
    const json::value* armies = player.is_object() ? player.as_object().if_contains("Armies") : nullptr;
    // Every step down to the first army is checked because as_object and as_array need the right
    // kind. For a player of "{}" there is no "Armies", so the three computed fights are left out
    // and the hand-written log below is the only one returned.
    if (armies && armies->is_array() && !armies->as_array().empty() && armies->as_array()[0].is_object()) {
        const json::object& army = armies->as_array()[0].as_object();
        // Wraps a played fight in the fields of a start endpoint's answer, so the battle_log
        // target can read it as a whole record. "Success" is the text "true", not a boolean, as in
        // the answers above.
        auto write = [&logs](const std::string& name, const Fight& fight) {
            json::object log{{"Success", "true"}, {"Armies", fight.armies}, {"Back", "503"},
                             {"Battle", fight.battle}, {"IsWin", fight.won}, {"RewardsForBattle", json::array()}};
            logs.emplace_back(name, json::serialize(log));
        };
        write("boss", Play(PlayerSide(army), {EnemySquad(json::object{{"ID", 9001}, {"Attack", 900}, {"Health", 12000}}, 6)},
                           combos));
        // Attack 5 and health 50 here, against 900 and 12000 for the boss, so the two logs come
        // from very uneven fights.
        write("defender", Play(PlayerSide(army), {EnemySquad(json::object{{"ID", 21}, {"Attack", 5}, {"Health", 50}}, 1)},
                               combos));
        // A copy of the side to change; the two fights above built their own.
        std::vector<Fighter> full = PlayerSide(army);
        // Replaces the first fighter's card types with these five. front() on an empty vector is
        // undefined, hence the check for an army that yields no fighters.
        if (!full.empty()) full.front().cardTypes = {101, 103, 105, 107, 201};
        write("combos", Play(full, {EnemySquad(json::object{{"ID", 22}, {"Attack", 40}, {"Health", 900}}, 1),
                                    EnemySquad(json::object{{"ID", 23}, {"Attack", 30}, {"Health", 600}}, 2)},
                             combos));
    }
    // Needs no sample data, so it is added whatever the parsing gave. Its health values follow on:
    // the opponent starts at 80, the SQUAD_ATTACK of turn 1 names 30, and turn 2 opens with 30.
    // Squad 9 of army 2 is a target that "Armies" does not list, and the action 7 is a number
    // where the others are names.
    logs.emplace_back("every-action", R"({"Success":"true","IsWin":false,"Back":"ice",
        "Armies":{"Player":[{"Army":1,"Squad":1,"Attack":50,"Health":100,"MaxAttack":50,"MaxHealth":100,
                             "Cards":[{"TypeID":101}]}],
                  "Opponent":[{"Army":2,"Squad":1,"Attack":40,"Health":80,"MaxAttack":40,"MaxHealth":80,
                               "Cards":[{"TypeID":102}]}],"PlayerAbilities":[1],"OpponentAbilities":[4]},
        "Battle":{"Turns":[
          {"Turn":0,"Actions":[{"Action":"ABILITY","AbilityID":1,"Source":{"Army":1,"Squad":1},
            "AbilityEffects":[{"Type":"INSTANT_KILL","Targets":[{"Army":2,"Squad":1,"EffectType":"INSTANT_KILL"}]}]}]},
          {"Turn":1,"PlayerState":[{"Army":1,"Squad":1,"Health":100,"Chances":[3,9]}],
           "OpponentState":[{"Army":2,"Squad":1,"Health":80,"Effects":[{"Effect":"STUN"}]}],
           "Actions":[{"Action":"SQUAD_ATTACK","Source":{"Army":1,"Squad":1},
                       "Targets":[{"Army":2,"Squad":1,"Health":30},{"Army":2,"Squad":9}]},
                      {"Action":"CARD","Source":{"Army":2,"Squad":1},"Targets":[{"Army":1,"Squad":1,"EffectType":32}]},
                      {"Action":"SQUAD_EFFECT","Source":{"Army":2,"Squad":1,"Effects":[{"Effect":"DAMAGE_OVER_TIME"}]}},
                      {"Action":"CARD_CHANCES"},{"Action":7}]},
          {"Turn":2,"PlayerState":[{"Army":1,"Squad":1,"Health":0,"Effects":[{"Effect":"DEATH"}]}],
           "OpponentState":[{"Army":2,"Squad":1,"Health":30}],"Actions":[]}]},
        "RewardsForBattle":[{"Type":"Money","Amount":{"baseValue":5}}]})");
    return logs;
}

}  // namespace

// Exits with 2 for a wrong call, 1 when a seed cannot be written and 0 when all are.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kestrune-fuzz-seeds OUT\n";
        return 2;
    }
    const fs::path out = argv[1];
    std::vector<std::pair<fs::path, std::string>> files;

    std::string player = ReadFile(kSampleData / "player" / "state.json");
    // Keeps the spliced answers valid JSON when the state file is missing or empty.
    if (player.empty()) player = "{}";
    for (const auto& [name, text] : Answers(player)) {
        // The same text goes to all three targets, since each reads it in its own way: six answers
        // make 18 files. newer_handling stops early on an answer that reads as the older root.
        for (const char* target : {"answer_root", "newer_handling", "older_handling"})
            files.emplace_back(out / target / (name + ".json"), text);
    }
    // Unlike ReadFile, the iterator throws when the directory is missing, so the sample data must
    // be in place.
    for (const auto& entry : fs::directory_iterator(kSampleData / "static")) {
        const std::string text = ReadFile(entry.path());
        files.emplace_back(out / "static_data" / entry.path().filename(), text);
    }
    for (const auto& [name, text] : BattleLogs(player, ReadFile(kSampleData / "static" / "MakeTeams.do.json")))
        files.emplace_back(out / "battle_log" / (name + ".json"), text);
    // Seeds are named by position, bundle-0, bundle-1 and so on; the bundle's own name is not
    // used.
    int index = 0;
    for (const auto& [name, bytes] : Kestrune::Tools::BuildSampleBundles(ReadFile(kSampleData / "bundles" / "bundles.txt")))
        files.emplace_back(out / "bundle" / ("bundle-" + std::to_string(index++)), bytes);

    // A chat session as the sample chat server speaks it, and the lines a client must drop.
    files.emplace_back(out / "chat_line" / "session",
                       "{\"Action\":\"DO_LOGIN\"}\n{\"Action\":\"LOGIN_ALRIGHT\"}\n"
                       "{\"Action\":\"AVALIABLE_CHANNELS\",\"Channels\":[\"EN\",\"RU\"]}\n"
                       "{\"Channel\":\"EN\",\"FromPlayer\":\"Odin\",\"FromPlayerID\":\"1001\",\"Graphic\":\"avatar_3\","
                       "\"Message\":\"hail <b>all</b>\",\"Time\":\"12:00\",\"color_html\":\"#FF0000\"}\n");
    // The chat_line target splits on line breaks, so this is four lines: an empty one from the
    // leading break, a message with no channel, a channel that is a number, and an action "X". The
    // last break adds no fifth, as the loop ends once the text is used up.
    files.emplace_back(out / "chat_line" / "dropped",
                       "\n{\"Message\":\"java.lang.NullPointerException\"}\n{\"Channel\":5}\n{\"Action\":\"X\"}\n");

    // Store receipts: the sandbox's form, a payload without a signature, and a payload that is not JSON.
    files.emplace_back(out / "store_receipt" / "sandbox",
                       R"({"Store":"LocalSandbox","TransactionID":"sandbox-1","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"sandbox-1\\\"}\",\"signature\":\"\"}"})");
    // Unescaped once, the payload is {"json":"{}"}: the "signature" key is absent, where the
    // sandbox receipt has it with an empty value.
    files.emplace_back(out / "store_receipt" / "no-signature",
                       R"({"Store":"GooglePlay","TransactionID":"t-2","Payload":"{\"json\":\"{}\"}"})");
    // The outer receipt is well-formed JSON, so it is the text inside "Payload" that fails to
    // parse.
    files.emplace_back(out / "store_receipt" / "payload-not-json",
                       R"({"Store":"GooglePlay","TransactionID":"t-3","Payload":"not json"})");

    for (const auto& [path, bytes] : files) {
        std::error_code ec;
        // The error code is not looked at: if the directory could not be made, the write below
        // fails and reports the path. A directory that already exists is no error.
        fs::create_directories(path.parent_path(), ec);
        // Stops at the first failure; seeds written before it stay on disk.
        if (!WriteFile(path, bytes)) {
            std::cerr << "kestrune-fuzz-seeds: cannot write " << path.string() << '\n';
            return 1;
        }
    }
    std::cout << "kestrune-fuzz-seeds: " << files.size() << " seeds under " << out.string() << '\n';
    return 0;
}
