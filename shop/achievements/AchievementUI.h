#pragma once
// One row of the achievements popup, whatever its tab: an achievement with its progress and
// rewards, a daily task or bonus with its countdown, or a reward mail with its attachments. The
// holders of the two pictures start hidden; each fill shows its own. Main loop only.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/shop/AchievementRuntime.h"
#include "records/EconomyRecords.h"
#include "records/MailRecords.h"
#include "widgets/IndicatingBar.h"
#include "widgets/TimerUI.h"

namespace Kestrune::Orvenna_Main::Scripts::GUI {

class AchievementUI : public engine::Behaviour {
public:
    std::shared_ptr<AchievementRuntime> Achievement;
    engine::Ref<engine::Image> AchievIcon;
    engine::Ref<engine::Image> Avatar;
    engine::Ref<engine::Text> AvatarText;
    engine::Ref<engine::GameObject> CollectedText;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Button> GetItButton;
    engine::Ref<engine::Text> Name;
    engine::Ref<IndicatingBar> Progress;
    engine::Template rewardIcon;  // a UI_ResourceIcon
    engine::Ref<engine::GameObject> RewardsGrid;
    engine::Ref<engine::Button> SeeAllButton;
    engine::Ref<::Orvenna_Main::TimerUI> timer;
    engine::Ref<engine::Image> background;

    void PopulateWithInfo(std::shared_ptr<AchievementRuntime> achievement);
    void PopulateWithInfo(const DailyTask& data);
    void PopulateWithInfo(const Mail::MailData& data);

    // The get-it button's label.
    void SetGetItLabel(const std::string& text);

    static constexpr const char* kTemplate = "_Achievements/AchievementRow";
    static void RegisterTemplate();

private:
    template <class Reward>
    void AddRewards(const std::vector<Reward>& rewards, float scale);
    void ShowAvatarHolder();
    void SetArt(engine::Image* image, const std::string& graphicPartName, bool itemFallback);
};

}  // namespace Kestrune::Orvenna_Main::Scripts::GUI
