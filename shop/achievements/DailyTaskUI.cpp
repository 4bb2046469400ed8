/*
 * Fills a daily task tile with its texts, its progress count and its reward icons, and handles the
 * close button of the daily bonuses popup.
 */
#include "shop/achievements/DailyTaskUI.h"

#include <memory>
#include <string>

#include "core/net/IOManager.h"
#include "engine/object/Transform.h"
#include "engine/resources/Instantiate.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "widgets/RewardIconUI.h"

void DailyTaskUI::PopulateWithInfo(const Kestrune::DailyTask& data) {
    const auto& config = Kestrune::Player::Instance().config();
    if (Name) Name->SetText(config.Localised(data.Name));
    if (Description) Description->SetText(config.Localised(data.Description));
    if (ProgressText) ProgressText->gameObject()->SetActive(false);
    // The count is written on the action button, as in "2 / 5", while the separate progress text
    // stays hidden; without progress data the button keeps its text.
    if (data.Progress && ActionButtonText)
        ActionButtonText->SetText(std::to_string(data.Progress->Have) + " / " + std::to_string(data.Progress->Need));
    if (!RewardPosition) return;
    for (const auto& reward : data.Rewards) {
        auto* icon = engine::Instantiate<RewardIconUI>(rewardIcon, RewardPosition->transform());
        if (!icon) continue;
        // Each new icon goes to the front, so rewards A, B, C end up as siblings in the order C,
        // B, A.
        icon->transform()->SetAsFirstSibling();
        icon->transform()->localScale = {1, 1, 0};
        icon->transform()->localPosition = {0, 0, 0};
        icon->PopulateWithInfo(std::make_shared<Kestrune::ResourceRuntime>(reward));
    }
}

void PopupDailyBonuses::OnCloseButtonClick() {
    // The player state update is requested on every press, even if the popup is already closed;
    // only the closing is guarded.
    Kestrune::IOManager::Instance().UpdatePlayerState();
    if (!IsClosed()) Close();
}
