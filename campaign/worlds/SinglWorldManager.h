#pragma once
// A one-region panel of an older worlds screen: its fields are kept for the templates that carry
// it; it has no behaviour, and nothing shows it.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrune {

class Region;
class WorldsMapScene;

class SinglWorldManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> CardsFoundText;
    engine::Ref<engine::Text> CollectedText;
    engine::Template FinalBossPrefab;
    engine::Ref<engine::Button> GetRewardsButton;
    engine::Template LocationPrefab;
    engine::Ref<engine::Transform> LocationsScrollView;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::Transform> RewardContent;
    engine::Template RewardPrefab;
    engine::Ref<WorldsMapScene> Scene;
    std::shared_ptr<Region> world;
    engine::Ref<engine::Text> WorldDescription;
    engine::Ref<engine::Text> WorldName;
};

}  // namespace Kestrune
