/*
 * Drives the location search screen, built into the test scene's panel, over one region read from
 * JSON. A test shows a location, then either presses the search button, with the server giving a
 * prepared answer, or hands an answer straight to ResponseHandler. A successful answer moves the
 * progress label, the shards and the flying rewards, and the tests read these off the screen and
 * the shared location object. Hooks stay installed until reset, so the fixture or the test that
 * installs one also takes it out.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <cmath>
#include <numbers>

#include "campaign/SearchScene.h"
#include "campaign/worlds/PopupFinishLocation.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/hooks/OfferHooks.h"
#include "core/popups/PopupFrame.h"
#include "engine/json/Reader.h"
#include "engine/resources/Resources.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "model/cards/Shard.h"
#include "model/config/Preferences.h"
#include "model/shop/RuntimeOfferLot.h"
#include "tests/cards/screens/CardScreensFixture.h"
#include "tests/support/BrokenAnswers.h"
#include "tests/support/UiDriver.h"

namespace search_test {
namespace {

using engine::testing::TestResponse;
using Kestrune::SearchScene;

constexpr const char* kSearch = "/Skarvel/api/SearchInLocation";

// Region 1 holds location 2 (one of three steps taken, two shards) and the later location 3.
constexpr const char* kRegion = R"({"ID":1,"Available":true,
  "Offers":[{"OfferID":41},{"OfferID":42},{"OfferID":43}],
  "Locations":[
   {"ID":2,"Available":true,"StepCount":3,"PlayerSteps":1,"BackImageName":"forest","Name":{"EN":"Pine wood"},
    "Shards":[{"Resource":"Shard Ragna","Obtained":false},{"Resource":"Shard Rune","Obtained":false}]},
   {"ID":3,"Available":true,"StepCount":5,"PlayerSteps":0,"Name":{"EN":"Troll cave"}}]})";

std::string Reward(const std::string& type, int amount, int cardType = 0) {
    return R"({"Type":")" + type + R"(","CardTypeID":)" + std::to_string(cardType) + R"(,"Amount":{"baseValue":)" +
           std::to_string(amount) + "}}";
}

// steps is the total reached, not an increase: Step(2, 3) means two of three. found and rewards
// are JSON objects joined by commas, as Reward makes them, and success is sent as text, not as a
// JSON boolean.
std::string Step(int steps, int count, const std::string& found = "", const std::string& rewards = "",
                 const std::string& success = "true") {
    return R"({"Success":")" + success + R"(","Progress":{"PlayerSteps":)" + std::to_string(steps) +
           R"(,"StepCount":)" + std::to_string(count) + R"(},"ObtainedResources":[)" + found +
           R"(],"LocationRewards":[)" + rewards + "]}";
}

class SearchSceneTest : public card_screens_test::CardScreenTest {
public:
    void SetUp() override {
        CardScreenTest::SetUp();
        SearchScene::RegisterTemplate();
        engine::Resources::Register("_Popups/PopupFinishLocation", [] {
            auto* root = Kestrune::UiBuild::Child(nullptr, "PopupFinishLocation", {0, 0}, {600, 400});
            root->AddComponent<Kestrune::PopupFinishLocation>();
            return root;
        });
        // Records which locations the finish popup is filled for. The hook captures this fixture,
        // so TearDown must reset it before the fixture is gone.
        Kestrune::SearchHooks::PopulateFinishLocation.Install(
            [this](Popup*, std::shared_ptr<Kestrune::Location> l) { finished.push_back(l); });
        auto hero = Config().FindCardType(card_screens_test::kHero);
        ThePlayer().Shards = {{*ThePlayer().namedResources.Find("Shard Ragna"), hero},
                              {*ThePlayer().namedResources.Find("Shard Rune"), hero}};
        ThePlayer().UpdateAvailableRegions({*engine::json::Read<Kestrune::RegionData>(kRegion)});
        region = ThePlayer().AvailableRegions.front();
        location = region->Locations.front();
        // Sold out, one left, never running out.
        region->Offers[1]->BuyCount = 1;
        region->Offers[2]->IsInfinite = true;

        // Built under the panel's canvas group, so locking that group also blocks the search
        // button.
        screen = SearchScene::Build(Scene().panelCanvasGroup->gameObject());
        ASSERT_NE(screen, nullptr);
        app.Step();
    }
    void TearDown() override { Kestrune::SearchHooks::PopulateFinishLocation.Reset(); }

    void Show(std::shared_ptr<Kestrune::Location> shown) {
        screen->UpdateCurrentLocationInfo(region, shown);
        app.Step();
    }
    // A press of the search button answered by `body`; with settle the dig has played out, so
    // the panel takes taps again.
    void Search(const std::string& body, bool settle = true) {
        server.On(kSearch, TestResponse::Json(body));
        ASSERT_TRUE(ui.Click("SearchScene/SearchButton"));
        ASSERT_TRUE(StepUntilIdle());
        if (settle) app.Advance(2);
    }
    bool PanelInteractable() { return Scene().panelCanvasGroup->interactable; }
    std::string Progress() { return screen->ProgressText->text; }

    std::shared_ptr<Kestrune::Region> region;
    std::shared_ptr<Kestrune::Location> location;
    SearchScene* screen = nullptr;
    std::vector<std::shared_ptr<Kestrune::Location>> finished;
    engine::testing::UiDriver ui{app};
};

TEST_F(SearchSceneTest, OneStepSendsTheLocationAndAppliesTheAnswer) {
    Show(location);
    EXPECT_EQ(screen->LocName->text, "Pine wood");
    EXPECT_EQ(Progress(), "33%");

    // Held back before the press, so the dig can be watched waiting: three seconds, longer than
    // the two that see an answered dig out, must not unlock the panel.
    server.HoldAnswers();
    server.On(kSearch, TestResponse::Json(Step(2, 3, Reward("Shard Ragna", 1) + "," + Reward("Money", 5),
                                               Reward("Money", 20) + "," + Reward("Card", 1, 7) + "," +
                                                   Reward("Dust common", 3))));
    ASSERT_TRUE(ui.Click("SearchScene/SearchButton"));
    app.Advance(0.1);
    EXPECT_FALSE(PanelInteractable());  // the dig runs and the panel waits for the answer
    app.Advance(3);
    EXPECT_FALSE(PanelInteractable());  // still looping while nothing came back
    server.ReleaseAnswers();
    ASSERT_TRUE(StepUntilIdle());

    auto sent = Sent(kSearch);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("regionID").as_int64(), 1);
    EXPECT_EQ(sent[0].at("locationID").as_int64(), 2);
    EXPECT_EQ(Progress(), "67%");
    EXPECT_TRUE(location->Shards[0].Obtained);
    EXPECT_FALSE(location->Shards[1].Obtained);
    // Counts the step taken on this screen: 1, while the location itself now stands at 2.
    EXPECT_EQ(screen->_stepsCounter, 1);

    // Money and dust fly, the card does not; the first to the right, the second to the left.
    ASSERT_EQ(screen->rewardsGO.size(), 2u);
    auto* money = screen->rewardsGO[0].Get();
    auto* dust = screen->rewardsGO[1].Get();
    EXPECT_EQ(money->Text->text, "20");
    EXPECT_EQ(dust->Text->text, "3");
    // The expected angles follow (i + 1) * pi / (n + 1) for n icons. For two that is 60 and 120
    // degrees, so after 0.6 seconds the money is at about (250, 346) and the dust at x = -250.
    app.Advance(0.6);
    EXPECT_NEAR(money->transform()->localPosition.x, 500 * std::cos(std::numbers::pi / 3), 1);
    EXPECT_NEAR(money->transform()->localPosition.y, 400 * std::sin(std::numbers::pi / 3), 1);
    EXPECT_NEAR(dust->transform()->localPosition.x, 500 * std::cos(2 * std::numbers::pi / 3), 1);

    // The loop under way is the last: the panel takes taps again, the icons go back to the pool.
    app.Advance(2);
    EXPECT_TRUE(PanelInteractable());
    EXPECT_FALSE(money->gameObject()->activeSelf());
    // The alpha has to be back at 1, or the next reward to take this icon from the pool could fly
    // unseen.
    EXPECT_FLOAT_EQ(money->canvasGroup->alpha, 1);
    EXPECT_TRUE(finished.empty());
}

TEST_F(SearchSceneTest, ThreeRewardsFanOutAndOneGoesStraightUp) {
    Show(location);
    // Not settled, since the positions are read while the icons are out: about (354, 283), (0,
    // 400) and (-354, 283).
    Search(Step(2, 3, "", Reward("Money", 1) + "," + Reward("Dust common", 2) + "," + Reward("Dust epic", 3)), false);
    app.Advance(0.6);
    ASSERT_EQ(screen->rewardsGO.size(), 3u);
    const double angles[] = {std::numbers::pi / 4, std::numbers::pi / 2, 3 * std::numbers::pi / 4};
    for (int i = 0; i < 3; ++i) {
        auto p = screen->rewardsGO[size_t(i)]->transform()->localPosition;
        EXPECT_NEAR(p.x, 500 * std::cos(angles[i]), 1) << i;
        EXPECT_NEAR(p.y, 400 * std::sin(angles[i]), 1) << i;
    }
    app.Advance(3);
    Search(Step(3, 3, "", Reward("Money", 1)), false);
    app.Advance(0.6);
    // One, not four: the list holds the latest step's rewards only. A single icon's angle is pi /
    // 2, which leads straight up to (0, 400).
    ASSERT_EQ(screen->rewardsGO.size(), 1u);
    EXPECT_NEAR(screen->rewardsGO[0]->transform()->localPosition.x, 0, 1);
    EXPECT_NEAR(screen->rewardsGO[0]->transform()->localPosition.y, 400, 1);
}

// The last step's rewards may come in a popup of their own: the finish popup is of another class
// and opens beside it.
TEST_F(SearchSceneTest, TheFinishPopupOpensWhileARewardPopupIsOpen) {
    Show(location);
    engine::Resources::Register("_Popups/PopupReward", [] {
        auto* root = Kestrune::UiBuild::Child(nullptr, "PopupReward", {0, 0}, {600, 400});
        root->AddComponent<Popup>();
        return root;
    });
    Popup* reward = nullptr;
    // The popup arrives through the callback, so the test runs on until it has it; an answer
    // handled earlier would meet no open popup and prove nothing.
    Kestrune::GameController::Instance().scene()->OpenPopup<Popup>("PopupReward", [&](Popup* p) { reward = p; });
    ASSERT_TRUE(app.RunUntil([&] { return reward != nullptr; }));
    screen->ResponseHandler(*engine::json::Read<Kestrune::SearchResponse>(Step(3, 3)));
    app.Advance(1);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_FALSE(reward->IsClosed());
}

TEST_F(SearchSceneTest, TheFinishPopupOpensOncePerLocation) {
    Show(location);
    Search(Step(2, 3));
    EXPECT_TRUE(finished.empty());
    Search(Step(3, 3));
    app.Advance(1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], location);
    EXPECT_TRUE(location->isComplete);
    // The popup covers the panel; later answers come in all the same.
    screen->ResponseHandler(*engine::json::Read<Kestrune::SearchResponse>(Step(3, 3)));
    // This answer also says 3 of 3, which would open the popup for a location not yet finished.
    // Here it must not, as the popup has already come for this one.
    screen->ResponseHandler(*engine::json::Read<Kestrune::SearchResponse>(Step(3, 3, "", "", "false")));
    app.Advance(1);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(SearchSceneTest, AFailedAnswerChangesNothingButStillEndsTheDig) {
    Show(location);
    // The failed answer still carries progress 2 of 3 and a reward. The label staying at 33% and
    // the empty list show that neither is applied.
    Search(Step(2, 3, "", Reward("Money", 20), "false"), false);
    EXPECT_EQ(Progress(), "33%");
    EXPECT_TRUE(screen->rewardsGO.empty());
    EXPECT_EQ(screen->_stepsCounter, 0);
    app.Advance(2);
    EXPECT_TRUE(PanelInteractable());
    // The finish check runs for every answer.
    screen->ResponseHandler(*engine::json::Read<Kestrune::SearchResponse>(Step(3, 3, "", "", "false")));
    app.Advance(1);
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(SearchSceneTest, FoundShardsSkipCardsAlreadyObtainedAndResourcesOfNoShard) {
    location->Shards[1].Obtained = true;
    Show(location);
    // The row shows the shards in reverse order; an obtained one shows its card's art.
    auto icons = screen->cardsBar->gameObject()->GetComponentsInChildren<Kestrune::RoundIconUI>();
    // icons[0] therefore belongs to Shards[1] and icons[1] to Shards[0]. _foundCards is keyed by
    // the shard's address, so the shard list must not be reallocated while it is shown.
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->icon.Get(), screen->_foundCards.at(&location->Shards[1]).Get());
    EXPECT_NE(icons[0]->icon->sprite, nullptr);
    EXPECT_EQ(icons[1]->icon->sprite, nullptr);

    // The shard still missing comes last, behind one already obtained and a resource of no shard.
    // Stopping at either instead of skipping it would leave Ragna unfound.
    Search(Step(2, 3, Reward("Shard Rune", 1) + "," + Reward("Money", 1) + "," + Reward("Shard Ragna", 1)));
    EXPECT_TRUE(location->Shards[0].Obtained);
    EXPECT_NE(icons[1]->icon->sprite, nullptr);
}

TEST_F(SearchSceneTest, ALocationShownAfterAnotherReplacesItsNameAndShardsWhateverItsArt) {
    auto shownIcons = [&] {
        size_t n = 0;
        // true takes inactive icons in as well. Icons marked for destruction can still hang in the
        // tree, so they are left out of the count.
        for (auto* icon : screen->cardsBar->gameObject()->GetComponentsInChildren<Kestrune::RoundIconUI>(true))
            n += icon->gameObject()->IsDestroyRequested() ? 0 : 1;
        return n;
    };
    Show(location);
    ASSERT_EQ(shownIcons(), 2u);
    // The cave names no art of its own: it gets the common picture, and the rest is the cave's.
    Show(region->Locations[1]);
    EXPECT_EQ(screen->LocName->text, "Troll cave");
    EXPECT_EQ(shownIcons(), 0u);
    // Its keys are addresses of the former location's shards, so entries left behind would refer
    // to cards no longer shown.
    EXPECT_TRUE(screen->_foundCards.empty());
}

TEST_F(SearchSceneTest, AnUnavailableSavedLocationMovesOnlyTheNavigationRecord) {
    auto& prefs = Kestrune::Preferences::Current();
    // The player has no region 9, so the saved pair cannot be used: the record falls back to what
    // GetMaxAvailableLocation gives, while the screen keeps showing the location it was handed.
    prefs.SetInt("LastRegionID", 9);
    prefs.SetInt("LastLocationID", 9);
    Show(location);
    EXPECT_EQ(screen->LocName->text, "Pine wood");
    const auto [lastRegion, lastLocation] = ThePlayer().GetMaxAvailableLocation();
    EXPECT_EQ(screen->regionID, lastRegion);
    EXPECT_EQ(screen->locationID, lastLocation);
    auto& nav = Kestrune::GameController::Instance().WorldsData;
    EXPECT_EQ(nav.LastLocationId, lastLocation);
    EXPECT_EQ(nav.LastWorldId, lastRegion);
    EXPECT_FALSE(nav.NeededScrollToLastLocation);

    prefs.SetInt("LastRegionID", 1);
    prefs.SetInt("LastLocationID", 2);
    Show(region->Locations[1]);
    EXPECT_EQ(screen->LocName->text, "Troll cave");
    // The record follows the saved preference, location 2, and not the location on the screen,
    // which is 3.
    EXPECT_EQ(nav.LastLocationId, 2);
    EXPECT_EQ(Progress(), "0%");
}

TEST_F(SearchSceneTest, ProgressLabelRoundsHalvesToEvenAndShowsZeroForAnEmptyRange) {
    struct Case {
        float value, max;
        const char* label;
    };
    // 1/8 and 3/8 are exactly 12.5 and 37.5 percent, true ties, which go to the even 12 and 38. A
    // maximum of 0 gives 0% whatever the value, and thousands get a comma.
    for (const Case& c : {Case{0, 0, "0%"}, Case{5, 0, "0%"}, Case{1, 8, "12%"}, Case{3, 8, "38%"},
                          Case{1, 3, "33%"}, Case{250, 10, "2,500%"}})
        EXPECT_EQ(SearchScene::ProgressLabel(c.value, c.max), c.label) << c.value << "/" << c.max;
}

TEST_F(SearchSceneTest, TheOfferButtonFollowsTheRegionsStock) {
    Show(location);
    ASSERT_TRUE(screen->OfferButton->gameObject()->activeSelf());
    std::vector<int> shown;
    Kestrune::OfferHooks::ShowOffer.Install(
        [&](BaseScene&, std::shared_ptr<Kestrune::Shop::RuntimeOfferLot> lot) { shown.push_back(lot->OfferID); });
    ASSERT_TRUE(ui.Click("SearchScene/OfferButton"));
    // The worlds scene owning the region takes the bought offer off; the screen only follows.
    region->Offers.erase(region->Offers.begin() + 1);
    // The offer must be off the list before this call, since the screen picks its next one from
    // the region. 41 is sold out and passed over, so the presses show 42 and then 43.
    Kestrune::OfferHooks::OfferIsBought(42);
    ASSERT_TRUE(ui.Click("SearchScene/OfferButton"));
    EXPECT_EQ(shown, (std::vector<int>{42, 43}));
    // Only the sold-out 41 is left now, and with nothing to sell the button is hidden.
    region->Offers.pop_back();
    Kestrune::OfferHooks::OfferIsBought(43);
    EXPECT_FALSE(screen->OfferButton->gameObject()->activeSelf());
    // The hook refers to the local list shown, so it must not outlive this test.
    Kestrune::OfferHooks::ShowOffer.Reset();
}

TEST_F(SearchSceneTest, AStepWithNoAnswerToGoOnNoLongerLeavesThePanelLockedAndTheDigLooping) {
    Show(location);
    // One screen goes through the broken answers in turn, so each must leave it fit for the next
    // press: panel unlocked, button clickable, progress still 1 of 3.
    for (const auto& c : engine::testing::BrokenAnswers()) {
        SCOPED_TRACE(c.name);
        server.On(kSearch, c.answer);
        ASSERT_TRUE(ui.Click("SearchScene/SearchButton"));
        ASSERT_TRUE(StepUntilIdle());
        app.Advance(3);
        ASSERT_TRUE(engine::testing::AlertsLeadOn(app, ui));
        EXPECT_TRUE(PanelInteractable());
        EXPECT_EQ(ui.WhyNotClickable(ui.Find("SearchScene/SearchButton")), "");
        EXPECT_EQ(Progress(), "33%");
    }
    // The next press goes through as usual.
    Search(Step(2, 3));
    EXPECT_EQ(Progress(), "67%");
    EXPECT_TRUE(PanelInteractable());
}

}  // namespace
}  // namespace search_test
