/*
 * Fixes the store's path when the service is constructed, so a dataDir changed later does not move
 * it.
 */
#include "model/config/Preferences.h"

#include "engine/loop/Application.h"
#include "model/config/ClientSettings.h"

namespace Kestrune {

Preferences::Preferences() : prefs_(ClientSettings::Current().dataDir / "prefs.sqlite") {}

engine::Prefs& Preferences::Current() { return engine::Application::Current().Service<Preferences>().prefs_; }

}  // namespace Kestrune
