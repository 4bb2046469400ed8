/*
 * Gathers the sample server's POST endpoints by calling each feature's register function on the
 * same server object, so the handlers collect in that one SampleServer. The handlers themselves
 * live with their features. A new feature needs its header among the includes and its call in
 * RegisterSampleEndpoints; without the call, its requests get no handler from here.
 */
#include "tools/sample-server/Endpoints.h"

#include "tools/sample-server/ArenaEndpoints.h"
#include "tools/sample-server/ArmyEndpoints.h"
#include "tools/sample-server/BattleEndpoints.h"
#include "tools/sample-server/CardEndpoints.h"
#include "tools/sample-server/CampaignEndpoints.h"
#include "tools/sample-server/EconomyEndpoints.h"
#include "tools/sample-server/GuildEndpoints.h"
#include "tools/sample-server/LegacyEndpoints.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/MailEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"
#include "tools/sample-server/SummonEndpoints.h"
#include "tools/sample-server/SettingsEndpoints.h"
#include "tools/sample-server/ShopEndpoints.h"
#include "tools/sample-server/WorldsEndpoints.h"
#include "tools/sample-server/SearchEndpoints.h"
#include "tools/sample-server/TourneyEndpoints.h"
#include "tools/sample-server/TripEndpoints.h"

namespace Kestrune::Tools {

void RegisterSampleEndpoints(SampleServer& server) {
    // Static data is served from files; each feature registers its POST endpoints here.
    RegisterLoginEndpoints(server);
    RegisterPlayerEndpoints(server);
    RegisterCardEndpoints(server);
    RegisterArmyEndpoints(server);
    RegisterCampaignEndpoints(server);
    RegisterMailEndpoints(server);
    RegisterGuildEndpoints(server);
    RegisterBattleEndpoints(server);
    // Covers chests, achievements, daily tasks and bonuses only: using a card item and collecting
    // mail attachments belong to the card and mail registrations above, although they too give the
    // player goods.
    RegisterEconomyEndpoints(server);
    RegisterSummonEndpoints(server);
    RegisterSettingsEndpoints(server);
    RegisterShopEndpoints(server);
    RegisterArenaEndpoints(server);
    RegisterWorldsEndpoints(server);
    RegisterSearchEndpoints(server);
    RegisterTourneyEndpoints(server);
    RegisterLegacyEndpoints(server);
    RegisterTripEndpoints(server);
}

}  // namespace Kestrune::Tools
