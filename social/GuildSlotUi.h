#pragma once
// One row of the guild list: badge, name, power and size, a join button and the text shown once
// the player has applied. Main loop only.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/social/Guild.h"
#include "widgets/IndicatingBar.h"

namespace Kestrune {

class GuildSlotUi : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Guild/GuildSlotUi";

    engine::Ref<engine::Image> Icon;  // the badge
    engine::Ref<engine::Text> nameText;
    engine::Ref<IndicatingBar> indicator;     // power
    engine::Ref<IndicatingBar> membersCount;  // size
    engine::Ref<engine::Text> membersUnknown;  // shown in place of the size the server did not send
    engine::Ref<engine::Button> actionButton;  // join
    engine::Ref<engine::GameObject> afterActionText;
    engine::Ref<engine::Image> Shine;
    engine::Ref<engine::Text> Place;  // not used
    std::shared_ptr<Guild> guild;

    // Shows the guild. The join button shows unless the player has applied, the guild is full or
    // it is the player's own guild; its tap sends "JoinToGuild.do" and, when that succeeds, turns
    // into the after-action text.
    void PopulateWithInfo(std::shared_ptr<Guild> shown);
    void SetSelected(bool enabled);

    static void RegisterTemplate();

private:
    void Join();
    void ShowApplied(bool applied);
    bool joinBound_ = false;
};

}  // namespace Kestrune
