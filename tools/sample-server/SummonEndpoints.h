#pragma once
// The sample server's summons: "api/ShowRecruitments" lists the summon types of
// summons/recruitments.json, and "api/Recruitment" sells one summon of a type for one of its
// prices. The draw is deterministic: the type's "Draw" list is walked from the index of the
// player's reserve size, one card per CardCount, then its "Extra" rewards are given. The cards
// land in the stored player's reserve and the answer carries the player block.
namespace Kestrune::Tools {

class SampleServer;

void RegisterSummonEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
