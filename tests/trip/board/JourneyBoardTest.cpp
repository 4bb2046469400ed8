// The journey board against the in-process sample server: its bundles downloaded through the
// board's entry, a roll with and without enough endurance, the walk, a box and a portal landing,
// and the board's lock until each landing is over.
#include <gtest/gtest.h>

#include "arena/ArenaSubsystem.h"
#include "arena/PopupEventLeadboard.h"
#include "battle/BattleStarter.h"
#include "campaign/CampaignSubsystem.h"
#include "campaign/worlds/LocationDetails.h"
#include "campaign/worlds/PopupFinishLocation.h"
#include "campaign/worlds/WorldsMap.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "model/events/EventRuntime.h"
#include "records/CampaignRecords.h"
#include "tests/model/player/SampleSessionTest.h"
#include "tools/sample-server/PlayerState.h"
#include "trip/JourneyEntry.h"
#include "trip/JourneyScene.h"
#include "trip/ShipList.h"
#include "shop/PopupShop.h"
#include "shop/ShopSubsystem.h"
#include "trip/TripRegion.h"
#include "tests/support/BrokenAnswers.h"
#include "tests/support/UiDriver.h"
#include "trip/TripBoardParts.h"
#include "trip/TripHero.h"
#include "trip/TripSubsystem.h"
#include "widgets/PopupUseItem.h"
#include "widgets/SideBar.h"
#include "widgets/WidgetsSubsystem.h"

namespace {

namespace json = boost::json;
using Kestrune::GameController;

// Plays the real board scene against the sample server. Tests look at it from two sides: the
// scene's objects, and StoredBoard, the server's own record. They can change the record before
// entering to choose where the player stands. Cells are numbered from 0: 2 holds a box, 4 a
// defender, 5 a portal to 8, 9 a boss, and 11 is the finish.
class JourneyBoardTest : public player_test::SampleSessionTest {
protected:
    // Runs once for the suite. The registrations come before any test opens a scene or a popup.
    static void SetUpTestSuite() {
        SampleSessionTest::SetUpTestSuite();
        faults = new engine::testing::TestGameServer();
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCampaign();
        Kestrune::RegisterTrip();
    }

    void SetUp() override {
        SampleSessionTest::SetUp();
        Config().Platform = "Android";
        // Points the bundle downloads at the sample server, and has to be set before the manifest
        // is asked for below.
        Config().AssetBundleRemotes = {sample->baseUrl() + "/vyr_bundles/2020_bfx/"};
        bool done = false;
        // The callback's argument is ignored: done says only that the request has ended, and the
        // bundles themselves are checked after entering.
        GameController::Instance().graphics()->GetManifest([&](bool) { done = true; });
        ASSERT_TRUE(Wait(done));
    }

    // The sample player's stored copy of the board (location 1 of region 7).
    json::object& StoredBoard() {
        json::object& player = Kestrune::Tools::PlayerBlock(*sample, ThePlayer().playerId);
        // The player's block may not have the regions yet; asking the server for them fills them
        // in, so a test can change the board before the client has ever shown it.
        if (!player.if_contains("TripRegions")) {
            Post<Kestrune::ShowTripRestonse>("/api/TripShowRegions", std::make_shared<SimpleData>());
        }
        // A reference into the server's live data: assigning PlayerSteps = 2 changes what the
        // server answers from then on.
        return player["TripRegions"].as_array()[0].as_object()["Locations"].as_array()[0].as_object();
    }

