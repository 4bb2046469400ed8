#pragma once
// The sample server's mail and profiles. Mails between players live in the server's state (so in
// its state file): each keeps whether its recipient read it and which side deleted it. News,
// reward mails and a welcome mail come from the data file social/mail.json; each player's reads,
// claims and deletions of those are kept per player. Endpoints: "CheckMail.do", "SendMail.do",
// "MarkMailAsReaded.do", "DeleteMail.do", "ObtainMailAttachments.do", "ObtainAllMailRewards.do"
// and "api/ShowOtherPlayer".
namespace Kestrune::Tools {

class SampleServer;

void RegisterMailEndpoints(SampleServer& server);

// The player block's mail badge counters ("Mails", "MailsRewards") from the player's mailbox.
void RefreshMailCounters(SampleServer& server, int playerId);

}  // namespace Kestrune::Tools
