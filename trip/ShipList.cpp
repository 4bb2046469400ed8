/*
 * Fetches ships from the server, turns them into cards in a list, and lets a second popup ask for
 * a new set. Answers arrive later in callbacks, which hold a Ref to their popup and test it before
 * touching it, since the popup may be gone by then. A successful refresh finds the open list by
 * its tag and makes it reload itself. The builders at the end assemble the popups and the card in
 * code, and RegisterTemplates ties them to the paths they are loaded by.
 */
#include "trip/ShipList.h"

#include <charconv>
#include <cmath>

#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "core/popups/PopupOneButton.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "records/TripRecords.h"

using namespace Kestrune;

// Skips leading spaces only, then reads digits with an optional minus sign and ignores what
// follows: " 42 gems" gives 42 and "-3" gives -3. Empty text, a leading "+" or a number too large
// for long long gives 0, so callers can't tell a bad value from a real zero.
long long ShipNumber(const std::string& text) {
    long long value = 0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ') ++begin;
    auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
    return ec == std::errc() ? value : 0;
}

namespace {

// Text that ReadBooleanText can't read as a boolean counts as false, so an odd answer takes the
// failure path.
bool SaysTrue(const std::string& success) { return IOManager::ReadBooleanText(success).value_or(false); }

void SetText(engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Walks from the last child to the first, so the indexes still to be visited stay valid even if a
// child leaves the parent at once.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

}  // namespace

// --- Countdown ----------------------------------------------------------------------------

std::string BackTimer::Format(float seconds) {
    // Zero, negative and NaN input all give 0. The fraction is dropped before splitting, so 7325.8
    // becomes 7325 and prints as "2h.2m.5s."; hours don't wrap into days, so 90000 prints as
    // "25h.0m.0s.".
    long long total = seconds > 0 ? (long long)std::floor(seconds) : 0;
    return std::to_string(total / 3600) + "h." + std::to_string(total / 60 % 60) + "m." + std::to_string(total % 60) +
           "s.";
}

void BackTimer::RunTimer(float timeLeft) {
    timeRemainig = timeLeft;
    StartCoroutine(Tick());
}

// Takes a second off before each wait: a start of 3 goes to 2, waits, goes to 1, waits, then
// reaches 0 and ends. A start of 1 or less ends without waiting, and the clamp keeps the stored
// time from going below zero.
engine::Task BackTimer::Tick() {
    while (true) {
        timeRemainig -= 1;
        if (timeRemainig <= 0) {
            timeRemainig = std::max(timeRemainig, 0.0f);
            co_return;
        }
        co_await engine::WaitSeconds{1.0f};
    }
}

// Rewrites the label each frame from the stored time, so Tick only has to change the number.
// Before RunTimer is called the label reads "0h.0m.0s.".
void BackTimer::Update() {
    if (TimerText) TimerText->text = Format(timeRemainig);
}

// --- Ship card ------------------------------------------------------------------------------

void ShipManager::InitiateShip(const std::string& price, const std::string& infoDescription, const std::string& name,
                               const std::string& description, const std::string& boss, const std::string& prize) {
    // The card has no label for the long description, so it is kept here until ShowShipFullInfo
    // needs it.
    shipInfoDesc = infoDescription;
    SetText(shipPrice, price);
    SetText(shipName, name);
    SetText(shipDescription, description);
    SetText(wanderingBoss, boss);
    SetText(prizeCard, prize);
}

void ShipManager::ShowShipFullInfo() {
    // Goes two levels up, from the card past the grid to the window, so the detail popup isn't a
    // grid child and ReloadWindow's clearing of the grid leaves it alone. Without a parent the
    // popup is created with no parent at all.
    engine::Transform* up = transform()->parent() ? transform()->parent()->parent() : nullptr;
    auto* info = engine::Instantiate<ShipFullInfoPopup>(ShipInfoPopup, up);
    if (!info) return;
    if (info->shipName) info->shipName->text = shipName ? shipName->text : "";
    if (info->shipInfoDescription) info->shipInfoDescription->text = shipInfoDesc;
    if (info->shipHint) info->shipHint->text = "Ololo azazaaza hahaha";
}

// --- Ship list -----------------------------------------------------------------------------

void PopupShip::OnEnable() {
    Popup::OnEnable();
    if (!Scene) Scene = engine::FindObjectOfType<BaseScene>();
    // Stays invisible until ReloadWindow reports back: success fades it in over 0.2 seconds,
    // failure closes it without it having been shown.
    if (canvasGroup) canvasGroup->alpha = 0;
    DestroyChildren(GridParent.Get());
    engine::Ref<PopupShip> self(this);
    ReloadWindow([self](bool ok) {
        if (!self) return;
        if (ok) {
            if (self->canvasGroup) engine::Tweens::Fade(self->canvasGroup.Get(), 1, 0.2f);
        } else {
            self->Close();
        }
    });
}

// Empties the grid first, so old cards vanish before the answer comes and a failed reload leaves
// it empty. The callback may be empty; otherwise it gets true only when the popup still exists and
// the server reported success.
void PopupShip::ReloadWindow(std::function<void(bool)> callback) {
    DestroyChildren(GridParent.Get());
    engine::Ref<PopupShip> self(this);
    StartCoroutine(IOManager::Instance().SendRequest<PopupShip_GetAvaliableShipsResponse>(
        "EnterJourney.do", std::make_shared<PopupShip_GetAvaliableShipsRequest>(),
        [self, callback](std::shared_ptr<PopupShip_GetAvaliableShipsResponse> answer) {
            // Tests the popup first, so ok is false when it has been destroyed and the loop below
            // never touches self. The callback still runs in that case, which is why OnEnable's
            // lambda checks its own Ref.
            bool ok = self && SaysTrue(answer->Success);
            if (ok) {
                // Shows at most three ships, whatever the answer holds: five regions give cards
                // for the first three, one region gives one card.
                for (size_t i = 0; i < answer->Regions.size() && i < 3; ++i) {
                    const ShipRegion& ship = answer->Regions[i];
                    auto* card = engine::Instantiate<ShipManager>(self->ShipPrefab, self->GridParent.Get());
                    self->RefreshCost = answer->RefreshCost;
                    self->RefreshTime = answer->RefreshTime;
                    if (card)
                        card->InitiateShip(ship.JoinCost, ship.InfoDescription, ship.Title, ship.Description,
                                           ship.BossGraphicPartName, ship.FinalCardGraphicPartName);
                }
            }
            if (callback) callback(ok);
        },
        true, false,
        [callback] {
            // The list waits unseen for the answer: without one it goes.
            if (callback) callback(false);
        }));
}

void PopupShip::RefreshShipListPopup() {
    if (!Scene) return;
    // Copied by value so the popup's setup doesn't depend on this list still existing, or on a
    // reload changing the fields meanwhile.
    const std::string cost = RefreshCost, time = RefreshTime;
    Scene->OpenPopup<ShipUpdateListPopup>(ShipUpdateListPopup::kTemplate, [cost, time](ShipUpdateListPopup* popup) {
        if (!popup) return;
        popup->timeRemaining = float(ShipNumber(time));
        // ShipNumber turns unreadable text into 0, so "0", an empty cost and a cost without a
        // leading number all show "FREE"; "15" is shown as it came.
        if (popup->RefreshCost) popup->RefreshCost->text = ShipNumber(cost) <= 0 ? "FREE" : cost;
        SetText(popup->ShipsRefresh, "Вы можете обновить список кораблей228");
        SetText(popup->ShipsRefreshAvaliability, "Бесплатное обновление корабля будет доступно 228:");
        SetText(popup->GemsInBank, "Ваш баланс:");
        SetText(popup->YourGems, "228322");
    });
}

void PopupShip::GetAnswer() {
    engine::Log::Write("0" + RefreshTime);
    engine::Log::Write("PopupShip+GetAvaliableShipsRequest");
}

// --- Refresh popup --------------------------------------------------------------------------

void ShipUpdateListPopup::Start() {
    Popup::Start();
    GetAnswer();
}

void ShipUpdateListPopup::GetAnswer() {
    engine::Ref<ShipUpdateListPopup> self(this);
    StartCoroutine(IOManager::Instance().SendRequest<ShipUpdateListPopup_GetAvaliableShipsResponse>(
        "EnterJourney.do", std::make_shared<ShipUpdateListPopup_GetAvaliableShipsRequest>(),
        [self](std::shared_ptr<ShipUpdateListPopup_GetAvaliableShipsResponse> answer) {
            // A failed answer carries no countdown to run.
            if (!self || !SaysTrue(answer->Success)) return;
            // Replaces the value RefreshShipListPopup set with the server's current one, then
            // starts the BackTimer that BuildUpdate put on the Ship object.
            self->timeRemaining = float(ShipNumber(answer->RefreshTime));
            if (self->Ship)
                if (auto* timer = self->Ship->GetComponent<BackTimer>()) timer->RunTimer(self->timeRemaining);
        }));
}

void ShipUpdateListPopup::RefreshShips() {
    engine::Ref<ShipUpdateListPopup> self(this);
    StartCoroutine(IOManager::Instance().SendRequest<ShipUpdateListPopup_GetAvaliableShipsResponse>(
        "RefreshJourney.do", std::make_shared<ShipUpdateListPopup_GetAvaliableShipsRequest>(),
        [self](std::shared_ptr<ShipUpdateListPopup_GetAvaliableShipsResponse> answer) {
            engine::Log::Write("1");
            engine::Log::Write(answer->ErrorCode);
            engine::Log::Write(answer->Success);
            engine::Log::Write("2");
            if (!self) return;
            // Compares the raw text instead of using SaysTrue, so just these two exact spellings
            // act; with anything else the popup stays open unchanged.
            if (answer->Success == "false") {
                // Placed beside this popup under the same parent, not inside it, so the error
                // isn't tied to this popup's own object.
                auto* error = engine::Instantiate<PopupOneButton>(self->ErrorPrefab, self->transform()->parent());
                if (!error) return;
                error->gameObject()->SetActive(true);
                error->transform()->SetPosition({0, 0, 0});
                if (error->Message) error->Message->text = "\n\n" + answer->ErrorCode;
                if (error->buttonText) error->buttonText->text = "OK";
            } else if (answer->Success == "true") {
                // The list's reload runs as a coroutine on the list itself, so closing this popup
                // right afterwards doesn't concern it.
                self->StartOver();
                self->Close();
            }
        }));
}

// Finds the list by the tag BuildList gives it, and does nothing more when none is found. The null
// callback means a failed reload leaves the list open, unlike the first load in OnEnable.
void ShipUpdateListPopup::StartOver() {
    engine::GameObject* tagged = engine::GameObject::FindWithTag("ShipTag");
    Shipzor = tagged;
    if (auto* list = tagged ? tagged->GetComponent<PopupShip>() : nullptr) list->ReloadWindow(nullptr);
}

// --- Templates --------------------------------------------------------------------------------

namespace ShipList {
namespace {

engine::GameObject* BuildInfo() {
    auto* root = engine::GameObject::CreateUI("ShipInfoPopup");
    auto* popup = root->AddComponent<ShipFullInfoPopup>();
    auto* window = PopupFrame::Build(popup, root, {1000, 1200});
    popup->shipName = UiBuild::AddText(UiBuild::Child(window, "ShipName", {0, 450}, {900, 90}), "", 52);
    popup->shipInfoDescription = UiBuild::AddText(UiBuild::Child(window, "ShipInfo", {0, 150}, {900, 400}), "", 36);
    popup->shipHint = UiBuild::AddText(UiBuild::Child(window, "ShipHint", {0, -250}, {900, 90}), "", 32);
    auto* close = PopupFrame::AddButton(window, "CloseButton", {0, -480}, "Close");
    engine::Ref<ShipFullInfoPopup> self(popup);
    // Destroys the object directly, matching ShowShipFullInfo, which instantiates it itself and
    // doesn't go through the scene's OpenPopup.
    close->onClick.AddPersistentListener([self] {
        if (self) engine::Object::Destroy(self->gameObject());
    });
    return root;
}

engine::GameObject* BuildCard() {
    auto* root = UiBuild::Child(nullptr, "ShipCard", {0, 0}, {1000, 300});
    UiBuild::AddImage(root, UiBuild::kButton);
    auto* card = root->AddComponent<ShipManager>();
    card->shipName = UiBuild::AddText(UiBuild::Child(root, "ShipName", {0, 100}, {900, 70}), "", 44);
    card->shipDescription = UiBuild::AddText(UiBuild::Child(root, "ShipDescription", {0, 30}, {900, 60}), "", 32);
    card->shipPrice = UiBuild::AddText(UiBuild::Child(root, "ShipPrice", {-300, -50}, {300, 60}), "", 32);
    card->wanderingBoss = UiBuild::AddText(UiBuild::Child(root, "WanderingBoss", {0, -50}, {300, 60}), "", 32);
    card->prizeCard = UiBuild::AddText(UiBuild::Child(root, "PrizeCard", {300, -50}, {300, 60}), "", 32);
    // Has to be set for the Info button to work, since ShowShipFullInfo instantiates this
    // template.
    card->ShipInfoPopup = engine::Resources::Load("_graphic/Trip/ShipInfoPopup");
    auto* info = PopupFrame::AddButton(root, "InfoButton", {0, -120}, "Info");
    engine::Ref<ShipManager> self(card);
    info->onClick.AddPersistentListener([self] {
        if (self) self->ShowShipFullInfo();
    });
    return root;
}

engine::GameObject* BuildList() {
    auto* root = engine::GameObject::CreateUI("PopupShip");
    // StartOver searches for this tag, so changing it in one place alone would stop a refresh from
    // reloading the list.
    root->tag = "ShipTag";
    auto* popup = root->AddComponent<PopupShip>();
    auto* window = PopupFrame::Build(popup, root, {1100, 1600});
    // Must stay a direct child of the window: cards are created under it, and ShowShipFullInfo
    // counts on the window being the card's grandparent.
    popup->GridParent = UiBuild::Child(window, "Grid", {0, 50}, {1000, 1100})->transform();
    popup->ShipPrefab = engine::Resources::Load("_graphic/Trip/ShipCard");
    auto* refresh = PopupFrame::AddButton(window, "RefreshButton", {-250, -700}, "Refresh");
    auto* close = PopupFrame::AddButton(window, "CloseButton", {250, -700}, "Close");
    engine::Ref<PopupShip> self(popup);
    refresh->onClick.AddPersistentListener([self] {
        if (self) self->RefreshShipListPopup();
    });
    close->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

engine::GameObject* BuildUpdate() {
    auto* root = engine::GameObject::CreateUI("ShipUpdatePopup");
    auto* popup = root->AddComponent<ShipUpdateListPopup>();
    auto* window = PopupFrame::Build(popup, root, {1000, 1200});
    popup->ShipsRefresh = UiBuild::AddText(UiBuild::Child(window, "ShipsRefresh", {0, 450}, {900, 80}), "", 36);
    popup->ShipsRefreshAvaliability = UiBuild::AddText(UiBuild::Child(window, "Availability", {0, 350}, {900, 80}), "", 32);
    // One object carries both the timer and its text; GetAnswer reaches the BackTimer through this
    // field, so the component must sit on this very object.
    popup->Ship = UiBuild::Child(window, "Ship", {0, 250}, {600, 80});
    auto* timer = popup->Ship->AddComponent<BackTimer>();
    timer->TimerText = UiBuild::AddText(popup->Ship.Get(), "", 40);
    popup->RefreshCost = UiBuild::AddText(UiBuild::Child(window, "RefreshCost", {0, 100}, {600, 80}), "", 40);
    popup->GemsInBank = UiBuild::AddText(UiBuild::Child(window, "GemsInBank", {-200, -50}, {400, 80}), "", 32);
    popup->YourGems = UiBuild::AddText(UiBuild::Child(window, "YourGems", {200, -50}, {400, 80}), "", 32);
    popup->ErrorPrefab = engine::Resources::Load("_Popups/PopupOneButton");
    auto* go = PopupFrame::AddButton(window, "RefreshShipsButton", {-250, -480}, "Refresh");
    auto* close = PopupFrame::AddButton(window, "CloseButton", {250, -480}, "Close");
    engine::Ref<ShipUpdateListPopup> self(popup);
    go->onClick.AddPersistentListener([self] {
        if (self) self->RefreshShips();
    });
    close->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return root;
}

}  // namespace

// The first two paths must match the Load calls in BuildCard and BuildList exactly. Each nested
// template is registered ahead of the one that loads it.
void RegisterTemplates() {
    engine::Resources::Register("_graphic/Trip/ShipInfoPopup", BuildInfo);
    engine::Resources::Register("_graphic/Trip/ShipCard", BuildCard);
    engine::Resources::Register("_Popups/PopupShip", BuildList);
    engine::Resources::Register("_Popups/ShipUpdatePopup", BuildUpdate);
}

}  // namespace ShipList
