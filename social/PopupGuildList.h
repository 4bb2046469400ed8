#pragma once
// The list of all guilds ("PopupGuildList"), filled from one "/ShowGuilds.do" answer: one row per
// guild; a tap on a row opens that guild's details. Main loop only.
#include <memory>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "records/GuildRecords.h"

class PopupGuildList : public Popup {
public:
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Transform> content;
    engine::Template rowTemplate;     // carries a GuildSlotUi
    engine::Template secondTemplate;  // not used

    void Start() override;
    // Replaces the rows with one per guild of the answer, in order; a guild that does not convert
    // ends the filling there.
    void PopulateWithInfo(std::shared_ptr<Kestrune::ShowGuildsResponse> response);

    static void RegisterTemplate();
};
