#include "core/login/Credentials.h"

#include "model/config/ClientSettings.h"
#include "engine/loop/Application.h"

namespace Kestrune {

Credentials::Credentials() : store_(ClientSettings::Current().dataDir / "credentials") {}

engine::CredentialStore& Credentials::Get() { return engine::Application::Current().Service<Credentials>().store_; }

}  // namespace Kestrune
