// Guild and member records as the older guild answers send them, turned into the client's guild.
#include "model/social/Guild.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Kestrune::Guild;
using Kestrune::GuildMember;
using Kestrune::GuildMemberString;
using Kestrune::GuildRank;
using Kestrune::GuildString;

namespace {

// Checks how Guild::Create and GuildMember::Create turn records of optional texts into typed
// objects, with an empty result when a needed value is absent or is no number. Record and Member
// build small records that pass, so a test clears or spoils one field and knows the failure comes
// from it. Values that are not needed fall back to a default or leave their stat unset.
GuildString Record() {
    GuildString g;
    g.GuildID = "14";
    g.GuildRate = "2";
    g.GuildPower = "1200";
    g.GuildName = "Iron Wolves";
    return g;
}

// The rank is passed as an optional so that a case can tell an absent rank from an empty one. Id
// and level are filled in, since a missing id or an unreadable level fails the member.
GuildMemberString Member(std::optional<std::string> rank) {
    GuildMemberString m;
    m.PlayerID = "203";
    m.MemberLevel = "52";
    m.MemberRankID = std::move(rank);
    return m;
}

struct RankCase {
    std::optional<std::string> text;
    GuildRank rank;
};

TEST(GuildMemberTest, RankReadsByExactNameOrNumberAndAnythingElseIsTheLowest) {
    // Names match by exact case and numbers by the enum's value, so "2" is COLONEL but "colonel"
    // is not. "9" and "-1" name no rank and read as SOLDIER; a bad rank does not fail the member.
    const RankCase cases[] = {{"COLONEL", GuildRank::COLONEL}, {"2", GuildRank::COLONEL},
                              {"GUILD_MASTER", GuildRank::GUILD_MASTER}, {"0", GuildRank::GUILD_MASTER},
                              {"colonel", GuildRank::SOLDIER}, {"", GuildRank::SOLDIER},
                              {std::nullopt, GuildRank::SOLDIER}, {"9", GuildRank::SOLDIER},
                              {"-1", GuildRank::SOLDIER}};
    for (const auto& c : cases) {
        auto member = GuildMember::Create(Member(c.text));
        ASSERT_TRUE(member);
        EXPECT_EQ(member->RankID, c.rank) << c.text.value_or("(absent)");
    }
}

TEST(GuildMemberTest, MissingIdOrLevelFailsAndOptionalValuesDefault) {
    auto noId = Member("SOLDIER");
    noId.PlayerID.reset();
    EXPECT_FALSE(GuildMember::Create(noId));
    auto badLevel = Member("SOLDIER");
    // The text starts with digits, so the whole of it has to be a number, not just its beginning.
    badLevel.MemberLevel = "12x";
    EXPECT_FALSE(GuildMember::Create(badLevel));

    auto plain = GuildMember::Create(Member("OFFICER"));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->CanBeKicked);
    EXPECT_EQ(plain->LastEneringTimeElapsed, 0);
    EXPECT_EQ(plain->PowerForGuild->BaseValue(), 0);
    auto full = Member("OFFICER");
    full.CanBeKicked = "TRUE";
    // More than a 32-bit integer can hold (2147483647), so the elapsed time has to be read and
    // kept in 64 bits.
    full.LastEneringTimeElapsed = "5000000000";
    auto read = GuildMember::Create(full);
    EXPECT_TRUE(read->CanBeKicked);
    EXPECT_EQ(read->LastEneringTimeElapsed, 5000000000LL);
}

TEST(GuildTest, IdRateAndPowerAreNeededAndAMemberThatFailsFailsTheGuild) {
    ASSERT_TRUE(Guild::Create(Record()));
    // Pointers to members let one loop cover the three needed fields. Each check starts from a new
    // Record, so only one field is wrong at a time.
    for (auto clear : {&GuildString::GuildID, &GuildString::GuildRate, &GuildString::GuildPower}) {
        auto missing = Record();
        (missing.*clear).reset();
        EXPECT_FALSE(Guild::Create(missing));
        auto notNumber = Record();
        notNumber.*clear = "many";
        EXPECT_FALSE(Guild::Create(notNumber));
    }
    auto badMember = Record();
    // An empty member record has no id and fails by itself; the guild then fails as a whole
    // instead of leaving that member out.
    badMember.Applicants.push_back(GuildMemberString{});
    EXPECT_FALSE(Guild::Create(badMember));
}

TEST(GuildTest, OptionalStatsNeedTheirValuesAndAnUnknownSizeIsNotFull) {
    auto bare = Guild::Create(Record());
    EXPECT_FALSE(bare->Size);
    EXPECT_FALSE(bare->Level);
    EXPECT_FALSE(bare->Experience);
    EXPECT_FALSE(bare->IsFull());

    auto record = Record();
    record.GuildSize = "10";
    record.GuildMaxSize = "10";
    record.GuildLevel = "7";
    record.Experience = "300";
    // An empty text counts as no value, so the 300 above is not enough to make the stat.
    record.ExpToLevel = "";
    record.GuildFreeJoin = "True";
    record.GuildAlreadyApplicant = "yes";
    auto guild = Guild::Create(record);
    ASSERT_TRUE(guild->Size);
    EXPECT_TRUE(guild->IsFull());
    EXPECT_EQ(guild->Level->BaseValue(), 7);
    EXPECT_FALSE(guild->Experience) << "no experience stat without the experience to the next level";
    EXPECT_TRUE(guild->FreeJoin);
    EXPECT_FALSE(guild->isAlreadyApplicant) << "only true or false read";
    // 10 of 10 was full; 9 of 10 is not.
    record.GuildSize = "9";
    EXPECT_FALSE(Guild::Create(record)->IsFull());
}

}  // namespace
