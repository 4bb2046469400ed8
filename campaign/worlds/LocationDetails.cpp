/*
 * Fills one side panel in three shapes: a location, a whole region or a boss. Each fill-in calls
 * SetBarState first, because that call resets which widgets are visible, and then sets texts,
 * icons and button actions for its own case. The button actions hold shared pointers to the
 * region, location or boss they were built for, and they test their widget and scene handles
 * before use. A final-boss fight goes through the battle launcher and comes back through
 * AfterFinalBossBattle, which stores the kill mark that the trip-boss fight also reads.
 */
#include "campaign/worlds/LocationDetails.h"

#include <cmath>
#include <stdexcept>

#include "battle/BattleStarter.h"
#include "campaign/CityTargets.h"
#include "campaign/worlds/PopupFastSearch.h"
#include "campaign/worlds/WorldsMap.h"
#include "campaign/worlds/WorldsScene.h"
#include "core/controller/GameController.h"
#include "core/net/IOManager.h"
#include "engine/log/Log.h"
#include "engine/resources/Instantiate.h"
#include "model/campaign/Region.h"
#include "model/config/Preferences.h"
#include "model/player/Player.h"
#include "model/player/ResourceRuntime.h"
#include "records/WorldsRecords.h"
#include "widgets/UI_ResourceIcon.h"
#include "widgets/WidgetArt.h"

using namespace Kestrune;

namespace {

constexpr engine::Color kLockRed{0.9f, 0.15f, 0.15f, 1};

// Widgets may be unassigned, so a null component is skipped here and the callers need no check of
// their own.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
// Switches the holder around a widget, so whatever else sits in that holder appears and disappears
// with it.
void ShowParent(engine::Component* c, bool on) {
    if (c)
        if (auto* parent = c->gameObject()->transform()->parent()) parent->gameObject()->SetActive(on);
}
// The same buttons serve one fill-in after another. Without dropping the old listeners first, a
// press would also run the actions of locations or bosses shown earlier.
void Replace(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}
std::string T(const std::string& key) { return GameController::Instance().GetTranslate(key); }

// "{0:P0}": a whole percentage, halves away from zero.
std::string Percent(float fraction) {
    // For example 3 of 8 steps is 0.375, which becomes 37.5 and is shown as 38%.
    return std::to_string(int(std::lround(double(fraction) * 100.0))) + "%";
}

// Counts down so that the indexes still to visit stay valid even if a child leaves the list at
// once. Hiding each child first takes it off the screen whenever the destruction itself takes
// effect.
void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Object::Destroy(child);
    }
}

// Wraps a plain name as a localized text that is set for the player's current language only.
LocalizedText OneName(const std::string& name) {
    LocalizedText text;
    text.Set(Player::Instance().config().Localisation, name);
    return text;
}

// Without a default army the request keeps the armyIndex it was constructed with. The enemyType
// tags used below are "FB" for the final boss and "TripBoss" for a trip boss.
BattleRequest DefaultArmyRequest(int enemyID, const std::string& enemyType) {
    BattleRequest request;
    if (auto army = Player::Instance().defaultArmy()) request.armyIndex = army->armyId;
    request.enemyID = enemyID;
    request.enemyType = enemyType;
    return request;
}

// What the versus popup shows of a boss.
void CopyShown(BossData& data, const BossRuntime& boss) {
    data.Attack = boss.Attack;
    data.Health = boss.Health;
    data.ID = boss.ID;
    data.BackImage = boss.BackImage;
    data.GraphicPartName = boss.GraphicPartName;
    data.Name = OneName(boss.Name);
}

// Starts from the boss's stored data, so everything else in it reaches the battle, and then lets
// the runtime's own values win for the fields that CopyShown sets.
BossData OpponentOf(const BossRuntime& boss) {
    BossData data = boss.data;
    CopyShown(data, boss);
    return data;
}

// The campaign final boss's opponent carries only what the versus popup shows of it: no squads to
// preview, no rewards or timers.
BossData FinalBossOpponent(const BossRuntime& boss) {
    BossData data;
    CopyShown(data, boss);
    return data;
}

// Gives null when the controller holds no starter or one of another type, so the callers check the
// result before each fight.
std::shared_ptr<BattleStarter> Launcher() {
    return std::dynamic_pointer_cast<BattleStarter>(GameController::Instance().BattleStarter);
}

}  // namespace

