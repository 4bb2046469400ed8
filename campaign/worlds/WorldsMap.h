#pragma once
// The pieces of the worlds scene's two maps: the all-worlds map (WorldsManager with its sections
// of six icon anchors and one WorldIcon per region) and a region map (WorldMapUI with one
// LocationUI row per location and the final boss image). WorldMapUI and LocationUI also draw the
// trip region map. Main loop only.
#include <memory>
#include <vector>

#include "campaign/RoundIconUI.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "widgets/IndicatingBar.h"
#include "widgets/TimerUI.h"

class LocationDetails;

namespace Kestrune {

class Location;
class Region;
class WorldsScene;

// One section of the all-worlds map: six icon anchors.
class Block3worlds : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> positions;
};

class WorldIcon : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::GameObject> Locked;
    engine::Event<> onClickEvent;
    engine::Ref<engine::Image> Picture;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> bower;
    std::shared_ptr<Region> world;

    void PopulateWithInfo(std::shared_ptr<Region> region);
    void OnEnable() override;
    // A press raises onClickEvent and writes "Click".
    void OnMouseDown();
    void OnPointerDown(engine::PointerEventData&) override { OnMouseDown(); }

private:
    void UpdateBower();
};

class WorldsManager : public engine::Behaviour {
public:
    engine::Ref<WorldIcon> lastAvailable;
    engine::Event<> onSceneFullyLoaded;
    engine::Ref<WorldsScene> Scene;
    engine::Template SectionPrefab;
    engine::Template WorldPrefab;
    std::vector<engine::Ref<Block3worlds>> worldSections;
    std::vector<engine::Ref<engine::Transform>> WorldsPositions;
    engine::Ref<engine::RectTransform> WorldsScrollView;

    // Built when first active and again on the scene's back press.
    void Start() override;
    // The player's regions in order, without those a "REGION" game event names (active or not).
    static std::vector<std::shared_ptr<Region>> GetRegions();
    void CreateWoldsPositions();
    void PopulateMapWithWorlds();
    // Filled at least once (by its start or a rebuild).
    bool built() const { return built_; }

private:
    bool built_ = false;
    void MoveScroll(engine::CanvasGroup* fadeIn);
    std::vector<engine::Ref<WorldIcon>> icons_;
};

class LocationUI : public engine::Behaviour {
public:
    engine::Template CardPrefab;
    engine::Ref<engine::Transform> cardsBar;
    engine::Ref<engine::Text> Cost;
    std::shared_ptr<Kestrune::Location> Location;
    engine::Ref<engine::Text> Name;
    engine::Ref<IndicatingBar> progressBar;

    void PopulateWithInfo(std::shared_ptr<Kestrune::Location> location);
};

class WorldMapUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<LocationUI>> locInstances;
    engine::Sequence sequence;
    engine::Ref<engine::Transform> sequenceTarget;
    std::vector<engine::Ref<engine::Transform>> wayPoints;
    engine::Ref<engine::Image> Boss;
    engine::Ref<Orvenna_Main::TimerUI> bossTimerUi;
    std::shared_ptr<Region> currentWorld;
    engine::Ref<LocationUI> lastLocation;
    engine::Template locationPrefab;
    engine::Ref<engine::Behaviour> scene;
    engine::Ref<::LocationDetails> locationDetails;
    engine::Ref<engine::GameObject> bower;
    engine::Ref<engine::Transform> WayPoints;

    void Awake() override;  // takes the anchors and the current scene
    void OnDestroy() override;
    void PopulateWithInfoWorld(std::shared_ptr<Region> world, ::LocationDetails* details, bool isTripMap);

private:
    void OnLocationClick(std::shared_ptr<Kestrune::Location> location, bool isTripMap);
    void SetUpBoss(bool isTripMap);
    void UpdateBossState();
    void StartPulse();
};

}  // namespace Kestrune
