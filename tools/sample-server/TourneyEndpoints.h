#pragma once
// The league tourney of the sample server, from tourney/tourney.json: a season of two divisions
// (one group, then two) whose groups list their members and battles. "@me" in the data stands for
// the asking player (the name and id of the session), who plays in the data's own division and
// group. The endpoints:
//   "ShowScheduleTourney.do": the season counts and the battles of the asked division and group
//     (0 and 0: the player's own), each of the player's with the army stored for its round (0
//     until one is chosen);
//   "ShowMembersTourney.do": the members of a group in the data's order;
//   "ShowInfoTourney.do": the place rewards of every division;
//   "ChangeArmyTourney.do": stores the army for a round where the player has a battle not fought
//     yet; the army must be one of the player's;
//   "ShowBattleTourney.do": a tourney battle is replayed by the sample fight rule, the player's
//     army stored for the round against one squad of the data's Attack and Health of the other
//     member (the second one's when the player is not in it); other ids go to the stored logs.
namespace Kestrune::Tools {

class SampleServer;

void RegisterTourneyEndpoints(SampleServer& server);

}  // namespace Kestrune::Tools
