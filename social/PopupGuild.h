#pragma once
// The details of one guild ("PopupGuild"): name, badge, power, size, level and experience, and two
// tabs listing the members (by rank, the master first) and the applicants (shown only when there
// are any). A tap on a row opens that player's profile, whose kick, accept and reject refill this
// popup. Main loop only.
#include <memory>

#include "core/popups/Popup.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/social/Guild.h"
#include "widgets/IndicatingBar.h"
#include "widgets/TabController.h"

class PopupGuild : public Popup {
public:
    engine::Ref<engine::Text> guildNameText;
    engine::Ref<engine::Image> badge;
    engine::Ref<IndicatingBar> powerBar;
    engine::Ref<IndicatingBar> sizeBar;
    engine::Ref<engine::Text> sizeUnknown;  // in place of the size the server did not send
    engine::Ref<IndicatingBar> Level;
    engine::Ref<IndicatingBar> guildExp;
    engine::Ref<Kestrune::GUI::TabController> tabs;
    engine::Ref<engine::Transform> guildMembersContent;
    engine::Template rowTemplate;  // carries a GuildMemberSlotUi
    engine::Ref<engine::Button> closeButton;
    std::shared_ptr<Kestrune::Guild> _guild;

    void Start() override;
    void PopulateWithInfo(std::shared_ptr<Kestrune::Guild> guild);
    void PopulateMembers();
    void PopulateRequests();
    void ClearContent();

    // Sends "ShowGuildData.do" for the guild and, when the answer carries one that reads, opens
    // this popup on the current scene filled with it.
    static void ShowGuild(int guildID);

    static void RegisterTemplate();

private:
    void AddRow(const std::shared_ptr<Kestrune::GuildMember>& member, bool applicant);
    bool tabsBound_ = false;
};
