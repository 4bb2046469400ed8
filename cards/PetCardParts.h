#pragma once
// What the pet popup and the guild's defender popup share: the card's header (name, fraction,
// ability, stars), the create-from-shards rows and request, the buy action, the combo rows and the
// reserve look-ups. Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "records/CardRecords.h"
#include "records/CardRequests.h"

namespace Kestrune::PetCardParts {

// The text in the current language, else in English, else the first one given: a pet's ability
// must never read empty only because its text was not translated.
std::string TextInLanguage(const LocalizedText& texts);

struct Header {
    engine::Text* name = nullptr;
    engine::Text* fraction = nullptr;
    engine::Image* fractionIcon = nullptr;
    engine::Text* ability = nullptr;
    engine::GameObject* stars = nullptr;  // child i shown exactly when i is below the rarity
};
void ShowHeader(const Header& header, const CardRuntime& card);

// The reserve card with that id, or null.
std::shared_ptr<CardRuntime> ReserveCard(int id);
// The reserve holds a card of that card type.
bool OwnsType(int cardTypeId);
// The card's effective stat, or `missing` without it.
int Effective(const CardRuntime& card, const char* name, int missing);

// One shard row per needed resource of the card type's tier 1 under `place` (emptied first), held
// against needed; true when every need is held in full (false without a tier 1).
bool ShowCreateRows(engine::GameObject* place, const engine::Template& row, const CardRuntime& card);
// Sends the create-from-shards request for the card's type; `answered` gets the answer.
void SendCreate(const CardRuntime& card, std::function<void(std::shared_ptr<UpgradeCardResponse>)> answered);

// The buy question of the item popup for the card.
std::string BuyMessage(const CardRuntime& card);
// The button's listeners become one that opens "PopupUseItem" on `scene` (the current scene when
// it is gone) to buy the card's purchase item.
void WireBuy(engine::Button* button, std::shared_ptr<CardRuntime> card, engine::Ref<BaseScene> scene);

// The card's combos, fewest members first, one short row each under `content` (whose rows are
// destroyed first); the row of `first` (may be null) goes to the top.
void ShowComboRows(engine::GameObject* content, const engine::Template& row, const CardRuntime& card,
                   const std::shared_ptr<TeamAbility>& first);

// Destroys every child of `parent` at the end of the frame.
void DestroyChildren(engine::GameObject* parent);
std::string Translate(const std::string& key);
BaseScene* CurrentScene();

}  // namespace Kestrune::PetCardParts
