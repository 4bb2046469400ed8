/*
 * Leads a new player through chains of forced taps. A typical step switches the active buttons
 * off, turns on the one to press, hangs the arrow on it and adds the next step as its click
 * listener, so a chain lives in nested callbacks and not in a stored state. FirstStartTutor goes
 * from the city to the location search; the stash and disenchant chains share CityStep and go on
 * in the barracks. The lambdas keep Refs and test them, since a scene may be gone before the tap
 * or answer comes.
 */
#include "campaign/TutorPlayer.h"

// The city first: the armies declare a namespace of the same name as the one its widgets use.
#include "campaign/CityScene.h"

#include <algorithm>

#include "armies/ArmyManager.h"
#include "armies/BarracksScene.h"
#include "armies/EditArmy.h"
#include "armies/MassDisenchant.h"
#include "armies/ReserveUI.h"
#include "armies/SquadSlot.h"
#include "campaign/CityTargets.h"
#include "campaign/SearchScene.h"
#include "cards/CardFull_UI.h"
#include "cards/PopupFullCardInfo.h"
#include "cards/UpgradeCard.h"
#include "core/controller/GameController.h"
#include "core/controller/Metric.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/object/Persistent.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweens.h"
#include "model/campaign/Region.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "records/CampaignRecords.h"
#include "widgets/RewardIconUI.h"
#include "widgets/SwitchBar.h"
#include "widgets/TabController.h"
#include "widgets/TabWithIcon.h"

