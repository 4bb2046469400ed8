#pragma once
// The login handler on the game-server client's object. Stand-in until the login work lands: the
// client already hands it every answer of the newer kind, so the order of handling is in place.
#include "engine/object/Behaviour.h"

struct LoginResponse;

namespace Kestrune {

class LoginHandler : public engine::Behaviour {
public:
    // Called by the game-server client for every answer that is not of the older kind, before the
    // common handling and before the sender's callback. Null when the answer is no login answer:
    // then it does nothing.
    void HandleResponse(LoginResponse* data);
};

}  // namespace Kestrune
