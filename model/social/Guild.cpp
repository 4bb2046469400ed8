/*
 * Turns one guild record of optional texts into a Guild, with GuildValues parsing the numbers and
 * flags. The three required numbers are checked before anything is allocated; other unreadable
 * fields fall back to empty text, false or a null Stat. Members and applicants are converted last,
 * and one failure there discards the whole guild.
 */
#include "model/social/Guild.h"

#include <climits>

#include "model/social/GuildValues.h"

namespace Kestrune {
namespace {

// Stops at the first record that does not convert, leaving earlier ones in the vector; Create then
// returns null, so the partial list goes with the guild.
bool AddAll(const std::vector<GuildMemberString>& records, std::vector<std::shared_ptr<GuildMember>>& into) {
    for (const auto& record : records) {
        auto member = GuildMember::Create(record);
        if (!member) return false;
        into.push_back(std::move(member));
    }
    return true;
}

}  // namespace

std::shared_ptr<Guild> Guild::Create(const GuildString& data) {
    auto id = GuildValues::Decimal(data.GuildID);
    auto rate = GuildValues::Decimal(data.GuildRate);
    auto power = GuildValues::Decimal(data.GuildPower);
    if (!id || !rate || !power) return nullptr;
    auto guild = std::make_shared<Guild>();
    guild->id = *id;
    guild->Rate = *rate;
    guild->Name = data.GuildName.value_or("");
    guild->GraphicPartName = data.GuildGraphicPartName.value_or("");
    guild->Advertisement = data.Advertisement.value_or("");
    guild->GuildMasterName = data.GuildMasterName.value_or("");
    guild->Power = std::make_shared<Stat>(*power, 0, INT_MAX, false);
    auto size = GuildValues::Decimal(data.GuildSize);
    auto maxSize = GuildValues::Decimal(data.GuildMaxSize);
    // Both values must parse: a size of 30 without a readable maximum leaves Size null, and
    // IsFull() then answers false.
    if (size && maxSize) guild->Size = std::make_shared<Stat>(*size, 0, *maxSize, false);
    if (auto level = GuildValues::Decimal(data.GuildLevel)) guild->Level = std::make_shared<Stat>(*level, 0, INT_MAX, false);
    auto exp = GuildValues::Decimal(data.Experience);
    auto toLevel = GuildValues::Decimal(data.ExpToLevel);
    if (exp && toLevel) guild->Experience = std::make_shared<Stat>(*exp, 0, *toLevel, false);
    // A text such as "1" is not a boolean here, so it ends as false.
    guild->isAlreadyApplicant = GuildValues::Boolean(data.GuildAlreadyApplicant).value_or(false);
    guild->HaveInvitation = GuildValues::Boolean(data.GuildHaveInvitation).value_or(false);
    guild->FreeJoin = GuildValues::Boolean(data.GuildFreeJoin).value_or(false);
    guild->OnlyInvites = GuildValues::Boolean(data.GuildOnlyInvites).value_or(false);
    if (!AddAll(data.Members, guild->Members) || !AddAll(data.Applicants, guild->Requests)) return nullptr;
    return guild;
}

bool Guild::IsFull() const { return Size && Size->EffectiveValue() >= Size->MaxValue(); }

}  // namespace Kestrune