    // Enters the first location of the first region the way the game does, and returns null when
    // the server offers no region. The board is built from the answer fetched here, so changes to
    // StoredBoard must be made before this call.
    JourneySceneScript* Enter() {
        auto answer = Post<Kestrune::ShowTripRestonse>("/api/TripShowRegions", std::make_shared<SimpleData>());
        EXPECT_TRUE(answer && answer->Regions && !answer->Regions->empty());
        if (!answer || !answer->Regions || answer->Regions->empty()) return nullptr;
        auto region = std::make_shared<Kestrune::Region>(answer->Regions->front());
        JourneyEntry::OpenBoard(region->Locations.front());
        bool entered = false;
        EXPECT_TRUE(app.RunUntilLoopback([&] {
            auto* board = Board();
            // The scene becomes current before it is ready; the hero manager is taken as the sign
            // that the board has been built.
            entered = board && board->_heroManager;
            return entered;
        }));
        app.Step();
        app.Step();
        return Board();
    }
    // Null while another kind of scene is current, which lets callers poll it during a load.
    static JourneySceneScript* Board() { return dynamic_cast<JourneySceneScript*>(GameController::Instance().scene()); }
    // The sample server's running trip event.
    static Kestrune::EventData TripEvent() {
        Kestrune::EventData trip;
        trip.Active = true;
        trip.Id = "trip7";
        trip.Type = "TRIP";
        trip.TypeRef = "7";
        return trip;
    }
    // The first trip region's popup, opened over `board` and settled; null when it did not open.
    PopupTripRegion* OpenFirstRegion(JourneySceneScript* board) {
        auto answer = Post<Kestrune::ShowTripRestonse>("/api/TripShowRegions", std::make_shared<SimpleData>());
        if (!answer || !answer->Regions || answer->Regions->empty()) return nullptr;
        auto region = std::make_shared<Kestrune::Region>(answer->Regions->front());
        PopupTripRegion* popup = nullptr;
        // The popup arrives through a callback and is filled there, before the wait below sees it.
        board->OpenPopup<PopupTripRegion>("PopupTripRegion", [&](PopupTripRegion* p) {
            popup = p;
            p->PopulateWithInfo(region);
        });
        if (!Until([&] { return popup != nullptr; })) return nullptr;
        app.Advance(0.5);
        return popup;
    }
    // Steps until the predicate holds, the loopback getting its time between frames.
    bool Until(const std::function<bool()>& pred) { return app.RunUntilLoopback(pred, 20000); }
    // Both parts are needed: the dice must accept taps again, and no landing may still be under
    // way. A true blockRayCasts means the dice can be tapped. The board must be the current scene,
    // as the pointer is not checked.
    bool Unlocked() { return Board()->dice->blockRayCasts && !Board()->landingPending(); }
    // Changes the client's player, whose value decides whether a tap on the dice sends a roll.
    void SetEndurance(int value) { (*ThePlayer().namedStats.Find("ENDURANCE"))->SetBaseValue(value); }
    static void TearDownTestSuite() {
        // The base suite is torn down first, so the fault server is still there while that runs.
        SampleSessionTest::TearDownTestSuite();
        delete faults;
        faults = nullptr;
    }

    // A server whose answers a test sets, outliving every app of the suite.
    static inline engine::testing::TestGameServer* faults = nullptr;
};

TEST_F(JourneyBoardTest, TheEntryDownloadsTheBoardAndARollWalksToTheAnsweredCell) {
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    for (const char* name : {"trip/maps/winterworld", "trip/heroes/hero", "trip/boxes/box_iron_1", "bosses/troll"})
        EXPECT_TRUE(Kestrune::AssetBundle::FindLoaded(name)) << name;
    ASSERT_EQ(board->_mapManager->Waypoints.size(), 12u);
    EXPECT_EQ(board->_boxModels.size(), 3u);
    EXPECT_EQ(board->_defenderModels.size(), 2u);  // the defender and the portal's effect
    EXPECT_EQ(board->_bossModels.size(), 1u);
    EXPECT_EQ(board->_heroManager->CurrentTile, 0);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));

    // A step costs 1, so 5 is enough for the roll to be sent.
    SetEndurance(5);
    board->dice->Tap();
    EXPECT_FALSE(board->dice->blockRayCasts);  // locked from the tap
    // The server moves the player when it answers, and the hero gets there later by walking. The
    // wait needs both: a stored step above 0 and the hero's tile equal to it.
    ASSERT_TRUE(Until([&] { return StoredBoard()["PlayerSteps"].to_number<int64_t>() > 0 && board->_heroManager->CurrentTile ==
                                                                            StoredBoard()["PlayerSteps"].to_number<int64_t>(); }));
    const int cell = int(StoredBoard()["PlayerSteps"].to_number<int64_t>());
    // The throw is not fixed, so the test accepts each cell from 1 to 3 and reads the actual one
    // from the server.
    EXPECT_GE(cell, 1);
    EXPECT_LE(cell, 3);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    auto* waypoint = board->_mapManager->Waypoints[cell]->transform();
    // CurrentTile is only a number; the distance shows that the visible hero stands on that cell's
    // waypoint.
    EXPECT_LT(engine::Vector3::Distance(board->_heroManager->transform()->position(), waypoint->position()), 0.2f);
}

