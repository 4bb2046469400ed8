/*
 * Keeps three things in step: the squad in the player's model, the card views on screen and the
 * server. PopulateWithInfo builds the views, then UpdateSlotsState orders them, seats them in
 * slots and redraws combos and stats. Taps and drops wired in SetCardState lead to an add, a move
 * or a removal, which changes the model at once and passes a copy of the former members to
 * SyncSquadWithServer. The answer confirms the change or puts that copy back and rebuilds the
 * popup. A squad that no army of the player holds can't be edited.
 */
#include "legacy/popups/PopupEditSquad.h"

#include <algorithm>

#include "armies/ItemDragHandler.h"
#include "cards/PopupFullCardInfo.h"
#include "cards/TeamAbillityIcon.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "model/cards/CardRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "records/ArmyResponses.h"

using Kestrune::CardRuntime;
using Kestrune::Player;

namespace {

constexpr const char* kOneCopy = "Can't add that card in that army. One copy of this cards already in.";
constexpr const char* kNoMana =
    "Can't add that card in that army. Not enough maximum value of Mana. Please increase your level, to add more cards in your army ...";
constexpr const char* kSyncFailed = "Something went wrong... Change cards in squad and try again.";

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

// Null both for a missing name and for an empty entry; UpdateSlotsState then shows 0.
std::shared_ptr<Kestrune::Stat> Named(const Kestrune::SquadRuntime& squad, const char* name) {
    const auto* stat = squad.namedStats.Find(name);
    return stat ? *stat : nullptr;
}

}  // namespace

void PopupEditSquad::Awake() {
    Popup::Awake();
    _format.groupSeparator = " ";
}

// The squad belongs to the player's armies and can outlive the popup, so the listener has to come
// off here. followed_ keeps the very squad it was added to, even if _squad has changed since.
void PopupEditSquad::OnDestroy() {
    if (followed_) followed_->wasUpdated.RemoveListener(updated_);
    followed_.reset();
}

// Compares shared pointers, not numbers: another squad object with the same squadNumber is not
// taken for this one.
std::shared_ptr<Kestrune::Army> PopupEditSquad::CurrentArmy() const {
    for (const auto& army : Player::Instance().Armies)
        if (army && std::find(army->ArmySquads.begin(), army->ArmySquads.end(), _squad) != army->ArmySquads.end()) return army;
    return nullptr;
}

std::shared_ptr<Kestrune::SquadRuntime> PopupEditSquad::currentSquad() const { return CurrentArmy() ? _squad : nullptr; }

int PopupEditSquad::SquadSize() const {
    return Player::_gameConfiguration.get() ? Player::_gameConfiguration->maxSizeOfSquad : 4;
}

CardFull_UI* PopupEditSquad::MakeView(const std::shared_ptr<CardRuntime>& card, engine::Transform* parent, bool lightVersion) {
    auto* view = engine::Instantiate<CardFull_UI>(CardPrefab, parent);
    if (view) view->PopulateWithInfo(card, lightVersion);
    return view;
}

// Old views go first because LoadReserveCards only appends; a second call would otherwise list the
// reserve twice. A squad outside the player's armies leaves both slots and reserve empty.
void PopupEditSquad::PopulateWithInfo(std::shared_ptr<Kestrune::SquadRuntime> squad) {
    _squad = std::move(squad);
    DestroyChildren(CardsScrollView.Get());
    DestroyChildren(AbilitiesPanel.Get());
    for (auto& slot : saveSlots)
        if (slot)
            for (auto* view : slot->gameObject()->GetComponentsInChildren<CardFull_UI>(true)) engine::Object::Destroy(view->gameObject());
    PopulateSaveSlotWithSquadInfo();
    if (auto army = CurrentArmy()) LoadReserveCards(Player::Instance().GetReserveWithoutArmy(*army));
}

