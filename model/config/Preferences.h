#pragma once
// The application's preference store: one engine::Prefs on "prefs.sqlite" in the data folder of
// the current settings (ClientSettings::Current().dataDir), opened on first use and closed with
// the Application. Main loop only; needs a current Application.
#include "engine/storage/Prefs.h"

namespace Kestrune {

class Preferences {
public:
    Preferences();
    static engine::Prefs& Current();

private:
    engine::Prefs prefs_;
};

}  // namespace Kestrune
