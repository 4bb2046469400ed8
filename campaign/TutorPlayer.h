#pragma once
// The tutorial driver, made on first use on an object "Tutor" that lives across scenes. It owns no
// screen: it loads scenes, switches off every button on screen, points an arrow at the one control
// to tap next, makes it interactable and hooks its own step onto its click. The chains keep their
// arrow and the screens they found in their steps, which die with those screens; nothing of the
// progress is stored, and the next scene change restores normal behaviour. Main loop only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/event/Hook.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"

class BaseScene;
class ReserveUI;

namespace Kestrune {

class ArmyManager;
class Region;
class ResourceRuntime;
class SearchScene;

namespace GUI {
class TabController;
}

// What the first-start chain reaches of the worlds scene; the worlds scene installs them when it
// registers. Until then each says so in the log and the chain stops there.
struct TutorWorldsHooks {
    // Calls back once the all-worlds map has been built (its onSceneFullyLoaded), then shows it;
    // the callback gets the map's last available world icon, null without one.
    static engine::Hook<void(BaseScene* worlds, std::function<void(engine::GameObject* lastAvailable)> loaded)>
        ShowAllWorlds;
    // Calls back each time a region map has been built (the scene's onMapFullyLoaded) with the
    // button of its last location marker, null without one.
    static engine::Hook<void(BaseScene* worlds, std::function<void(engine::Button* lastLocation)> loaded)>
        OnMapFullyLoaded;
    // The side panel's search button (locationDetails.searchButton).
    static engine::Hook<engine::Button*(BaseScene* worlds)> SidePanelSearchButton;
    // Writes "LastRegionID"/"LastLocationID" from the side panel's world and location, then
    // GoSearch for the last location marker's location; the search screen shown (null: none).
    static engine::Hook<SearchScene*(BaseScene* worlds)> GoSearch;
    // GoToWorldInfo with that region.
    static engine::Hook<void(BaseScene* worlds, std::shared_ptr<Region> region)> GoToWorldInfo;
};

class TutorPlayer : public engine::Behaviour {
public:
    enum class ArrowPosition : int { LEFT = 0, RIGHT = 1, TOP = 2, TOPLEFT = 3, BOTTOM = 4 };
    using Step = std::function<void(bool)>;

    static constexpr const char* kArrowPath = "Effects/GUI/Arrow/Arrow";

    engine::Template arrow;  // loaded when the component wakes

    static TutorPlayer& Instance();
    // The built-in arrow template.
    static void RegisterArrow();

    void Awake() override;
    void OnDestroy() override;

    // The first-start chain: from the city's worlds button to the first search steps.
    void FirstStartTutor();
    // The stash chain (the card is not used) and the disenchant-and-upgrade chain for the card.
    void StartTutorStash(std::shared_ptr<ResourceRuntime> card);
    void StartTutorDisenchant(std::shared_ptr<ResourceRuntime> card);

    // Every button present and active in the loaded scenes (popups and objects living across
    // scenes included) that is interactable becomes non-interactable; those are returned.
    static std::vector<engine::Button*> SwitchOfButtons();
    // With needClearListenersFirst the button's run-time listeners go and its scene-bound ones are
    // switched off; with a step, a listener calling it with true follows the remaining handlers
    // and the button becomes interactable.
    static void SetButtonNewAction(engine::Button* button, Step onClickInstructions, bool needClearListenersFirst);
    // Re-parents the arrow under `parent` keeping its local values and places it by position.
    static void ArrowMoveAndRotate(engine::GameObject* arrow, ArrowPosition position, engine::Transform* parent);

    // The first list card under the list, made the only interactable one; null without one.
    static engine::GameObject* GetArmyCardIcon(engine::GameObject* list);
    // The reward icon of that resource under the list (else the first icon), moved to the first
    // place; null without any icon.
    static engine::GameObject* GetIconUI(std::shared_ptr<ResourceRuntime> card, engine::GameObject* list);
    // The army part of the stash chain.
    void InArmyPart(ArmyManager* army, GUI::TabController* unused, engine::GameObject* arrowObject);

private:
    engine::GameObject* NewArrow(engine::Transform* parent);
    // When "City" is current: the arrow over the barracks button, whose scene load is switched
    // off in favour of `next`.
    void CityStep(Step next);
    void DisenchantInBarracks(std::shared_ptr<ResourceRuntime> card);
};

}  // namespace Kestrune