TEST_F(JourneyBoardTest, TooLittleEnduranceOffersTheBottleAndSendsNoRoll) {
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    SetEndurance(0);  // the step costs 1
    board->dice->Tap();
    ASSERT_TRUE(Until([&] { return dynamic_cast<PopupUseItem*>(board->currentPopup()) != nullptr; }));
    // Gives a roll sent by mistake time to reach the server before the stored steps are checked.
    app.Advance(2);
    EXPECT_EQ(StoredBoard()["PlayerSteps"].to_number<int64_t>(), 0);
    EXPECT_EQ(board->_heroManager->CurrentTile, 0);
}

TEST_F(JourneyBoardTest, StandingOnABoxOpensItOnEntry) {
    // Puts the player on the box before the board is built, so the landing is handled on entry
    // without any roll.
    StoredBoard()["PlayerSteps"] = 2;
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->_heroManager->CurrentTile, 2);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    auto* box = board->_boxModels.at(2).Get();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->OpenedChest->activeSelf());
    EXPECT_FALSE(box->ClosedChest->activeSelf());
    // The open chest is only the client's picture; this checks that the server has recorded the
    // box as taken.
    const json::value& stored = StoredBoard()["Cells"].as_array()[2].as_object()["Box"].as_object()["Obtained"];
    EXPECT_TRUE(stored.as_bool());
}

TEST_F(JourneyBoardTest, APortalMovesTheHeroAndTheBoardStaysLockedUntilItArrives) {
    StoredBoard()["PlayerSteps"] = 5;
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    // The lock flag starts true and can only be turned false, so it would also hold if no moving
    // frame were seen. sawMove rules that out.
    bool lockedWhileMoving = true, sawMove = false;
    ASSERT_TRUE(Until([&] {
        // The tile number already says 8 while the landing is still pending, so this combination
        // marks the frames in which the hero is on its way.
        if (board->_heroManager->CurrentTile == 8 && board->landingPending()) {
            sawMove = true;
            lockedWhileMoving = lockedWhileMoving && !board->dice->blockRayCasts;
        }
        return board->_heroManager->CurrentTile == 8 && Unlocked();
    }));
    EXPECT_TRUE(sawMove);
    EXPECT_TRUE(lockedWhileMoving);
    EXPECT_EQ(StoredBoard()["PlayerSteps"].to_number<int64_t>(), 8);
    EXPECT_LT(engine::Vector3::Distance(board->_heroManager->transform()->position(),
                                        board->_mapManager->Waypoints[8]->transform()->position()),
              0.2f);
}

// Keeps each fight the board starts instead of sending it; a test then plays the after-battle event.
class RecordingStarter : public Kestrune::BattleStarter {
public:
    // Holds the after-battle event as a shared pointer, so it stays alive until a test fires it.
    struct Started {
        Kestrune::BattleRequest request;
        std::shared_ptr<AfterBattleEvent> after;
    };
    std::vector<Started> started;
    // Nothing is sent and no battle starts; the opponent's data and the text are ignored. The
    // board hears of a result only through Finish.
    void PrepareBattle(const Kestrune::BattleRequest& request, const Kestrune::OpponentData&,
                       std::shared_ptr<AfterBattleEvent> after, const std::string&) override {
        started.push_back({request, after});
    }
    // The launcher's part after a start answer: the result is kept, then the event fires.
    void Finish(size_t i, bool won) {
        // The battle's data is filled in before the event fires, because a handler can look there
        // for the result. An index without a recorded fight throws.
        CurrentBattle = std::make_shared<CurrentBattleData>();
        CurrentBattle->result = won;
        CurrentBattle->isBattlePlayed = started.at(i).after;
        started.at(i).after->Invoke();
    }
};

