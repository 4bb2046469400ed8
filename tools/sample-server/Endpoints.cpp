#include "tools/sample-server/Endpoints.h"

#include "tools/sample-server/ArmyEndpoints.h"
#include "tools/sample-server/BattleEndpoints.h"
#include "tools/sample-server/CardEndpoints.h"
#include "tools/sample-server/CampaignEndpoints.h"
#include "tools/sample-server/GuildEndpoints.h"
#include "tools/sample-server/LoginEndpoints.h"
#include "tools/sample-server/MailEndpoints.h"
#include "tools/sample-server/PlayerState.h"
#include "tools/sample-server/SampleServer.h"
#include "tools/sample-server/SummonEndpoints.h"
#include "tools/sample-server/WorldsEndpoints.h"
#include "tools/sample-server/SearchEndpoints.h"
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
    RegisterSummonEndpoints(server);
    RegisterWorldsEndpoints(server);
    RegisterSearchEndpoints(server);
    RegisterTripEndpoints(server);
}

}  // namespace Kestrune::Tools
