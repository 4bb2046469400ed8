#include "widgets/PopupUseItem.h"

#include <cmath>
#include <limits>
#include <utility>

#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "widgets/UI_ResourceIcon.h"

using Kestrune::ResourceRuntime;

namespace {

std::shared_ptr<ResourceRuntime> PlayerGemsResource() {
    const auto* found = Kestrune::Player::Instance().namedResources.Find("Premium money");
    return found ? *found : nullptr;
}

void Show(engine::Component* part, bool show) {
    if (part) part->gameObject()->SetActive(show);
}

void Colour(UI_ResourceIcon* icon, engine::Color colour) {
    if (icon && icon->indicator && icon->indicator->ProgressText) icon->indicator->ProgressText->color = colour;
}

// The ceiling of a gems price as an int; a price beyond int reads as the largest int, so that
// nobody can pay it.
int GemsPrice(float priceInGems) {
    const double price = std::ceil(double(priceInGems));
    if (!(price > 0)) return 0;
    if (price >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return int(price);
}

}  // namespace

int PopupUseItem::PlayerGems() {
    auto gems = PlayerGemsResource();
    return gems ? gems->Amount() : 0;
}

void PopupUseItem::PopulateWithInfo(std::shared_ptr<ResourceRuntime> item, const std::string& message,
                                    const std::string& buttonText, UseItemTypes actionType) {
    afterUseEvent.RemoveAllListeners();
    Item = std::move(item);
    const std::string type = Item ? Item->type : std::string();
    Show(PS_StaminaBottle.Get(), type == "Endurance bottle");
    Show(PS_ManaBottle.Get(), type == "Fatigue bottle");
    if (Message) Message->SetText(message);
    if (!buttonText.empty() && this->buttonText) this->buttonText->SetText(buttonText);
    ShowIcon(Item);
    if (auto* icon = icon_.Get()) icon->ShowBackground(false);
    request_ = std::make_shared<UseItemData>();
    const int amount = Item ? Item->Amount() : 0;
    if (actionType == UseItemTypes::BUY || amount <= 0) {
        HideLabel();
        const int price = GemsPrice(Item ? Item->PriceInGems : 0);
        request_->useType = actionType;
        Colour(icon_.Get(), actionType == UseItemTypes::BUY_AND_USE || amount <= 0 ? engine::Color::red()
                                                                                    : engine::Color::white());
        ShowPrice(price, PlayerGems() >= price);
    } else {
        request_->useType = UseItemTypes::USE;
    }
    request_->itemType = type;
    if (type.empty()) {
        // Built from a type key the item table lacks: there is nothing to send, only X leads on.
        engine::Log::Write("PopupUseItem: the item is not among the static data's item types; nothing to use or buy");
        if (UseButton) UseButton->interactable = false;
    }
    if (UseButton && !useAdded_) {
        useAdded_ = true;
        engine::Ref<PopupUseItem> self(this);
        UseButton->onClick.AddListener([self] {
            if (self) self->SendUse();
        });
    }
    AddExit();
}

void PopupUseItem::SendUse() {
    if (!request_ || (UseButton && !UseButton->interactable)) return;
    if (UseButton) UseButton->interactable = false;
    engine::Ref<PopupUseItem> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
        "/api/UseItem", request_, [self](std::shared_ptr<EmptyResponse> answer) {
            PopupUseItem* popup = self.Get();
            if (!popup) return;
            if (popup->UseButton) popup->UseButton->interactable = true;
            if (Kestrune::IOManager::ReadBooleanText(answer->Success) != true) return;
            popup->afterUseEvent.Invoke();
            if (self && !self->IsClosed()) self->Close();
        },
        false,
        [self] {
            if (self && self->UseButton) self->UseButton->interactable = true;
        });
}

void PopupUseItem::PopulateWithInfoForCustomBuy(const std::string& message, int price) {
    Item = PlayerGemsResource();
    // A player without gems is shown a 0 of them rather than nothing.
    if (!Item) Item = std::make_shared<ResourceRuntime>("Premium money", 0, 0, std::numeric_limits<int>::max(), false);
    if (Message) Message->SetText(message);
    ShowIcon(Item);
    HideLabel();
    const bool affordable = PlayerGems() >= price;
    ShowPrice(price, affordable);
    if (!affordable) Colour(icon_.Get(), engine::Color::red());
    AddExit();
}

