#pragma once
// The sample server's card operations on the stored player: "api/ImproveCard" (level-up with
// dust and gold), "api/EvolveCard" (evolve an owned card, or create one from shards),
// "api/DisenchantCard" (a reserve card or stash cards into dust) and "api/UseItem" for buying an
// item for gems. Each answers with the player block, so the session shows the change.
namespace Kestrune::Tools {

class SampleServer;

void RegisterCardEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
