// The journey board against the in-process sample server: its bundles downloaded through the
// board's entry, a roll with and without enough endurance, the walk, a box and a portal landing,
// and the board's lock until each landing is over.
#include <gtest/gtest.h>

#include "campaign/CampaignSubsystem.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/CoreTemplates.h"
#include "core/controller/GameController.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "records/CampaignRecords.h"
#include "tests/model/player/SampleSessionTest.h"
#include "tools/sample-server/PlayerState.h"
#include "trip/JourneyEntry.h"
#include "trip/JourneyScene.h"
#include "trip/TripBoardParts.h"
#include "trip/TripHero.h"
#include "trip/TripSubsystem.h"
#include "widgets/PopupUseItem.h"
#include "widgets/WidgetsSubsystem.h"

namespace {

namespace json = boost::json;
using Kestrune::GameController;

class JourneyBoardTest : public player_test::SampleSessionTest {
protected:
    static void SetUpTestSuite() {
        SampleSessionTest::SetUpTestSuite();
        Kestrune::RegisterCoreTemplates();
        Kestrune::RegisterWidgets();
        Kestrune::RegisterCampaign();
        Kestrune::RegisterTrip();
    }

    void SetUp() override {
        SampleSessionTest::SetUp();
        Config().Platform = "Android";
        Config().AssetBundleRemotes = {sample->baseUrl() + "/vyr_bundles/2020_bfx/"};
        bool done = false;
        GameController::Instance().graphics()->GetManifest([&](bool) { done = true; });
        ASSERT_TRUE(Wait(done));
    }

    // The sample player's stored copy of the board (location 1 of region 7).
    json::object& StoredBoard() {
        json::object& player = Kestrune::Tools::PlayerBlock(*sample, ThePlayer().playerId);
        if (!player.if_contains("TripRegions")) {
            Post<Kestrune::ShowTripRestonse>("/api/TripShowRegions", std::make_shared<SimpleData>());
        }
        return player["TripRegions"].as_array()[0].as_object()["Locations"].as_array()[0].as_object();
    }

    JourneySceneScript* Enter() {
        auto answer = Post<Kestrune::ShowTripRestonse>("/api/TripShowRegions", std::make_shared<SimpleData>());
        EXPECT_TRUE(answer && answer->Regions && !answer->Regions->empty());
        if (!answer || !answer->Regions || answer->Regions->empty()) return nullptr;
        auto region = std::make_shared<Kestrune::Region>(answer->Regions->front());
        JourneyEntry::OpenBoard(region->Locations.front());
        bool entered = false;
        EXPECT_TRUE(app.RunUntilLoopback([&] {
            auto* board = Board();
            entered = board && board->_heroManager;
            return entered;
        }));
        app.Step();
        app.Step();
        return Board();
    }
    static JourneySceneScript* Board() { return dynamic_cast<JourneySceneScript*>(GameController::Instance().scene()); }
    // Steps until the predicate holds, the loopback getting its time between frames.
    bool Until(const std::function<bool()>& pred) { return app.RunUntilLoopback(pred, 20000); }
    bool Unlocked() { return Board()->dice->blockRayCasts && !Board()->landingPending(); }
    void SetEndurance(int value) { (*ThePlayer().namedStats.Find("ENDURANCE"))->SetBaseValue(value); }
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

    SetEndurance(5);
    board->dice->Tap();
    EXPECT_FALSE(board->dice->blockRayCasts);  // locked from the tap
    ASSERT_TRUE(Until([&] { return StoredBoard()["PlayerSteps"].to_number<int64_t>() > 0 && board->_heroManager->CurrentTile ==
                                                                            StoredBoard()["PlayerSteps"].to_number<int64_t>(); }));
    const int cell = int(StoredBoard()["PlayerSteps"].to_number<int64_t>());
    EXPECT_GE(cell, 1);
    EXPECT_LE(cell, 3);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    auto* waypoint = board->_mapManager->Waypoints[cell]->transform();
    EXPECT_LT(engine::Vector3::Distance(board->_heroManager->transform()->position(), waypoint->position()), 0.2f);
}

TEST_F(JourneyBoardTest, TooLittleEnduranceOffersTheBottleAndSendsNoRoll) {
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    SetEndurance(0);  // the step costs 1
    board->dice->Tap();
    ASSERT_TRUE(Until([&] { return dynamic_cast<PopupUseItem*>(board->currentPopup()) != nullptr; }));
    app.Advance(2);
    EXPECT_EQ(StoredBoard()["PlayerSteps"].to_number<int64_t>(), 0);
    EXPECT_EQ(board->_heroManager->CurrentTile, 0);
}

TEST_F(JourneyBoardTest, StandingOnABoxOpensItOnEntry) {
    StoredBoard()["PlayerSteps"] = 2;
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->_heroManager->CurrentTile, 2);
    ASSERT_TRUE(Until([&] { return Unlocked(); }));
    auto* box = board->_boxModels.at(2).Get();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->OpenedChest->activeSelf());
    EXPECT_FALSE(box->ClosedChest->activeSelf());
    const json::value& stored = StoredBoard()["Cells"].as_array()[2].as_object()["Box"].as_object()["Obtained"];
    EXPECT_TRUE(stored.as_bool());
}

TEST_F(JourneyBoardTest, APortalMovesTheHeroAndTheBoardStaysLockedUntilItArrives) {
    StoredBoard()["PlayerSteps"] = 5;
    JourneySceneScript* board = Enter();
    ASSERT_TRUE(board);
    bool lockedWhileMoving = true, sawMove = false;
    ASSERT_TRUE(Until([&] {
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

}  // namespace
