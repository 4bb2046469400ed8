/*
 * Runs the city hub: Start locks buildings by level, draws what is known locally, then refreshes
 * bosses, badges and event buildings as the server's answers and the player's change events come
 * in. Click handlers open popups or load scenes through CityTargets, some after a request whose
 * answer they need first. Callbacks that use the scene hold a reference and test it, because the
 * player may have left by the time they run.
 */
#include "campaign/CityScene.h"

#include <charconv>

#include "campaign/CityTargets.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/resources/Instantiate.h"
#include "engine/services/Services.h"
#include "model/campaign/BossRuntime.h"
#include "model/config/GameConfiguration.h"
#include "model/events/EventRuntime.h"
#include "model/player/Player.h"
#include "model/player/Stat.h"
#include "model/shop/AchievementRuntime.h"
#include "records/AchievementRecords.h"
#include "records/RequestData.h"

namespace Kestrune {

// A missing LEVEL stat gives 0, which leaves the level-bound buildings locked.
int CityScene::PlayerLevel() {
    const auto* stat = Player::Instance().namedStats.Find("LEVEL");
    return stat && *stat ? (*stat)->EffectiveValue() : 0;
}

// The whole text must be one decimal number: "12" gives 12 and "-3" gives -3, while "12a", " 12",
// "+5" and an empty text give nothing.
std::optional<int> CityScene::RegionIdOf(const std::string& typeRef) {
    int value = 0;
    auto [end, error] = std::from_chars(typeRef.data(), typeRef.data() + typeRef.size(), value);
    if (typeRef.empty() || error != std::errc() || end != typeRef.data() + typeRef.size()) return std::nullopt;
    return value;
}

// An active event wins wherever it stands in the list; otherwise the first of that type is
// returned, so a coming event can show its countdown. Null when there is none.
std::shared_ptr<EventRuntime> CityScene::FindEvent(const std::string& type) {
    std::shared_ptr<EventRuntime> first;
    for (const auto& event : Player::Instance().InGameEvents) {
        if (!event || event->Type != type) continue;
        if (event->isActive) return event;
        if (!first) first = event;
    }
    return first;
}

void CityScene::Start() {
    CheckActivityStatus(kTourneyLevel, Tourney_btn.Get());
    CheckActivityStatus(kArenaLevel, Arena_btn.Get());
    CheckActivityStatus(kGuildLevel, Guild_btn.Get());
    CheckActivityStatus(kShipLevel, Ship_btn.Get());
    CheckActivityStatus(kPortalLevel, Darkportal.Get());
    CheckChat();
    engine::Ref<CityScene> self(this);
    // The answer's content is not used; its arrival is the signal to show the login offers and to
    // redraw bosses and badges.
    IOManager::Instance().SendHiddenRequest<EmptyResponse>("/api/GetPlayer", std::make_shared<SimpleData>(),
                                                          [self](std::shared_ptr<EmptyResponse>) {
                                                              if (!self) return;
                                                              GameController::Instance().ShowLoginOffers();
                                                              self->CheckBosses();
                                                              self->UpdateBowers();
                                                          });
    // Shows the bosses already known, without waiting for the answer above.
    CheckBosses();
    Player& player = Player::Instance();
    // The player object outlives the scene, so both listener handles are kept for OnDestroy to
    // remove.
    bossesListener_ = player.AvailableBossesChanged.AddListener([self] {
        if (self) self->CheckBosses();
    });
    bowersListener_ = player.NewNotification.AddListener([self] {
        if (self) self->UpdateBowers();
    });
    // Tells OnDestroy that the handles are valid; a scene destroyed before Start has nothing to
    // remove.
    subscribed_ = true;
    engine::services::Services::Current().Analytics().Flush();
    // The event buildings are drawn after the update, from the fresh event list.
    player.config().EventUpdater([self] {
        if (self) self->UpdateActivitiesStates();
    });
    engine::Application::Current().targetFrameRate = 30;
    StartInactiveNotification();
    StartNoviceNotification();
}

void CityScene::OnDestroy() {
    if (!subscribed_) return;
    Player& player = Player::Instance();
    player.NewNotification.RemoveListener(bowersListener_);
    player.AvailableBossesChanged.RemoveListener(bossesListener_);
    subscribed_ = false;
}

// Reaching the level exactly opens the building: with lvl 10, level 9 is locked and 10 is not.
// Each locked call creates another lock sign, so it should run once per building.
void CityScene::CheckActivityStatus(int lvl, CityButton* building) {
    if (!building) return;
    const int level = PlayerLevel();
    const bool locked = level < lvl;
    if (locked && BuildingLocker && building->LockerPlace)
        engine::Instantiate(BuildingLocker, building->LockerPlace.Get());
    if (engine::Text* text = building->LockerText.Get()) {
        text->gameObject()->SetActive(locked);
        text->SetText(GameController::Instance().GetTranslate("#Opens at level#") + " " + std::to_string(lvl));
    }
    building->SetUsable(!locked);
}

// Shows the button while at least one boss is present, and binds its click again.
void CityScene::CheckBosses() {
    engine::Button* button = BossesButton.Get();
    if (!button) return;
    int present = 0;
    for (const auto& boss : Player::Instance().AvailableBosses)
        if (boss && boss->IsPresent()) ++present;
    // This runs at the start, on the player answer and on each change of the bosses; without
    // clearing, one press would open several popups.
    button->onClick.RemoveAllListeners();
    engine::Ref<CityScene> self(this);
    button->onClick.AddListener([self] {
        if (!self) return;
        // The list is gathered at the press, so it holds the bosses present then, not those
        // counted when the button was set up.
        std::vector<std::shared_ptr<BossRuntime>> bosses;
        for (const auto& boss : Player::Instance().AvailableBosses)
            if (boss && boss->IsPresent()) bosses.push_back(boss);
        CityTargets::OpenPopup(*self, "PopupAvailableBosses", "the location panel", [bosses](Popup* popup) {
            if (popup) CityHooks::PopulateAvailableBosses(popup, bosses);
        });
    });
    button->gameObject()->SetActive(present > 0);
}

void CityScene::ActivateDarkPortal() {
    if (Darkportal) Darkportal->ActivatePortal();
}

void CityScene::DeactivateDarkPortal() {
    if (Darkportal) Darkportal->DeactivatePortal();
}

// Scene-bound click handlers.

void CityScene::OnPortalClick() {
    // The log line gives the number of the player's regions, although the scene is loaded whatever
    // that number is.
    engine::Log::Write("Loaded " + std::to_string(Player::Instance().AvailableRegions.size()));
    CityTargets::LoadScene("WorldsScene", "the worlds", false, [](BaseScene* worlds) {
        if (worlds) CityHooks::WorldsShowAllWorlds(worlds);
    });
}

void CityScene::OnMailClick() { CityTargets::OpenPopup(*this, "PopupMailBox", "the mail"); }

// Takes the first region of the answer, where OnTripEventClick looks for the event's region. The
// scene loads after a successful answer with at least one region, and the handler needs nothing
// from the city.
void CityScene::OnShipClick() {
    IOManager::Instance().SendNewRequest<ShowTripRestonse>(
        "/api/TripShowRegions", std::make_shared<SimpleData>(), [](std::shared_ptr<ShowTripRestonse> answer) {
            if (!IOManager::ReadBooleanText(answer->Success).value_or(false) || !answer->Regions ||
                answer->Regions->empty())
                return;
            auto region = std::make_shared<Region>(answer->Regions->front());
            CityTargets::LoadScene("TripScene", "the trip", true, [region](BaseScene* trip) {
                if (trip) CityHooks::TripGoToWorldInfo(trip, region);
            });
        });
}

void CityScene::OnInventoryClick() {
    CityTargets::OpenPopup(*this, "PopupInventory", "the inventory", [](Popup* popup) {
        if (popup) CityHooks::PopulateInventory(popup);
    });
}

void CityScene::OnBArracksClick() { CityTargets::LoadScene("BarracksScene", "the barracks", true); }
void CityScene::OnSummonClick() { CityTargets::LoadScene("SummonScene", "the summon", true); }
void CityScene::OnActivitiesClick() { CityTargets::LoadScene("ActivitiesScene", "the tourney", false); }
void CityScene::OnArenaClick() { CityTargets::LoadScene("ArenaScene", "the arena", false); }
void CityScene::OnBattletest() { CityTargets::LoadScene("Battle", "the older battle scene", false); }
void CityScene::OnGalleryClick() { CityTargets::LoadScene("Gallery", "the card catalogue", false); }

void CityScene::OnAchievmentsClick() {
    engine::Ref<CityScene> self(this);
    IOManager::Instance().SendNewRequest<AchievementsResponse>(
        "ShowAchievements.do", std::make_shared<SimpleData>(), [self](std::shared_ptr<AchievementsResponse> answer) {
            if (!IOManager::ReadBooleanText(answer->Success).value_or(false)) return;
            // The player's list is replaced even if the city is gone, since it belongs to the
            // player; the popup needs the scene.
            AchievementRuntime::ReplaceList(Player::Instance().Achievments, answer->Achievements);
            if (self) CityTargets::OpenPopup(*self, "PopupAchievements", "the achievements");
        });
}

void CityScene::OnTreasureClick() {
    engine::Ref<CityScene> self(this);
    // The player's state is updated first, so the chests open on current slots. The result flag is
    // ignored: the popup opens after a failed update too.
    IOManager::Instance().UpdatePlayerState([self](bool) {
        if (!self) return;
        CityTargets::OpenPopup(*self, "PopupTreasures", "the chests", [self](Popup* popup) {
            if (!popup) return;
            // Slots may have changed in the popup, so the chest badge is worked out again when it
            // closes.
            popup->onClosePopup.AddListener([self] {
                if (self) self->CheckTreasures();
            });
        });
    });
}

// The shop popup is filled by the hook once it exists; a null popup is skipped, as in the other
// handlers that fill one.
void CityScene::OnShopClick() {
    CityTargets::OpenPopup(*this, "PopupShop", "the shop", [](Popup* popup) {
        if (popup) CityHooks::PopulateWithPublicShops(popup);
    });
}

void CityScene::OnVipClick() { CityTargets::OpenPopup(*this, "PopupVip", "the VIP levels"); }
void CityScene::OnSettingsClick() { CityTargets::OpenPopup(*this, "PopupSettings", "the settings"); }
void CityScene::OnGuildClick() { CityTargets::LoadScene("GuildScene", "the guild", false); }

}  // namespace Kestrune
