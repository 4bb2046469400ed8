/*
 * Runs the real city scene against the loopback server and checks what a player of a given level
 * sees and what the client sends. A test sets the level and any answers first, because the scene
 * sends its refresh requests as it starts, then enters the city and reads buttons, timers and
 * badges off the scene. Later stages change an answer, the clock or the player's data, then reload
 * the scene or let the present one refresh itself. One plain test covers the rebuilding of the
 * activity lists without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "campaign/ActivityFiles.h"
#include "campaign/CityProps.h"
#include "campaign/CityScrollManager.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Application.h"
#include "engine/object/Transform.h"
#include "engine/storage/DataFolder.h"
#include "model/events/EventRuntime.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/TimerRuntime.h"
#include "model/shop/TreasureSlotRuntime.h"
#include "tests/campaign/CityFixture.h"

namespace city_test {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

// Gives the position of the first request to this endpoint, so a later repeat does not disturb the
// order checks, and -1 when it was never sent.
int IndexOf(const std::vector<std::string>& sent, const std::string& endpoint) {
    auto it = std::find(sent.begin(), sent.end(), endpoint);
    return it == sent.end() ? -1 : int(it - sent.begin());
}

TEST_F(CityTest, StartRefreshesInOrderAndArmsTheTwoReminders) {
    SetLevel(7);
    Answer("/api/ShowEvents", Events(Event("trip7", "TRIP", true, "7")));
    Answer("/api/ShowRegions", Regions(R"({"ID":1,"Available":true})"));
    Answer("/api/TripShowRegions", Regions(R"({"ID":7})"));
    Answer("api/ShowRecruitments", R"({"Success":"true","Recruitments":[]})");
    ASSERT_NE(EnterCity(), nullptr);

    const auto sent = Sent();
    // Once events is known to be at least 0, the greater-than checks also prove that the later
    // requests were sent: a missing one is -1 and fails them.
    const int events = IndexOf(sent, "/api/ShowEvents"), regions = IndexOf(sent, "/api/ShowRegions");
    ASSERT_GE(IndexOf(sent, "/api/GetPlayer"), 0);
    ASSERT_GE(events, 0);
    EXPECT_GT(regions, events);  // the regions come once the events are in
    EXPECT_GT(IndexOf(sent, "/api/TripShowRegions"), regions);
    EXPECT_GT(IndexOf(sent, "api/ShowRecruitments"), regions);
    EXPECT_EQ(IndexOf(sent, "api/ShowArenas"), -1);  // level 7 gets no arena refresh
    EXPECT_EQ(engine::Application::Current().targetFrameRate, 30);

    // The fixture's clock stands at 10:00 UTC, so 34 hours on is 20:00 of the next day. The exact
    // comparisons rely on the wall clock not having moved since the reminders were scheduled.
    const auto start = app.wallClock().Now();
    auto& scheduled = services.notifications->scheduled;
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].title, "You haven't logged in for 3 days");
    EXPECT_EQ(scheduled[0].fireTime, start + hours(72));
    EXPECT_EQ(scheduled[1].title, "Your army is bored.");
    EXPECT_EQ(scheduled[1].fireTime, start + hours(34));  // tomorrow at 20:00
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("NoviceNotifyAlreadyDone"), 1);

    // The next visit re-arms the inactivity reminder in place of the old one; the novice one stays.
    app.wallClock().Advance(hours(5));
    // EnterCity would not do here: it waits until the active scene is named City, which the old
    // scene already satisfies, so time is advanced instead.
    engine::SceneManager::LoadSceneAsync("City");
    app.Advance(1);
    Settle();
    ASSERT_EQ(scheduled.size(), 2u);
    // The inactivity reminder is taken out and added again at the end, which reverses the order.
    // Its time counts from the second visit: 5 + 72 = 77 hours after the first.
    EXPECT_EQ(scheduled[0].title, "Your army is bored.");
    EXPECT_EQ(scheduled[1].title, "You haven't logged in for 3 days");
    EXPECT_EQ(scheduled[1].fireTime, start + hours(77));
}

TEST_F(CityTest, NoviceReminderOnlyUpToLevelTen) {
    SetLevel(11);
    EnterCity();
    EXPECT_EQ(services.notifications->scheduled.size(), 1u);
    EXPECT_FALSE(Kestrune::Preferences::Current().HasKey("NoviceNotifyAlreadyDone"));
}

TEST_F(CityTest, LevelLocksAtTheirLevelsAndJustBelow) {
    struct Lock {
        const char* name;
        int level;
        // Looks the button up in the scene it is given, because each round loads the city anew and
        // a stored button would belong to an earlier one.
        Kestrune::CityButton* (*get)(Kestrune::CityScene*);
    };
    const Lock locks[] = {
        {"arena", 20, [](Kestrune::CityScene* c) { return c->Arena_btn.Get(); }},
        {"tourney", 30, [](Kestrune::CityScene* c) { return c->Tourney_btn.Get(); }},
        {"guild", 40, [](Kestrune::CityScene* c) { return c->Guild_btn.Get(); }},
        {"ship", 40, [](Kestrune::CityScene* c) { return c->Ship_btn.Get(); }},
        {"portal", 60, [](Kestrune::CityScene* c) { return static_cast<Kestrune::CityButton*>(c->Darkportal.Get()); }},
    };
    for (const Lock& lock : locks)
        for (int level : {lock.level - 1, lock.level}) {
            SCOPED_TRACE(std::string(lock.name) + " at level " + std::to_string(level));
            SetLevel(level);
            engine::SceneManager::LoadSceneAsync("City");
            app.Advance(1);
            Kestrune::CityButton* building = lock.get(City());
            ASSERT_NE(building, nullptr);
            // For the arena, 19 gives true: button off, text shown, one child at the lock's place.
            // 20 gives false and the reverse, while the text itself stays the same.
            const bool locked = level < lock.level;
            EXPECT_EQ(building->button->interactable, !locked);
            EXPECT_EQ(building->LockerText->gameObject()->activeSelf(), locked);
            EXPECT_EQ(building->LockerText->text, "#Opens at level# " + std::to_string(lock.level));
            EXPECT_EQ(building->LockerPlace->childCount(), locked ? 1u : 0u);
        }
}

// One row of the table: the events the server lists and the state the building must end in. The
// name is also the test's suffix, and its first word chooses between portal and totem.
struct EventCase {
    const char* name;
    std::string events;
    int level;
    bool usable;
    std::string prefix;    // "" when the countdown is off
    std::string timerId;   // the timer the countdown shows
};

class EventBuildingTest : public CityTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventBuildingTest, ChoosesItsEventAndCountsDown) {
    const EventCase& c = GetParam();
    SetLevel(c.level);
    Answer("/api/ShowEvents", Events(c.events));
    // Region 2 is the only one the player holds, so the portal cases turn on whether the event's
    // TypeRef names it.
    Answer("/api/ShowRegions", Regions(R"({"ID":2,"Available":true})"));
    auto* city = EnterCity();
    ASSERT_NE(city, nullptr);
    const bool portal = std::string(c.name).rfind("Portal", 0) == 0;
    Kestrune::CityButton* building = portal ? static_cast<Kestrune::CityButton*>(city->Darkportal.Get()) : city->Totem_btn.Get();
    EXPECT_EQ(building->button->interactable, c.usable);
    auto* timer = building->timerUi.Get();
    // An empty prefix marks the cases without a fitting event: the timer is hidden and the label
    // takes its place.
    if (c.prefix.empty()) {
        EXPECT_FALSE(timer->gameObject()->activeSelf());
        EXPECT_TRUE(building->label->gameObject()->activeInHierarchy());
        EXPECT_EQ(building->label->text, "Event will start in few days...");
        return;
    }
    EXPECT_FALSE(building->label->gameObject()->activeInHierarchy());
    EXPECT_EQ(timer->prefix, c.prefix);
    ASSERT_NE(timer->Timer, nullptr);
    EXPECT_EQ(timer->Timer->ID, c.timerId);
}

// TotemActiveBeforeInactive lists the inactive t2 first, so simply taking the first entry would
// fail. At level 59 the portal's countdown runs although its button is locked: the two are decided
// separately. The 2x case would fail if parsing stopped quietly after the digits, since that
// yields the held region 2. The last argument names each test after its case, so names must be
// unique and free of spaces and dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventBuildingTest,
    ::testing::Values(
        EventCase{"TotemWithoutEvents", "", 7, false, "", ""},
        EventCase{"TotemActiveBeforeInactive", Event("t2", "TOTEM_QUEST", false, "", 60, 90) + "," +
                                                   Event("t1", "TOTEM_QUEST", true),
                  7, true, "Finish in:", "Event end t1"},
        EventCase{"TotemInactiveCountsToItsStart", Event("t2", "TOTEM_QUEST", false, "", 600, 4000), 7, false,
                  "Start in:", "Event start t2"},
        EventCase{"PortalActiveBelowItsLevelStaysLocked", Event("r2", "REGION", true, "2"), 59, false, "Finish in:",
                  "Event end r2"},
        EventCase{"PortalActiveAtItsLevel", Event("r2", "REGION", true, "2"), 60, true, "Finish in:", "Event end r2"},
        EventCase{"PortalOfARegionNotHeld", Event("r9", "REGION", true, "9"), 60, false, "", ""},
        EventCase{"PortalWithANonNumericRegion", Event("rx", "REGION", true, "2x"), 60, false, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CityTest, AnEndedCountdownReadsTheEventsAgain) {
    SetLevel(7);
    // Two seconds outlast the half second that EnterCity plays after the answers, so the first
    // read is still the only one when it is counted.
    Answer("/api/ShowEvents", Events(Event("t1", "TOTEM_QUEST", true, "", 0, 2)));
    Answer("/api/ShowRegions", Regions(R"({"ID":1,"Available":true})"));
    auto* city = EnterCity();
    ASSERT_TRUE(city->Totem_btn->button->interactable);
    EXPECT_EQ(Count("/api/ShowEvents"), 1);
    // The server now says the event is over.
    Answer("/api/ShowEvents", Events(Event("t1", "TOTEM_QUEST", false, "", 9000, 9999)));
    // Three seconds carry the countdown past its end, which triggers the second read; Settle then
    // waits for its answer. The scene is not reloaded, so the same city object must show the new
    // state.
    app.Advance(3);
    Settle();
    EXPECT_EQ(Count("/api/ShowEvents"), 2);
    EXPECT_FALSE(city->Totem_btn->button->interactable);
    EXPECT_EQ(city->Totem_btn->timerUi->prefix, "Start in:");
}

TEST_F(CityTest, RefreshesReplaceTheClickActionSoAPressSendsOneRequest) {
    SetLevel(7);
    Answer("/api/ShowEvents", Events(Event("t1", "TOTEM_QUEST", true)));
    Answer("/api/ShowRegions", Regions(R"({"ID":1,"Available":true})"));
    Answer("api/ShowEvent", R"({"Success":"true"})");
    auto* city = EnterCity();
    // With the refresh at the start these make three. If each added a click action instead of
    // replacing it, the press below would send three requests rather than one.
    city->UpdateActivitiesStates();
    city->UpdateActivitiesStates();
    Settle();
    ASSERT_TRUE(ui.Click("Totem"));
    Settle();
    EXPECT_EQ(Count("api/ShowEvent"), 1);
    EXPECT_TRUE(log.Contains("no popup \"PopupEventLeadboard\" is registered"));
    EXPECT_EQ(City(), city);  // still in the city
}

TEST_F(CityTest, BadgesFollowThePlayersCounters) {
    SetLevel(7);
    auto* city = EnterCity();
    auto& player = Kestrune::Player::Instance();
    // The achievements badge shows Achievements 1 plus Rewards 3 = 4; counting the 5 of Bonuses as
    // well would give 9.
    player.Notification = {/*Achievements*/ 1, /*DailyTasks*/ 0, /*Bonuses*/ 5, /*Mails*/ 2, /*Rewards*/ 3};
    player.NewNotification.Invoke();
    EXPECT_EQ(city->Mail->Bower->text, "2");
    EXPECT_EQ(city->Achivements->Bower->text, "4");

    // No chest ready, a box owned and a free unlocked slot: "!"; with every slot locked, nothing.
    Kestrune::ResourceStatic box;
    box.Type = "Wooden chest";
    box.ResourceType = Kestrune::ResourceType::BOX;
    player.config().resouceTypes.push_back(box);
    auto owned = std::make_shared<Kestrune::ResourceRuntime>("Wooden chest", 1, 0, 100, true);
    owned->ResourceType = Kestrune::ResourceType::BOX;
    player.namedResources.Set("Wooden chest", owned);
    auto slot = std::make_shared<Kestrune::TreasureSlotRuntime>();
    player.TreasureSlots = {slot};
    city->UpdateBowers();
    EXPECT_EQ(city->Chests->Bower->text, "!");
    EXPECT_TRUE(city->Chests->Bower->gameObject()->activeSelf());
    // The player's list holds this same shared slot, so locking it here is enough for the next
    // check to see it.
    slot->isLocked = true;
    city->CheckTreasures();
    EXPECT_FALSE(city->Chests->Bower->gameObject()->activeSelf());
}