void PopupEditSquad::ClearSquadSlots() {
    for (auto& ref : squadMembers)
        if (auto* view = ref.Get()) engine::Object::Destroy(view->gameObject());
    for (auto& slot : saveSlots)
        if (slot)
            for (auto* view : slot->gameObject()->GetComponentsInChildren<CardFull_UI>(true)) engine::Object::Destroy(view->gameObject());
    DestroyChildren(AbilitiesPanel.Get());
}

void PopupEditSquad::PopulateSaveSlotWithSquadInfo() {
    // Must run before the list is emptied, since it finds views to destroy through squadMembers.
    ClearSquadSlots();
    squadMembers.clear();
    auto squad = currentSquad();
    auto army = CurrentArmy();
    if (!squad || !army) return;
    for (const auto& card : squad->squadMembers)
        if (auto* view = MakeView(card, transform(), false)) squadMembers.push_back(view);
    engine::Log::Write(" Load " + std::to_string(army->armyId) + " Army " + std::to_string(squad->squadNumber) + "Squad");
    // Leaving the earlier squad first keeps one subscription per popup; otherwise a rebuild, such
    // as after a refusal, would add a second listener and redraw twice for one update.
    if (followed_) followed_->wasUpdated.RemoveListener(updated_);
    followed_ = squad;
    engine::Ref<PopupEditSquad> self(this);
    updated_ = squad->wasUpdated.AddListener([self] {
        if (self) self->UpdateSlotsState();
    });
    UpdateSlotsState();
}

void PopupEditSquad::LoadReserveCards(const std::vector<std::shared_ptr<CardRuntime>>& cards) {
    for (const auto& card : cards)
        if (auto* view = MakeView(card, CardsScrollView.Get(), true)) SetCardState(view, CardState::InReserve);
}

// Makes the screen follow the model and can be run repeatedly, since it closes the slots, reseats
// the views and rebuilds the icons afresh. It runs on the squad's wasUpdated, after a fill and
// after an accepted sync.
void PopupEditSquad::UpdateSlotsState() {
    engine::Log::Write("UPDATING SLOTS STATE OF CURRENT SQUAD!!!!!!");
    for (auto& slot : saveSlots)
        if (slot) slot->ActivateSlot(false);
    auto squad = currentSquad();
    if (!squad) return;
    // Sorts the views into the model's order by card Id and drops those without a member. With
    // members B, A and views A, B, D the result is B, A; D, say a card dragged out, stays on
    // screen in the reserve but no longer counts as a squad view.
    std::vector<engine::Ref<CardFull_UI>> ordered;
    for (const auto& card : squad->squadMembers)
        for (auto& ref : squadMembers)
            if (CardFull_UI* view = ref.Get(); view && view->card() && card && view->card()->Id() == card->Id()) {
                ordered.push_back(ref);
                break;
            }
    squadMembers = ordered;
    if (saveSlots.size() >= squadMembers.size()) {
        for (size_t i = 0; i < squadMembers.size(); ++i) {
            CardFull_UI* view = squadMembers[i].Get();
            auto* slot = saveSlots[i].Get();
            if (!view || !slot) continue;
            view->transform()->SetParent(slot->transform(), false);
            view->transform()->localPosition = engine::Vector3::zero();
            view->transform()->localScale = engine::Vector3::one();
            if (auto* grid = slot->gameObject()->GetComponentInParent<engine::GridLayoutGroup>())
                if (auto* rect = dynamic_cast<engine::RectTransform*>(view->transform())) rect->sizeDelta = grid->cellSize;
            SetCardState(view, CardState::InArmy);
        }
    }
    // Cards fill the slots from index 0 without gaps, so the first free slot has the index
    // squadMembers.size(): with 3 cards and 4 slots it is slot 3, and with 4 cards none is opened.
    if (squadMembers.size() < saveSlots.size())
        if (auto* slot = saveSlots[squadMembers.size()].Get()) slot->ActivateSlot(true);

    DestroyChildren(AbilitiesPanel.Get());
    engine::Ref<PopupEditSquad> self(this);
    for (const auto& combo : squad->combos) {
        auto* icon = AbilitiesPanel ? engine::Instantiate<Kestrune::GUI::TeamAbillityIcon>(AbilityIconPrefab, AbilitiesPanel.Get()) : nullptr;
        if (!icon) continue;
        icon->PopulateWithInfo(combo);
        if (auto* button = icon->gameObject()->GetComponentInChildren<engine::Button>(true)) {
            // Turns off the click wired into the icon's template, so a tap doesn't run it along
            // with the listener added next.
            button->onClick.SetPersistentListenerState(0, false);
            button->onClick.AddListener([self, combo] {
                if (self) self->OpenAbilityInfo(combo, self->currentSquad());
            });
        }
    }
    attackStat = Named(*squad, "ATTACK");
    healthStat = Named(*squad, "HEALTH");
    if (auto* text = attackText.Get()) text->SetText(_format.Format(attackStat ? attackStat->BaseValue() : 0));
    if (auto* text = healthText.Get()) text->SetText(_format.Format(healthStat ? healthStat->BaseValue() : 0));
}

