/*
 * Takes the store's path from the settings once, at construction, and hands the store out by
 * reference.
 */
#include "core/login/Credentials.h"

#include "engine/loop/Application.h"
#include "model/config/ClientSettings.h"

namespace Kestrune {

Credentials::Credentials() : store_(ClientSettings::Current().dataDir / "credentials") {}

engine::CredentialStore& Credentials::Current() { return engine::Application::Current().Service<Credentials>().store_; }

}  // namespace Kestrune