TEST(ActivityFilesTest, RebuildKeepsWhatIsStillNewAndMarksWhatAppeared) {
    using Kestrune::ActivityFiles::Rebuild;
    struct Case {
        const char* name;
        std::optional<Kestrune::ActivityNotification> old;
        std::vector<int> live;
        std::vector<int> all, fresh;
    };
    // An id is new if the old list lacks it, or if it was new before and is still live. With old
    // ids {1} and live {1, 2}, 2 is marked. Without an old list nothing is marked, or a first
    // visit would flag every id.
    for (const Case& c : {
             Case{"first visit: nothing is new", std::nullopt, {3, 1}, {3, 1}, {}},
             Case{"an id appears", Kestrune::ActivityNotification{{1}, {}}, {1, 2}, {1, 2}, {2}},
             Case{"new and still live stays new", Kestrune::ActivityNotification{{1, 2}, {2}}, {1, 2}, {1, 2}, {2}},
             Case{"an id gone leaves both lists", Kestrune::ActivityNotification{{1, 2}, {2}}, {1}, {1}, {}},
         }) {
        auto rebuilt = Rebuild(c.old ? &*c.old : nullptr, c.live);
        EXPECT_EQ(rebuilt.allActivityUnits, c.all) << c.name;
        EXPECT_EQ(rebuilt.newActivityUnits, c.fresh) << c.name;
    }
}

