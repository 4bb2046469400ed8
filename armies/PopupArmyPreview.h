#pragma once
// The read-only army preview ("PopupArmyPreview"): an opponent's name and army, squad by squad.
// Main loop only.
#include <memory>

#include "armies/EditArmy.h"
#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/armies/Army.h"
#include "records/ArenaRecords.h"
#include "records/OpponentRecords.h"

class PopupArmyPreview : public Popup {
public:
    engine::Ref<engine::Text> Name;
    engine::Ref<Orvenna_Main::Scripts::GUI::EditArmy> editArmy;
    engine::Ref<engine::Button> CloseButton;
    std::shared_ptr<Kestrune::Army> army;  // the army shown

    void PopulateWithInfo(const Kestrune::OpponentData& data);
    void PopulateWithInfo(const Kestrune::Enemy& enemy);

    static engine::GameObject* Build();

private:
    void Show(const std::string& name, const std::vector<Kestrune::BDataSquad>& squads);
};
