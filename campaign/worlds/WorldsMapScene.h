#pragma once
// The scene "WorldsMapScene", an older worlds screen that no screen loads: it only notes its start
// in the debug log. Its fields are kept for the template; nothing reads them. Main loop only.
#include <map>

#include "core/controller/BaseScene.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kestrune {

class WorldsMapScene : public BaseScene {
public:
    std::map<int, int> ExpToLevelDictionary;
    float ImprovementCardCostModifier = 0;
    engine::Ref<engine::GameObject> Stash;
    engine::Ref<engine::GameObject> TabsBar;

    static constexpr const char* kSceneName = "WorldsMapScene";

    void Start() override;

    // Registers the scene with its one-region panel (SinglWorldManager).
    static void RegisterScene();
};

}  // namespace Kestrune
