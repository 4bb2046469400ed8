/*
 * Applies server records to the player's state and answers the screens' questions about it.
 * PlayerStateUpdater takes one answer block and hands its parts to the updaters in a fixed order.
 * Stats, resources, events and timers are changed in place, so pointers held elsewhere stay valid,
 * while cards, armies, regions and treasure slots are rebuilt as new objects. Player and
 * configuration are created together as one service of the Application, and request records fetch
 * the session and player id through function pointers installed here.
 */
#include "model/player/Player.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>

#include "engine/log/Log.h"
#include "engine/loop/Application.h"
#include "engine/services/Services.h"
#include "model/armies/Army.h"
#include "model/campaign/BossRuntime.h"
#include "model/campaign/Region.h"
#include "model/cards/CardRuntime.h"
#include "model/config/Preferences.h"
#include "model/events/EventRuntime.h"
#include "model/shop/DailyTask.h"
#include "model/shop/LoginOfferRuntime.h"
#include "model/shop/ShopRuntime.h"
#include "model/shop/TreasureSlotRuntime.h"
#include "records/RequestData.h"
#include "records/ShopAnswers.h"

// The request root copies the session when it is built: the record lives in records/, the
// session here with the player.
namespace {
// A request record may be built while no Application exists; it then gets an empty session instead
// of asking for a service that is not there.
std::string CurrentSessionId() {
    return engine::Application::Exists() ? Kestrune::Player::Instance().SessionId : std::string();
}
int CurrentPlayerId() { return engine::Application::Exists() ? Kestrune::Player::Instance().playerId : 0; }
// The comma expression stores the function pointer and yields true. The constant exists to make
// that assignment run during static initialisation.
const bool kSessionSourceInstalled = (SimpleData::SessionSource = &CurrentSessionId, true);
const bool kPlayerIdSourceInstalled = (BuyRequest::PlayerIdSource = &CurrentPlayerId, true);
}  // namespace

