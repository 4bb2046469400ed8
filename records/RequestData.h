#pragma once
// The roots of every request record sent to the game server.
#include <string>

#include "engine/json/Record.h"

// The empty root of every request record. Polymorphic, so that a record handed over as RequestData
// is written as its real class, with that class's "$type".
struct RequestData {
    virtual ~RequestData() = default;
};
KESTRUNE_RECORD(RequestData, (), ());

// A request that carries the session: sessionID is the player's session id at the moment the record
// is built (later logins do not change a record already built). Never log it.
struct SimpleData : RequestData {
    SimpleData();
    std::string sessionID;

    // Where the session comes from: installed by the player's state, which holds it (a record
    // built before that, or without a player, carries no session).
    using SessionSourceFn = std::string (*)();
    static SessionSourceFn SessionSource;
};
KESTRUNE_RECORD(SimpleData, (RequestData), (sessionID));