void PopupUseItem::PopulateWithCardInfo(std::shared_ptr<ResourceRuntime> item, const std::string& message,
                                        const std::string& buttonText) {
    Item = std::move(item);
    afterUseEvent.RemoveAllListeners();
    if (Message) Message->SetText(message);
    if (!buttonText.empty() && this->buttonText) this->buttonText->SetText(buttonText);
    ShowIcon(Item);
    if (UseButton && !useAdded_) {
        useAdded_ = true;
        std::shared_ptr<ResourceRuntime> card = Item;
        UseButton->onClick.AddListener([card] {
            if (auto amount = card ? card->AmountStat() : nullptr) amount->modifiers.clear();
        });
    }
    AddExit();
}

void PopupUseItem::ShowIcon(std::shared_ptr<ResourceRuntime> item) {
    if (!ItemPosition || !ItemPrefab) return;
    if (auto* old = icon_.Get()) engine::Object::Destroy(old->gameObject());
    auto* icon = engine::Instantiate<UI_ResourceIcon>(ItemPrefab, ItemPosition->transform());
    icon_ = icon;
    if (!icon) return;
    icon->PopulateWithInfo(std::move(item), false, false, true, true, true);
    icon->transform()->localPosition = {0, 0, 0};
    icon->transform()->localScale = {1, 1, 1};
}

void PopupUseItem::ShowPrice(int price, bool affordable) {
    if (UseButton) UseButton->interactable = affordable;
    auto* bar = BuyPrice.Get();
    if (!bar) return;
    bar->PopulateWithCustomItemPrice(PlayerGemsResource(), price);
    bar->gameObject()->SetActive(true);
    if (!affordable && bar->ProgressText) bar->ProgressText->color = engine::Color::red();
}

void PopupUseItem::HideLabel() {
    if (buttonText) buttonText->gameObject()->SetActive(false);
}

void PopupUseItem::AddExit() {
    if (!ExitButton || exitAdded_) return;
    exitAdded_ = true;
    engine::Ref<PopupUseItem> self(this);
    ExitButton->onClick.AddListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
}

namespace Kestrune {
namespace {

engine::GameObject* BuildPopupUseItem(const std::string& name) {
    auto* root = engine::GameObject::CreateUI(name);
    auto* popup = root->AddComponent<PopupUseItem>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1000});
    popup->ItemPrefab = engine::Resources::Load("Widgets/ResourceIcon");
    popup->ItemPosition = UiBuild::Child(window, "ItemPosition", {0, 270}, {300, 300});
    for (auto [field, part] : {std::pair{&popup->PS_StaminaBottle, "PS_StaminaBottle"},
                               std::pair{&popup->PS_ManaBottle, "PS_ManaBottle"}}) {
        auto* effect = UiBuild::Child(window, part, {0, 270}, {300, 300});
        *field = effect->AddComponent<engine::ParticleSystem>();
        effect->SetActive(false);
    }
    popup->Message = UiBuild::AddText(UiBuild::Child(window, "Message", {0, -10}, {1100, 220}), "", 48);
    auto* price = IndicatingBar::Build(window, "BuyPrice", false);
    price->gameObject()->transform()->localPosition = {0, -200, 0};
    price->gameObject()->SetActive(false);
    popup->BuyPrice = price;
    auto* timer = Orvenna_Main::TimerUI::Build(window, "Timer");
    timer->gameObject()->transform()->localPosition = {0, 420, 0};
    popup->Timer = timer;
    engine::Text* label = nullptr;
    popup->UseButton = PopupFrame::AddButton(window, "UseButton", {0, -360}, "Use", &label);
    popup->buttonText = label;
    auto* exit = UiBuild::Child(window, "ExitButton", {530, 430}, {110, 110});
    UiBuild::AddImage(exit, {0.55f, 0.36f, 0.12f, 1});
    UiBuild::AddText(UiBuild::Child(exit, "Text", {0, 0}, {100, 100}), "X", 56);
    popup->ExitButton = exit->AddComponent<engine::Button>();
    return root;
}

}  // namespace

void RegisterPopupUseItemTemplates() {
    for (const char* name : {"PopupUseItem", "PopUpUseItem", "PopupUSeItem"})
        engine::Resources::Register(std::string("_Popups/") + name, [name] { return BuildPopupUseItem(name); });
}

}  // namespace Kestrune
