// The worlds scene: the all-worlds sections, a region map's rows and final boss, the region
// offer's stock, and what a redraw leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/hooks/OfferHooks.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "model/shop/RuntimeOfferLot.h"
#include "campaign/worlds/SinglWorldManager.h"
#include "campaign/worlds/WorldsMapScene.h"
#include "tests/campaign/worlds/WorldsFixture.h"

namespace worlds_test {
namespace {

using Kestrune::WorldIcon;

// Thirteen regions are stored, 1 to 3 open and the rest closed, and two REGION events point at
// regions 4 and 9. The map must leave both out, whatever the event's Active flag says, and spread
// the remaining icons over two sections.
TEST_F(WorldsTest, EventRegionsStayOffTheMapAndTheFirstSixSitInTheBottomSection) {
    std::string list;
    for (int id = 1; id <= 13; ++id) list += (id > 1 ? "," : "") + Reg(id, Loc(1, true), "", id <= 3);
    SetRegions(list);
    // TypeRef is a string holding the region's ID. Event e2 is inactive, yet region 9 is expected
    // to be missing just like region 4, so being tied to an event is what takes a region off the
    // map.
    auto events = engine::json::Read<std::vector<Kestrune::EventData>>(
        R"([{"Id":"e1","Type":"REGION","TypeRef":"4","Active":true},{"Id":"e2","Type":"REGION","TypeRef":"9","Active":false}])");
    ASSERT_TRUE(events);
    Kestrune::Player::Instance().EventsUpdate(*events);
    auto* worlds = EnterWorlds();
    worlds->ShowAllWorlds();
    app.Step();
    app.Step();

    auto& map = *worlds->allWorldsMap;
    ASSERT_EQ(map.worldSections.size(), 2u);
    auto icons = map.gameObject()->GetComponentsInChildren<WorldIcon>();
    // 13 stored regions less 4 and 9 leave 11 icons. Closed regions still get an icon, since just
    // three of the 13 are open.
    ASSERT_EQ(icons.size(), 11u);
    std::vector<int> ids;
    for (auto* icon : icons) ids.push_back(icon->world->ID);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 4) + std::count(ids.begin(), ids.end(), 9), 0);
    // The first section made ends up last in the scrolled content, at the bottom.
    engine::Transform* content = map.WorldsScrollView.Get();
    // Child order decides the place in the scrolled content, so the last child is the bottom
    // section. It must be worldSections[0], the one whose anchors come first in WorldsPositions.
    engine::Transform* bottom = content->GetChild(content->childCount() - 1);
    EXPECT_EQ(bottom, map.worldSections[0]->transform());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(map.WorldsPositions[size_t(i)]->parent(), bottom) << "anchor " << i;
    // Only open regions take a tap: it opens the region's map.
    EXPECT_EQ(map.lastAvailable->world->ID, 3);
    // Region 2 is open, so its icon reacts. The click must both set currentRegion and swap the
    // all-worlds map for the region map; checking one without the other would miss a half-done
    // switch.
    ASSERT_TRUE(ui.Click("Region 2"));
    EXPECT_EQ(worlds->currentRegion->ID, 2);
    EXPECT_TRUE(Shown(worlds->WorldMap.Get()));
    EXPECT_FALSE(Shown(worlds->allWorldsMap.Get()));
}

// Each case stores one region, reloads the scene and compares the rows with the location IDs in
// rising order. It also counts the rows that hang directly on the WayPoints container instead of
// on a way point.
TEST_F(WorldsTest, RowsFollowLocationIdsAndOverflowOntoTheAnchorContainer) {
    struct Case {
        std::vector<int> ids;  // server order
        std::vector<int> shown;
        size_t onContainer;
    };
    // The IDs 5, 3, 9 must come out as 3, 5, 9 with every row on its own way point. With ten
    // locations, eight rows sit on the way point of their index and two go onto the container.
    const Case cases[] = {{{5, 3, 9}, {3, 5, 9}, 0}, {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2}};
    for (const auto& c : cases) {
        std::string locations;
        for (int id : c.ids) locations += (locations.empty() ? "" : ",") + Loc(id, true);
        SetRegions(Reg(1, locations));
        // On the second pass the worlds scene is already current, so EnterWorlds waits for a
        // different scene object. Otherwise the checks could run on the rows of the previous case.
        EnterWorlds();
        Show(1);
        auto* map = Worlds()->WorldMap.Get();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->locInstances.size(), c.shown.size());
        size_t onContainer = 0;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            auto* row = map->locInstances[i].Get();
            EXPECT_EQ(row->Location->ID, c.shown[i]);
            engine::Transform* parent = row->transform()->parent();
            // The way point of the same index is looked up just for a row that is not on the
            // container, because an overflow row has no way point to compare with.
            if (parent == map->WayPoints.Get()) ++onContainer;
            else EXPECT_EQ(parent, map->wayPoints[i].Get());
        }
        EXPECT_EQ(onContainer, c.onContainer);
    }
}

