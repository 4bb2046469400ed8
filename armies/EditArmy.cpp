/*
 * Shows one army for editing or preview: its slots, mana bar, combo icons and the reserve cards
 * that can join it. PopulateWithInfo picks the army and starts the fill, and UpdateSlotsState
 * redraws the slots and combos, both then and after a change. SetCardState wires clicks and drags
 * to WaitForSlot, BackToList and MoveCardInSquad, which send the change through a SquadSlot and
 * redraw from its callback. Two coroutines add reserve cards and combo icons over several frames;
 * the old run is stopped before a new one starts. Callbacks hold the editor by engine::Ref, since
 * an answer may come after it is gone.
 */
#include "armies/EditArmy.h"

#include <algorithm>

#include "armies/ArmyPopups.h"
#include "armies/BarracksCardTabs.h"
#include "armies/ItemDragHandler.h"
#include "cards/CardAlert.h"
#include "cards/CardFull_UI.h"
#include "cards/TeamAbillityIcon.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "model/player/Player.h"
#include "widgets/Pool.h"
#include "armies/DropAndSwithHandler.h"
#include "armies/DropOffHandler.h"
#include "core/controller/UiBuild.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"

namespace Orvenna_Main::Scripts::GUI {

using Kestrune::Army;
using Kestrune::CardRuntime;

// Needs saveSlots and CardPrefab to be set, which is why Build calls it last. The map key, the
// slot's position and the squad number given to SquadOf are one and the same, 0 to 4 for the five
// slots Build makes.
void EditArmy::Init() {
    squadSlots.clear();
    for (size_t i = 0; i < saveSlots.size(); ++i) {
        squadSlots[int(i)] = saveSlots[i];
        if (SquadSlot* slot = saveSlots[i].Get()) slot->position = int(i);
    }
    cardsPool = Pool::Pool::FindOrCreatePool(CardPrefab);
}

// Takes the views from what really hangs under the list, hidden ones included, because OnDisable
// has cleared the list and older references may no longer belong to it.
void EditArmy::OnEnable() {
    cardInstances.clear();
    if (CardsScrollView)
        for (CardFull_UI* view : CardsScrollView->GetComponentsInChildren<CardFull_UI>(true)) cardInstances.push_back(view);
}

void EditArmy::OnDisable() {
    if (CardsScrollView) Pool::Pool::ClearTransform(CardsScrollView.Get());
}

// Null stands both for a number without a slot and for a slot that has been destroyed.
SquadSlot* EditArmy::Slot(int position) const {
    auto it = squadSlots.find(position);
    return it == squadSlots.end() ? nullptr : it->second.Get();
}

// Looks the army up again by id, since a refresh of the player's state may have replaced the
// object held here. If the player no longer has that army, the last known object stays. A preview
// keeps the object it was given, which need not belong to the player.
std::shared_ptr<Army> EditArmy::CurrentArmy() {
    if (!PreviewMode && _army)
        if (auto now = SquadSlot::PlayerArmy(_army->armyId)) _army = now;
    return _army;
}

void EditArmy::PopulateWithInfo(std::shared_ptr<Army> army, bool onlyPreview) {
    if (!army) return;
    // A list still coming in for the army shown before would add that army's cards to this one.
    StopCoroutine(reserveLoader_);
    PreviewMode = onlyPreview;
    _army = army;
    if (!onlyPreview) {
        // The editor edits the player's own object; an army the player lacks shows nothing.
        _army = SquadSlot::PlayerArmy(army->armyId);
        if (!_army) {
            engine::Log::Write("EditArmy: the player has no army " + std::to_string(army->armyId));
            ClearSquadSlots();
            return;
        }
    }
    // Army ids count from 0 and the title from 1, so id 0 is shown as number 1.
    if (armyNumberText)
        armyNumberText->SetText(Kestrune::GameController::Instance().GetTranslate("Army") + " " +
                                std::to_string(army->armyId + 1));
    if (AbilitiesPanel) Pool::Pool::ClearTransform(AbilitiesPanel.Get());
    if (IndicatingBar* bar = ManaCostIndicator.Get()) {
        bar->gameObject()->SetActive(true);
        bar->stat = _army->ManaCostStat;
        bar->PopulateWithInfo();
    }
    // Has to precede the reserve list: it may swap _army for the player's current object, and the
    // reserve is worked out against that army.
    UpdateSlotsState();
    if (!onlyPreview && CardsScrollView)
        reserveLoader_ = StartCoroutine(LoadReserveCards(Kestrune::Player::Instance().GetReserveWithoutArmy(*_army)));
}

// Works in two passes, so no slot is still active while another gives up its view.
void EditArmy::ClearSquadSlots() {
    for (auto& [i, slot] : squadSlots)
        if (slot) slot->ActivateSlot(false);
    for (auto& [i, slot] : squadSlots)
        if (slot) slot->ClearSlot();
}

void EditArmy::UpdateSlotsState() {
    // Clearing comes before the army is looked up, so with no army the slots end up empty instead
    // of showing the former one.
    ClearSquadSlots();
    std::shared_ptr<Army> army = CurrentArmy();
    if (!army) return;
    for (auto& [i, ref] : squadSlots) {
        SquadSlot* slot = ref.Get();
        if (!slot) continue;
        slot->PopulateWithInfo(SquadSlot::SquadOf(*army, i), CardPrefab, army->armyId);
        army->Refresh();
        // A preview hides the empty slots and wires no clicks or drags to the cards. The next full
        // edit makes the slots visible again.
        if (PreviewMode) {
            slot->gameObject()->SetActive(!slot->isEmpty());
            continue;
        }
        slot->gameObject()->SetActive(true);
        slot->ActivateSlot(slot->isEmpty());
        // The handlers are set at each redraw because the view may come from the pool or the
        // reserve list and still carry the wiring of its former place.
        if (CardFull_UI* view = slot->squadMemberUI()) SetCardState(view, CardState::InArmy);
    }
    // A restart while icons are still coming in would leave the first run adding its own.
    StopCoroutine(combosLoader_);
    combosLoader_ = StartCoroutine(UpdateCombos());
}

// Fills the list by hiding its views and then showing or making one per card. If views for cards
// 1, 2 and 3 exist and cards 3 and 4 are wanted, 3 is reused, 4 is created, and 1 and 2 stay
// hidden for a later fill. The cards come in by value, so the coroutine keeps its own list across
// the waits.
engine::Task EditArmy::LoadReserveCards(std::vector<std::shared_ptr<CardRuntime>> cards) {
    // A view the pool has since handed to a slot or another list is not this list's any more.
    std::erase_if(cardInstances, [this](const engine::Ref<CardFull_UI>& view) {
        return !view || !CardsScrollView || view->transform()->parent() != CardsScrollView->transform();
    });
    for (auto& view : cardInstances)
        if (view) view->gameObject()->SetActive(false);
    for (const auto& card : cards) {
        if (!card || !CardsScrollView) continue;
        CardFull_UI* view = nullptr;
        for (auto& made : cardInstances)
            if (made && made->card() && made->card()->Id() == card->Id()) view = made.Get();
        const bool reused = view != nullptr;
        if (!view) {
            view = Pool::Pool::Create<CardFull_UI>(CardPrefab, card->GraphicPartName());
            if (!view) continue;
            view->transform()->SetParent(CardsScrollView->transform(), false);
            cardInstances.push_back(view);
        }
        // Reused views are filled again too, since the card may have changed while its id stayed
        // the same.
        view->PopulateWithInfo(card, true);
        SetCardState(view, CardState::InReserve);
        if (reused) {
            view->gameObject()->SetActive(true);
            // Moving each reused view to the end makes the visible order follow the order of
            // cards, as new views are also added at the end.
            view->transform()->SetAsLastSibling();
        } else {
            // Only a newly made view costs a frame; a refill made up of known cards appears at
            // once.
            co_await engine::EndOfFrame{};
        }
    }
}

engine::Task EditArmy::UpdateCombos() {
    if (!AbilitiesPanel) co_return;
    for (int i = AbilitiesPanel->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::Destroy(AbilitiesPanel->transform()->GetChild(i)->gameObject());
    // The local pointer keeps this army alive and the same across the waits, even if _army is
    // changed meanwhile. The icons' click handlers share it.
    std::shared_ptr<Army> army = _army;
    if (!army) co_return;
    engine::Ref<EditArmy> self(this);
    for (const auto& combo : army->Combos()) {
        if (!combo || !AbilitiesPanel) co_return;
        auto* icon = Pool::Pool::Create<Kestrune::GUI::TeamAbillityIcon>(AbilityIconPrefab, combo->GraphicPartName);
        if (icon) {
            icon->transform()->SetParent(AbilitiesPanel->transform(), false);
            icon->PopulateWithInfo(combo);
            if (icon->button) {
                // Switches off the click built into the icon's template, so that the editor's own
                // handler answers alone.
                icon->button->onClick.SetPersistentListenerState(0, false);
                icon->button->onClick.AddListener([self, combo, army] {
                    if (EditArmy* editor = self.Get()) editor->OpenAbilityInfo(combo, army);
                });
            }
        }
        co_await engine::EndOfFrame{};
    }
}

// Makes a view behave as a slot card or as a reserve card. Views move between the two places and
// through the pool, so missing components are added only once, and the old handlers are removed
// before new ones go in; otherwise one click could trigger both roles.
void EditArmy::SetCardState(CardFull_UI* view, CardState state) {
    if (!view) return;
    engine::GameObject* go = view->gameObject();
    auto* drag = go->GetComponent<Kestrune::ItemDragHandler>();
    if (!drag) drag = go->AddComponent<Kestrune::ItemDragHandler>();
    if (!go->GetComponent<engine::CanvasGroup>()) go->AddComponent<engine::CanvasGroup>();
    if (!view->button) view->button = go->GetComponent<engine::Button>() ? go->GetComponent<engine::Button>()
                                                                         : go->AddComponent<engine::Button>();
    // Only cards in a slot can be dragged. A reserve card joins the army by a click while a slot
    // is selected.
    drag->SetEnabled(state == CardState::InArmy);
    view->CardChangePosition.RemoveAllListeners();
    view->DropedBack.RemoveAllListeners();
    view->button->onClick.RemoveAllListeners();
    engine::Ref<EditArmy> self(this);
    engine::Ref<CardFull_UI> ref(view);
    if (state == CardState::InArmy) {
        view->DropedBack.AddListener([self, ref] {
            if (EditArmy* editor = self.Get()) editor->BackToList(ref);
        });
        view->button->onClick.AddListener([self, ref] {
            if (EditArmy* editor = self.Get())
                if (CardFull_UI* v = ref.Get()) editor->OpenInfo(v->card());
        });
        view->CardChangePosition.AddListener([self](int from, int to) {
            if (EditArmy* editor = self.Get()) editor->MoveCardInSquad(from, to);
        });
    } else {
        view->button->onClick.AddListener([self, ref] {
            if (EditArmy* editor = self.Get()) editor->WaitForSlot(ref.Get());
        });
    }
}

// A click on a reserve card has two meanings: with a slot selected the card goes into it, with
// none its info opens. The first selected slot in saveSlots order wins.
void EditArmy::WaitForSlot(CardFull_UI* view) {
    if (!view) return;
    SquadSlot* selected = nullptr;
    for (auto& slot : saveSlots)
        if (slot && slot->isSelected) {
            selected = slot.Get();
            break;
        }
    if (!selected) {
        OpenInfo(view->card());
        return;
    }
    engine::Ref<EditArmy> self(this);
    // The slots are redrawn whatever the answer was, so a refused card does not stay on display.
    selected->AddCardToArmy(view, [self](bool) {
        if (EditArmy* editor = self.Get()) editor->UpdateSlotsState();
    });
}

void EditArmy::BackToList(engine::Ref<CardFull_UI> ref) {
    CardFull_UI* view = ref.Get();
    if (!view || !CardsScrollView) return;
    engine::Transform* list = CardsScrollView->transform();
    // A card dropped from a slot hangs under the drop zone around the list, not under the list
    // itself, so a different parent means it still has to leave its squad. A view already in the
    // list is only moved to the front.
    if (view->transform()->parent() != list) {
        engine::Ref<EditArmy> self(this);
        for (auto& [i, slot] : squadSlots) {
            CardFull_UI* shown = slot ? slot->squadMemberUI() : nullptr;
            // The slot is found by card id rather than by view.
            if (!shown || !shown->card() || !view->card() || shown->card()->Id() != view->card()->Id()) continue;
            slot->RemoveCardFromArmy([self](bool) {
                if (EditArmy* editor = self.Get()) editor->UpdateSlotsState();
            });
            break;
        }
        // The drop kept the view's world position; taking the list's space and zeroing the
        // position undoes what the drag left behind.
        view->transform()->SetParent(list, false);
        view->transform()->localPosition = engine::Vector3::zero();
        view->transform()->localScale = list->localScale;
    }
    view->transform()->SetAsFirstSibling();
    SetCardState(view, CardState::InReserve);
    // The list's next fill hides or reuses it like its own views: one view per card.
    if (std::find(cardInstances.begin(), cardInstances.end(), ref) == cardInstances.end()) cardInstances.push_back(ref);
}

// Moves a card between squads in two requests, the target first. With card 7 in squad 0 and card 9
// in squad 2, moving 0 to 2 first puts 7 into squad 2 and, once that is accepted, 9 into squad 0.
// If squad 2 was empty, the second request empties squad 0 instead. If the second half fails,
// AfterMoveRefused restores squad 2.
void EditArmy::MoveCardInSquad(int startPosition, int endPosition) {
    SquadSlot* start = Slot(startPosition);
    SquadSlot* end = Slot(endPosition);
    CardFull_UI* moved = start ? start->squadMemberUI() : nullptr;
    // Without a target or a card to move no request is sent, but the redraw is still needed to put
    // the dragged view back.
    if (!end || !moved) {
        UpdateSlotsState();
        return;
    }
    // The target's view and card id are kept before the first request, because afterwards that
    // slot shows the moved card. An id of 0 records that the squad was empty.
    engine::Ref<CardFull_UI> buffer(end->squadMemberUI());
    const int targetHad = buffer && buffer->card() ? buffer->card()->Id() : 0;
    engine::Ref<EditArmy> self(this);
    engine::Ref<SquadSlot> startRef(start);
    // Either half may have reached the server without its answer reaching us: the target squad
    // is put back as it was, whatever the server did, and the player is told.
    auto lost = [self, endPosition, targetHad] {
        if (EditArmy* e = self.Get()) e->AfterMoveRefused(endPosition, targetHad, true);
    };
    end->AddCardToArmy(moved, [self, startRef, buffer, targetHad, endPosition, lost](bool accepted) {
        EditArmy* editor = self.Get();
        if (!editor) return;
        // A refused first half counts as no change, so nothing has to be restored and a redraw is
        // enough.
        if (!accepted) {
            editor->UpdateSlotsState();
            return;
        }
        auto second = [self, targetHad, endPosition](bool done) {
            EditArmy* e = self.Get();
            if (!e) return;
            if (done) e->UpdateSlotsState();
            else e->AfterMoveRefused(endPosition, targetHad, false);
        };
        SquadSlot* from = startRef.Get();
        if (!from) return;
        if (CardFull_UI* other = buffer.Get()) from->AddCardToArmy(other, second, lost);
        else from->RemoveCardFromArmy(second, lost);
    }, lost);
}

// The source squad was not changed (or may not have been): put the target squad back as it was,
// so the moved card is in one squad only and a swapped card stays in the army; then show what the
// server holds. A refusal was shown by the common handling; a lost answer is told here.
void EditArmy::AfterMoveRefused(int target, int restoreCardId, bool tellPlayer) {
    engine::Ref<EditArmy> self(this);
    // Runs after the player's state has been fetched, so that UpdateSlotsState, through
    // CurrentArmy, draws the fresh army.
    auto redraw = [self, tellPlayer](bool) {
        if (EditArmy* editor = self.Get()) editor->UpdateSlotsState();
        if (tellPlayer) Kestrune::CardAlert::Show("PopUpOneButton", Kestrune::BarracksTabs::kCardRequestFailed);
    };
    SquadSlot* slot = Slot(target);
    // With no slot to restore through, the step is left out and only the player's state is
    // fetched.
    if (!slot) {
        Kestrune::IOManager::Instance().UpdatePlayerState(redraw);
        return;
    }
    auto refresh = [redraw] { Kestrune::IOManager::Instance().UpdatePlayerState(redraw); };
    // The same refresh serves an answer, good or bad, and a lost one, so the screen ends up
    // showing the server's state however the restoring went.
    slot->SyncSquad(restoreCardId, [refresh](bool) { refresh(); }, refresh);
}

void EditArmy::OpenInfo(std::shared_ptr<CardRuntime> card) {
    Kestrune::ArmyPopups::OpenCardInfo(std::move(card), nullptr, currentCanvas.Get());
}

// The combo's first card type decides which card stands for it: for types 12 and 5, the first army
// card of type 12 is opened and 5 is not looked at. The army is the one for which the icon was
// made.
void EditArmy::OpenAbilityInfo(std::shared_ptr<Kestrune::TeamAbility> teamAbility, std::shared_ptr<Army> army) {
    if (!teamAbility || !army || teamAbility->CardTypes.empty()) return;
    for (const auto& card : army->Cards())
        if (card && card->CardTypeId() == teamAbility->CardTypes.front()) {
            Kestrune::ArmyPopups::OpenCardInfo(card, teamAbility, nullptr);
            return;
        }
    engine::Log::Write("EditArmy: no card of the army leads combo " + std::to_string(teamAbility->Id));
}

EditArmy* EditArmy::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    // Without a parent there is nothing to stretch over, so the root gets a fixed size.
    auto* root = parent ? ui::Stretched(parent, name) : ui::Child(nullptr, name, {0, 0}, {1440, 2000});
    auto* editor = root->AddComponent<EditArmy>();
    editor->armyNumberText = ui::AddText(ui::Child(root, "ArmyTitle", {0, 900}, {600, 80}), "", 48);
    auto* slots = ui::Child(root, "Slots", {0, 500}, {1400, 420});
    // Slots 260 wide stand 280 apart, leaving gaps of 20. Together they reach from -690 to 690,
    // inside the row's 1400.
    for (int i = 0; i < 5; ++i) {
        auto* go = ui::Child(slots, "Slot" + std::to_string(i + 1), {-560.f + 280.f * i, 0}, {260, 380});
        ui::AddImage(go, {0.2f, 0.17f, 0.13f, 1});
        go->AddComponent<Kestrune::DropAndSwithHandler>();
        auto* add = ui::Child(go, "AddCard" + std::to_string(i + 1), {0, 0}, {120, 120});
        ui::AddImage(add, ui::kButton);
        add->AddComponent<engine::Button>();
        ui::AddText(ui::Child(add, "Label", {0, 0}, {120, 120}), "+", 60);
        auto* shine = ui::Child(go, "Shine", {0, 0}, {270, 390});
        ui::AddImage(shine, {1, 0.9f, 0.4f, 0.4f}, false);
        shine->SetActive(false);
        auto* slot = go->AddComponent<SquadSlot>();
        slot->Button = add;
        slot->Shine = shine;
        slot->ActivateSlot(false);
        editor->saveSlots.push_back(slot);
    }
    editor->AbilitiesPanel = ui::Child(root, "AbilitiesPanel", {0, 230}, {1400, 100});
    auto* bar = engine::Instantiate<IndicatingBar>(engine::Resources::Load("Widgets/IndicatingBar"), root->transform());
    // If no bar could be made, ManaCostIndicator stays empty and PopulateWithInfo skips it.
    if (bar) {
        bar->gameObject()->name = "ManaCost";
        bar->transform()->localPosition = {0, 140, 0};
        editor->ManaCostIndicator = bar;
    }
    // The drop zone holds the list, so that a slot card dropped on the list arrives outside it.
    auto* zone = ui::Child(root, "ReserveDropZone", {0, -450}, {1400, 1000});
    ui::AddImage(zone, {0.1f, 0.08f, 0.06f, 1});
    zone->AddComponent<Kestrune::DropOffHandler>();
    editor->CardsScrollView = ui::Stretched(zone, "CardsScrollView");
    auto* grid = editor->CardsScrollView->AddComponent<engine::GridLayoutGroup>();
    // Five cards fit in a row of the 1400 wide zone: 5 x 260 + 4 x 20 = 1380.
    grid->cellSize = {260, 360};
    grid->spacing = {20, 20};
    editor->CardPrefab = engine::Resources::Load("Cards/CardFull_UI");
    editor->AbilityIconPrefab = engine::Resources::Load("Cards/TeamAbillityIcon");
    editor->Init();
    return editor;
}

}  // namespace Orvenna_Main::Scripts::GUI