TEST_F(CityTest, ArenaFileHealsFromDamageAndMarksANewArena) {
    engine::DataFolder(app.dataDir()).WriteText("notifications/arenas", "{\"allActivityUnits\": [1,");
    // One level below the arena's lock: the list is already fetched and stored here, while the
    // building itself opens at 20.
    SetLevel(19);
    Answer("/api/ShowEvents", Events(""));
    Answer("/api/ShowRegions", Regions(R"({"ID":1,"Available":true})"));
    // The past arena 10 reaches the player's AvailableArenas but not the file, hence two there and
    // one id in the file. The damaged file counts like none, so 11 is not marked as new.
    Answer("api/ShowArenas", R"({"Success":"true","Arenas":[{"ArenaID":11},{"ArenaID":10,"IsPast":true}]})");
    auto* city = EnterCity();
    auto file = Kestrune::ActivityFiles::Read(Kestrune::ActivityFiles::kArenas);
    ASSERT_NE(file, nullptr);  // rewritten whole
    EXPECT_EQ(file->allActivityUnits, std::vector<int>{11});
    EXPECT_TRUE(file->newActivityUnits.empty());
    EXPECT_FALSE(city->Arena_btn->bower->activeSelf());
    EXPECT_EQ(Kestrune::Player::Instance().AvailableArenas.size(), 2u);

    Answer("api/ShowArenas", R"({"Success":"true","Arenas":[{"ArenaID":11},{"ArenaID":12}]})");
    engine::SceneManager::LoadSceneAsync("City");
    app.Advance(1);
    Settle();
    file = Kestrune::ActivityFiles::Read(Kestrune::ActivityFiles::kArenas);
    EXPECT_EQ(file->newActivityUnits, std::vector<int>{12});
    // City() is asked again because the reload puts another scene in place of the one city points
    // to.
    EXPECT_TRUE(City()->Arena_btn->bower->activeSelf());
}

