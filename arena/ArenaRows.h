#pragma once
// The rows that arena, event and tourney screens share: a ranked reward row (a power or score
// reward with its claim, or a band of places) and a leaderboard row. Main loop only.
#include <memory>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/EventRecords.h"
#include "widgets/IndicatingBar.h"

namespace Kestrune {

class ArenaRuntime;
class EventRuntime;

class RewadSlotUI : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Arena/RewadSlotUI";

    std::shared_ptr<ArenaRuntime> Arena;
    bool Obtained = false;  // power row: claimed; position row: the player's place is in the band
    bool isReady = false;   // a power row that can be claimed now
    // Raised after a successful claim; a new event at every fill drops earlier listeners.
    std::shared_ptr<engine::Event<>> rewardClaimed = std::make_shared<engine::Event<>>();

    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> completedLabel;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Transform> itemList;
    engine::Ref<engine::Image> counterIcon;
    engine::Ref<IndicatingBar> scoreBar;
    engine::Ref<engine::Text> descriptionText;

    // An arena or tourney row; `arena` may be none (tourney rows).
    void PopulateWithInfo(const PowerReward& reward, std::shared_ptr<ArenaRuntime> arena);
    void PopulateWithInfo(const PositionReward& reward, std::shared_ptr<ArenaRuntime> arena);
    // A game-event row.
    void PopulateWithEventInfo(const PowerReward& reward, std::shared_ptr<EventRuntime> eventRuntime);
    void PopulateWithEventInfo(const PositionReward& reward, std::shared_ptr<EventRuntime> eventRuntime);
    // Sends "/api/ObtainAwaitReward"; the answer marks the reward of that AwaitId in the row's
    // arena or event collected or not.
    void ClaimReward(PowerReward& reward);

    static void RegisterTemplate();

private:
    void ShowPower(const PowerReward& reward);
    void ShowCompleted(const std::string& key);
    void AddItems(const ArenaReward& reward, bool eventRow);
    void ShowCounterIcon(const EventRuntime* eventRuntime);

    PowerReward shown_;  // the power reward shown, claimed by the button
    std::shared_ptr<EventRuntime> event_;
};

class LeadBoardPrefab : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Arena/LeadBoardPrefab";

    engine::Ref<engine::Image> avatarIcon;
    engine::Ref<engine::Image> guildBadge;
    engine::Ref<IndicatingBar> scoreBar;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> placeText;
    engine::Ref<engine::Image> Shine;

    void PopulateWithInfo(const LeadBordMember& member);
    void PopulateWithGuildInfo(const LeadBordMember& member);
    void SetSelected(bool enabled);

    static void RegisterTemplate();

private:
    void ShowCommon(const LeadBordMember& member);
};

// Switches the click preview of every 3D card in the scene on or off.
void SetCardPreviews(bool enabled);

}  // namespace Kestrune
