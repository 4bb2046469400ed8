#pragma once
// One row describing a team combo: its icon (not clickable in a row), name, description, chance,
// trigger status and, in the full form, one icon per member card type: the player's weakest owned
// copy, else a tier-1 card of the type, at half opacity when the player holds none of it (reserve
// or stash). A member click switches the parent card info popup to that card. Main loop only.
#include <memory>
#include <string>

#include "cards/CardIconUI.h"
#include "cards/TeamAbillityIcon.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Text.h"
#include "records/CardRecords.h"

class PopupFullCardInfo;

class ComboSlotUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> abilityIcon;  // carries a TeamAbillityIcon and a button
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> chanceText;
    engine::Ref<engine::Text> triggeredStatusText;
    engine::Template memberIcon;  // a CardIconUI
    engine::Ref<engine::GameObject> membersContent;
    engine::Ref<PopupFullCardInfo> parentPopup;

    // The full row; parent may be null (then member clicks do nothing). A null combo leaves the
    // row empty.
    void PopulateWithInfo(std::shared_ptr<Kestrune::TeamAbility> combo, PopupFullCardInfo* parent);
    // Without member icons and without filling the combo icon.
    void PopulateWithInfoShort(std::shared_ptr<Kestrune::TeamAbility> combo);

    // The member card shown for a member type: the owned reserve copy with the lowest effective
    // "ATTACK", else a tier-1 card of the type; null for a type the configuration lacks.
    static std::shared_ptr<Kestrune::CardRuntime> MemberCard(const Kestrune::TeamAbility& combo, int typeId);
    // The player holds a card of that type in the reserve or the stash.
    static bool IsHeld(int typeId);

    // The template "Cards/ComboSlotUI".
    static ComboSlotUI* Build(engine::GameObject* parent, const std::string& name);

private:
    void StretchToContainer();
    void FillTexts(const Kestrune::TeamAbility& combo);
    void AddMember(const Kestrune::TeamAbility& combo, int typeId);
};