// Gives a view the behaviour of its place: a squad card can be dragged and a tap shows its
// details, while a reserve card can't be dragged and a tap offers it to WaitForSlot. Missing
// components are added, so a template may come without them.
void PopupEditSquad::SetCardState(CardFull_UI* view, CardState state) {
    if (!view) return;
    engine::GameObject* go = view->gameObject();
    auto* drag = go->GetComponent<Kestrune::ItemDragHandler>();
    if (!drag) drag = go->AddComponent<Kestrune::ItemDragHandler>();
    if (!go->GetComponent<engine::CanvasGroup>()) go->AddComponent<engine::CanvasGroup>();
    if (!view->button) view->button = go->GetComponent<engine::Button>() ? go->GetComponent<engine::Button>() : go->AddComponent<engine::Button>();
    drag->SetEnabled(state == CardState::InArmy);
    // The same view changes sides during its life, so the handlers of the former state must go;
    // otherwise a tap on a returned card would both open its details and try to add it.
    view->CardChangePosition.RemoveAllListeners();
    view->DropedBack.RemoveAllListeners();
    view->button->onClick.RemoveAllListeners();
    engine::Ref<PopupEditSquad> self(this);
    engine::Ref<CardFull_UI> ref(view);
    if (state == CardState::InArmy) {
        view->DropedBack.AddListener([self, ref] {
            CardFull_UI* v = ref.Get();
            if (!self || !v) return;
            if (auto* list = self->CardsScrollView.Get()) {
                v->transform()->SetParent(list, false);
                v->transform()->SetAsFirstSibling();
            }
            self->SetCardState(v, CardState::InReserve);
            self->RemoveCardFromArmy(v->card());
        });
        view->button->onClick.AddListener([self, ref] {
            if (self && ref) self->OpenInfo(ref->card());
        });
        view->CardChangePosition.AddListener([self](int start, int end) {
            engine::Log::Write("Change POSITION LISTENER!");
            if (self) self->MoveCardInSquad(start, end);
        });
    } else {
        view->button->onClick.AddListener([self, ref] {
            if (self && ref) self->WaitForSlot(ref.Get());
        });
    }
}

void PopupEditSquad::WaitForSlot(CardFull_UI* view) {
    if (!view) return;
    const bool selected = std::any_of(saveSlots.begin(), saveSlots.end(), [](const auto& s) { return s && s->isSelected; });
    if (!selected) {
        OpenInfo(view->card());
        return;
    }
    auto squad = currentSquad();
    // Copied before AddCardToSquad changes the list; taken later, it would already hold the new
    // card and a refusal could not undo the add.
    auto previous = squad ? squad->squadMembers : std::vector<std::shared_ptr<CardRuntime>>{};
    if (AddCardToSquad(view->gameObject())) SyncSquadWithServer([](bool) {}, previous);
}

