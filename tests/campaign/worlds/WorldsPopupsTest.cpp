// The fast-search and location-finished popups and the wandering-bosses list.
#include <gtest/gtest.h>

#include "arena/SingleArena.h"
#include "campaign/worlds/BossWidgets.h"
#include "core/hooks/BattleLauncher.h"
#include "campaign/worlds/PopupFastSearch.h"
#include "campaign/worlds/PopupFinishLocation.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "model/player/TimerRuntime.h"
#include "tests/campaign/worlds/WorldsFixture.h"

namespace worlds_test {
namespace {

using Kestrune::PopupFastSearch;
using Kestrune::ResourceRuntime;

class PopupsTest : public WorldsTest {
protected:
    // Opens a popup by name and returns it. The popup arrives through a callback that may run some
    // frames later, so the application is stepped until the pointer is set; if it never is, the
    // expectation fails and null is returned.
    template <class P>
    P* Open(const std::string& name) {
        P* popup = nullptr;
        Worlds()->OpenPopup<P>(name, [&](P* p) { popup = p; });
        EXPECT_TRUE(app.RunUntil([&] { return popup != nullptr; }));
        return popup;
    }
    // A stand-alone resource with an "Amount" of `owned` (the item-type table is empty here).
    static std::shared_ptr<ResourceRuntime> Owned(int owned) {
        // The resource is made without help from the type table, so its "Amount" stat is put in by
        // hand, limited to 0 to 1000. Amount() reads this value.
        auto r = std::make_shared<ResourceRuntime>("x", 0, 0, 0, false);
        r->namedStats.Set("Amount", std::make_shared<Kestrune::Stat>(owned, 0, 1000, false));
        return r;
    }
};

// With 5 scrolls and 2 bottles the slider must end at 2, the smaller amount. The test then raises
// the count to that end, sends it, and lets the server refuse.
TEST_F(PopupsTest, TheCountIsLimitedByTheScarcestResourceAndColouredBySendability) {
    SetRegions(Reg(1, Loc(1, true, 10)));
    EnterWorlds();
    auto* popup = Open<PopupFastSearch>("PopupFastSearch");
    ASSERT_NE(popup, nullptr);
    auto scrolls = Owned(5), bottles = Owned(2);
    popup->PopulateWithInfo(std::vector{scrolls, bottles}, 1, 1);
    EXPECT_EQ(popup->SliderStart->text, "0");
    EXPECT_EQ(popup->SliderEnd->text, "2");
    EXPECT_EQ(popup->LevelSlider->maxValue(), 2);
    EXPECT_EQ(popup->SliderCurrent->text, "1");
    EXPECT_EQ(popup->SliderCurrent->color, engine::Color::white()) << "the base count stays white";
    // The count starts at 1, so the first press brings it to 2 and the second has to leave it
    // there. Above the base count the number turns green.
    ASSERT_TRUE(ui.Click("+"));
    ASSERT_TRUE(ui.Click("+"));  // the slider stops at 2
    EXPECT_EQ(popup->SliderCurrent->text, "2");
    EXPECT_EQ(popup->SliderCurrent->color, PopupFastSearch::kGreen);
    // Each row shows the chosen count, 2, while the scrolls still hold 5, so the rows work on
    // stats of their own and not on the player's.
    for (auto& [resource, row] : popup->_resources) EXPECT_EQ(row->stat->EffectiveValue(), 2);
    EXPECT_EQ(scrolls->Amount(), 5) << "the player's own amounts stay";

    // A Ref is taken before the click because the popup may be gone afterwards. Either an empty
    // Ref or a closed popup counts as closed.
    engine::Ref<PopupFastSearch> ref(popup);
    Answer("/api/SearchInLocationFast", R"({"Success":"false","Error":"No."})");
    ASSERT_TRUE(ui.Click("Scout"));
    Settle();
    EXPECT_NE(LastData().find(R"("bottles":2)"), std::string::npos);
    EXPECT_TRUE(!ref || ref->IsClosed()) << "a refused scout still closes";
}

// Both passes leave a limit of 0: the smaller of 0 and 3, and the smaller of 4 and a resource that
// has no "Amount" stat at all. The count then falls from its base of 1 to 0 and the button is
// disabled.
TEST_F(PopupsTest, WithoutAnyToSpendNothingCanBeSent) {
    SetRegions(Reg(1, Loc(1, true, 10)));
    EnterWorlds();
    // A resource the player lacks comes in as a zero amount.
    for (auto owned : {std::vector{Owned(0), Owned(3)}, std::vector{Owned(4), std::make_shared<ResourceRuntime>("x", 0, 0, 0, false)}}) {
        auto* popup = Open<PopupFastSearch>("PopupFastSearch");
        popup->PopulateWithInfo(owned, 1, 1);
        EXPECT_EQ(popup->limitingStat()->MaxValue(), 0);
        EXPECT_EQ(popup->SliderCurrent->text, "0");
        EXPECT_EQ(popup->SliderCurrent->color, engine::Color::white());
        EXPECT_FALSE(popup->UseButton->interactable);
        // The popup is closed and given time to leave, so that the next pass opens and checks a
        // fresh one.
        popup->Close();
        app.Advance(1);
    }
}

// Finishing location 7 asks the server for the regions again, and the answer decides where the
// player lands: the region holding 7, the all-worlds map, or the city.
TEST_F(PopupsTest, FinishedLocationReturnsToTheRegionHoldingIt) {
    struct Case {
        const char* answer;
        const char* expectScene;
        int expectRegion;  // 0: the all-worlds map
    };
    const std::string holding = city_test::Regions(Reg(1, Loc(1, true)) + "," + Reg(2, Loc(1, true) + "," + Loc(7, true)));
    const std::string without = city_test::Regions(Reg(1, Loc(1, true)));
    // In order: region 2 lists location 7, so it is shown; no region lists 7, so the all-worlds
    // map appears; a successful but empty list and a failed request both lead to the city.
    const Case cases[] = {{holding.c_str(), "WorldsScene", 2},
                          {without.c_str(), "WorldsScene", 0},
                          {R"({"Success":"true","Regions":[]})", "City", 0},
                          {R"({"Success":"false"})", "City", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Restores the starting regions for each case, because the previous answer may have
        // replaced them. Location 7 is the sole entry of region 2 here, so Locations[0] below is
        // the finished one.
        SetRegions(Reg(1, Loc(1, true)) + "," + Reg(2, Loc(7, true, 10)));
        EnterWorlds();
        Show(1);  // the last region shown is not the finished location's
        auto* popup = Open<Kestrune::PopupFinishLocation>("PopupFinishLocation");
        popup->PopulateWithInfo(Region(2)->Locations[0]);
        EXPECT_FALSE(popup->refreshButton->gameObject()->activeSelf());
        // The answer must be in place before the click, since pressing OK is what sends the
        // request.
        Answer("/api/ShowRegions", c.answer);
        ASSERT_TRUE(ui.Click("OK"));
        Settle();
        app.Advance(1);
        auto* scene = engine::SceneManager::GetActiveScene();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->name(), c.expectScene);
        // In the city there is no worlds scene, so Worlds() would return null and the checks below
        // must be skipped.
        if (std::string(c.expectScene) != "WorldsScene") continue;
        if (c.expectRegion) {
            ASSERT_NE(Worlds()->currentRegion, nullptr);
            EXPECT_EQ(Worlds()->currentRegion->ID, c.expectRegion);
        } else {
            EXPECT_TRUE(Shown(Worlds()->allWorldsMap.Get()));
        }
    }
}

// The region is shown from the scene loader's callback, before the side bar sets its buttons up.
TEST_F(PopupsTest, AfterTheFinishedLocationADueClaimOpensAndTheRegionButtonKeepsTheRegion) {
    // 2 of 2 reward cards are obtained, so a claim is due as soon as the region is shown.
    const std::string list =
        Reg(1, Loc(1, true, 10) + "," + Loc(2, true), R"(,"CardsForRewardCount":2,"CardsForRewardObtained":2)");
    SetRegions(list);
    EnterWorlds();
    auto* popup = Open<Kestrune::PopupFinishLocation>("PopupFinishLocation");
    popup->PopulateWithInfo(Region(1)->Locations[0]);
    Answer("/api/ShowRegions", city_test::Regions(list));
    ASSERT_TRUE(ui.Click("OK"));
    Settle();
    app.Advance(1);
    ASSERT_NE(Worlds()->currentRegion, nullptr);
    ASSERT_TRUE(Shown(Worlds()->sideBar.Get())) << "the claim opens the panel";
    EXPECT_EQ(Panel().nameText->text, "Region 1");
    EXPECT_TRUE(Shown(Panel().getRewardsButton.Get()));

    // Showing a location puts its name in the panel in place of the region's. After closing, the
    // "Region" button has to bring back region 1 and not the location viewed last.
    ASSERT_TRUE(ui.Click("Loc 2"));
    app.Advance(1);
    EXPECT_EQ(Panel().nameText->text, "Loc 2");
    ASSERT_TRUE(ui.Click("Close"));
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Region")) << "the open button reads \"Region\"";
    app.Advance(1);
    EXPECT_TRUE(Shown(Worlds()->sideBar.Get()));
    EXPECT_EQ(Panel().nameText->text, "Region 1");
}

// Keeps the requests of the fights started instead of starting them.
class RecordingLauncher : public Kestrune::BattleLauncher {
public:
    // Holds the requests in the order they came, so a test can check both how many fights were
    // started and against whom.
    std::vector<Kestrune::BattleRequest> started;
    void PrepareBattle(const Kestrune::BattleRequest& request) override { started.push_back(request); }
};

// A location with one standing and one beaten defender is opened twice, once pressing the row by
// its name and once by its fight button. Both must start the same single fight and close the
// popup.
TEST_F(PopupsTest, SiegeRowsAreArenaEnemyRowsOfTheDefendersAndEitherPressFightsTheDefender) {
    // The template and the siege rows are set up before a popup is opened, since the popup's rows
    // are expected to be ArenaEnemyUI objects.
    Kestrune::ArenaEnemyUI::RegisterTemplate();
    Kestrune::ArenaEnemyUI::InstallSiegeRows();
    SetRegions(Reg(1, Loc(1, true, 0, 10, R"(,"Defenders":[)"
                                          R"({"ID":21,"Name":{"EN":"Wolf"},"Attack":5,"Health":50,"Defeated":false},)"
                                          R"({"ID":22,"Name":{"EN":"Bear"},"Attack":7,"Health":70,"Defeated":true}])")));
    EnterWorlds();
    auto launcher = std::make_shared<RecordingLauncher>();
    Kestrune::GameController::Instance().BattleStarter = launcher;
    // The label "Fight" is unambiguous because the beaten Bear's button is inactive, which leaves
    // the Wolf's as the one to press.
    for (const char* press : {"Wolf", "Fight"}) {
        SCOPED_TRACE(press);
        auto* popup = Open<Kestrune::PopupSiege>("PopupSiege");
        ASSERT_NE(popup, nullptr);
        popup->PopulateWithInfo(Region(1)->Locations[0]);
        app.Step();  // the column places the rows
        auto rows = popup->Content->gameObject()->GetComponentsInChildren<Kestrune::ArenaEnemyUI>();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0]->nameText->text, "Wolf");
        EXPECT_EQ(rows[0]->attackText->text, "5");
        EXPECT_EQ(rows[0]->healthText->text, "50");
        EXPECT_EQ(rows[0]->enemy.Type, "D");
        EXPECT_FALSE(rows[1]->fightButton->gameObject()->activeInHierarchy()) << "a defeated defender has no fight";
        EXPECT_TRUE(rows[1]->Win->activeInHierarchy());

