#pragma once
// The two popups that show an army outside the barracks: "PopupEditArmy", the army editor on one
// of the player's armies, and "PopupArmyPreview", another side's army read-only with its name,
// avatar and combos. Each is filled once per opening. Main loop only.
#include <memory>

#include "armies/EditArmy.h"
#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/armies/Army.h"
#include "records/ArenaRecords.h"
#include "records/OpponentRecords.h"
#include "records/ProfileRecords.h"

class PopupEditArmy : public Popup {
public:
    engine::Ref<Orvenna_Main::Scripts::GUI::EditArmy> armyEditor;

    // The editor in edit mode on the player's army with that army's id.
    void PopulateWithInfo(std::shared_ptr<Kestrune::Army> army);
};

class PopupArmyPreview : public Popup {
public:
    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::Text> playerName;
    engine::Ref<Orvenna_Main::Scripts::GUI::EditArmy> armyEditor;
    engine::Ref<engine::GameObject> combosFullContent;
    engine::Template comboSlotPrefab;  // a ComboSlotUI
    std::shared_ptr<Kestrune::Army> army;  // the army shown

    // An opponent: its name in the configured language (empty without one), avatar and squads.
    void PopulateWithInfo(const Kestrune::OpponentData& data);
    // An arena enemy, shown as an opponent whose name is in every language.
    void PopulateWithInfo(const Kestrune::Enemy& enemy);
    // Another player; a profile without an army shows an empty one, one without an avatar no
    // picture.
    void PopulateWithInfo(const OtherPlayer& other);
    // One combo row per combo of the army, below the rows already there.
    void LoadCombos();

private:
    void ShowAvatar(const std::string& graphicPartName);
    void ShowArmy();
};

namespace Kestrune {
// "_Popups/PopupEditArmy" and "_Popups/PopupArmyPreview".
void RegisterArmyPreviewPopupTemplates();
}  // namespace Kestrune