TEST_F(CityTest, ScrollMovesWithTheFingerAndSnapsBackPastItsBounds) {
    SetLevel(7);
    auto* city = EnterCity();
    auto* scroll = city->gameObject()->GetComponentInChildren<Kestrune::CityScrollManager>();
    ASSERT_NE(scroll, nullptr);
    engine::Transform* town = scroll->transform();
    const float start = town->localPosition.x;
    auto& input = engine::InputSystem::Current();
    input.TouchDown(0, {700, 1000});
    app.Step();
    input.TouchMove(0, {800, 1000});
    app.Step();
    // The finger's share at once, and the body's push makes the town glide on.
    EXPECT_GE(town->localPosition.x, start + 100 / scroll->ScrollSpeed * 10);
    EXPECT_GT(scroll->RigBody->velocity.x, 0);
    app.Advance(0.15);
    EXPECT_FALSE(scroll->BuildingsGroup->interactable);  // a drag takes no taps
    input.TouchUp(0);
    app.Step();
    app.Advance(0.2);
    EXPECT_TRUE(scroll->BuildingsGroup->interactable);

    scroll->RigBody->velocity = {0, 0};  // the glide has ended
    town->localPosition.x = scroll->MaxX + 0.5f;  // within a unit of the bound: kept
    app.Step();
    EXPECT_FLOAT_EQ(town->localPosition.x, scroll->MaxX + 0.5f);
    // Fifteen units past the bound is beyond the slack, so the town lands exactly on the bound and
    // not merely back within the slack.
    town->localPosition.x = scroll->MaxX + 15;
    app.Step();
    EXPECT_FLOAT_EQ(town->localPosition.x, scroll->MaxX);
    town->localPosition.x = scroll->MinX - 15;
    app.Step();
    EXPECT_FLOAT_EQ(town->localPosition.x, scroll->MinX);
}