TEST_F(JourneyBoardTest, EveryLandingCheckThatAppliesActsInOrderAndFightsRemoveOnlyWhatIsThere) {
    // The finish cell also holds a defender and a wandering boss.
    json::object& finish = StoredBoard()["Cells"].as_array()[11].as_object();
    // Adds a defender and a boss but leaves the cell's type alone, so one landing has three checks
    // to act on.
    finish["Defender"] = json::object{{"ID", 711}, {"Name", {{"EN", "Last guard"}}}, {"Defeated", false}};
    finish["Boss"] = json::object{{"ID", 712}, {"Name", {{"EN", "Old troll"}}}, {"Available", true}};
    StoredBoard()["PlayerSteps"] = 11;
    auto starter = std::make_shared<RecordingStarter>();
    // Must be in place before entering, since the landing on cell 11 starts its fights on entry.
    GameController::Instance().BattleStarter = starter;
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    // The finish popup comes last, so once it shows, both fights must already have been recorded,
    // the defender's before the boss's.
    ASSERT_TRUE(Until([&] { return dynamic_cast<Kestrune::PopupFinishLocation*>(board->currentPopup()) != nullptr; }));
    ASSERT_EQ(starter->started.size(), 2u);
    EXPECT_EQ(starter->started[0].request.enemyType, "TripDefender");
    EXPECT_EQ(starter->started[0].request.enemyID, 711);
    EXPECT_EQ(starter->started[1].request.enemyType, "TripWanderingBoss");
    // The cell's type is SIMPLE: no model stands there, and the reactions find nothing to destroy.
    starter->Finish(0, true);
    starter->Finish(1, false);
    EXPECT_EQ(board->_defenderModels.count(11), 0u);

    // A won defender fight removes its model, a lost one keeps it; a boss goes either way.
    auto defenderModel = board->_defenderModels.at(4);
    // Handles to the models are kept apart from the board's maps, so that the end of the test can
    // see whether the objects themselves were destroyed.
    auto bossModel = board->_bossModels.at(9);
    // Copies of the cells, so that the same defender can be handed to the handler twice whatever
    // the board does with its own list.
    Kestrune::TripCell defender = board->_currentLocation->Cells[4];
    Kestrune::TripCell boss = board->_currentLocation->Cells[9];
    // Starts the numbering again: 0 is the defender's first fight, 1 the boss's, and 2 the
    // defender's second.
    starter->started.clear();
    board->ActionTileHandler(defender);
    board->ActionTileHandler(boss);
    ASSERT_EQ(starter->started.size(), 2u);
    starter->Finish(0, false);
    EXPECT_TRUE(board->_defenderModels.count(4));
    starter->Finish(1, false);
    EXPECT_FALSE(board->_bossModels.count(9));
    board->ActionTileHandler(defender);
    starter->Finish(2, true);
    EXPECT_FALSE(board->_defenderModels.count(4));
    // Leaving the maps is not the end of the objects; a frame passes before the handles are
    // expected to be empty.
    app.Step();
    EXPECT_FALSE(defenderModel);
    EXPECT_FALSE(bossModel);
}

TEST_F(JourneyBoardTest, ARollAnswerWithoutACellIsAFailureAndOneWithoutAThrowLandsAtOnce) {
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    Kestrune::TripRollResponse noCell;
    noCell.Success = "true";
    noCell.Roll = 3;
    // The test enters at the answer and skips the tap, so it hides the board's canvas itself to
    // have something the failure must bring back.
    board->ActivateUiCanvas(false);
    board->OnRollAnswerForTest(noCell);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));  // the dice's reset gives the board back
    EXPECT_EQ(board->_heroManager->CurrentTile, 0);

    // No throw to show: the answer's cell (a chest) is handled at once.
    Kestrune::TripRollResponse noThrow;
    noThrow.Success = "true";
    noThrow.Roll = 0;
    noThrow.Cell = board->_currentLocation->Cells[2];
    // The server must also have the player on cell 2 when the client asks it to open that chest.
    StoredBoard()["PlayerSteps"] = 2;
    board->OnRollAnswerForTest(noThrow);
    // Checked without a frame in between: the landing has to be pending as soon as the answer is
    // handled.
    EXPECT_TRUE(board->landingPending());
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    EXPECT_TRUE(board->_boxModels.at(2)->OpenedChest->activeSelf());
    EXPECT_EQ(board->_heroManager->CurrentTile, 0);  // no walk
}