        engine::Ref<Kestrune::PopupSiege> ref(popup);
        // One launcher serves both passes, so the first pass's request has to be dropped or the
        // second would count two.
        launcher->started.clear();
        ASSERT_TRUE(ui.Click(press));
        app.Advance(1);
        ASSERT_EQ(launcher->started.size(), 1u);
        EXPECT_EQ(launcher->started[0].enemyType, "D");
        EXPECT_EQ(launcher->started[0].enemyID, 21);
        EXPECT_TRUE(!ref || ref->IsClosed());
    }
}

// Three bosses are all marked available, so the remaining time alone decides: 600 and 60 stay, 0
// is dropped, and the others keep their order.
TEST_F(PopupsTest, TheBossesListDropsBossesWhoseStayIsOver) {
    SetRegions(Reg(1, Loc(1, true)));
    EnterWorlds();
    auto boss = [](int id, int stay) {
        Kestrune::BossData data;
        data.ID = id;
        data.Name.Set("EN", "Boss " + std::to_string(id));
        data.Available = true;
        data.RemainingTime = stay;
        return std::make_shared<Kestrune::BossRuntime>(data);
    };
    auto* popup = Open<Kestrune::PopupAvailableBosses>("PopupAvailableBosses");
    popup->PopulateWithInfo({boss(1, 600), boss(2, 0), boss(3, 60)});
    app.Step();
    auto rows = popup->gameObject()->GetComponentsInChildren<Kestrune::SingleBossPrefab>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Name->text, "Boss 1");
    EXPECT_EQ(rows[1]->Name->text, "Boss 3");
}

}  // namespace
}  // namespace worlds_test