// The casts come before the division because 3 / 8 in whole numbers would be 0. The result is not
// capped: 9 of 8 gives 1.125.
float LocationDetails::Fraction(int part, int total) { return total == 0 ? 0.0f : float(part) / float(total); }

// Puts the panel into the base look of one mode. The claim button, the collected label and the
// fast-search button are hidden in every mode, so a fill-in that wants one must turn it on after
// this call.
void LocationDetails::SetBarState(BarState barState) {
    struct Row {
        bool countParent, count, progress, fightParent, description, search;
    };
    // The values below are given by position in the order of Row's fields, so reordering the
    // fields would silently change every mode. A location shows the holder of the card count but
    // not the count itself.
    Row row{};
    switch (barState) {
    case BarState::LOCATION: row = {true, false, true, false, false, true}; break;
    case BarState::WORLD: row = {true, true, true, false, true, false}; break;
    case BarState::BOSS: row = {false, false, false, true, false, false}; break;
    // Thrown before a widget has been touched, so a bad value leaves the panel as it was.
    default: throw std::out_of_range("barState");
    }
    ShowParent(cardsCountText.Get(), row.countParent);
    Show(cardsCountText.Get(), row.count);
    Show(progressSlider.Get(), row.progress);
    Show(progressText.Get(), row.progress);
    ShowParent(fightButton.Get(), row.fightParent);
    Show(getRewardsButton.Get(), false);
    Show(collectedText.Get(), false);
    Show(descriptionText.Get(), row.description);
    Show(searchButton.Get(), row.search);
    Show(fastSearchButton.Get(), false);
    // A locked location paints this text red. Resetting it here keeps the red from leaking into
    // the next fill-in.
    if (descriptionText) descriptionText->color = engine::Color::white();
}

void LocationDetails::ShowProgress(float fraction) {
    if (progressSlider) progressSlider->SetValue(fraction);
    // The label reads the value back from the slider, so the number agrees with the bar even if
    // the slider limits what it was given. Without a slider the raw fraction is shown.
    const float shown = progressSlider ? progressSlider->value() : fraction;
    if (progressText) progressText->SetText(T("Progress:") + " " + Percent(shown));
}

// A missing template, holder or reward adds nothing, so callers can pass their reward lists
// straight through.
void LocationDetails::AddRewardIcon(std::shared_ptr<ResourceRuntime> reward) {
    if (!rewardPrefab || !rewardsContent || !reward) return;
    auto* icon = engine::Instantiate<UI_ResourceIcon>(rewardPrefab, rewardsContent.Get());
    if (!icon) return;
    icon->transform()->localPosition = {0, 0, 0};
    icon->transform()->localScale = engine::Vector3::one();
    icon->PopulateWithInfo(std::move(reward), false, false, true, true, true);
}

// Adds one icon for every shard of the location, found or not, so the row also shows how many are
// still missing.
void LocationDetails::AddShardIcons(const Kestrune::Location& location, float scale) {
    if (!cardPrefab || !foundCardsContent) return;
    for (const RegionCard& card : location.Shards) {
        auto* icon = engine::Instantiate<RoundIconUI>(cardPrefab, foundCardsContent.Get());
        if (!icon) continue;
        // A scale of 1 leaves the template's own size alone.
        if (scale != 1) icon->transform()->localScale = {scale, scale, 1};
        // A shard not yet obtained keeps the template's plain look; only obtained ones get a card
        // picture.
        if (!card.Obtained) continue;
        // The region's shard names only a resource type, so the picture comes from the player's
        // shard with that type. The first match that has a card wins, and with no match the icon
        // stays plain.
        for (const auto& shard : Player::Instance().Shards)
            if (shard.Resource && shard.Resource->type == card.Resource && shard.Card) {
                WidgetArt::ShowIcon(icon->icon.Get(), shard.Card->GraphicPartName);
                break;
            }
    }
}

// Removes only the objects that carry a UI_ResourceIcon; anything else placed in the holder stays.
void LocationDetails::ClearRewardsBlock() {
    if (!rewardsContent) return;
    for (auto* icon : rewardsContent->gameObject()->GetComponentsInChildren<UI_ResourceIcon>(true)) {
        icon->gameObject()->SetActive(false);
        engine::Object::Destroy(icon->gameObject());
    }
}