TEST_F(JourneyBoardTest, ARollWithNoAnswerToGoOnNoLongerLeavesTheBoardHiddenAndLocked) {
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    SetEndurance(5);
    engine::testing::UiDriver ui(app);
    const std::string sampleAddress = Kestrune::IOManager::server();
    // The address is shared by the whole client. Only the requests made from here on go to the
    // fault server, and the sample server's address is put back at the end.
    Kestrune::IOManager::SetServer(faults->baseUrl() + "/Skarvel/");
    // The base ends with a slash and the request's path begins with one, so the route has to be
    // registered with both.
    const std::string roll = "/Skarvel//api/TripRoll";
    auto alert = [] {
        // Closed popups can still be found for a while, so only an open one counts as the alert.
        for (PopupOneButton* p : engine::FindObjectsOfType<PopupOneButton>())
            if (!p->IsClosed()) return p;
        return static_cast<PopupOneButton*>(nullptr);
    };
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        faults->On(roll, c.answer);
        board->dice->Tap();
        // Each pass must lock the board anew, or the later wait for the unlock would prove
        // nothing.
        EXPECT_FALSE(board->dice->blockRayCasts);
        // The alert, when there is one, is seen above the board; once it goes the board is back.
        ASSERT_TRUE(Until([&] { return Unlocked() || alert() != nullptr; }));
        app.Advance(1);
        EXPECT_TRUE(board->GetCanvas()->gameObject()->activeSelf());
        // Some answers raise an alert and others do not; what there is has to be worked through
        // before the board is required to be free.
        ASSERT_TRUE(engine::testing::AlertsLeadOn(app, ui));
        ASSERT_TRUE(Until([&] { return Unlocked(); }));
        EXPECT_EQ(board->_heroManager->CurrentTile, 0);
    }
    // No connection: the reconnect alert shows above the locked board, and its resend brings the
    // answer that gives the board back.
    faults->On(roll, engine::testing::TestResponse::Dropped());
    board->dice->Tap();
    ASSERT_TRUE(Until([&] { return alert() != nullptr; }));
    app.Advance(1);
    EXPECT_FALSE(Unlocked());
    // The new answer is set before the click, because the click sends the roll again.
    faults->On(roll, engine::testing::TestResponse::Json(R"({"Success":"false"})"));
    ASSERT_TRUE(ui.Click(alert()->button->gameObject()));
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    // The same for the landings a roll can lead to: a box and a portal.
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        // Each request is paired with a cell that causes it, 2 for the box and 5 for the portal.
        // The cells are handled directly, so no roll is needed to reach them.
        for (const auto& [path, cell] : {std::pair{"/Skarvel//api/TripObtainBox", 2}, std::pair{"/Skarvel//api/TripApplyPortal", 5}}) {
            SCOPED_TRACE(path);
            faults->On(path, c.answer);
            board->ActionTileHandler(board->_currentLocation->Cells[cell]);
            EXPECT_TRUE(board->landingPending());
            ASSERT_TRUE(Until([&] { return Unlocked() || alert() != nullptr; }));
            ASSERT_TRUE(engine::testing::AlertsLeadOn(app, ui));
            ASSERT_TRUE(Until([&] { return Unlocked(); }));
        }
    }
    Kestrune::IOManager::SetServer(sampleAddress);
    // The failing requests went to the other server, so the sample server's record has not moved.
    EXPECT_EQ(StoredBoard()["PlayerSteps"].to_number<int64_t>(), 0);
}

TEST_F(JourneyBoardTest, TheRegionPopupsRowsShowProgressAndLocksAndAnOpenRowEntersTheBoard) {
    JourneySceneScript* board = Enter();  // any scene to open the popup on
    ASSERT_TRUE(board);
    PopupTripRegion* popup = OpenFirstRegion(board);
    ASSERT_TRUE(popup);
    auto rows = popup->content->gameObject()->GetComponentsInChildren<LocationPanelUI>();
    ASSERT_EQ(rows.size(), 2u);
    // The player has not moved, so the first row stands at 0% and is open. The second shows its
    // lock, and its button takes no clicks.
    EXPECT_EQ(rows[0]->sliderText->text, "0%");
    EXPECT_FALSE(rows[0]->locker->activeSelf());
    EXPECT_TRUE(rows[1]->locker->activeSelf());
    EXPECT_FALSE(rows[1]->Button->interactable);
    EXPECT_FALSE(popup->leaderBordButton->gameObject()->activeSelf());  // no "TRIP" event is running

    engine::testing::UiDriver ui(app);
    // The old scene is a board too, so finding a board would not prove that the click did
    // anything. This handle empties when the old one is destroyed, and the wait below needs that
    // first.
    engine::Ref<JourneySceneScript> before(board);
    ASSERT_TRUE(ui.Click(rows[0]->gameObject()));
    ASSERT_TRUE(Until([&] { return !before && Board() && Board()->_heroManager; }));
}