namespace Kestrune {

engine::Hook<void(BaseScene*, std::function<void(engine::GameObject*)>)> TutorWorldsHooks::ShowAllWorlds(
    "Tutor: the all-worlds map is not reached (not built yet: the worlds); the chain stops");
engine::Hook<void(BaseScene*, std::function<void(engine::Button*)>)> TutorWorldsHooks::OnMapFullyLoaded(
    "Tutor: the region map is not reached (not built yet: the worlds); the chain stops");
engine::Hook<engine::Button*(BaseScene*)> TutorWorldsHooks::SidePanelSearchButton(
    "Tutor: the side panel is not reached (not built yet: the location panel)");
engine::Hook<SearchScene*(BaseScene*)> TutorWorldsHooks::GoSearch(
    "Tutor: the search screen is not shown (not built yet: the worlds)");
engine::Hook<void(BaseScene*, std::shared_ptr<Region>)> TutorWorldsHooks::GoToWorldInfo(
    "Tutor: the region is not shown (not built yet: the worlds)");

namespace {

using Arrow = engine::Ref<engine::GameObject>;
using Position = TutorPlayer::ArrowPosition;

void Report(const std::string& event) {
    GameController& controller = GameController::Instance();
    // Without a metric on the controller the event goes out through a temporary one, so the step
    // is still reported.
    if (controller.metric) controller.metric->SendSimpleEvent(event);
    else Metric{}.SendSimpleEvent(event);
}

engine::GameObject* BuildArrow() {
    auto* go = UiBuild::Child(nullptr, "Arrow", {0, 0}, {120, 80});
    UiBuild::AddImage(go, {1, 0.85f, 0.1f, 1}, false);
    // The tip points right when not rotated. That fixes the angles in ArrowMoveAndRotate: 0 at a
    // button's left edge, and -90, pointing down, above it.
    UiBuild::AddText(UiBuild::Child(go, "Tip", {0, 0}, {120, 80}), ">", 60);
    return go;
}

void SetRotationZ(engine::Transform* t, float degrees) { t->SetLocalEulerAngles({0, 0, degrees}); }

void Anchor(engine::GameObject* arrow, engine::Vector2 at, engine::Vector2 position) {
    if (auto* rect = arrow->rectTransform()) {
        // Both anchors on one point make position an offset from that point of the parent: {0.5,
        // 1} with {0, 50} lies 50 above the middle of the top edge. An object without a rect is
        // left as it is.
        rect->anchorMin = at;
        rect->anchorMax = at;
        rect->SetAnchoredPosition(position);
    }
}

// The regions answer rebuilds the player's regions only when it succeeded and carries them.
void TakeRegions(const ShowRegionsResponse& answer) {
    // A Success text that cannot be read counts as failure. The callers go on to load the worlds
    // in both cases, then with the regions the player already had.
    if (IOManager::ReadBooleanText(answer.Success).value_or(false) && answer.Regions)
        Player::Instance().UpdateAvailableRegions(*answer.Regions);
}

engine::Button* ButtonOf(engine::GameObject* go) { return go ? go->GetComponent<engine::Button>() : nullptr; }

template <class T>
engine::GameObject* ContentWith(GUI::TabController* tabs) {
    // The component must sit on the content object itself, not on a child. The first match wins,
    // and null tells the caller that the screen has no such tab.
    for (const auto& content : tabs->ContentTabs)
        if (content && content->GetComponent<T>()) return content.Get();
    return nullptr;
}

// The chain's last arrow, on the barracks' home button.
void EndAtHome(BarracksScene* barracks, engine::GameObject* arrow) {
    TutorPlayer::SwitchOfButtons();
    if (!barracks || !barracks->HomeButton) return;
    // SwitchOfButtons has just turned this button off with the others; this makes it the one left
    // to press.
    barracks->HomeButton->interactable = true;
    if (arrow) TutorPlayer::ArrowMoveAndRotate(arrow, Position::LEFT, barracks->HomeButton->transform());
}

// The scene's own start step runs after the load callback and sets its buttons up; the chain
// switches the screen off once that has happened.
engine::Task AfterStart(std::function<void()> step) {
    // step is taken by value, so the coroutine frame owns it during the wait; a reference could
    // dangle once the load callback has returned.
    co_await engine::NextFrame{};
    step();
}

}  // namespace

TutorPlayer& TutorPlayer::Instance() { return engine::Persistent<TutorPlayer>::Current("Tutor"); }

void TutorPlayer::RegisterArrow() { engine::Resources::Register(kArrowPath, [] { return BuildArrow(); }); }

// Loads the arrow by its path, so RegisterArrow has to run before this object wakes.
void TutorPlayer::Awake() { arrow = engine::Resources::Load(kArrowPath); }

void TutorPlayer::OnDestroy() { engine::Persistent<TutorPlayer>::Release(this); }

std::vector<engine::Button*> TutorPlayer::SwitchOfButtons() {
    std::vector<engine::Button*> off;
    for (engine::Button* button : engine::FindObjectsOfType<engine::Button>(false)) {
        // Only buttons that this call really turns off are returned, so a caller that turns the
        // list back on does not enable a button that was off before. Buttons created later are not
        // covered, which is why the chains call this again after a screen changes.
        if (!button->isActiveAndEnabled() || !button->interactable) continue;
        button->interactable = false;
        off.push_back(button);
    }
    return off;
}

void TutorPlayer::SetButtonNewAction(engine::Button* button, Step onClickInstructions, bool needClearListenersFirst) {
    if (!button) return;
    if (needClearListenersFirst) {
        button->onClick.RemoveAllListeners();
        // Persistent listeners survive RemoveAllListeners, so they are muted by state instead.
        // Without this a cleared button would still run its normal action beside the tutor's step.
        for (int i = 0; i < button->onClick.GetPersistentEventCount(); ++i)
            button->onClick.SetPersistentListenerState(i, false);
    }
    // An empty step adds nothing and leaves interactable alone, so the call can serve to clear a
    // button. Steps pile up: setting a second one without clearing makes one tap run both.
    if (onClickInstructions) {
        button->onClick.AddListener([step = std::move(onClickInstructions)] { step(true); });
        button->interactable = true;
    }
}

void TutorPlayer::ArrowMoveAndRotate(engine::GameObject* arrowObject, ArrowPosition position, engine::Transform* parent) {
    if (!arrowObject || !parent) return;
    engine::Log::Write("Tutor: arrow to position " + std::to_string(int(position)));
    // The parent is changed before Anchor, because the anchor points are fractions of the new
    // parent's rect.
    arrowObject->transform()->SetParent(parent, false);
    engine::Vector2 at{0.5f, 1}, offset{0, -50};
    float rotation = -90;
    // The values above apply to a position without a case here. Example: RIGHT puts the arrow on
    // the middle of the right edge and turns it by -180, so that the tip points back at the
    // button.
    switch (position) {
        case ArrowPosition::LEFT: at = {0, 0.5f}, offset = {0, 0}, rotation = 0; break;
        case ArrowPosition::RIGHT: at = {1, 0.5f}, offset = {0, 0}, rotation = -180; break;
        case ArrowPosition::TOP: at = {0.5f, 1}, offset = {0, 50}, rotation = -90; break;
        case ArrowPosition::TOPLEFT: at = {0, 1}, offset = {150, -50}, rotation = -90; break;
        case ArrowPosition::BOTTOM: at = {0.5f, 0}, offset = {0, -50}, rotation = 90; break;
    }
    Anchor(arrowObject, at, offset);
    engine::Tweens::LocalRotate(arrowObject->transform(), {0, 0, rotation}, 0.3f);
    engine::Log::Write("Tutor: arrow placed at " + std::to_string(int(position)));
}

engine::GameObject* TutorPlayer::NewArrow(engine::Transform* parent) {
    // Can return null; the chains test the result or pass it to ArrowMoveAndRotate, which ignores
    // null.
    engine::GameObject* go = engine::Instantiate(arrow, parent);
    if (go) go->name = "TutorArrow";
    return go;
}

// --- First-start chain ----------------------------------------------------------------------

void TutorPlayer::FirstStartTutor() {
    // The chain leads into the worlds scene; without it a new player just gets the city.
    if (!engine::SceneManager::IsRegistered("WorldsScene")) {
        engine::Log::Write("TutorPlayer: the worlds are not built yet; the first start goes straight to City");
        GameController::Instance().LoadScene("City", engine::LoadSceneMode::Single);
        return;
    }
    engine::Ref<TutorPlayer> self(this);
    GameController::Instance().LoadScene<CityScene>("City", engine::LoadSceneMode::Single, [self](CityScene* loaded) {
        if (!self || !loaded) return;
        engine::Ref<CityScene> cityRef(loaded);
        self->StartCoroutine(AfterStart([self, cityRef] {
        CityScene* city = cityRef.Get();
        if (!self || !city || !city->Worlds) return;
        SwitchOfButtons();
        city->buildingsLocked = true;
        engine::Button* worlds = city->Worlds.Get();
        engine::GameObject* cityArrow = self->NewArrow(worlds->transform());
        if (cityArrow) {
            auto* rect = worlds->rectTransform();
            // Lifts the arrow from the button's centre by a third of its height: 100 for a button
            // 300 high.
            Anchor(cityArrow, {0.5f, 0.5f}, {0, rect ? rect->rect().height / 3 : 0});
            engine::Tweens::LocalRotate(cityArrow->transform(), {0, 0, -90}, 0.3f);
            engine::Tweens::Scale(cityArrow->transform(), 1.5f, 0.3f);
        }
        worlds->interactable = true;
        // The final true mutes the button's normal action, so the tap runs only the steps below.
        SetButtonNewAction(worlds, [self](bool) {
            Report("Tutor_1_click_portal");
            // The regions are asked for before the worlds scene loads, so that the scene starts
            // from the latest availability.
            IOManager::Instance().SendNewRequest<ShowRegionsResponse>(
                "/api/ShowRegions", std::make_shared<SimpleData>(), [self](std::shared_ptr<ShowRegionsResponse> answer) {
                    TakeRegions(*answer);
                    CityTargets::LoadScene("WorldsScene", "the worlds", false, [self](BaseScene* worldsScene) {
                        if (!self || !worldsScene) return;
                        engine::Ref<BaseScene> scene(worldsScene);
                        TutorWorldsHooks::ShowAllWorlds(worldsScene, [self, scene](engine::GameObject* lastAvailable) {
                            if (!self || !scene || !lastAvailable) return;
                            // The arrow hangs on the parent of the object handed over, and this
                            // same arrow is then moved from step to step up to the search screen.
                            engine::Transform* at = lastAvailable->transform()->parent();
                            Arrow worldArrow(self->NewArrow(at));
                            ArrowMoveAndRotate(worldArrow.Get(), Position::TOP, at);
                            TutorWorldsHooks::OnMapFullyLoaded(scene.Get(), [scene, worldArrow](engine::Button* marker) {
                                if (!scene || !worldArrow) return;
                                // The arrow stays where it is in this case and the chain has
                                // switched no buttons of this scene off, so the player can go on
                                // alone.
                                if (!marker) {
                                    engine::Log::Write("Tutor: the region map has no last location marker");
                                    return;
                                }
                                SwitchOfButtons();
                                marker->interactable = true;
                                ArrowMoveAndRotate(worldArrow.Get(), Position::TOP, marker->transform());
                                // Passing false at the end keeps the marker's own listeners, so
                                // its normal action still runs on the tap; the tutor's step then
                                // asks for the search button of the side panel.
                                SetButtonNewAction(marker, [scene, worldArrow](bool) {
                                    if (!scene || !worldArrow) return;
                                    Report("Tutor_1_click_location");
                                    engine::Button* search = TutorWorldsHooks::SidePanelSearchButton(scene.Get());
                                    if (!search) return;
                                    ArrowMoveAndRotate(worldArrow.Get(), Position::LEFT, search->transform());
                                    // Removes the listeners added at run time. As the call below
                                    // passes false, a persistent listener would stay active; the
                                    // step itself changes the screen through GoSearch.
                                    search->onClick.RemoveAllListeners();
                                    SetButtonNewAction(search, [scene, worldArrow](bool) {
                                        if (!scene) return;
                                        SearchScene* screen = TutorWorldsHooks::GoSearch(scene.Get());
                                        Report("Tutor_1_SearchScene_loaded");
                                        if (!screen) return;
                                        engine::Ref<SearchScene> searchRef(screen);
                                        if (worldArrow && screen->searchButton)
                                            ArrowMoveAndRotate(worldArrow.Get(), Position::TOP, screen->searchButton->transform());
                                        // The count must last from tap to tap, and the lambda's
                                        // own captures are const; shared pointers let it be
                                        // changed.
                                        auto presses = std::make_shared<int>(0);
                                        auto arrowLeft = std::make_shared<Arrow>(worldArrow);
                                        SetButtonNewAction(screen->searchButton.Get(), [presses, arrowLeft](bool) {
                                            // Taps 1 to 6 find a count of 0 to 5 and report step 1
                                            // to step 6. The seventh finds 6, raises it to 7 and
                                            // removes the arrow; later taps do nothing here. The
                                            // button's own search action keeps running, since this
                                            // step was added without clearing.
                                            if (*presses <= 5) {
                                                ++*presses;
                                                Report("Tutor_1_locationSearch_step_" + std::to_string(*presses));
                                            } else if (*presses == 6) {
                                                ++*presses;
                                                if (*arrowLeft) engine::Object::Destroy(arrowLeft->Get());
                                            }
                                        }, false);
                                        if (!screen->HomeButton) return;
                                        screen->HomeButton->onClick.RemoveAllListeners();
                                        SetButtonNewAction(screen->HomeButton.Get(), [searchRef](bool) {
                                            // Read at the tap, so it is the region the panel holds
                                            // then. If the panel is gone the region is null and is
                                            // passed on as such.
                                            std::shared_ptr<Region> searched = searchRef ? searchRef->world : nullptr;
                                            // Searching may have opened new locations, so the
                                            // regions are fetched again before the worlds scene is
                                            // shown.
                                            IOManager::Instance().SendNewRequest<ShowRegionsResponse>(
                                                "/api/ShowRegions", std::make_shared<SimpleData>(),
                                                [searched](std::shared_ptr<ShowRegionsResponse> answer) {
                                                    TakeRegions(*answer);
                                                    CityTargets::LoadScene("WorldsScene", "the worlds", false,
                                                                           [searched](BaseScene* worlds) {
                                                                               if (worlds) TutorWorldsHooks::GoToWorldInfo(worlds, searched);
                                                                           });
                                                });
                                        }, false);
                                    }, false);
                                }, false);
                            });
                        });
                    });
                });
        }, true);
        }));
    });
}

// --- Barracks chains ------------------------------------------------------------------------

void TutorPlayer::CityStep(Step next) {
    engine::Ref<TutorPlayer> self(this);
    GameController::Instance().LoadScene<CityScene>("City", engine::LoadSceneMode::Single, [self, next](CityScene* loaded) {
        if (!self || !loaded) return;
        engine::Ref<CityScene> cityRef(loaded);
        self->StartCoroutine(AfterStart([self, cityRef, next] {
        CityScene* city = cityRef.Get();
        // Without the barracks button, next is not attached and the chain stops here, before any
        // button is switched off.
        if (!self || !city || !city->Barracks) return;
        SwitchOfButtons();
        engine::Button* barracks = city->Barracks.Get();
        if (engine::GameObject* cityArrow = self->NewArrow(barracks->transform())) {
            auto* rect = barracks->rectTransform();
            Anchor(cityArrow, {0.5f, 0.5f}, {0, rect ? rect->rect().height / 2 : 0});
        }
        barracks->interactable = true;
        // The button's first persistent action is muted here by hand, because the call below
        // passes false; listeners added at run time stay.
        barracks->onClick.SetPersistentListenerState(0, false);
        SetButtonNewAction(barracks, next, false);
        }));
    });
}

void TutorPlayer::StartTutorStash(std::shared_ptr<ResourceRuntime>) {
    Report("Tutor_Stash_started");
    engine::Log::Write("TutorStarted");
    engine::Ref<TutorPlayer> self(this);
    CityStep([self](bool) {
        Report("Tutor_Stash_CityLoaded");
        GameController::Instance().LoadScene<BarracksScene>(
            "BarracksScene", engine::LoadSceneMode::Single, [self](BarracksScene* loaded) {
                if (!self || !loaded) return;
                Report("Tutor_Stash_BarracksLoaded");
                // Set in the load callback, ahead of AfterStart's wait, so the scene's own start
                // step can already see it.
                loaded->tutorMode = true;
                engine::Ref<BarracksScene> barracksRef(loaded);
                self->StartCoroutine(AfterStart([self, barracksRef] {
                BarracksScene* barracks = barracksRef.Get();
                if (!self || !barracks || !barracks->TabsBar) return;
                GUI::TabController* tabs = barracks->TabsBar.Get();
                tabs->currentTab = nullptr;
                tabs->gameObject()->SetActive(true);
                engine::GameObject* army = ContentWith<ArmyManager>(tabs);
                if (!army) return;
                engine::Button* tab = tabs->GetTabButtonFromContent(army, true);
                army->SetActive(true);
                SwitchOfButtons();
                // A missing tab button costs only the arrow; the chain still goes on in the army
                // content, which was activated above.
                engine::GameObject* chainArrow = tab ? self->NewArrow(tab->transform()) : nullptr;
                if (chainArrow) ArrowMoveAndRotate(chainArrow, Position::TOP, tab->transform());
                self->InArmyPart(army->GetComponent<ArmyManager>(), tabs, chainArrow);
                }));
            });
    });
}

void TutorPlayer::InArmyPart(ArmyManager* army, GUI::TabController*, engine::GameObject* arrowObject) {
    if (!army || !army->editArmy) return;
    // With the bar hidden the player cannot use it to leave the default army that is put into the
    // editor next.
    if (army->playerArmiesSwitchBar) army->playerArmiesSwitchBar->gameObject()->SetActive(false);
    SwitchOfButtons();
    auto* editor = army->editArmy.Get();
    editor->PopulateWithInfo(Player::Instance().defaultArmy(), false);

    ::Orvenna_Main::Scripts::GUI::SquadSlot* target = nullptr;
    for (auto& [index, slot] : editor->squadSlots) {
        if (!slot) continue;
        // Takes the first empty slot. target is set before the test, so if no slot is empty it
        // ends on the last one: with slots 1 and 2 filled and 3 empty it is 3, with five filled
        // slots it is the fifth.
        target = slot.Get();
        if (slot->isEmpty()) break;
    }
    if (!target) return;
    engine::Button* slotButton = ButtonOf(target->Button.Get());
    if (slotButton) slotButton->interactable = true;
    Arrow chainArrow(arrowObject);
    if (arrowObject) {
        arrowObject->transform()->SetParent(target->transform(), false);
        Anchor(arrowObject, {0.5f, 0.5f}, {0, 100});
        SetRotationZ(arrowObject->transform(), -90);
        // Last among its siblings, so the slot's other children do not cover the arrow.
        arrowObject->transform()->SetAsLastSibling();
    }
    engine::Ref<ArmyManager> manager(army);
    SetButtonNewAction(slotButton, [manager, chainArrow](bool) {
        if (!manager || !manager->editArmy) return;
        // The cards are looked up at the tap and not before, as the slot's own action, kept by the
        // final false, may change the list.
        engine::GameObject* card = GetArmyCardIcon(manager->editArmy->CardsScrollView.Get());
        engine::Button* cardButton = nullptr;
        if (card)
            if (auto* view = card->GetComponent<CardFull_UI>()) cardButton = view->button.Get();
        if (cardButton) {
            if (chainArrow) {
                chainArrow->transform()->SetParent(cardButton->transform(), true);
                Anchor(chainArrow.Get(), {0.5f, 0.5f}, {0, 0});
            }
            SetButtonNewAction(cardButton, [manager, chainArrow](bool) {
                if (!manager || !manager->scene) return;
                // With a card chosen the chain is over: the other buttons go off and the arrow
                // shows the way home.
                SwitchOfButtons();
                BarracksScene* barracks = manager->scene.Get();
                if (!barracks->HomeButton) return;
                barracks->HomeButton->interactable = true;
                if (!chainArrow) return;
                chainArrow->transform()->SetParent(barracks->HomeButton->transform(), false);
                Anchor(chainArrow.Get(), {0, 0.5f}, {-10, 0});
                SetRotationZ(chainArrow->transform(), 0);
            }, false);
        } else if (manager->scene) {
            // No card can be picked, so the chain skips that step and ends at the home button.
            manager->gameObject()->SetActive(true);
            SwitchOfButtons();
            BarracksScene* barracks = manager->scene.Get();
            if (!barracks->HomeButton) return;
            barracks->HomeButton->interactable = true;
            if (chainArrow) chainArrow->transform()->SetParent(barracks->HomeButton->transform(), false);
        }
    }, false);
}

engine::GameObject* TutorPlayer::GetArmyCardIcon(engine::GameObject* list) {
    if (!list) return nullptr;
    auto cards = list->GetComponentsInChildren<CardFull_UI>(false);
    // Besides choosing a card this locks the list: the buttons go off here and only the first
    // card's comes back on, so the player cannot tap another one. If the first card has no button
    // the result is null, and the caller ends the chain.
    for (auto* card : cards)
        if (card->button) card->button->interactable = false;
    if (cards.empty() || !cards.front()->button) return nullptr;
    cards.front()->button->interactable = true;
    return cards.front()->gameObject();
}

engine::GameObject* TutorPlayer::GetIconUI(std::shared_ptr<ResourceRuntime> card, engine::GameObject* list) {
    if (!list) return nullptr;
    auto icons = list->GetComponentsInChildren<RewardIconUI>(false);
    for (auto* icon : icons)
        if (auto* button = icon->GetComponent<engine::Button>()) button->interactable = false;
    RewardIconUI* chosen = nullptr;
    for (auto* icon : icons) {
        const auto& r = icon->resource;
        if (!r || !card || r->type != card->type) continue;
        // Type alone is not enough: two cards of one type may have card type ids 7 and 9.
        // Resources without a card type match if both lack it; one with and one without do not.
        const bool sameCard = (!r->cardType && !card->cardType) ||
                              (r->cardType && card->cardType && r->cardType->CardTypeId == card->cardType->CardTypeId);
        if (!sameCard) continue;
        chosen = icon;
        if (auto* button = icon->GetComponent<engine::Button>()) button->interactable = true;
        break;
    }
    // No match: the first icon is offered instead. Its button stays off here and is turned on
    // later by SetButtonNewAction.
    if (!chosen && !icons.empty()) chosen = icons.front();
    if (!chosen) return nullptr;
    // Moved to the front of its siblings, so the icon to tap comes first in the list.
    chosen->transform()->SetAsFirstSibling();
    return chosen->gameObject();
}

void TutorPlayer::StartTutorDisenchant(std::shared_ptr<ResourceRuntime> card) {
    engine::Ref<TutorPlayer> self(this);
    CityStep([self, card](bool) {
        if (self) self->DisenchantInBarracks(card);
    });
}

void TutorPlayer::DisenchantInBarracks(std::shared_ptr<ResourceRuntime> card) {
    engine::Ref<TutorPlayer> self(this);
    GameController::Instance().LoadScene<BarracksScene>("BarracksScene", engine::LoadSceneMode::Single, [self, card](
                                                                                                            BarracksScene* loaded) {
        if (!self || !loaded) return;
        loaded->tutorMode = true;
        engine::Ref<BarracksScene> barracksRef(loaded);
        self->StartCoroutine(AfterStart([self, card, barracksRef] {
        BarracksScene* barracks = barracksRef.Get();
        if (!self || !barracks || !barracks->TabsBar) return;
        GUI::TabController* tabs = barracks->TabsBar.Get();
        engine::GameObject* disenchantContent = ContentWith<MassDisenchant>(tabs);
        // The content is activated directly and before the icons are looked up, because GetIconUI
        // asks for active icons only.
        if (disenchantContent) disenchantContent->SetActive(true);
        tabs->currentTab = nullptr;
        tabs->gameObject()->SetActive(true);
        engine::GameObject* reserveContent = ContentWith<ReserveUI>(tabs);
        if (!disenchantContent || !reserveContent) return;
        reserveContent->GetComponent<ReserveUI>()->tutorMode = true;
        engine::Button* reserveTab = tabs->GetTabButtonFromContent(reserveContent, true);
        SwitchOfButtons();

        MassDisenchant* disenchant = disenchantContent->GetComponent<MassDisenchant>();
        engine::GameObject* icon = GetIconUI(card, disenchant->CardsScrollView.Get());
        engine::Transform* iconParent = icon ? icon->transform()->parent() : nullptr;
        // The arrow hangs three levels above the icon, not on the icon itself. If one of those
        // parents is missing, the home button is its first place.
        engine::Transform* at = iconParent && iconParent->parent() ? iconParent->parent()->parent() : nullptr;
        Arrow chainArrow(self->NewArrow(at ? at : barracks->HomeButton->transform()));
        engine::Ref<BarracksScene> scene(barracks);
        if (!icon || !ButtonOf(icon)) {
            // Nothing to disenchant: the chain ends where the player leaves.
            EndAtHome(barracks, chainArrow.Get());
            return;
        }
        ArrowMoveAndRotate(chainArrow.Get(), Position::TOPLEFT, at);
        engine::Ref<MassDisenchant> mass(disenchant);
        engine::Ref<engine::GameObject> reserveRef(reserveContent), disenchantRef(disenchantContent);
        engine::Ref<engine::Button> reserveTabRef(reserveTab);
        // The captures are copies, not references: the step runs long after this function has
        // returned. The Refs among them can turn empty in the meantime, hence the tests in the
        // nested steps.
        SetButtonNewAction(ButtonOf(icon), [=](bool) {
            if (!mass) return;
            SwitchOfButtons();
            // Keeps the player from changing the amount while the only way on is the disenchant
            // button.
            if (mass->slider) mass->slider->interactable = false;
            if (!mass->disenchantButton) return;
            ArrowMoveAndRotate(chainArrow.Get(), Position::LEFT, mass->disenchantButton->transform());
            // The final false keeps the button's own action; this step only adds the way to the
            // reserve tab.
            SetButtonNewAction(mass->disenchantButton.Get(), [=](bool) {
                SwitchOfButtons();
                if (mass && mass->slider) mass->slider->interactable = false;
                if (!reserveTabRef) return;
                if (chainArrow) chainArrow->transform()->SetParent(reserveTabRef->transform(), false);
                reserveTabRef->interactable = true;
                reserveTabRef->onClick.RemoveAllListeners();
                SetButtonNewAction(reserveTabRef.Get(), [=](bool) {
                    if (!reserveRef) return;
                    // The tab's run-time listeners were removed, so the two contents are swapped
                    // by hand here.
                    reserveRef->SetActive(true);
                    if (disenchantRef) disenchantRef->SetActive(false);
                    auto* reserve = reserveRef->GetComponent<ReserveUI>();
                    engine::Ref<ReserveUI> reserveUi(reserve);
                    // The rest waits for the callback, because the card buttons wired below come
                    // from this load.
                    reserve->LoadReservCards(Player::Instance().cardsInReserv, [=](bool) {
                        if (!reserveUi || !reserveUi->CardsScrollView) return;
                        engine::Transform* list = reserveUi->CardsScrollView->transform();
                        engine::Transform* listAt = list->parent() && list->parent()->parent() ? list->parent()->parent() : list;
                        ArrowMoveAndRotate(chainArrow.Get(), Position::TOP, listAt);
                        // Here the choice is free: the step goes on every button found in the
                        // list, replacing its normal action, and a tap on one without a card ends
                        // in the log line.
                        for (auto* button : reserveUi->CardsScrollView->GetComponentsInChildren<engine::Button>(false)) {
                            engine::Ref<engine::Button> tapped(button);
                            SetButtonNewAction(button, [=](bool) {
                                if (!tapped || !scene) return;
                                auto* view = tapped->GetComponent<CardFull_UI>();
                                // Read at the tap, so a button whose card was changed after wiring
                                // gives the current one. Later steps keep chosen as a shared
                                // pointer, even if the list is rebuilt.
                                std::shared_ptr<CardRuntime> chosen = view ? view->card() : nullptr;
                                if (!chosen) {
                                    engine::Log::Write("Tutor: the tapped reserve button holds no card");
                                    return;
                                }
                                scene->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [=](PopupFullCardInfo* info) {
                                    if (!info) return;
                                    info->PopulateWithCardInfo(chosen);
                                    if (!info->tabController) return;
                                    GUI::TabController* infoTabs = info->tabController.Get();
                                    engine::GameObject* upgradeContent = ContentWith<UpgradeCard>(infoTabs);
                                    if (!upgradeContent) return;
                                    engine::Button* upgradeTab = infoTabs->GetTabButtonFromContent(upgradeContent, true);
                                    if (upgradeTab) ArrowMoveAndRotate(chainArrow.Get(), Position::BOTTOM, upgradeTab->transform());
                                    SwitchOfButtons();
                                    if (info->UpgradeButton && info->UpgradeButton->button)
                                        info->UpgradeButton->button->interactable = true;
                                    engine::Ref<PopupFullCardInfo> infoRef(info);
                                    engine::Ref<UpgradeCard> upgrade(upgradeContent->GetComponent<UpgradeCard>());
                                    if (!upgradeTab) return;
                                    infoTabs->SetSimpleClickEvent(upgradeTab->gameObject(), [=] {
                                        if (!upgrade) return;
                                        // Filled before the buttons are switched off and wired, so
                                        // that they work on the chosen card.
                                        upgrade->PopulateWithInfo(chosen, false);
                                        SwitchOfButtons();
                                        if (upgrade->LevelSlider) upgrade->LevelSlider->interactable = false;
                                        if (!upgrade->PlusButton) return;
                                        upgrade->PlusButton->interactable = true;
                                        ArrowMoveAndRotate(chainArrow.Get(), Position::RIGHT, upgrade->PlusButton->transform());
                                        // The plus button keeps its own action. The step then
                                        // switches it off with the others, so the player gets one
                                        // tap on it before the upgrade.
                                        SetButtonNewAction(upgrade->PlusButton.Get(), [=](bool) {
                                            if (!upgrade || !upgrade->UpgradeButton) return;
                                            SwitchOfButtons();
                                            upgrade->UpgradeButton->interactable = true;
                                            ArrowMoveAndRotate(chainArrow.Get(), Position::RIGHT,
                                                               upgrade->UpgradeButton->transform());
                                            // The final true mutes the normal action, because the
                                            // step itself calls SyncUpgradeWithServer; with both
                                            // active one tap could send the upgrade twice.
                                            SetButtonNewAction(upgrade->UpgradeButton.Get(), [=](bool) {
                                                if (!upgrade) return;
                                                // The callback's flag is ignored: whatever it says,
                                                // the popup closes and the chain ends at the home
                                                // button.
                                                upgrade->SyncUpgradeWithServer([=](bool) {
                                                    if (infoRef) infoRef->Close();
                                                    if (scene) EndAtHome(scene.Get(), chainArrow.Get());
                                                });
                                            }, true);
                                        }, false);
                                    });
                                });
                            }, true);
                        }
                    });
                }, false);
            }, false);
        }, false);
        }));
    });
}

}  // namespace Kestrune
