#pragma once
// What the barracks card tabs (reserve with the stash panel, shards, mass disenchant) share: their
// panels under the scene's tab bar, the pet popup road, and small list helpers. Main loop only.
#include <functional>
#include <memory>
#include <string>

#include "core/controller/BaseScene.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "model/cards/CardRuntime.h"
#include "widgets/TabController.h"

class BarracksScene;
class RewardIconUI;

namespace Kestrune::BarracksTabs {

// The fixed text of a failed card request in the barracks.
inline constexpr const char* kCardRequestFailed = "Something went wrong... Change cards in squad and try again.";

// The reserve, shards and disenchant tabs with their panels, after the army tab of `bar`.
void AddCardTabs(BarracksScene* scene, GUI::TabController* bar, engine::GameObject* panel);
// The card popups' reload of the reserve list and the army tab after a disenchant.
void RegisterBarracksCardTabs();

// The pet popup ("PopupPetInfo") filled with the card: the scene's main panel fades out while it
// is open and comes back when it closes. evolvePage asks for the evolve page, else the info page.
void OpenPetInfo(BaseScene& scene, std::shared_ptr<CardRuntime> card, bool evolvePage);
// A card info popup is open and not closing.
bool CardInfoOpen();
// The button's runtime listeners become `action` alone.
void ReplaceClick(engine::Button* button, std::function<void()> action);
// The card's name under a stash card icon made from "Armies/StashCardIcon"; nothing for others.
void ShowCardName(RewardIconUI* icon);
// Destroys every child of `parent` at the end of the frame.
void DestroyChildren(engine::GameObject* parent);
// The current scene, or null.
BaseScene* CurrentScene();
std::string Translate(const std::string& key);

}  // namespace Kestrune::BarracksTabs