// The map is filled from the loader's callback, as the city's harbour does; the sample trip region
// asks for no reward cards and has its reward unclaimed, so its claim is due at once. Its final
// boss shows in the same panel.
TEST_F(JourneyBoardTest, TheTripMapsSidePanelShowsTheRegionOnArrivalAndFromTheRegionButton) {
    auto answer = Post<Kestrune::ShowTripRestonse>("/api/TripShowRegions", std::make_shared<SimpleData>());
    ASSERT_TRUE(answer && answer->Regions && !answer->Regions->empty());
    Kestrune::BossData serpent;
    serpent.ID = 77;
    serpent.Name.Set("EN", "Sea serpent");
    serpent.Available = true;
    // Added to the client's answer before the shared copy is made below; the sample server knows
    // nothing of this boss.
    answer->Regions->front().FinalBoss = serpent;
    auto region = std::make_shared<Kestrune::Region>(answer->Regions->front());
    GameController::Instance().LoadScene<TripScene>(TripScene::kSceneName, engine::LoadSceneMode::Single,
                                                    [region](TripScene* trip) {
                                                        // The loader's callback can be given no scene, so
                                                        // the pointer is tested before it is used.
                                                        if (trip) trip->GoToWorldInfo(region);
                                                    });
    auto trip = [] { return dynamic_cast<TripScene*>(GameController::Instance().scene()); };
    ASSERT_TRUE(Until([&] { return trip() != nullptr; }));
    app.Advance(1);
    ASSERT_TRUE(trip()->locationDetails);
    ::LocationDetails& panel = *trip()->locationDetails;
    EXPECT_TRUE(trip()->sideBar->gameObject()->activeInHierarchy()) << "the due claim opens the panel";
    EXPECT_EQ(panel.nameText->text, "Whale road");
    EXPECT_EQ(panel.cardsCountText->text, "0 / 0");
    EXPECT_TRUE(panel.getRewardsButton->gameObject()->activeInHierarchy());
    ASSERT_TRUE(trip()->WorldMap);
    // The map must share the scene's panel; with one of its own, a click on a marker would fill
    // something other than what is checked here.
    EXPECT_EQ(trip()->WorldMap->locationDetails.Get(), &panel) << "the map's markers fill this panel";

    engine::testing::UiDriver ui(app);
    ASSERT_TRUE(ui.Click("Close"));
    app.Advance(1);
    EXPECT_FALSE(trip()->sideBar->gameObject()->activeInHierarchy());
    // The name is emptied so that finding it again proves the Region button filled the panel, not
    // that the old text was left over.
    panel.nameText->SetText("");
    ASSERT_TRUE(ui.Click("Region"));
    app.Advance(1);
    EXPECT_TRUE(trip()->sideBar->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel.nameText->text, "Whale road");

    ASSERT_TRUE(ui.Click("Close"));  // the map's scroll leaves the boss under the open panel
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Final boss"));
    app.Advance(1);
    EXPECT_EQ(panel.nameText->text, "Sea serpent");
    EXPECT_TRUE(panel.fightButton->gameObject()->activeInHierarchy());
}

TEST_F(JourneyBoardTest, TheRegionPopupsLeaderboardOpensTheEventPopupOnTopOfIt) {
    Kestrune::RegisterArena();
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    // Added before the popup is filled. Without a running event of type "TRIP" its leaderboard
    // button is hidden, and there would be nothing to click.
    ThePlayer().InGameEvents.push_back(std::make_shared<Kestrune::EventRuntime>(TripEvent()));
    PopupTripRegion* popup = OpenFirstRegion(board);
    ASSERT_TRUE(popup);
    engine::testing::UiDriver ui(app);
    ASSERT_TRUE(ui.Click(popup->leaderBordButton->gameObject()));
    EXPECT_TRUE(Until([] { return !engine::FindObjectsOfType<Kestrune::PopupEventLeadboard>().empty(); }));
    EXPECT_FALSE(popup->IsClosed()) << "it opens on top";
    // Takes off the last event, which is the one added above as long as nothing else was appended
    // meanwhile.
    ThePlayer().InGameEvents.pop_back();
}