void LocationDetails::ClearCardsBlock() {
    if (!foundCardsContent) return;
    for (auto* icon : foundCardsContent->gameObject()->GetComponentsInChildren<UI_ResourceIcon>(true)) {
        icon->gameObject()->SetActive(false);
        engine::Object::Destroy(icon->gameObject());
    }
}

// Stores the region and location as current, then builds the campaign view. Searching is allowed
// only while the location is available, but the possible rewards are listed for a locked one too.
void LocationDetails::PopulateWithLocationInfo(std::shared_ptr<Region> world, std::shared_ptr<Kestrune::Location> location) {
    if (!world || !location) return;
    currentWorld = world;
    currentLocation = location;
    SetBarState(BarState::LOCATION);
    if (nameText) nameText->SetText(location->Name);
    ShowProgress(Fraction(location->PlayerSteps, location->TotalSteps));
    if (rewardsText) rewardsText->SetText(T("You can get some of these items"));
    // The handler gets its own copy of the scene handle, so it does not need the panel when it is
    // pressed.
    engine::Ref<WorldsScene> worlds = scene;
    Replace(searchButton.Get(), [worlds, world, location] {
        auto& prefs = Preferences::Current();
        // The choice is saved before the search starts, so it is already stored when GoSearch
        // takes over.
        prefs.SetInt("LastRegionID", world->ID);
        prefs.SetInt("LastLocationID", location->ID);
        prefs.Save();
        if (worlds) worlds->GoSearch(location);
    });
    Player& player = Player::Instance();
    const auto region3 = WorldsScene::PlayerRegion(3);
    if (fastSearchButton) {
        // Fast search appears only for a finished location, and only once region 3 is known and
        // available. With 8 of 8 steps but region 3 locked it stays hidden. The VIP right decides
        // separately whether the visible button can be pressed.
        fastSearchButton->gameObject()->SetActive(location->PlayerSteps >= location->TotalSteps && region3 &&
                                                  region3->Available);
        // No known VIP level opens nothing.
        fastSearchButton->interactable = player.currentVipLevel && player.currentVipLevel->OpenLocationRaid;
        // The handler can outlive the panel, so it holds a handle it can test instead of a bare
        // this.
        engine::Ref<LocationDetails> self(this);
        Replace(fastSearchButton.Get(), [self, world, location] {
            if (!self) return;
            BaseScene* current = GameController::Instance().scene();
            if (!current) return;
            // Plain numbers are copied out, so the popup's fill-in does not depend on the region
            // or location objects.
            const int locId = location->ID, worldId = world->ID;
            current->OpenPopup<PopupFastSearch>("PopupFastSearch", [locId, worldId](PopupFastSearch* popup) {
                if (!popup) return;
                std::vector<std::shared_ptr<ResourceRuntime>> resources;
                // Both resources are always passed on. The popup limits itself to the scarcer one,
                // so an entry with 0 owned turns its use button off, whereas leaving that entry
                // out would lift the limit.
                for (const char* key : {"scroll", "Endurance bottle"}) {
                    const auto* owned = Player::Instance().namedResources.Find(key);
                    // A resource the player lacks counts as none owned.
                    resources.push_back(owned && *owned ? *owned : std::make_shared<ResourceRuntime>(key, 0, 0, 0, false));
                }
                popup->PopulateWithInfo(resources, locId, worldId);
            });
        });
    }
    ClearRewardsBlock();
    ClearCardsBlock();
    if (searchButton) searchButton->interactable = location->Available;
    if (location->Available) {
        ShowParent(foundCardsContent.Get(), true);
        // Empties the row before refilling it, so showing a location twice does not double its
        // shard icons.
        DestroyChildren(foundCardsContent.Get());
        AddShardIcons(*location, 0.85f);
    } else {
        // A locked location hides the shard row and borrows the description line, which the
        // LOCATION state had switched off, to say what unlocks it.
        ShowParent(foundCardsContent.Get(), false);
        if (descriptionText) {
            descriptionText->gameObject()->SetActive(true);
            descriptionText->SetText(T("to unlock this location, finish the previous location first"));
            descriptionText->color = kLockRed;
        }
    }
    for (const auto& reward : location->PossibleRewards) AddRewardIcon(reward);
}

