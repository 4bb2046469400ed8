#pragma once
// The achievements popup (template "PopupAchievements"): four tabs sharing one list, daily tasks,
// daily and premium bonuses, achievements (with the chain view of one achievement) and reward
// mails, with a badge per tab from the player's counters. Each tab empties the list and fills it
// from a fresh answer; an answer that arrives after the player moved to another tab is dropped.
// Closing refreshes the player's state so the city's badges follow. Main loop only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/popups/Popup.h"
#include "engine/event/Hook.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "model/shop/AchievementRuntime.h"
#include "model/shop/RuntimeOfferLot.h"
#include "records/EconomyRecords.h"
#include "shop/achievements/AchievementUI.h"
#include "widgets/TabController.h"

class PopupAchievements : public Popup {
public:
    using Row = Kestrune::Orvenna_Main::Scripts::GUI::AchievementUI;

    engine::Ref<engine::GameObject> achievementsAlasmer;
    engine::Ref<engine::GameObject> taskAlarmer;
    engine::Ref<engine::GameObject> bonusesAlarmer;
    engine::Ref<engine::GameObject> rewardsAlarmer;
    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::GameObject> Content;
    engine::Ref<engine::Button> GetAllButton;
    engine::Ref<engine::GameObject> noRewardsText;
    engine::Template row;  // an AchievementUI
    engine::Ref<Kestrune::GUI::TabController> tabController;
    // The premium rows of the bonuses tab last built, by their bonus.
    std::vector<std::pair<Kestrune::DailyTask, engine::Ref<Row>>> _subscriptions;
    std::vector<Kestrune::DailyTask> bonuses, premiumBonuses, tasks;  // not used

    void OnEnable() override;
    void Start() override;

    void PopulateWithTasks();
    void PopulateWithBonuses();
    void PopulateWithAchievementInfo(bool needSort);
    void PopulateWithMailRewards();
    void PopulateWithAchievementChainInfo(std::shared_ptr<Kestrune::AchievementRuntime> parent);
    void ClearContent();
    void OnCloseButtonClick();

    // Rows under Content, in order.
    std::vector<Row*> Rows() const;

    // Fills "PopupOfferInfo" with an offer (PopupOfferInfo.PopulateWithInfo); installed by the offer popup.
    static engine::Hook<void(Popup* offerPopup, std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> offer)>
        PopulateOfferInfo;

private:
    // A new tab request; answers to older ones are stale.
    int NextRequest() { return ++request_; }
    bool Current(int request) const { return request == request_; }
    Row* AddRow();
    void Claim(std::shared_ptr<Kestrune::AchievementRuntime> achievement);
    void ObtainBonus(const std::string& type);
    void CollectMail(const std::string& mailId, engine::Ref<Row> collected);
    void ShowBonuses(const Kestrune::DailyBonusesResponse& answer);

    int request_ = 0;
};

namespace Kestrune {

// Sorts for the achievements tab: nearest to done first, the collected ones last in their order.
void SortAchievements(std::vector<std::shared_ptr<AchievementRuntime>>& list);
// Premium bonuses in row order: the active ones first when any is, else those of type "P2".
std::vector<DailyTask> OrderPremiumBonuses(const std::vector<DailyTask>& premium);
// Reward mails newest first by numeric Id (an Id that is not a number reads 0).
std::vector<Mail::MailData> SortMailsNewestFirst(std::vector<Mail::MailData> mails);

void RegisterPopupAchievements();

}  // namespace Kestrune
