/*
 * Puts the promo records of a tag to the tuning service as alternatives, along with a snapshot of
 * the player, and turns the offer id that comes back into a lot for the caller. A chosen offer
 * then gets a purchase listener, which sends one reward event and removes itself. Answers and
 * purchases arrive later through lambdas that hold a weak pointer to alive_, so they can tell
 * whether the tuner still exists before touching it.
 */
#include "shop/Tuner.h"

#include <cctype>
#include <charconv>

#include "core/hooks/OfferHooks.h"
#include "engine/loop/Application.h"
#include "engine/services/Services.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

namespace Kestrune {
namespace {

using engine::json::Value;
using engine::services::Services;

// An empty string counts as blank too, since the loop then finds nothing to reject.
bool IsBlank(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
}

// The whole text must be one number that fits an int: "12" gives 12, while "12a", " 12" and ""
// give nullopt.
std::optional<int> ReadInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

const char* const Tuner::kProjectId = "6f1c2a8e-3b4d-4e5f-9a0b-7c8d9e0f1a2b";

Tuner& Tuner::Instance() { return engine::Application::Current().Service<Tuner>(); }

Tuner::Tuner() { Services::Current().OfferTuning().Initialize(kProjectId); }

// The hook outlives the tuner, so each listener still waiting for its purchase is taken off here.
Tuner::~Tuner() {
    for (const auto& [id, handle] : listeners_) OfferHooks::OfferIsBought.RemoveListener(handle);
}

// A player without a VIP level or a LEVEL stat is reported with 0, and null cards in the reserve
// are skipped.
engine::services::Attributes Tuner::GetUserAttributes() {
    const Player& player = Player::Instance();
    engine::services::Attributes attributes;
    attributes.Set("playerWay", {std::int64_t{player.playerWay}});
    attributes.Set("playerVip", {std::int64_t{player.currentVipLevel ? player.currentVipLevel->Number : 0}});
    const auto* level = player.namedStats.Find("LEVEL");
    attributes.Set("playerLevel", {std::int64_t{level && *level ? (*level)->EffectiveValue() : 0}});
    attributes.Set("Gems", {std::int64_t{player.gemsAmount()}});
    Value::List reserve;
    for (const auto& card : player.cardsInReserv)
        if (card) reserve.push_back({std::int64_t{card->CardTypeId()}});
    attributes.Set("cardsInReserve", {std::move(reserve)});
    return attributes;
}

void Tuner::AskOffer(const std::string& tag, LotForPlayer lotForPlayer) {
    const auto* promos = Player::_gameConfiguration->promoOffers.Find(tag);
    if (!promos) return;
    std::vector<engine::services::TuningAlternative> alternatives;
    for (const ShopLotData& promo : *promos) {
        engine::services::Attributes attributes;
        attributes.Set("price", {std::int64_t{promo.PriceInUSD}});
        attributes.Set("offerID", {std::to_string(promo.OfferID)});
        alternatives.push_back({std::to_string(promo.OfferID), std::move(attributes)});
    }
    std::weak_ptr<char> alive = alive_;
    // The records are copied into the lambda because the answer comes later and must be matched
    // against the list that was offered.
    auto onAnswer = [this, alive, records = *promos, lotForPlayer](const engine::services::TuningAnswer& answer) {
        // A blank answer means no offer: the caller gets null and the answer is not marked as
        // used.
        if (IsBlank(answer.value)) {
            if (lotForPlayer) lotForPlayer(nullptr);
            return;
        }
        Services::Current().OfferTuning().MarkAnswerUsed(answer);
        const std::optional<int> id = ReadInt(answer.value);
        const ShopLotData* chosen = nullptr;
        // The loop runs to the end, so if two records share an id the later one is chosen.
        for (const auto& r : records)
            if (id && r.OfferID == *id) chosen = &r;
        if (!chosen) {
            if (lotForPlayer) lotForPlayer(nullptr);
            return;
        }
        auto lot = std::make_shared<Shop::RuntimeOfferLot>(*chosen);
        lot->count = 1;
        lot->IsInfinite = false;
        const int priceInUsd = chosen->PriceInUSD;
        if (lotForPlayer) lotForPlayer(lot);
        // The callback above needs nothing from the tuner and runs either way; only the listener
        // requires it to be alive.
        if (alive.lock()) ListenForPurchase(lot->OfferID, priceInUsd);
    };
    auto& service = Services::Current().OfferTuning();
    service.SetUserAttributes(GetUserAttributes());
    std::vector<engine::services::TuningQuestion> questions;
    questions.push_back({tag, std::move(alternatives), std::move(onAnswer)});
    service.Ask(std::move(questions));
}

void Tuner::ListenForPurchase(int offerId, int priceInUsd) {
    // A repeated offer keeps its first listener, and with it the price captured then, until that
    // purchase is reported.
    if (listeners_.contains(offerId)) return;
    std::weak_ptr<char> alive = alive_;
    listeners_[offerId] = OfferHooks::OfferIsBought.AddListener([this, alive, offerId, priceInUsd](int bought) {
        if (bought != offerId || !alive.lock()) return;
        engine::services::Attributes attributes;
        attributes.Set("price", {std::int64_t{priceInUsd}});
        attributes.Set("offerID", {std::to_string(bought)});
        Services::Current().OfferTuning().SendRewardEvent("purchase", attributes);
        auto it = listeners_.find(offerId);
        if (it != listeners_.end()) {
            OfferHooks::OfferIsBought.RemoveListener(it->second);
            listeners_.erase(it);
        }
    });
}

}  // namespace Kestrune
