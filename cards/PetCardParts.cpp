/*
 * Provides helpers, without state of their own, for showing a card that the player may not own
 * yet: its header, the cost rows for creating it, the buy dialog and the combos it belongs to.
 * Owned cards and resources are read from Player at the time of the call, the scene from
 * GameController. ShowCreateRows answers whether the costs are covered but sends nothing;
 * SendCreate sends without checking, so the caller has to guard the second with the first.
 */
#include "cards/PetCardParts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "cards/CardArt.h"
#include "cards/ComboSlotUI.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/resources/Instantiate.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"
#include "widgets/PopupUseItem.h"
#include "widgets/UI_ResourceIcon.h"

namespace Kestrune::PetCardParts {
namespace {

// A float as its shortest plain text that reads back as the same value ("150", "1.5").
std::string FloatText(float value) {
    // The longest float has 39 digits before the point; with sign, point, nine decimals and the
    // final zero that is 51 characters, so 64 suffice.
    char buffer[64];
    // 1.5 first prints as 2, which reads back as a different value, then as 1.5, which matches. A
    // value that never matches keeps its nine-decimal text.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

// Searches by Tier number rather than by position, so the order of the list doesn't matter.
const Evolution* TierOne(const CardRuntime& card) {
    const auto& type = card.CardType();
    if (!type || !type->Evolutions) return nullptr;
    for (const auto& e : *type->Evolutions)
        if (e.Tier == 1) return &e;
    return nullptr;
}

}  // namespace

std::string Translate(const std::string& key) {
    auto* controller = GameController::instance.get();
    return controller ? controller->GetTranslate(key) : key;
}

BaseScene* CurrentScene() {
    auto* controller = GameController::instance.get();
    return controller ? controller->scene() : nullptr;
}

// An empty text counts as missing at each step: the configured language, then EN, then the first
// text that has content.
std::string TextInLanguage(const LocalizedText& texts) {
    if (const std::string* text = texts.Find(Player::Instance().config().Localisation); text && !text->empty())
        return *text;
    if (const std::string* text = texts.Find("EN"); text && !text->empty()) return *text;
    for (const auto& [language, text] : texts)
        if (!text.empty()) return text;
    return "";
}

void ShowHeader(const Header& header, const CardRuntime& card) {
    const auto& type = card.CardType();
    if (header.name) header.name->SetText(card.Name());
    // The name is already set; without a type the other fields keep what they showed before.
    if (!type) return;
    if (header.fraction) header.fraction->SetText(type->Fraction);
    if (header.fractionIcon) {
        ImageArt art = CardArt::FractionIcon(type->Fraction);
        header.fractionIcon->sprite = art.picture;
        header.fractionIcon->material = art.material;
    }
    if (header.ability) header.ability->SetText(TextInLanguage(type->AbilityDescription));
    // With a Rarity of 3 the children 0 to 2 are lit and the rest switched off, so a reused header
    // loses its old stars.
    if (auto* stars = header.stars)
        for (size_t i = 0; i < stars->childCount(); ++i) stars->child(i)->SetActive(int(i) < type->Rarity);
}

std::shared_ptr<CardRuntime> ReserveCard(int id) {
    for (const auto& owned : Player::Instance().cardsInReserv)
        if (owned && owned->Id() == id) return owned;
    return nullptr;
}

bool OwnsType(int cardTypeId) {
    const auto& reserve = Player::Instance().cardsInReserv;
    return std::any_of(reserve.begin(), reserve.end(),
                       [cardTypeId](const auto& owned) { return owned && owned->CardTypeId() == cardTypeId; });
}

int Effective(const CardRuntime& card, const char* name, int missing) {
    const auto* stat = card.namedStats.Find(name);
    return stat && *stat ? (*stat)->EffectiveValue() : missing;
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (size_t i = 0; i < parent->childCount(); ++i) engine::Object::Destroy(parent->child(i));
}

// The result doesn't depend on the rows: with a null place or an empty row template the costs are
// still checked. Without a tier 1 cost list the answer is false.
bool ShowCreateRows(engine::GameObject* place, const engine::Template& row, const CardRuntime& card) {
    DestroyChildren(place);
    const Evolution* first = TierOne(card);
    if (!first || !first->ResourcesNeeded) return false;
    const auto& resources = Player::Instance().namedResources;
    bool enough = true;
    for (const auto& need : *first->ResourcesNeeded) {
        const auto* found = resources.Find(need.Type);
        std::shared_ptr<ResourceRuntime> held = found ? *found : nullptr;
        std::shared_ptr<Stat> amount = held ? held->AmountStat() : nullptr;
        const int needed = need.Amount.baseValue;
        // Settled before the bar is looked up, because the continue below would otherwise skip a
        // cost. A resource the player lacks counts as not enough.
        enough = enough && amount && amount->EffectiveValue() >= needed;
        auto* icon = place && row ? engine::Instantiate<UI_ResourceIcon>(row, place->transform()) : nullptr;
        IndicatingBar* bar = icon ? icon->indicator.Get() : nullptr;
        if (!bar) continue;
        bar->showShort = true;
        bar->redIfLessThenMax = true;
        bar->GreenIfFull = true;
        bar->showMaxValue = true;
        auto shown = std::make_shared<Stat>(amount ? amount->BaseValue() : 0, 0, needed, true);
        bar->PopulateWithVirtualResourceInfo(held ? held : std::make_shared<ResourceRuntime>(need.Type, 0, 0, 0, true),
                                             shown);
        if (icon->Shadow) icon->Shadow->gameObject()->SetActive(false);
    }
    return enough;
}

// Uses the evolve endpoint with a card type id and no card id, since there is no owned card to
// name yet.
void SendCreate(const CardRuntime& card, std::function<void(std::shared_ptr<UpgradeCardResponse>)> answered) {
    auto data = std::make_shared<MergeCardsData>();
    data->cardTypeID = card.CardTypeId();
    IOManager::Instance().SendNewRequest<UpgradeCardResponse>("/api/EvolveCard", data, std::move(answered));
}

std::string BuyMessage(const CardRuntime& card) {
    const float price = card.source ? card.source->PriceInGems : 0;
    return Translate("Do you want to buy card of") + std::to_string(Effective(card, "Rarity", 0)) +
           Translate("-stars card of") + card.Name() + " " + Translate("for-za") + FloatText(price) + " " +
           Translate("Gems right now?");
}

void WireBuy(engine::Button* button, std::shared_ptr<CardRuntime> card, engine::Ref<BaseScene> scene) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([card, scene] {
        // Resolved at click time: the given scene if it is still alive, else the current one.
        BaseScene* on = scene ? scene.Get() : CurrentScene();
        if (!on || !card || !card->source) return;
        std::shared_ptr<ResourceRuntime> source = card->source;
        const std::string message = BuyMessage(*card);
        on->OpenPopup<PopupUseItem>("PopupUseItem", [source, message](PopupUseItem* popup) {
            if (popup) popup->PopulateWithInfo(source, message, "Buy", UseItemTypes::BUY);
        });
    });
}

void ShowComboRows(engine::GameObject* content, const engine::Template& row, const CardRuntime& card,
                   const std::shared_ptr<TeamAbility>& first) {
    if (!content) return;
    // Old rows are found by component, so other children of content stay.
    for (ComboSlotUI* old : content->GetComponentsInChildren<ComboSlotUI>(true)) engine::Object::Destroy(old->gameObject());
    auto combos = card.GetCombos();
    // The smallest teams come first, and stable sorting keeps equal sizes in the order GetCombos
    // gave.
    std::stable_sort(combos.begin(), combos.end(), [](const auto& a, const auto& b) {
        return a->GetListOfMembers().size() < b->GetListOfMembers().size();
    });
    for (const auto& combo : combos) {
        auto* made = row ? engine::Instantiate<ComboSlotUI>(row, content->transform()) : nullptr;
        if (!made) continue;
        made->PopulateWithInfoShort(combo);
        // The match by Id overrides the sorting: sizes 2, 3, 5 with the last one passed as first
        // are shown as 5, 2, 3.
        if (first && combo->Id == first->Id) made->transform()->SetAsFirstSibling();
    }
}

}  // namespace Kestrune::PetCardParts
