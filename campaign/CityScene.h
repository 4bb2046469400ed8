#pragma once
// The scene "City", the hub a player arrives in: buildings locked below a player level, the
// wandering-bosses button, three event buildings (the ship for "TRIP", the totem for
// "TOTEM_QUEST", the dark portal for "REGION") with their countdowns, badges and markers, the two
// reminders, and click handlers that open every feature by scene name or popup template. Every way
// home loads "City" again, so the hub is rebuilt from scratch on each visit.
//
// Start, in order: level locks; chat; a hidden "/api/GetPlayer" whose answer (whatever its
// Success) offers a login offer and refreshes the bosses button and the badges; the bosses button
// and the subscriptions to the player's AvailableBossesChanged and NewNotification; the analytics
// flush; the event refresh, which then runs UpdateActivitiesStates; the frame-rate target 30; the
// reminders. A start request that fails or is not answered leaves the buildings as built. Main loop
// only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "campaign/CityButton.h"
#include "campaign/DarkPortal.h"
#include "campaign/JourneyAnimation.h"
#include "core/controller/BaseScene.h"
#include "engine/event/Event.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "records/CampaignRecords.h"
#include "widgets/ButtonWithBower.h"

namespace Kestrune {

class EventRuntime;
struct ArenaData;
struct ShowArenasResponse;
struct ShowTripRestonse;
struct SummonTypes;

class CityScene : public BaseScene {
public:
    // Template settings, in the order the scene template knows them.
    engine::Ref<ButtonWithBower> Achivements;
    engine::Ref<ButtonWithBower> Mail;
    engine::Ref<ButtonWithBower> DailyBonuses;  // never updated here
    engine::Ref<ButtonWithBower> Chests;
    engine::Ref<engine::Button> Activities;
    engine::Ref<engine::Button> Arena;
    engine::Ref<engine::Button> Barracks;
    engine::Ref<engine::Button> BossesButton;
    engine::Ref<engine::Button> Guilds;
    engine::Ref<engine::Button> Summon;
    engine::Ref<engine::Button> Worlds;
    engine::Ref<engine::Button> Totem;
    engine::Ref<CityButton> Altar_btn;
    engine::Ref<CityButton> Arena_btn;
    engine::Ref<ButtonWithBower> Armies_btn;
    engine::Ref<CityButton> Portal_btn;
    engine::Ref<CityButton> Guild_btn;
    engine::Ref<CityButton> Ship_btn;
    engine::Ref<CityButton> Tourney_btn;
    engine::Ref<CityButton> Totem_btn;
    engine::Template BuildingLocker;  // the lock sign put on a locked building
    engine::Ref<engine::GameObject> LeftGuiPanel;
    engine::Ref<DarkPortal> Darkportal;
    engine::Ref<JourneyAnimation> ship;

    // The building levels.
    static constexpr int kTourneyLevel = 30, kArenaLevel = 20, kGuildLevel = 40, kShipLevel = 40, kPortalLevel = 60;

    void Start() override;
    void OnDestroy() override;

    // Level lock: below lvl the lock sign and "#Opens at level# lvl" show and the button is off.
    void CheckActivityStatus(int lvl, CityButton* button);
    // The three event buildings, the arena and summon refresh and the final-boss marker.
    void UpdateActivitiesStates();
    // The wandering-bosses button: shown while a boss is present; its one action opens them.
    void CheckBosses();
    // Counter badges, then the chest badge.
    void UpdateBowers();
    void CheckTreasures();
    void StartInactiveNotification();
    void StartNoviceNotification();
    void ActivateDarkPortal();
    void DeactivateDarkPortal();

    // Scene-bound click handlers.
    void OnPortalClick();
    void OnMailClick();
    void OnShipClick();
    void OnInventoryClick();
    void OnBArracksClick();
    void OnSummonClick();
    void OnActivitiesClick();
    void OnArenaClick();
    void OnBattletest();
    void OnGalleryClick();
    void OnAchievmentsClick();
    void OnTreasureClick();
    void OnShopClick();
    void OnVipClick();
    void OnSettingsClick();
    void OnGuildClick();

    // The first event of that type that is active, else the first of that type; null without one.
    static std::shared_ptr<EventRuntime> FindEvent(const std::string& type);
    // An event's TypeRef as a region id; none for text that is not a whole decimal number.
    static std::optional<int> RegionIdOf(const std::string& typeRef);
    // The effective "LEVEL" of the player; 0 without the stat.
    static int PlayerLevel();

    static void RegisterScene();  // registers the scene "City"

    // Set by the first-start tutorial once it has switched the screen off: the event refresh
    // then turns no building back on.
    bool buildingsLocked = false;

private:
    // What the event refresh drives of one event building.
    struct EventBuilding {
        engine::Button* button = nullptr;
        Orvenna_Main::TimerUI* timer = nullptr;
        engine::Text* label = nullptr;
        std::function<bool()> levelAllows;  // empty: no level lock
        bool showIfExpired = false;
    };
    void UpdateShip();
    void UpdateTotem();
    void UpdatePortal();
    // Usable, prefix and countdown of a found event; the countdown's end calls onActiveEnd or
    // onStartEnd. False (building shown as without event) for a null event.
    bool ShowEvent(const EventBuilding& building, const std::shared_ptr<EventRuntime>& event,
                   std::function<void()> onActiveEnd, std::function<void()> onStartEnd);
    void ShowNoEvent(const EventBuilding& building);
    // The event's countdown ended: the events are read again, then the buildings rebuilt.
    void RefreshEvents();

    void OnTripEventClick(std::shared_ptr<EventRuntime> event);
    void OnTotemClick(std::shared_ptr<EventRuntime> event);
    void OnDarkPortalClick(std::shared_ptr<EventRuntime> event);
    void ShipMarker(const ShowTripRestonse& answer, const std::string& typeRef);
    void TotemMarker(const std::shared_ptr<EventRuntime>& event);
    void PortalMarkers(const std::shared_ptr<EventRuntime>& regionEvent);
    void RefreshArenas();
    void RefreshSummons();
    void ArenasArrived(const ShowArenasResponse& answer);
    void SummonsArrived(const SummonTypes& answer);

    engine::ListenerHandle bossesListener_{};
    engine::ListenerHandle bowersListener_{};
    bool subscribed_ = false;
};

}  // namespace Kestrune