// Location 1 is fully searched (10 of 10), location 2 is partly searched (3 of 10) and location 3
// is closed, so one region covers the three states a row can show here.
TEST_F(WorldsTest, ARedrawLeavesOnlyTheNewRowsAndALockedRowIsFaded) {
    SetRegions(Reg(1, Loc(1, true, 10) + "," + Loc(2, true, 3) + "," + Loc(3, false)));
    EnterWorlds();
    Show(1);
    // Show has already drawn three rows; filling the same map again without leaving it must
    // replace them, not add to them.
    Worlds()->WorldMap->PopulateWithInfoWorld(Region(1), &Panel(), false);
    // Old rows go away with the frame's destroys. Without this step the count below could still
    // include them and read six instead of three.
    app.Step();
    ASSERT_EQ(Rows().size(), 3u);
    auto rows = Rows();
    auto locked = std::find_if(rows.begin(), rows.end(), [](auto* r) { return r->Location->ID == 3; });
    ASSERT_NE(locked, rows.end());
    EXPECT_FLOAT_EQ((*locked)->gameObject()->GetComponent<engine::Image>()->alpha(), 0.4f);
    // Location 3 is closed, so the last location open to the player is 2, although 3 comes after
    // it in the list.
    EXPECT_EQ(Worlds()->WorldMap->lastLocation->Location->ID, 2);
    // A tap on a row opens the panel on that location.
    ASSERT_TRUE(ui.Click("Loc 2"));
    EXPECT_EQ(Panel().currentLocation->ID, 2);
    EXPECT_TRUE(Shown(Worlds()->sideBar.Get()));
}

// Both regions have an available boss and differ in CoolDown: 0 in region 1 and 600 in region 2.
// Availability alone must therefore not make the boss tappable.
TEST_F(WorldsTest, FinalBossTakesATapOnlyWhenReady) {
    const std::string ready = R"(,"FinalBoss":{"ID":901,"Name":{"EN":"Ice giant"},"Available":true,"CoolDown":0})";
    const std::string cooling = R"(,"FinalBoss":{"ID":902,"Name":{"EN":"Ice giant"},"Available":true,"CoolDown":600})";
    SetRegions(Reg(1, Loc(1, true), ready) + "," + Reg(2, Loc(1, true), cooling));
    EnterWorlds();
    // The cooling boss is shown first, so the ready one also proves that the button and bower are
    // switched back on after a region that turned them off.
    Show(2);
    auto* boss = Worlds()->WorldMap->Boss.Get();
    EXPECT_FALSE(boss->gameObject()->GetComponent<engine::Button>()->interactable);
    EXPECT_FALSE(Worlds()->WorldMap->bower->activeSelf());
    Show(1);
    // The boss is read from the map again after the region change, so the checks do not depend on
    // the old object having been kept.
    boss = Worlds()->WorldMap->Boss.Get();
    EXPECT_TRUE(Worlds()->WorldMap->bower->activeSelf());
    EXPECT_EQ(Worlds()->WorldMap->sequenceTarget.Get(), boss->transform()) << "the pulse goes to a ready boss";
    ASSERT_TRUE(ui.Click(boss->gameObject()));
    EXPECT_EQ(Panel().nameText->text, "Ice giant");
    EXPECT_TRUE(Shown(Panel().fightButton.Get()));
    EXPECT_FALSE(Shown(Panel().searchButton.Get()));
}

