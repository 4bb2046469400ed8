#include "model/config/Preferences.h"

#include "model/config/ClientSettings.h"
#include "engine/loop/Application.h"

namespace Kestrune {

Preferences::Preferences() : prefs_(ClientSettings::Current().dataDir / "prefs.sqlite") {}

engine::Prefs& Preferences::Get() { return engine::Application::Current().Service<Preferences>().prefs_; }

}  // namespace Kestrune
