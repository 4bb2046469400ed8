#pragma once
// The entry scene "Loading": keeps the screen awake, creates the game-server client and runs the
// nine static-data downloads in parallel behind the loading indicator, then pairs shards with
// their card types. What start-up does after the static data (pre-login, content bundles, login)
// is not built yet: the scene says so in the debug log and stays.
#include "core/BaseScene.h"

namespace Kestrune {

class LoadingScene : public BaseScene {
public:
    void Start() override;
    // True once every static-data download has ended.
    bool staticDataLoaded = false;

    static void RegisterScene();  // registers the scene "Loading"
};

}  // namespace Kestrune