namespace Kestrune {
namespace {

// The class-wide objects of the current Application.
struct PlayerStatics {
    // Declared before the player so that it is destroyed after it, as members go in reverse order.
    std::unique_ptr<GameConfiguration> configuration;
    std::unique_ptr<Player> player;
};

// The configuration is stored before the player is built, so code run by the Player constructor
// can already reach it. The player pointer itself is still null until that constructor returns,
// and the GameConfiguration constructor must not come back here, since it would start a second
// build.
PlayerStatics& Statics() {
    auto& statics = engine::Application::Current().Service<PlayerStatics>();
    if (!statics.configuration) {
        statics.configuration = std::make_unique<GameConfiguration>();
        statics.player = std::make_unique<Player>();
    }
    return statics;
}

GameConfiguration* ConfigurationOfApp() { return Statics().configuration.get(); }
Player* PlayerOfApp() { return Statics().player.get(); }

// Stats whose base value is the seconds left of the player's timer of the same name.
constexpr std::array<std::string_view, 4> kTimerStats = {"ENDURANCE_RECOVERY_TIME", "FATIGUE_RECOVERY_TIME",
                                                         "ARENA_SERIES_BONUS_EXPIRED", "BLESSED_TIME"};

bool IsTimerStat(std::string_view type) {
    return std::find(kTimerStats.begin(), kTimerStats.end(), type) != kTimerStats.end();
}

// A stat that is absent or null reads 0. For "Rarity" this means the card fits none of the groups
// in UpdateReserv.
int StatBase(const CardRuntime& card, std::string_view name) {
    const auto* stat = card.namedStats.Find(name);
    return stat && *stat ? (*stat)->BaseValue() : 0;
}

}  // namespace

// Constant initialisation makes these two usable from any other static initialiser. They hold only
// the getter and call it on each access, so no pointer from an earlier Application is kept.
constinit const PlayerStatic<GameConfiguration> Player::_gameConfiguration{&ConfigurationOfApp};
constinit const PlayerStatic<Player> Player::instance{&PlayerOfApp};

Player::Player()
    : CurrentDailyBonus(std::make_shared<DailyTask>()),
      CurrentDailyPremium(std::make_shared<DailyTask>()),
      playerAvatarIsChanged([](const std::string&) {}),
      playerNameIsChanged([](const std::string& name) {
          engine::services::Services::Current().Analytics().ReportProfileName(name);
      }) {}

Player::~Player() = default;

void Player::SetPlayerName(const std::string& value) {
    _playerName = value;
    // Called after the value is stored, so a listener that reads playerName() gets the new one. It
    // also runs when the name is unchanged.
    if (playerNameIsChanged) playerNameIsChanged(value);
}

void Player::SetAvatarPicture(const std::string& value) {
    _avatarPicture = value;
    if (playerAvatarIsChanged) playerAvatarIsChanged(value);
}

std::shared_ptr<Army> Player::defaultArmy() const { return DefaultArmyOf(Armies, _defaultArmyIndex); }

int Player::gemsAmount() const {
    const auto* gems = namedResources.Find("Premium money");
    // The -1 separates not holding the resource from holding it with amount 0.
    return gems && *gems ? (*gems)->Amount() : -1;
}

void Player::PlayerStateUpdater(const PlayerServerData* data) {
    if (!data) return;
    if (data->Stats) UpdateStats(*data->Stats);
    if (data->LoginOffers) UpdateLoginOffers(*data->LoginOffers);
    if (data->Inventory && !data->Inventory->empty()) UpdateInventory(*data->Inventory, *data);
    // A count of 0 is treated as not sent: with ArmiesAmount at 3, a block carrying 0 leaves it at
    // 3.
    if (data->MaxArmiesCount > 0) ArmiesAmount = data->MaxArmiesCount;
    if (data->MaxArmiesCountTotal > 0) MaxArmies = data->MaxArmiesCountTotal;
    if (data->Reserve) UpdateReserv(*data->Reserve);
    if (data->Stash) UpdateStash(*data->Stash);
    if (data->Armies) UpdateAllArmies(*data->Armies);
    if (data->Notification) UpdateNotification(*data->Notification);
    if (data->Slots) UpdateTreasureSlots(*data->Slots);
    guild = data->Guild ? *data->Guild : GuildShort{};
}

void Player::UpdateStats(const std::vector<IncomingStat>& stats) {
    for (const IncomingStat& s : stats) {
        // A timer stat goes to two places: "BLESSED_TIME" with base value 90 sets the timer of
        // that name to 90 and the stat's base value to 90 as well.
        if (IsTimerStat(s.type)) UpdateTimer(s.type, s.baseValue);
        // The held Stat is updated, not replaced, so listeners attached to it survive a refresh. A
        // null entry is treated like a missing one and gets a new Stat.
        if (auto* held = namedStats.Find(s.type); held && *held) {
            Stat& stat = **held;
            stat.SetBaseValue(s.baseValue);
            stat.SetMinValue(s.minValue);
            stat.SetMaxValue(s.maxValue);
            // Every listener redraws from the effective value, even when nothing changed.
            stat.AddZeroModifier();
        } else {
            namedStats.Set(s.type, std::make_shared<Stat>(s));
        }
        if (s.type == "VIP") UpdateVipLevel(s.baseValue);
    }
}

// Looks the level up in VipsLevels, so the VIP table has to be loaded before the stats arrive;
// otherwise currentVipLevel is empty. A level missing from the table gives the same result.
void Player::UpdateVipLevel(int level) {
    const auto& levels = config().VipsLevels;
    auto found = std::find_if(levels.begin(), levels.end(), [&](const auto& v) { return v.Number == level; });
    currentVipLevel = found == levels.end() ? std::nullopt : std::optional<VipLevelStatic>(*found);
    auto& prefs = Preferences::Current();
    // Without a known level that has OpenArenaBerserk the stored mode is overwritten with -1; with
    // one, the player's saved choice is kept.
    if (!currentVipLevel || !currentVipLevel->OpenArenaBerserk) prefs.SetInt("BerserkArenaMode", -1);
    prefs.Save();
}

void Player::UpdateLoginOffers(const std::vector<LoginOfferData>& offers) {
    std::unordered_set<int> held;
    for (const auto& o : AvailableLoginOffers)
        if (o) held.insert(o->Id);
    for (const auto& offer : offers) {
        // insert both tests and records the id, so repeats within one batch are dropped too:
        // holding 3 and receiving 3, 5, 5 adds a single offer 5. Offers already held are neither
        // refreshed nor removed.
        if (held.insert(offer.Id).second) AvailableLoginOffers.push_back(std::make_shared<LoginOfferRuntime>(offer));
    }
}

void Player::UpdateInventory(const std::vector<ResourceData>& inventory, const PlayerServerData& data) {
    for (const ResourceData& r : inventory) {
        auto* held = namedResources.Find(r.Type);
        if (!held || !*held) {
            // A new resource is built from the whole record, so the steps below serve only
            // resources already held.
            namedResources.Set(r.Type, std::make_shared<ResourceRuntime>(r));
            continue;
        }
        ResourceRuntime& resource = **held;
        // A resource of a key the item-type table lacks has no amount to refresh.
        if (auto amount = resource.AmountStat()) {
            amount->SetBaseValue(r.Amount.baseValue);
            amount->SetMinValue(r.Amount.minValue);
            // A resource with EnergyProperties takes its limit from there: with RecoveryMax 100
            // and a record maximum of 999, the maximum becomes 100.
            amount->SetMaxValue(resource.EnergyProperties ? resource.EnergyProperties->RecoveryMax : r.Amount.maxValue);
        }
        if (r.EnergyProperty)
            resource.RecoveryTimer = TimerRuntime::Create(r.EnergyProperty->TimeLeft, r.Type + " recovery timer");
    }
    if (data.Bosses) {
        // The list is built aside and put in place before the event is raised, so listeners find
        // all the new bosses.
        std::vector<std::shared_ptr<BossRuntime>> bosses;
        for (const auto& boss : *data.Bosses) bosses.push_back(std::make_shared<BossRuntime>(boss));
        AvailableBosses = std::move(bosses);
        AvailableBossesChanged.Invoke();
    }
}

void Player::UpdateNotification(const NotificationCounter& counter) {
    Notification.Mails = counter.Mails;
    Notification.Achievements = counter.Achievements;
    Notification.Rewards = counter.MailsRewards;
    // Tasks and bonuses share one badge: 2 tasks and 1 bonus show as 3.
    Notification.DailyTasks = counter.DailyTasks + counter.DailyBonuses;
    NewNotification.Invoke();
}

// Yields exactly one entry per slot number, in order, so slot n sits at index n - 1. With records
// for slots 1 and 3 and a maximum of 6, slots 2, 4, 5 and 6 become locked placeholders. Records
// numbered outside the range are ignored, and the first of two with the same number is used.
void Player::UpdateTreasureSlots(const std::vector<TreasureSlot>& slots) {
    std::vector<std::shared_ptr<TreasureSlotRuntime>> built;
    for (int number = 1; number <= MaxTreasureSlotsAmount; ++number) {
        auto record = std::find_if(slots.begin(), slots.end(), [&](const auto& s) { return s.Slot == number; });
        if (record != slots.end()) {
            built.push_back(std::make_shared<TreasureSlotRuntime>(*record));
            continue;
        }
        auto locked = std::make_shared<TreasureSlotRuntime>();
        locked->SlotId = number;
        locked->isLocked = true;
        built.push_back(std::move(locked));
    }
    TreasureSlots = std::move(built);
}

void Player::AddStat(const std::string& name, int value, int minValue, int maxValue) {
    AddNamedStat(namedStats, "Player", name, value, minValue, maxValue, false);
}

// Collects the cards one rarity at a time, from 6 down to 1, and sorts each group as it is added.
// Cards given as rarity 5 level 10, rarity 5 level 12 and rarity 6 level 1 end up as 6/1, 5/12,
// 5/10. A card with a rarity outside 1 to 6 is left out.
void Player::UpdateReserv(const std::vector<UniqueCardData>& cards) {
    cardsInReserv.clear();
    std::vector<std::shared_ptr<CardRuntime>> built;
    built.reserve(cards.size());
    for (const auto& card : cards) built.push_back(std::make_shared<CardRuntime>(card));
    for (int rarity = 6; rarity >= 1; --rarity) {
        // Marks where this rarity's group begins, so the sort leaves the earlier groups alone. It
        // is an index because push_back may reallocate and invalidate an iterator.
        const auto first = cardsInReserv.size();
        for (const auto& card : built)
            if (StatBase(*card, "Rarity") == rarity) cardsInReserv.push_back(card);
        std::stable_sort(cardsInReserv.begin() + std::ptrdiff_t(first), cardsInReserv.end(),
                         [](const auto& a, const auto& b) {
                             const int la = StatBase(*a, "LEVEL"), lb = StatBase(*b, "LEVEL");
                             if (la != lb) return la > lb;
                             return a->CardTypeId() > b->CardTypeId();
                         });
    }
}

void Player::UpdateStash(const std::vector<StashCard>& cards) {
    cardsInStash.clear();
    for (const auto& card : cards) cardsInStash.push_back(std::make_shared<ResourceRuntime>(card));
    // A card whose type is unknown has no rarity to sort by: it goes last.
    auto rarity = [](const ResourceRuntime& r) { return r.cardType ? r.cardType->Rarity : -1; };
    // Being stable, the sort keeps cards of equal rarity in the order the server sent them.
    std::stable_sort(cardsInStash.begin(), cardsInStash.end(),
                     [&](const auto& a, const auto& b) { return rarity(*a) > rarity(*b); });
}

void Player::UpdateAllArmies(const std::vector<ArmyData>& armies) {
    Armies.clear();
    for (const auto& army : armies) Armies.push_back(std::make_shared<Army>(army));
    // The cards took InArmy from the armies held before these; set it from the new ones.
    std::unordered_set<int> members;
    for (const auto& army : Armies)
        for (const auto& squad : army->ArmySquads)
            if (squad)
                for (const auto& card : squad->squadMembers)
                    if (card) {
                        // Squad cards are marked directly, because a squad may hold an object that
                        // is not in the reserve list; the ids collected here then settle the
                        // reserve.
                        card->SetInArmy(true);
                        members.insert(card->Id());
                    }
    for (const auto& card : cardsInReserv)
        if (card) card->SetInArmy(members.count(card->Id()) > 0);
}

void Player::UpdateAvailableRegions(const std::vector<RegionData>& regions) {
    AvailableRegions.clear();
    for (const auto& region : regions) AvailableRegions.push_back(std::make_shared<Region>(region));
}

std::shared_ptr<ShopRuntime> Player::UpdateShop(const ShopData* shop) {
    if (!shop) return nullptr;
    auto runtime = std::make_shared<ShopRuntime>(*shop);
    AvailableShops.Set(shop->Id, runtime);
    return runtime;
}

// Events appended in this loop are found by later records, so an Id repeated in one batch updates
// the new event instead of adding another.
void Player::EventsUpdate(const std::vector<EventData>& events) {
    for (const auto& record : events) {
        auto held = std::find_if(InGameEvents.begin(), InGameEvents.end(),
                                 [&](const auto& e) { return e && e->Id == record.Id; });
        if (held != InGameEvents.end()) (*held)->UpdateData(record);
        else InGameEvents.push_back(std::make_shared<EventRuntime>(record));
    }
}

void Player::UpdateTimer(const std::string& id, std::int64_t value) {
    auto held = std::find_if(Timers.begin(), Timers.end(), [&](const auto& t) { return t && t->ID == id; });
    // A held timer keeps its object and only takes the new value, so references to it remain good.
    if (held != Timers.end()) (*held)->SetTimeRemain(value);
    else Timers.push_back(TimerRuntime::Create(value, id));
}

void Player::SetDefaultArmy(int index) {
    _defaultArmyIndex = index;
    auto& prefs = Preferences::Current();
    prefs.SetInt("defaultArmy", index);
    prefs.Save();
    // Raised last, so a listener that calls defaultArmy() already works with the new index.
    DefaultArmyChanged.Invoke();
}

void Player::SetPlayerID(int id) {
    playerId = id;
    auto& prefs = Preferences::Current();
    prefs.SetInt("playerId", id);
    prefs.Save();
}

// Works on a copy of the list, leaving the reserve untouched. Each army member removes at most one
// entry: heroes with ids 4, 4, 7 and one member with id 4 leave 4, 7.
std::vector<std::shared_ptr<CardRuntime>> Player::GetReserveWithoutArmy(const Army& army) const {
    std::vector<std::shared_ptr<CardRuntime>> heroes;
    for (const auto& card : cardsInReserv)
        if (card && card->CardType() && card->CardType()->Role == "HERO") heroes.push_back(card);
    for (const auto& squad : army.ArmySquads) {
        if (!squad) continue;
        for (const auto& member : squad->squadMembers) {
            if (!member) continue;
            auto same = std::find_if(heroes.begin(), heroes.end(), [&](const auto& c) { return c->Id() == member->Id(); });
            if (same != heroes.end()) heroes.erase(same);
        }
    }
    return heroes;
}

bool Player::IsLocationAvailable(int regionID, int LocationID) const {
    auto region = std::find_if(AvailableRegions.begin(), AvailableRegions.end(),
                               [&](const auto& r) { return r && r->ID == regionID; });
    // A closed region closes all its locations, whatever their own Available says.
    if (region == AvailableRegions.end() || !(*region)->Available) return false;
    const auto& locations = (*region)->Locations;
    auto location = std::find_if(locations.begin(), locations.end(),
                                 [&](const auto& l) { return l && l->ID == LocationID; });
    return location != locations.end() && (*location)->Available;
}

// Last means last in list order, not highest ID. If regions 1 and 2 are available and 3 is not,
// region 2 is taken; with its location 21 available and 22 not, the result is {2, 21}. If region 2
// has no available location the result is {2, 0}, without stepping back to region 1.
std::pair<int, int> Player::GetMaxAvailableLocation() const {
    auto region = std::find_if(AvailableRegions.rbegin(), AvailableRegions.rend(),
                               [](const auto& r) { return r && r->Available; });
    if (region == AvailableRegions.rend()) return {0, 0};
    const auto& locations = (*region)->Locations;
    auto location = std::find_if(locations.rbegin(), locations.rend(), [](const auto& l) { return l && l->Available; });
    return {(*region)->ID, location == locations.rend() ? 0 : (*location)->ID};
}

}  // namespace Kestrune