bool PopupEditSquad::AddCardToSquad(engine::GameObject* cardIcon) {
    engine::Log::Write("Squad Size is" + std::to_string(squadMembers.size()) + " TRY to ADD");
    if (int(squadMembers.size()) >= SquadSize()) return true;
    auto* view = cardIcon ? cardIcon->GetComponent<CardFull_UI>() : nullptr;
    auto squad = currentSquad();
    auto army = CurrentArmy();
    if (!view || !view->card() || !squad || !army) return false;
    // The view goes in before the model changes, because UpdateSlotsState seats only views it
    // finds in squadMembers.
    squadMembers.push_back(view);
    const bool joins = army->CheckAddCardToSquad(*view->card(), squad->squadNumber);
    const auto* fatigue = Player::Instance().namedStats.Find("FATIGUE");
    // The cost is read after CheckAddCardToSquad, so it already includes the new card. With a
    // maximum of 20 and a cost of 18, a card of 2 gives 20 >= 20 and joins, while one of 3 gives
    // 21 and is refused. A missing FATIGUE stat counts as not enough.
    const bool mana = fatigue && *fatigue && (*fatigue)->MaxValue() >= army->ManaCostStat->EffectiveValue();
    if (joins && mana) {
        squad->squadMembers.push_back(view->card());
        squad->UpdateSquadInfo();
        army->Refresh();
        engine::Log::Write("Squad Size After is " + std::to_string(squad->squadMembers.size()));
        return true;
    }
    // The army raised its cost for a card that did not join: the cost is its cards' sum again.
    army->Refresh();
    squadMembers.pop_back();
    view->DropedBack.Invoke();
    // The mana text is chosen only when the army accepted the card; if both tests fail, the player
    // reads the copy text.
    const std::string message = Kestrune::GameController::Instance().GetTranslate(joins ? kNoMana : kOneCopy);
    if (BaseScene* scene = parentScene ? parentScene.Get() : Kestrune::GameController::Instance().scene())
        scene->OpenPopup<PopupOneButton>("PopupOneButton", [message](PopupOneButton* popup) {
            if (!popup) return;
            if (popup->Message) popup->Message->SetText(message);
            if (popup->buttonText) popup->buttonText->SetText("OK");
        });
    return false;
}

void PopupEditSquad::MoveCardInSquad(int startPosition, int endPosition) {
    auto squad = currentSquad();
    if (!squad) return;
    auto previous = squad->squadMembers;
    // A drop on the slot after the last card means the last place: in a squad of 3, slot 3 becomes
    // index 2.
    if (endPosition >= int(squad->squadMembers.size())) endPosition = int(squad->squadMembers.size()) - 1;
    squad->squadMembers = squad->ChangeMemberPosition(startPosition, endPosition);
    squad->UpdateSquadInfo();
    SyncSquadWithServer([](bool) {}, previous);
    engine::Log::Write("CHANGE! from  " + std::to_string(startPosition) + " To " + std::to_string(endPosition));
}

// The DropedBack handler has already moved the view to the reserve list, so only the model is
// changed here. A card that isn't a member leaves the list as it was, and the squad is still sent.
void PopupEditSquad::RemoveCardFromArmy(std::shared_ptr<CardRuntime> card) {
    auto squad = currentSquad();
    if (!squad) return;
    auto previous = squad->squadMembers;
    auto& members = squad->squadMembers;
    if (auto it = std::find(members.begin(), members.end(), card); it != members.end()) members.erase(it);
    squad->UpdateSquadInfo();
    if (auto army = CurrentArmy()) army->Refresh();
    SyncSquadWithServer([](bool) {}, previous);
}

