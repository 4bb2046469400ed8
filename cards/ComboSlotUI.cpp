/*
 * Fills a row of the card info popup with a team ability: its icon, its texts and, in the full
 * form, an icon for each member card. PopulateWithInfo remembers the popup and calls AddMember per
 * card type; a click on a member then refills that same popup with the member's card. The short
 * form writes the texts alone. Both forms first fit the row to its container, so the row must
 * already have its parent when they are called.
 */
#include "cards/ComboSlotUI.h"

#include <algorithm>
#include <vector>

#include "cards/PopupFullCardInfo.h"
#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Player.h"

using Kestrune::CardRuntime;
using Kestrune::Player;
using Kestrune::TeamAbility;

namespace {

int Attack(const CardRuntime& card) {
    const auto* stat = card.namedStats.Find("ATTACK");
    // A missing or null stat counts as 0, which puts such a card among the weakest in MemberCard.
    return stat && *stat ? (*stat)->EffectiveValue() : 0;
}

std::string StatusText(TeamAbility::ComboType type) {
    switch (type) {
        case TeamAbility::PASSIVE: return "<color=green>Passive</color>";
        case TeamAbility::TRIGGER: return "Triggering";
        default: return "";
    }
}

}  // namespace

std::shared_ptr<CardRuntime> ComboSlotUI::MemberCard(const TeamAbility& combo, int typeId) {
    std::shared_ptr<CardRuntime> weakest;
    // Attacks of 30, 20 and 20 pick the first card with 20, because the comparison is strict.
    for (const auto& card : Player::Instance().cardsInReserv)
        if (card && card->CardTypeId() == typeId && (!weakest || Attack(*card) < Attack(*weakest))) weakest = card;
    // With no such card in the reserve, the ability's own member stands in; this may be null,
    // which AddMember handles.
    return weakest ? weakest : combo.GetMemberByTypeId(typeId);
}

bool ComboSlotUI::IsHeld(int typeId) {
    const Player& player = Player::Instance();
    for (const auto& card : player.cardsInReserv)
        if (card && card->CardTypeId() == typeId) return true;
    // MemberCard does not look in the stash, so a type held only there is drawn at full strength
    // but with the ability's own member card.
    for (const auto& card : player.cardsInStash)
        if (card && card->cardType && card->cardType->CardTypeId == typeId) return true;
    return false;
}

void ComboSlotUI::StretchToContainer() {
    auto* rect = gameObject()->rectTransform();
    engine::Transform* parent = transform()->parent();
    // The width comes from two levels up, the parent of the row's parent; without one the row
    // keeps its size.
    engine::Transform* container = parent ? parent->parent() : nullptr;
    auto* containerRect = container ? container->gameObject()->rectTransform() : nullptr;
    if (!rect || !containerRect) return;
    // With both anchors on the same x, sizeDelta.x is the width itself: a container 1100 wide
    // gives a row 1100 wide, reaching left from the right edge.
    rect->anchorMin.x = rect->anchorMax.x = 1;
    rect->pivot.x = 1;
    rect->localPosition.x = 0;
    rect->sizeDelta.x = containerRect->rect().width;
}

void ComboSlotUI::FillTexts(const TeamAbility& combo) {
    const auto& config = *Player::_gameConfiguration;
    if (nameText) nameText->SetText(config.Localised(combo.Name));
    if (descriptionText) descriptionText->SetText(config.Localised(combo.Description));
    // A Chance of 25 reads "25%".
    if (chanceText) chanceText->SetText(std::to_string(combo.Chance) + "%");
    if (triggeredStatusText) triggeredStatusText->SetText(StatusText(combo.Type));
}

