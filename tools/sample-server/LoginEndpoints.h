#pragma once
// The sample server's "api/PreLogin" and "api/Login": device players, e-mail accounts (kept with
// the password hash the client sends, never a password) and sessions, in the server's state.
#include <optional>
#include <string>

namespace Kestrune::Tools {

class SampleServer;

void RegisterLoginEndpoints(SampleServer& server);

// The player id a session id of a successful login belongs to; call from a handler.
std::optional<int> PlayerOfSession(SampleServer& server, const std::string& sessionId);

}  // namespace Kestrune::Tools
