#pragma once
// The scene "City", the hub a player arrives in after start-up. The hub itself is not built yet:
// the scene shows the player's name and level and the leader of the default army (a press opens
// its card info), and says in the debug log that the hub is missing. Main loop only.
#include "core/controller/BaseScene.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Kestrune {

class CityScene : public BaseScene {
public:
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> playerLevelText;
    engine::Ref<engine::GameObject> leaderPlace;  // the leader's card goes here

    void Start() override;  // fills the two texts and the leader card from the player

    static void RegisterScene();  // registers the scene "City"
};

}  // namespace Kestrune
