/*
 * Shows one squad as a panel with its attack and health, a card icon per member and an icon per
 * combo. A fill also subscribes to the squad's `wasUpdated`, after which each update rewrites the
 * two numbers but leaves the icons as they are. Pressing an icon leads to the card info popup,
 * directly for a card and through `OpenAbillityInfo` for a combo. The panel follows one squad at a
 * time and drops its subscription when it is destroyed.
 */
#include "armies/ArmySquadUI.h"

#include "armies/ArmyPopups.h"
#include "cards/CardIconUI.h"
#include "cards/TeamAbillityIcon.h"
#include "core/controller/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "model/cards/CardRuntime.h"

namespace Kestrune {

// Adds icons to whatever the slots already hold; `ClearSlots` is the call that empties them. The
// flag is ignored.
void ArmySquadUI::PopulateWithSquadInfo(std::shared_ptr<SquadRuntime> shown, bool) {
    squad = std::move(shown);
    SquadChangePosition = ChangePosition();
    if (!squad) return;
    // A stat the squad lacks becomes null, and `WriteTexts` then leaves that label's text alone,
    // for example the "0" set by `Build`.
    attackStat = squad->namedStats.Find("ATTACK") ? *squad->namedStats.Find("ATTACK") : nullptr;
    healthStat = squad->namedStats.Find("HEALTH") ? *squad->namedStats.Find("HEALTH") : nullptr;
    WriteTexts();
    // The previous subscription goes first; otherwise refilling the panel would leave it reacting
    // to a squad it no longer shows.
    if (followed_) followed_->wasUpdated.RemoveListener(updated_);
    followed_ = squad;
    // The squad may outlive the panel, so the listeners hold a `Ref` and check it before use.
    engine::Ref<ArmySquadUI> self(this);
    updated_ = squad->wasUpdated.AddListener([self] {
        if (auto* panel = self.Get()) panel->WriteTexts();
    });
    // Members beyond the number of slots get no icon, and spare slots stay empty.
    for (size_t i = 0; i < squad->squadMembers.size() && i < slots.size(); ++i) {
        engine::GameObject* place = slots[i].Get();
        if (!place) continue;
        auto* icon = engine::Instantiate<CardIconUI>(squadMemberPrefab, place->transform());
        if (!icon) continue;
        std::shared_ptr<CardRuntime> member = squad->squadMembers[i];
        icon->PopulateWithInfo(member);
        icon->SetHighlightingEnabled(false);
        icon->transform()->SetPosition(place->transform()->position());
        icon->transform()->localPosition = {1, 20, 0};
        icon->transform()->localScale = {1.2f, 1.2f, 1.2f};
        auto* button = icon->GetComponent<engine::Button>();
        // Reuses a button the icon already has and adds one only when there is none.
        if (!button) button = icon->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([member] { ArmyPopups::OpenCardInfo(member, nullptr, nullptr); });
    }
    for (const auto& combo : squad->combos) {
        if (!combo || !AbilitiesPanel) continue;
        auto* icon = engine::Instantiate<Kestrune::GUI::TeamAbillityIcon>(AbilityIconPrefab, AbilitiesPanel->transform());
        if (!icon) continue;
        icon->transform()->SetAsLastSibling();
        icon->PopulateWithInfo(combo);
        if (icon->button) {
            // Switches off the icon's own preset click action, so a press runs only the listener
            // added below.
            icon->button->onClick.SetPersistentListenerState(0, false);
            icon->button->onClick.AddListener([self, combo] {
                if (auto* panel = self.Get()) panel->OpenAbillityInfo(combo);
            });
        }
    }
}

void ArmySquadUI::WriteTexts() {
    if (attackText && attackStat) attackText->SetText(_format.Format(attackStat->BaseValue()));
    if (healthText && healthStat) healthText->SetText(_format.Format(healthStat->BaseValue()));
}

// Opens the first member whose type is the first one the ability lists. For an ability on types A
// and B and members of types B, A and A, that is the second member. The check for an empty list
// protects `front()`; with no matching member nothing opens.
void ArmySquadUI::OpenAbillityInfo(std::shared_ptr<TeamAbility> teamAbility) {
    if (!teamAbility || !squad || teamAbility->CardTypes.empty()) return;
    for (const auto& member : squad->squadMembers)
        if (member && member->CardTypeId() == teamAbility->CardTypes.front()) {
            ArmyPopups::OpenCardInfo(member, teamAbility, nullptr);
            return;
        }
}

void ArmySquadUI::ClearSlots() {
    for (const auto& place : slots) {
        if (!place) continue;
        for (int i = 0; i < place->transform()->childCount(); ++i) {
            engine::GameObject* child = place->transform()->GetChild(i)->gameObject();
            // Only card icons are removed; other children of a slot stay, and the combo icons in
            // `AbilitiesPanel` are not touched.
            if (child->GetComponent<CardIconUI>()) engine::Object::Destroy(child);
        }
    }
}

void ArmySquadUI::OnDestroy() {
    // `updated_` is valid only for the squad in `followed_`, so the two are always used together.
    if (followed_) followed_->wasUpdated.RemoveListener(updated_);
    followed_.reset();
}

ArmySquadUI* ArmySquadUI::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {1200, 300});
    ui::AddImage(root, {0.12f, 0.1f, 0.08f, 1});
    auto* panel = root->AddComponent<ArmySquadUI>();
    panel->attackText = ui::AddText(ui::Child(root, "AttackText", {-520, 100}, {140, 50}), "0", 34);
    panel->healthText = ui::AddText(ui::Child(root, "HealthText", {-520, 40}, {140, 50}), "0", 34);
    // The centres lie at x -300, -130, 40, 210 and 380; at a width of 150 this leaves gaps of 20.
    for (int i = 0; i < 5; ++i)
        panel->slots.push_back(ui::Child(root, "Member" + std::to_string(i), {-300.f + 170.f * i, 0}, {150, 200}));
    panel->AbilitiesPanel = ui::Child(root, "AbilitiesPanel", {0, -120}, {1000, 60});
    auto* change = ui::Child(root, "ChangeButton", {540, 100}, {90, 90});
    ui::AddImage(change, ui::kButton);
    change->AddComponent<engine::Button>();
    // Kept as the whole object rather than its `Button`, so a read-only host such as `ArmyInfo`
    // can hide it with `SetActive(false)`.
    panel->ChangeButton = change;
    panel->squadMemberPrefab = engine::Resources::Load("Cards/CardIconUI");
    panel->AbilityIconPrefab = engine::Resources::Load("Cards/TeamAbillityIcon");
    return panel;
}

}  // namespace Kestrune
