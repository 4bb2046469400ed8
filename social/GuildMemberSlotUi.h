#pragma once
// One member or applicant row of the guild popup: name, rank, last entrance, power, avatar and a
// button to write the member a mail. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/social/GuildMember.h"
#include "widgets/IndicatingBar.h"

class GuildMemberSlotUi : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Guild/GuildMemberSlotUi";

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> lastEntrance;
    engine::Ref<IndicatingBar> power;
    engine::Ref<engine::Image> avatar;
    engine::Ref<engine::Button> sendMessegeButton;
    std::shared_ptr<Kestrune::GuildMember> player;

    void PopulateWithInfo(std::shared_ptr<Kestrune::GuildMember> guildMember);
    // The last-entrance line for that many seconds: days and hours, else hours and minutes, else
    // minutes and seconds (the seconds without a unit).
    static std::string LastEntranceText(int64_t seconds);

    static void RegisterTemplate();

private:
    bool mailBound_ = false;
};
