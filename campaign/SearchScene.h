#pragma once
// The location search: a panel of the worlds scene that searches one location a server step at a
// time. A press of the search button sends "api/SearchInLocation" and plays a looping dig on the
// picture (the scene's panel ignores input meanwhile); the answer moves the progress bar, reveals
// the found shards, throws the step's rewards out of the picture, and opens the location-finished
// popup once per location object. Defenders, bosses, found cards and level-ups go through the
// common answer handling. The worlds scene fills the panel (UpdateCurrentLocationInfo) and wires
// its home button. Main loop only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/RoundIconUI.h"
#include "engine/event/Event.h"
#include "engine/event/Hook.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "records/CampaignRecords.h"
#include "records/SearchRecords.h"

class Popup;
namespace Orvenna_Main {
class TimerUI;
}
namespace Pool {
class PoolInstance;
}

namespace Kestrune {

class Location;
class Region;

// A reward flying out of the picture: its amount and the art of its item type.
class JumpReward : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    const std::string& AssetName() const { return _currentImage; }
    // The art changes only for a known item type other than the one shown, and only when art is
    // found; the amount always.
    void PopulateWithInfo(const std::string& Amount, const std::string& img);

private:
    std::string _currentImage;
};

// What the search opens of other screens, installed by their owners.
struct SearchHooks {
    // "PopupFinishLocation": PopulateWithInfo with the finished location.
    static engine::Hook<void(Popup* popup, std::shared_ptr<Location> location)> PopulateFinishLocation;
};

class SearchScene : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "SearchScene";
    static constexpr const char* kEndpoint = "api/SearchInLocation";

    // Scene settings.
    engine::Ref<engine::Image> Background;
    engine::Ref<::Orvenna_Main::TimerUI> BlessedTimerUI;
    engine::Ref<engine::Button> BossesButton;
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> OfferButton;
    engine::Ref<engine::Button> searchButton;
    engine::Ref<engine::Button> BlessButton;
    engine::Ref<engine::Button> InventoryButton;
    engine::Template ShardIcon;  // carries a RoundIconUI
    engine::Ref<engine::Transform> cardsBar;
    engine::Ref<engine::Text> LocName;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<engine::Text> ProgressText;
    engine::Template RewardIcon;  // carries a JumpReward
    engine::Ref<engine::Transform> RewardStartPosition;

    // State.
    std::map<const RegionCard*, engine::Ref<engine::Image>> _foundCards;
    int _stepsCounter = 0;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Vector3 BackStartPosition;
    engine::Vector3 scale = engine::Vector3::one();
    std::shared_ptr<Location> location;
    std::shared_ptr<Region> world;
    int locationID = 0;
    int regionID = 0;
    std::vector<engine::Ref<JumpReward>> rewardsGO;
    engine::Ref<Pool::PoolInstance> rewardsPool;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateCurrentLocationInfo(std::shared_ptr<Region> region, std::shared_ptr<Location> location);
    void OnSearchButtonClick();
    void ResponseHandler(const SearchResponse& answer);
    void CheckBosses();
    void AfterBuyBooster(int lotID);
    void AddBlessButtonOnClick();
    void OnInventoryClick();
    engine::Task ExitAds();

    // The percentage text of a bar value: 0 % for an empty range.
    static std::string ProgressLabel(float value, float maxValue);
    // The panel template "SearchScene" under `parent`: what the worlds scene embeds.
    static SearchScene* Build(engine::GameObject* parent);
    static void RegisterTemplate();

private:
    void ShowOffer();
    void ThrowRewards();
    void CheckFinish(const SearchResponse& answer);
    static void SetPanelInteractable(bool on);
    // The dig's loop ends after its current round; then the panel takes taps again.
    void EndDig();

    engine::Sequence dig_;
    engine::ListenerHandle bossesListener_;
    engine::ListenerHandle offerListener_;
};

}  // namespace Kestrune
