#pragma once
// "JourneyScene": one trip location played on a 3D board. The server decides every roll and
// landing; the board throws the dice, walks the hero to the answer's cell and handles the landing
// (finish popup, fight, box, portal). The board is locked from the tap until the landing is over,
// portal moves included. Main loop only.
#include <map>
#include <memory>
#include <string>

#include "core/controller/BaseScene.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "records/CampaignRecords.h"
#include "records/TripRecords.h"

namespace Kestrune {
class Location;
}
namespace Orvenna_Main {
class TimerUI;
}
class Dice;
class CameraManager;
class TripMapManagement;
class TripHeroManager;
class TripWaypoint;
class TripBoxModel;

class JourneySceneScript : public BaseScene {
public:
    engine::Ref<engine::Transform> MapPlace;
    engine::Ref<Dice> dice;
    engine::Ref<CameraManager> cameraManager;
    engine::Template defenderPrefab;
    engine::Template boxPrefab;  // not read
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> updateButton;
    engine::Ref<engine::Button> eventButton;
    engine::Ref<engine::Button> shopsButton;
    engine::Ref<Orvenna_Main::TimerUI> BlessedTimerUI;

    engine::Template MapPrefab;
    engine::Template HeroPrefab;
    // Keyed by cell number (cells are numbered by their place in the list).
    std::map<int, engine::Ref<TripWaypoint>> tilesDictionary;
    engine::Ref<TripMapManagement> _mapManager;
    engine::Ref<TripHeroManager> _heroManager;
    std::shared_ptr<Kestrune::Location> _currentLocation;
    std::map<int, engine::Ref<TripBoxModel>> _boxModels;
    std::map<int, engine::Ref<engine::GameObject>> _defenderModels;
    std::map<int, engine::Ref<engine::GameObject>> _bossModels;

    static constexpr const char* kSceneName = "JourneyScene";

    // False (nothing built) when the board's map cannot be found.
    bool PopulateWithInfo(std::shared_ptr<Kestrune::Location> location);
    void ActionTileHandler(const Kestrune::TripCell& cell);
    void DiceControl();
    void ActivateUiCanvas(bool active);
    void OnUpdateButtonClick();
    void OnHomeButtonClicked();
    void OnInventoryClick();
    void AddBlessButtonOnClick();
    void HeroDoStep(int step);

    void Start() override;
    void Update() override;

    // True while a landing's request or move is still to come; the board stays locked meanwhile.
    bool landingPending() const { return pendingLandings_ > 0; }

    static void RegisterScene();
    // The roll answer's handling, for tests that hand it an answer directly.
    void OnRollAnswerForTest(const Kestrune::TripRollResponse& answer) { OnRollAnswer(answer); }

private:
    void OnRoll();
    void OnRollAnswer(const Kestrune::TripRollResponse& answer);
    void LandingDone();
    void OnEventClick();
    void OnShopsClick();
    int pendingLandings_ = 0;
};
