// The login records' constructors: device, configuration and saved-login values.
#include <utility>

#include "core/login/Credentials.h"
#include "engine/crypto/Md5.h"
#include "engine/crypto/TextEncoding.h"
#include "engine/loop/Application.h"
#include "engine/services/Services.h"
#include "model/config/ClientSettings.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "records/LoginRecords.h"

namespace {

engine::services::IDevice& Device() { return engine::services::Services::Current().Device(); }

}  // namespace

LoginData::LoginData(std::optional<std::string> email, std::optional<std::string> password, LoginType type) {
    const std::string& salt = Kestrune::ClientSettings::Current().loginSalt;
    // For other types the e-mail and password passed in are ignored, and no hash is made.
    if (type == LoginType::FULL) {
        // The parameter hides the member of the same name, hence the explicit this.
        this->email = std::move(email);
        // The server hashes the same Latin-1 bytes, so the encoding is part of the protocol.
        if (password) passHash = engine::crypto::Md5Hex(engine::crypto::Utf8ToLatin1(*password + salt));
    }
    package = Device().AppIdentifier();
    version = Device().AppVersion();
    // The game configuration is dereferenced unchecked, so it must exist before a record is built.
    Localization = Kestrune::Player::_gameConfiguration->Localisation;
    Type = type;
    timeZone = Device().TimeZoneName();
    logsalt = salt;
}

LoginDataFromLocalSave::LoginDataFromLocalSave(std::optional<std::string> email, std::optional<std::string> password,
                                               LoginType type)
    : LoginData(std::move(email), std::move(password), type) {
    // A missing, zero or negative saved id falls back to the id of the player in memory.
    int saved = Kestrune::Preferences::Current().GetInt("playerId", 0);
    playerId = saved > 0 ? saved : Kestrune::Player::Instance().playerId;
    // The caller passes the stored hash as the password, and the base constructor has just hashed
    // it once more. The stored value is put back here; without this line the server would get a
    // hash of a hash.
    if (type == LoginType::FULL) passHash = Kestrune::Credentials::Current().Get("passHash").value_or("");
    timeZone = Device().TimeZoneName();
}