TEST_F(JourneyBoardTest, TheRegionPopupsShopOpensTheEventsShopOnTopOfIt) {
    Kestrune::RegisterShop();
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    Kestrune::EventData trip = TripEvent();
    Kestrune::EventData shop;  // the trip's own shop
    shop.Active = true;
    shop.Id = "trip7shop";
    shop.Type = "SHOP";
    shop.TypeRef = "marketShop";
    // The shop is a child of the trip event, not an event of its own in the player's list. It is
    // attached before the trip is handed to EventRuntime below.
    trip.Children.push_back(shop);
    ThePlayer().InGameEvents.push_back(std::make_shared<Kestrune::EventRuntime>(trip));
    PopupTripRegion* popup = OpenFirstRegion(board);
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->shopButton->gameObject()->activeSelf());
    engine::testing::UiDriver ui(app);
    ASSERT_TRUE(ui.Click(popup->shopButton->gameObject()));
    EXPECT_TRUE(Until([] { return !engine::FindObjectsOfType<PopupShop>().empty(); }));
    EXPECT_FALSE(popup->IsClosed()) << "it opens on top";
    ThePlayer().InGameEvents.pop_back();
}

TEST_F(JourneyBoardTest, TheShipListShowsThreeShipsAndItsRefreshCountsDown) {
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    PopupShip* ships = nullptr;
    board->OpenPopup<PopupShip>("PopupShip", [&](PopupShip* p) { ships = p; });
    ASSERT_TRUE(Until([&] { return ships && ships->GridParent->childCount() == 3; }));
    // The time is text in seconds: 3903 is 3600 + 300 + 3, or 1h 5m 3s. The countdown below first
    // shows one second less, "1h.5m.2s.".
    EXPECT_EQ(ships->RefreshTime, "3903");
    ShipUpdateListPopup* refresh = nullptr;
    ASSERT_TRUE(Until([&] {
        if (!refresh) refresh = dynamic_cast<ShipUpdateListPopup*>(board->currentPopup());
        // Asks for the refresh popup again on each pass until it is the current one, but not while
        // another popup is opening. The wait ends only when the popup has its remaining time as
        // well.
        if (!refresh && !board->isPopupOpeningNow) ships->RefreshShipListPopup();
        return refresh && refresh->timeRemaining > 0;
    }));
    EXPECT_EQ(refresh->RefreshCost->text, "FREE");
    app.Step();
    auto* countdown = refresh->Ship->GetComponent<BackTimer>();
    ASSERT_TRUE(Until([&] { return countdown->TimerText->text == "1h.5m.2s."; }));  // one second off at once
}

TEST_F(JourneyBoardTest, AShipListWithNoAnswerToGoOnNoLongerStaysUnseenOverTheScreen) {
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    engine::testing::UiDriver ui(app);
    const std::string sampleAddress = Kestrune::IOManager::server();
    Kestrune::IOManager::SetServer(faults->baseUrl() + "/Skarvel/");
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        faults->On("/Skarvel/EnterJourney.do", c.answer);
        PopupShip* opened = nullptr;
        board->OpenPopup<PopupShip>("PopupShip", [&](PopupShip* p) { opened = p; });
        ASSERT_TRUE(Until([&] { return opened != nullptr; }));
        // The popup may be destroyed while the test waits, which would leave a plain pointer
        // dangling. The handle empties instead, and either that or a closed popup counts as gone.
        engine::Ref<PopupShip> ships(opened);
        ASSERT_TRUE(Until([&] { return !ships || ships->IsClosed(); }));
        ASSERT_TRUE(engine::testing::AlertsLeadOn(app, ui));
        for (int i = 0; i < 40; ++i) app.Step();
    }
    // Puts the shared address back, so that later tests talk to the sample server again.
    Kestrune::IOManager::SetServer(sampleAddress);
}

}  // namespace