void ComboSlotUI::PopulateWithInfo(std::shared_ptr<TeamAbility> combo, PopupFullCardInfo* parent) {
    // Set before the null check, so the popup is remembered and the row fitted even without an
    // ability.
    parentPopup = parent;
    StretchToContainer();
    if (!combo) return;
    if (auto* icon = abilityIcon ? abilityIcon->GetComponent<Kestrune::GUI::TeamAbillityIcon>() : nullptr) {
        // The icon only illustrates the row here, so its own button is switched off.
        if (icon->button) icon->button->interactable = false;
        icon->PopulateWithInfo(combo);
    }
    FillTexts(*combo);
    for (int typeId : combo->CardTypes) AddMember(*combo, typeId);
}

void ComboSlotUI::AddMember(const TeamAbility& combo, int typeId) {
    std::shared_ptr<CardRuntime> member = MemberCard(combo, typeId);
    if (!member) {
        // Nothing to draw for a type the configuration lacks; the row keeps its other members.
        engine::Log::Write("ComboSlotUI: combo " + std::to_string(combo.Id) + " names card type " +
                           std::to_string(typeId) + ", which the configuration lacks; its member is left out");
        return;
    }
    auto* icon = membersContent ? engine::Instantiate<Kestrune::CardIconUI>(memberIcon, membersContent->transform())
                                : nullptr;
    if (!icon) return;
    // The group's alpha fades the icon with everything under it, half for a type the player does
    // not hold. Reusing a group already on the object avoids adding a second.
    auto* group = icon->GetComponent<engine::CanvasGroup>();
    if (!group) group = icon->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = IsHeld(typeId) ? 1.0f : 0.5f;
    icon->PopulateWithInfo(member);
    // Clears any scale and offset left from instantiating; the layout group arranges the icons
    // along the row.
    icon->transform()->localScale = engine::Vector3::one();
    icon->transform()->localPosition = engine::Vector3::zero();
    auto* button = icon->GetComponent<engine::Button>();
    if (!button) button = icon->gameObject()->AddComponent<engine::Button>();
    engine::Ref<ComboSlotUI> self(this);
    // The listener keeps the member card alive but holds the row only by reference, and reads
    // parentPopup at the click, so it does nothing once either is gone.
    button->onClick.AddListener([self, member] {
        if (!self) return;
        if (PopupFullCardInfo* popup = self->parentPopup.Get()) popup->PopulateWithCardInfo(member);
    });
}

void ComboSlotUI::PopulateWithInfoShort(std::shared_ptr<TeamAbility> combo) {
    StretchToContainer();
    if (!combo) return;
    // The icon's button is disabled as in the full form, but the icon is not given the ability,
    // and no members are added.
    if (auto* icon = abilityIcon ? abilityIcon->GetComponent<Kestrune::GUI::TeamAbillityIcon>() : nullptr)
        if (icon->button) icon->button->interactable = false;
    FillTexts(*combo);
}

ComboSlotUI* ComboSlotUI::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {1200, 300});
    ui::AddImage(root, {0.22f, 0.18f, 0.14f, 1}, false);
    auto* row = root->AddComponent<ComboSlotUI>();
    row->abilityIcon = Kestrune::GUI::TeamAbillityIcon::Build(root, "AbilityIcon")->gameObject();
    row->abilityIcon->transform()->localPosition = {-500, 40, 0};
    row->nameText = ui::AddText(ui::Child(root, "NameText", {-100, 100}, {700, 70}), "", 48);
    row->triggeredStatusText = ui::AddText(ui::Child(root, "TriggeredStatusText", {400, 100}, {300, 70}), "", 40);
    row->descriptionText = ui::AddText(ui::Child(root, "DescriptionText", {-100, 20}, {700, 80}), "", 36);
    row->chanceText = ui::AddText(ui::Child(root, "ChanceText", {400, 20}, {200, 70}), "", 40);
    auto* members = ui::Child(root, "MembersContent", {100, -90}, {900, 120});
    auto* layout = members->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 10;
    // With control and expansion off, the icons keep their own size and the layout only spaces
    // them: five icons take their widths plus 40.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    row->membersContent = members;
    // Looked up by path, so RegisterCardViewTemplates has to run before a row is built.
    row->memberIcon = engine::Resources::Load("Cards/CardIconUI");
    return row;
}
