/*
 * Turns a card into what its views draw: a stat looked up by name, a colour for its rarity, and
 * sprite paths for its marks; it also opens the card info popup. The functions keep no state of
 * their own, but the colours come from the game configuration, which has to be set before they are
 * asked for.
 */
#include "cards/CardViewParts.h"

#include <algorithm>
#include <cctype>

#include "cards/CardView.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"

namespace Kestrune::CardViewParts {

std::shared_ptr<Stat> StatOf(const CardRuntime& card, const std::string& name) {
    const auto* found = card.namedStats.Find(name);
    // Find points at the stored entry; the shared pointer in it is copied out, so the caller
    // shares ownership of the stat.
    return found ? *found : nullptr;
}

int Rarity(const CardRuntime& card) {
    auto rarity = StatOf(card, "Rarity");
    // The 0 for a missing stat falls into the common class in ClassOf.
    return rarity ? rarity->BaseValue() : 0;
}

RarityClass ClassOf(int rarity) {
    if (rarity >= 6) return RarityClass::Epic;
    if (rarity == 5) return RarityClass::Rare;
    return RarityClass::Common;
}

engine::Color FrameColor(int rarity) { return ClassColor(ClassOf(rarity)); }

engine::Color ClassColor(RarityClass rarity) {
    const auto& config = *Player::_gameConfiguration;
    switch (rarity) {
        case RarityClass::Epic: return config.EpicColor;
        case RarityClass::Rare: return config.RareColor;
        default: return config.CommonColor;
    }
}

std::string FractionIconPath(const CardRuntime& card) {
    std::string fraction = card.CardType() ? card.CardType()->Fraction : std::string();
    // "Asgard" becomes "asgard". The lambda takes unsigned char because std::tolower is undefined
    // for negative char values.
    std::transform(fraction.begin(), fraction.end(), fraction.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return std::string(CardView::COMPONENTSFOLDER) + CardView::FRACTIONFOLDER + fraction;
}

std::string EvolutionIconPath(const CardRuntime& card) {
    const auto& type = card.CardType();
    // A type with exactly one evolution entry shows mark 1 whatever tier the card reports.
    const bool singleTier = type && type->Evolutions && type->Evolutions->size() == 1;
    const int tier = singleTier ? 1 : card.EvolutionTier();
    return std::string(CardView::COMPONENTSFOLDER) + CardView::EVOLUTIONFOLDER + "evolution-" + std::to_string(tier);
}

std::string EvolutionStarsPath(const CardRuntime& card) {
    const std::string folder = "GUI/CardFrameNew/lines-stars/";
    return card.EvolutionMaxTier() < 2 ? folder + "noevo" : folder + std::to_string(card.EvolutionTier());
}

engine::SpritePtr BuiltInSprite(const std::string& path) { return engine::Resources::LoadSprite(path); }

void OpenCardInfo(const std::function<std::shared_ptr<CardRuntime>()>& cardNow) {
    auto* controller = GameController::instance.get();
    BaseScene* scene = controller ? controller->scene() : nullptr;
    if (!scene) return;
    // Asked once here, to open nothing for a missing card or type, and again when the popup is
    // ready, so that it shows the card current at that moment.
    std::shared_ptr<CardRuntime> now = cardNow();
    if (!now || !now->CardType()) {
        engine::Log::Write("CardView: card type " + std::to_string(now ? now->CardTypeId() : 0) +
                           " is not in the static data; no card info opened");
        return;
    }
    scene->OpenPopup<PopupFullCardInfo>("PopUpCardInfo", [cardNow](PopupFullCardInfo* popup) {
        if (popup) popup->PopulateWithCardInfo(cardNow());
    });
}

}  // namespace Kestrune::CardViewParts
