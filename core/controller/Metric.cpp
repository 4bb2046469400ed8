#include "core/controller/Metric.h"

#include "engine/services/Services.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

std::int64_t StatValue(const Player& player, const std::string& name) {
    const auto* stat = player.namedStats.Find(name);
    return stat && *stat ? (*stat)->BaseValue() : 0;
}

}  // namespace

engine::services::Attributes Metric::PlayerAttributes() {
    const Player& player = Player::Instance();
    engine::services::Attributes attributes;
    attributes.Set("playerName", {player.playerName()});
    attributes.Set("playerId", {std::int64_t{player.playerId}});
    attributes.Set("GemsAmount", {std::int64_t{player.gemsAmount()}});
    attributes.Set("Level", {StatValue(player, "LEVEL")});
    attributes.Set("VipLevel", {StatValue(player, "VIP")});
    return attributes;
}

void Metric::SendBattleEvent(const std::string& battleType, const std::string& opponentType, int opponentId,
                             bool isWin, int arenaId) {
    auto attributes = PlayerAttributes();
    attributes.Set("BattleType", {battleType});
    attributes.Set("OpponentType", {opponentType});
    attributes.Set("OpponentID", {std::int64_t{opponentId}});
    attributes.Set("isWin", {std::string(isWin ? "True" : "False")});
    if (arenaId > 0) attributes.Set("ArenaID", {std::int64_t{arenaId}});
    engine::services::Services::Current().Analytics().ReportEvent("Battle", attributes);
}

void Metric::SendSimpleEvent(const std::string& eventName) {
    engine::services::Services::Current().Analytics().ReportEvent(eventName, PlayerAttributes());
}

}  // namespace Kestrune