void LocationDetails::PopulateWithTripLocationInfo(std::shared_ptr<Region> world, std::shared_ptr<Kestrune::Location> location) {
    if (!world || !location) return;
    currentWorld = world;
    currentLocation = location;
    SetBarState(BarState::LOCATION);
    if (nameText) nameText->SetText(location->Name);
    ShowProgress(Fraction(location->PlayerSteps, location->TotalSteps));
    if (rewardsText) rewardsText->SetText(T("You can get some of these items"));
    // A trip search hands the location to the journey hook and, unlike a campaign search, stores
    // no last region or location.
    Replace(searchButton.Get(), [location] {
        CityHooks::OpenJourney(location);
    });
    Player& player = Player::Instance();
    if (fastSearchButton) {
        fastSearchButton->gameObject()->SetActive(false);
        fastSearchButton->interactable = player.currentVipLevel && player.currentVipLevel->OpenLocationRaid;
        // Drops the popup opening that an earlier campaign location may have attached.
        fastSearchButton->onClick.RemoveAllListeners();
    }
    ClearRewardsBlock();
    ClearCardsBlock();
    if (searchButton) searchButton->interactable = location->Available;
    for (const auto& reward : location->PossibleRewards) AddRewardIcon(reward);
    AddShardIcons(*location, 1);
}

void LocationDetails::PopulateWithWorld(std::shared_ptr<Region> world) {
    if (!world) return;
    SetBarState(BarState::WORLD);
    if (nameText) nameText->SetText(world->Name);
    // The WORLD state has just turned the description on, but this fill-in sets no text for it.
    Show(descriptionText.Get(), false);
    ShowProgress(Fraction(world->CardsForRewardObtained, world->CardsForRewardCount));
    // The label and the claim button exclude each other. At 5 of 8 cards neither shows, at 8 of 8
    // the button shows, and after claiming the label takes its place at the next fill-in.
    Show(collectedText.Get(), world->RewardCardsObtained);
    Show(getRewardsButton.Get(),
         !world->RewardCardsObtained && world->CardsForRewardObtained >= world->CardsForRewardCount);
    if (rewardsText) rewardsText->SetText(T("Rewards for completing the region:"));
    ClearRewardsBlock();
    ClearCardsBlock();
    // AddRewardIcon needs a shared ResourceRuntime, so one is built from each region reward.
    for (const auto& reward : world->Rewards) AddRewardIcon(std::make_shared<ResourceRuntime>(reward));
    DestroyChildren(foundCardsContent.Get());
    if (cardsCountText)
        cardsCountText->SetText(std::to_string(world->CardsForRewardObtained) + " / " +
                                std::to_string(world->CardsForRewardCount));
    engine::Ref<engine::Button> claim = getRewardsButton;
    Replace(getRewardsButton.Get(), [world, claim] {
        auto request = std::make_shared<SingleRegionProgressData>();
        request->regionID = world->ID;
        IOManager::Instance().SendNewRequest<EmptyResponseOld>(
            "ObtainRegionReward.do", request, [world, claim](std::shared_ptr<EmptyResponseOld> answer) {
                // An unreadable success flag counts as a refusal. Nothing changes then, and the
                // button stays for another try.
                if (!IOManager::ReadBooleanText(answer->Success).value_or(false)) return;
                // The shared region object carries the mark, so a later fill-in of the same region
                // will not offer the claim again.
                world->RewardCardsObtained = true;
                if (claim) claim->gameObject()->SetActive(false);
            });
    });
}

// The part both boss views share. It wires no button, so the caller must set the fight action
// afterwards.
void LocationDetails::ShowBossRewards(const BossRuntime& boss) {
    SetBarState(BarState::BOSS);
    if (nameText) nameText->SetText(boss.Name);
    if (rewardsText) rewardsText->SetText(T("You can get some of these items"));
    ClearRewardsBlock();
    ClearCardsBlock();
    DestroyChildren(foundCardsContent.Get());
    for (const auto& reward : boss.Reward) AddRewardIcon(reward);
}