// Builds one offer record. A count of 0 means sold out unless the offer is infinite: below, 7 is
// sold out, 8 has one left and 9 can be bought without limit.
std::string Offer(int id, int buyCount, bool infinite) {
    return R"({"OfferID":)" + std::to_string(id) + R"(,"BuyCount":)" + std::to_string(buyCount) + R"(,"IsInfinite":)" +
           (infinite ? "true" : "false") + "}";
}

TEST_F(WorldsTest, OneRegionOfferPurchaseLowersItsStockOnceAndTheButtonFollowsTheStock) {
    std::vector<std::string> shown;
    // The recorder replaces the real offer popup and holds a reference to the local list, so the
    // hook has to be reset before that list goes out of scope.
    Kestrune::OfferHooks::ShowOffer.Install(
        [&](BaseScene&, std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> lot) { shown.push_back(std::to_string(lot->OfferID)); });
    const std::string offers = R"(,"Offers":[)" + Offer(7, 0, false) + "," + Offer(8, 1, false) + "," + Offer(9, 0, true) + "]";
    SetRegions(Reg(1, Loc(1, true, 10) + "," + Loc(2, false), offers) + "," + Reg(2, Loc(1, true), offers));
    EnterWorlds();
    // A closed second location opens the first offer in stock (a sold-out one is passed over).
    Show(1);
    // Region 2 carries the same offers but has no closed second location, so it opens nothing.
    // Coming back to region 1 opens offer 8 again, which gives exactly two entries.
    Show(2);
    Show(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"8", "8"})) << "region 2 has one location";
    auto* button = Worlds()->OfferButton.Get();
    ASSERT_TRUE(Shown(button));

    // Offer 8 goes from 1 to 0 and is removed, leaving 7 and 9. Offer 7 stays although it was sold
    // out from the start, so the purchase removes just the offer that was bought.
    Kestrune::OfferHooks::OfferIsBought.Invoke(8);
    auto& left = Region(1)->Offers;
    ASSERT_EQ(left.size(), 2u) << "the sold-out offer 8 leaves the region";
    EXPECT_EQ(Region(2)->Offers[1]->BuyCount, 1) << "another region's offer is not touched";
    ASSERT_TRUE(ui.Click(button->gameObject()));
    EXPECT_EQ(shown.back(), "9") << "the infinite offer is next";
    // Offer 9 is infinite, so buying it must neither remove it although its count is 0 nor hide
    // the button.
    Kestrune::OfferHooks::OfferIsBought.Invoke(9);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_TRUE(Shown(button));
    Kestrune::OfferHooks::ShowOffer.Reset();
}

// The prepared answer reports failure, and the Home button must still lead to the city. Region 1
// being present afterwards shows that a failed list does not overwrite the stored one.
TEST_F(WorldsTest, HomeLoadsTheCityAndKeepsTheRegionsOnAFailedList) {
    SetRegions(Reg(1, Loc(1, true)));
    Answer("/api/ShowRegions", R"({"Success":"false"})");
    EnterWorlds();
    Show(1);
    EXPECT_FALSE(Worlds()->blessButton->interactable) << "no \"Bless\" held";
    ASSERT_TRUE(ui.Click("HomeButton"));
    Settle();
    EXPECT_EQ(Count("/api/ShowRegions"), 1);
    ASSERT_NE(Region(1), nullptr);
    EXPECT_NE(City(), nullptr);
}

TEST_F(WorldsTest, TheOlderWorldsMapSceneOnlyNotesItsStart) {
    // The capture has to exist before the scene is loaded, or the line logged at its start would
    // be lost.
    engine::LogCapture log;
    Kestrune::GameController::Instance().LoadScene<BaseScene>(Kestrune::WorldsMapScene::kSceneName);
    ASSERT_TRUE(app.RunUntil([] {
        return dynamic_cast<Kestrune::WorldsMapScene*>(Kestrune::GameController::Instance().scene()) != nullptr;
    }));
    app.Step();
    auto* scene = dynamic_cast<Kestrune::WorldsMapScene*>(Kestrune::GameController::Instance().scene());
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "Start"), log.Lines().end());
    EXPECT_NE(scene->gameObject()->GetComponentInChildren<Kestrune::SinglWorldManager>(true), nullptr);
}

}  // namespace
}  // namespace worlds_test
