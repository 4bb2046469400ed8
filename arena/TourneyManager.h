#pragma once
// The league tourney: the scene "ActivitiesScene" that opens the popup "Tourney", the popup's
// season state (TourneyManager, shared by its four tabs), the division and group chooser, and the
// standings tab with its rows. Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "engine/json/Record.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/RequestData.h"
#include "records/TourneyRecords.h"

class Dropdowns : public engine::Behaviour {
public:
    engine::Ref<engine::Dropdown> division;
    engine::Ref<engine::Dropdown> group;
    engine::Ref<engine::Button> selectButton;  // taken over by the visible tab

    // Options "1" to lastDivision and "1" to lastGroup of the season state; the division's change
    // offers 2^i groups for division index i below the last, lastGroup for the last.
    void DropdownFulfill(int division, int group);
    int CurrentDivision() const;  // 1-based
    int CurrentGroup() const;
    void SetCurrentDivision(int value);
    void SetCurrentGroup(int value);

    int lastDivision = 0;
    int lastGroup = 0;

private:
    static void SetOptions(engine::Dropdown* chooser, int count);
};

class TourneyPlayersList : public engine::Behaviour {
public:
    engine::Ref<engine::Text> position, playerName, wins, defeats, fights;
    engine::Ref<engine::Transform> series;
    engine::Ref<engine::Image> image;

    void SetPlayer(const std::string& position, const std::string& fights, const std::string& name,
                   const std::string& wins, const std::string& defeats);

    static constexpr const char* kTemplate = "Tourney/TourneyPlayersList";
};

namespace Orvenna_Main::Scripts::Tourney {

class TourneyManager;

struct TourneyMember {
    int Position = 0;  // not shown: rows are numbered in list order
    int PlayerID = 0;
    std::string Name;
    int Wins = 0;
    int Defeats = 0;
    std::vector<int> Series;  // recent results: 0 loss, 1 win, others ignored
};
KESTRUNE_RECORD(TourneyMember, (), (Position, PlayerID, Name, Wins, Defeats, Series));

// The standings tab.
class Tourney : public engine::Behaviour {
public:
    struct TourneyInfoDataRequest : SimpleData {
        int Division = 0;
        int Group = 0;
    };
    struct TourneyInfoDataResponse : BaseResponseOld {
        using Member = TourneyMember;
        std::optional<std::vector<Member>> Members;
    };

    engine::Ref<engine::Transform> rows;
    engine::Template rowTemplate;
    engine::Template winIcon, lossIcon;
    std::string RequestedDivision, RequestedGroup;  // set by the popup, not read
    engine::Ref<BaseScene> Scene;

    void OnEnable() override;
    void GetTourneyStanding();
    void Dropdown();  // clears the rows, then GetTourneyStanding
    // The rows for an answer's members (also the not-participating message).
    void ShowMembers(const std::vector<TourneyMember>& members);

    // The row tint: green for the first two, red for the last four, clear between.
    static engine::Color RowColor(int index, int count);

private:
    void ClearRows();
};
KESTRUNE_NESTED_RECORD(Tourney, TourneyInfoDataRequest, (SimpleData), (Division, Group));
KESTRUNE_NESTED_RECORD(Tourney, TourneyInfoDataResponse, (BaseResponseOld), (Members));

class TourneyManager : public Popup {
public:
    static TourneyManager* Instance;

    std::vector<Kestrune::Tourney::BattleResult> Battles;  // ascending by round
    int LastDivision = 0, LastGroup = 0, LastPlayedRound = 0, LastRound = 0;
    std::vector<int> MyArmies;
    int MyDivision = 0, MyGroup = 0, Round = 0;
    // The answer's MyDivision as it came: 0 or less means the player is not in the season.
    int ReportedDivision = 0;
    std::vector<Kestrune::Tourney::TourneyReward> rewards;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<::Dropdowns> dropdowns;
    engine::Ref<Tourney> standings;

    void OnEnable() override;
    void OnDestroy() override;
    void GetStatic();
    // Asks "ShowScheduleTourney.do" for the chosen division and group (0 and 0 when init) and
    // hands the answer's success to isDone (may be empty).
    void UpdateScheduler(std::function<void(bool)> isDone, bool init);
    // Takes a schedule answer into the season state.
    void TakeSchedule(const Kestrune::Tourney::TourneyScheduleResponse& answer);

    static void RegisterTemplate();
};

}  // namespace Orvenna_Main::Scripts::Tourney

class ActivitiesScene : public BaseScene {
public:
    void Start() override;
    void OnTourneyClick() {}

    static void RegisterScene();
};
