#include "core/LoginHandler.h"

#include "engine/log/Log.h"
#include "records/LoginRecords.h"

namespace Kestrune {

void LoginHandler::HandleResponse(LoginResponse* data) {
    if (data == nullptr) return;
    // The answer carries the session id: name nothing of its content here.
    engine::Log::Write("LoginHandler: would apply the login answer (identity, saved login, error reactions)");
}

}  // namespace Kestrune
