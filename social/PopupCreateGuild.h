#pragma once
// Making a guild ("PopupCreateGuild"): a name, a badge picked from the badge bundle and the
// price, which the player must own in full. Creating sends the new guild, and only once the server
// has made it, its admission policy; the player is then refreshed, the guild hall redrawn and the
// popup closed. Without the badge bundle one placeholder badge stands in, so that a guild can still
// be made (the server then gives its own badge). Main loop only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "widgets/UI_ResourceIcon.h"

class PopupCreateGuild : public Popup {
public:
    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::Transform> contentGrid;    // badge tiles
    engine::Ref<engine::Transform> resourcesGrid;  // cost tiles
    engine::Template tileTemplate;                 // carries a UI_ResourceIcon
    engine::Ref<engine::Button> createButton;
    engine::Ref<engine::Button> closeButton;
    // Each badge tile with its badge's graphic name, in the order the tiles were made.
    std::vector<std::pair<engine::Ref<UI_ResourceIcon>, std::string>> Bages;

    void Start() override;
    // The player owns at least each cost shown.
    bool ResourcesCheck() const;
    // "/CreateNewGuild.do", then, when that succeeded, "/ChangeGuildAdmissionPolicy.do" with the
    // same record; isOk gets the creation's Success once the last answer is in.
    void CreateNewGuild(std::function<void(bool)> isOk);

    static void RegisterTemplate();

private:
    void MakeBadges();
    void MakeCosts();
    void OnCreateClick();
    UI_ResourceIcon* AddBadgeTile(const std::string& graphicName);
};