TEST_F(CityTest, FrameRateDisplaySkipsAZeroFrameTime) {
    SetLevel(7);
    auto* city = EnterCity();
    auto* display = city->gameObject()->GetComponentInChildren<Kestrune::CityCameraManager>();
    ASSERT_NE(display, nullptr);
    // 1 / 0.04 = 25. A frame of zero length has no rate, so the display keeps the last value
    // instead of dividing by zero.
    app.Step(0.04);
    EXPECT_EQ(display->FPS, 25);
    app.Step(0);
    EXPECT_EQ(display->FPS, 25);
    EXPECT_EQ(display->Fps->text, "25");
}

TEST_F(CityTest, BuildingsWithoutTheirScreensSayWhatIsMissingAndStay) {
    // Level 60 meets the highest of the building locks, so none of them stops a press before it
    // asks for its screen.
    SetLevel(60);
    auto* city = EnterCity();
    struct Press {
        const char* label;
        const char* line;
    };
    for (const Press& p : {Press{"Shop", "no popup \"PopupShop\" is registered"},
                           Press{"Arena", "no scene \"ArenaScene\" is registered"},
                           Press{"Guild", "no scene \"GuildScene\" is registered"},
                           Press{"Barracks", "no scene \"BarracksScene\" is registered"},
                           Press{"Mail", "no popup \"PopupMailBox\" is registered"}}) {
        SCOPED_TRACE(p.label);
        ASSERT_TRUE(ui.Click(p.label));
        app.Advance(0.5);
        EXPECT_TRUE(log.Contains(p.line));
        EXPECT_EQ(City(), city);
    }
}

TEST_F(CityTest, ComicsPickAHeroAndComeBackToTheCity) {
    SetLevel(7);
    auto* city = EnterCity();
    ASSERT_TRUE(ui.Click("Comics"));
    app.Advance(3);  // the fade, then the hero choice
    ASSERT_NE(ui.FindByLabel("Hero102"), nullptr);
    ASSERT_TRUE(ui.Click("Hero102"));
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Hero104"));  // another card: the first shrinks back
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Confirm"));
    app.Advance(2);
    EXPECT_EQ(Kestrune::Preferences::Current().GetInt("PlayerWay"), 104);
    EXPECT_EQ(Kestrune::Player::Instance().playerWay, 104);
    // The same object as before: the comics ran beside the city, which was not built again.
    EXPECT_EQ(City(), city);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Comics"), nullptr);
    EXPECT_TRUE(city->canvas->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ui.Click("Shop"));  // the city takes presses again
}

}  // namespace
}  // namespace city_test