// Sends the squad's whole member list, not the change, so the request looks the same for an add, a
// move and a removal. A non-empty result gets false at once if no army holds the squad, otherwise
// it is called when the answer comes.
void PopupEditSquad::SyncSquadWithServer(std::function<void(bool)> result, std::vector<std::shared_ptr<CardRuntime>> previous) {
    auto army = CurrentArmy();
    auto squad = currentSquad();
    if (!army || !squad) {
        if (result) result(false);
        return;
    }
    auto request = std::make_shared<Kestrune::UpdateSquadDataRequest>();
    request->army = army->armyId;
    // The request numbers squads one higher than the model: squadNumber 0 is sent as 1.
    request->squad = squad->squadNumber + 1;
    for (const auto& card : squad->squadMembers)
        if (card) request->cards.push_back(card->Id());
    // The answer may come after the popup is closed or the player's data replaced. These
    // references let the callback find out, and the model is still restored when only the popup is
    // gone.
    engine::Ref<PopupEditSquad> self(this);
    std::weak_ptr<Kestrune::Army> armyRef = army;
    std::weak_ptr<Kestrune::SquadRuntime> squadRef = squad;
    Kestrune::IOManager::Instance().SendNewRequest<Kestrune::UpdateSquadDataResponse>(
        "UpdateArmy.do", request,
        [self, result, armyRef, squadRef, previous](std::shared_ptr<Kestrune::UpdateSquadDataResponse> answer) {
            auto army = armyRef.lock();
            auto squad = squadRef.lock();
            // No answer at all counts as a refusal.
            const bool accepted = answer && answer->Success == "true";
            engine::Log::Write(std::string("Result =") + (accepted ? "True" : "False"));
            if (accepted) {
                // An army whose squads are all empty isn't made the default, as after its last
                // card was removed.
                if (army && std::any_of(army->ArmySquads.begin(), army->ArmySquads.end(),
                                        [](const auto& s) { return s && !s->squadMembers.empty(); }))
                    Player::Instance().SetDefaultArmy(army->armyId);
                if (self) self->UpdateSlotsState();
                if (result) result(true);
                return;
            }
            // The server kept the squad as it was: so does the screen.
            if (squad) {
                squad->squadMembers = previous;
                squad->UpdateSquadInfo();
            }
            if (army) army->Refresh();
            if (self) {
                self->ClearScrollView();
                self->PopulateWithInfo(self->_squad);
                const std::string message = Kestrune::GameController::Instance().GetTranslate(kSyncFailed);
                if (BaseScene* scene = self->parentScene ? self->parentScene.Get() : Kestrune::GameController::Instance().scene())
                    scene->OpenPopup<PopupOneButton>("PopUpOneButton", [message](PopupOneButton* popup) {
                        if (popup && popup->Message) popup->Message->SetText(message);
                    });
            }
            if (result) result(false);
        });
}

void PopupEditSquad::OpenInfo(std::shared_ptr<CardRuntime> card) {
    BaseScene* scene = parentScene ? parentScene.Get() : Kestrune::GameController::Instance().scene();
    if (!scene || !card) return;
    scene->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [card](PopupFullCardInfo* popup) {
        if (popup) popup->LoadCardInfo(card, nullptr);
    });
}

// The popup needs a card to show the ability on, so the first member of the combo's first card
// type is picked. If CardTypes starts with 7 and the members are of types 3, 7 and 7, the second
// one is used; with no match nothing opens.
void PopupEditSquad::OpenAbilityInfo(std::shared_ptr<Kestrune::TeamAbility> combo, std::shared_ptr<Kestrune::SquadRuntime> squad) {
    BaseScene* scene = parentScene ? parentScene.Get() : Kestrune::GameController::Instance().scene();
    if (!scene || !combo || !squad || combo->CardTypes.empty()) return;
    std::shared_ptr<CardRuntime> card;
    for (const auto& member : squad->squadMembers)
        if (member && member->CardType() && member->CardType()->CardTypeId == combo->CardTypes.front()) {
            card = member;
            break;
        }
    if (!card) return;
    scene->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [card, combo](PopupFullCardInfo* popup) {
        if (!popup) return;
        popup->LoadCardInfo(card, nullptr);
        popup->LoadAbilityInfo(combo);
    });
}

void PopupEditSquad::ClearScrollView() { DestroyChildren(CardsScrollView.Get()); }