// The region may be null here, since it is only stored; the trip version needs it and refuses
// null.
void LocationDetails::PopulateWithBossInfo(std::shared_ptr<BossRuntime> boss, std::shared_ptr<Region> world) {
    if (!boss) return;
    currentWorld = world;
    ShowBossRewards(*boss);
    engine::Ref<LocationDetails> self(this);
    Replace(fightButton.Get(), [self, boss] {
        auto launcher = Launcher();
        if (!launcher) return;
        // The scene is taken before the battle is prepared, while the map is still the current
        // one. If another kind of scene is current the handle is empty, and after the battle only
        // the kill mark is updated.
        engine::Ref<WorldsScene> worlds(dynamic_cast<WorldsScene*>(GameController::Instance().scene()));
        launcher->PrepareBattle(DefaultArmyRequest(boss->ID, "FB"), FinalBossOpponent(*boss));
        if (!launcher->CurrentBattle) return;
        // CurrentBattle is the battle PrepareBattle has just set up, so the listener can be
        // attached only after that call.
        launcher->CurrentBattle->isBattlePlayed->AddListener([self, boss, worlds] {
            if (self) self->AfterFinalBossBattle(boss, worlds);
        });
    });
}

void LocationDetails::AfterFinalBossBattle(std::shared_ptr<BossRuntime> boss, engine::Ref<WorldsScene> worlds) {
    auto launcher = Launcher();
    // Only a battle of type BOSS counts, so the outcome of another kind cannot touch the kill
    // mark.
    if (!launcher || !launcher->CurrentBattle || launcher->CurrentBattle->BattleType != BattleStarter::BattleType::BOSS)
        return;
    // Missing battle data counts as not won.
    const bool won = launcher->CurrentBattle->BattleData && launcher->CurrentBattle->BattleData->IsWin;
    auto& prefs = Preferences::Current();
    const std::string key = KillMarkKey(boss->ID);
    // The old mark is read before it is overwritten, because a first kill is a win whose old mark
    // was still 0.
    const int bossStatus = prefs.GetInt(key, 0);
    // A loss writes the old value back, so it cannot erase an earlier kill. From 0, a win stores 1
    // and counts as first; a second win finds 1 and only redraws the region.
    prefs.SetInt(key, won ? 1 : bossStatus);
    prefs.Save();
    // The mark is already saved at this point, so it survives even when the map is gone.
    if (!worlds || !worlds->WorldMap) return;
    engine::Ref<LocationDetails> self(this);
    IOManager::Instance().SendNewRequest<ShowRegionsResponse>(
        "/api/ShowRegions", std::make_shared<SimpleData>(),
        [self, worlds, won, bossStatus](std::shared_ptr<ShowRegionsResponse> answer) {
            // A failed or empty answer keeps the regions the map shows.
            if (IOManager::ReadBooleanText(answer->Success).value_or(false) && answer->Regions)
                Player::Instance().UpdateAvailableRegions(*answer->Regions);
            // The map scene may have closed while the request was under way. The player's regions
            // were updated first because they do not depend on it.
            if (!worlds) return;
            if (won && bossStatus <= 0) {
                if (engine::GameObject* view = worlds->RegionMapView()) view->SetActive(false);
                if (worlds->allWorldsMap) worlds->ShowAllWorlds();
            } else if (WorldMapUI* map = worlds->WorldMap.Get(); map && map->currentWorld) {
                // The region is looked up again by ID, since the map may still hold the object
                // from before the update.
                if (auto region = WorldsScene::PlayerRegion(map->currentWorld->ID)) {
                    worlds->currentRegion = region;
                    map->PopulateWithInfoWorld(region, map->locationDetails.Get(), false);
                }
            }
            // Runs after either branch, so the side panel is put away whether the map changed or
            // was redrawn.
            if (worlds->sideBar) worlds->sideBar->HidePanel(false);
        });
}

void LocationDetails::PopulateWithTripBossInfo(std::shared_ptr<BossRuntime> boss, std::shared_ptr<Region> world) {
    if (!boss || !world) return;
    currentWorld = world;
    ShowBossRewards(*boss);
    Replace(fightButton.Get(), [boss, world] {
        auto launcher = Launcher();
        if (!launcher) return;
        const BattleRequest request = DefaultArmyRequest(boss->ID, "TripBoss");
        // The next region is the one whose ID is one higher: for region 3 this looks up region 4,
        // and an empty result counts as not available.
        const auto next = WorldsScene::PlayerRegion(world->ID + 1);
        // Evaluated at each press, so it sees the current mark and regions. The scene name is
        // passed only while the boss has no kill mark and the next region is available. The
        // handler reads the mark but does not write it.
        if (Preferences::Current().GetInt(KillMarkKey(boss->ID), 0) <= 0 && next && next->Available)
            launcher->PrepareBattle(request, OpponentOf(*boss), WorldsScene::kSceneName);
        else
            launcher->PrepareBattle(request, OpponentOf(*boss));
    });
}
