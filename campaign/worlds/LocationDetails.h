#pragma once
// The side panel of a region map: a location (progress, shards to find, possible rewards, search
// and fast-search buttons), the region (reward-card progress, completion rewards, claim) or its
// final boss (rewards and the fight). A final-boss fight records a first kill under
// "FinalBoss_ID_<id>_isKilled" and, after the battle, refreshes the regions and redraws the map or,
// after the first kill, shows the all-worlds map. Each fill-in rewires its buttons. Main loop only.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Kestrune {
class BossRuntime;
class Location;
class ResourceRuntime;
class Region;
class WorldsScene;
}  // namespace Kestrune

class LocationDetails : public engine::Behaviour {
public:
    enum class BarState : int { LOCATION = 0, WORLD = 1, BOSS = 2 };

    engine::Template cardPrefab;  // a shard icon (RoundIconUI)
    engine::Ref<engine::Text> cardsCountText;
    engine::Ref<engine::Text> collectedText;
    std::shared_ptr<Kestrune::Location> currentLocation;
    std::shared_ptr<Kestrune::Region> currentWorld;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> fastSearchButton;
    engine::Ref<engine::Button> fightButton;
    engine::Ref<engine::Button> getRewardsButton;
    engine::Ref<engine::Button> searchButton;
    engine::Ref<engine::Transform> foundCardsContent;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Slider> progressSlider;
    engine::Template rewardPrefab;  // a reward icon (UI_ResourceIcon)
    engine::Ref<engine::Transform> rewardsContent;
    engine::Ref<engine::Text> rewardsText;
    engine::Ref<Kestrune::WorldsScene> scene;

    // Any other value throws std::out_of_range naming "barState".
    void SetBarState(BarState barState);
    void PopulateWithLocationInfo(std::shared_ptr<Kestrune::Region> world, std::shared_ptr<Kestrune::Location> location);
    void PopulateWithTripLocationInfo(std::shared_ptr<Kestrune::Region> world,
                                      std::shared_ptr<Kestrune::Location> location);
    void PopulateWithWorld(std::shared_ptr<Kestrune::Region> world);
    void PopulateWithBossInfo(std::shared_ptr<Kestrune::BossRuntime> boss, std::shared_ptr<Kestrune::Region> world);
    void PopulateWithTripBossInfo(std::shared_ptr<Kestrune::BossRuntime> boss,
                                  std::shared_ptr<Kestrune::Region> world);
    void ClearRewardsBlock();
    void ClearCardsBlock();

    // The fraction as a whole percentage ("Progress: 38%"); a zero total reads 0 %.
    static float Fraction(int part, int total);
    static std::string KillMarkKey(int bossId) { return "FinalBoss_ID_" + std::to_string(bossId) + "_isKilled"; }

private:
    void ShowProgress(float fraction);
    void AddRewardIcon(std::shared_ptr<Kestrune::ResourceRuntime> reward);
    void AddShardIcons(const Kestrune::Location& location, float scale);
    void ShowBossRewards(const Kestrune::BossRuntime& boss);
    void AfterFinalBossBattle(std::shared_ptr<Kestrune::BossRuntime> boss, engine::Ref<Kestrune::WorldsScene> worlds);
};
