/*
 * Drives the tutor chains with simulated clicks. The chain tests start a chain, wait for the scene
 * it leads to, and then check which object carries the arrow, which buttons accept a click and
 * which analytics events were sent; the remaining tests call the player's static helpers directly.
 * Worlds builds a small scene and fills the hooks through which the chain reaches maps and search,
 * and the fixture adds fake services and waiting helpers. Scene builders, hooks and server answers
 * must be in place before the click that needs them. The hooks and the state behind them are
 * static, so they are reset after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

// The city first: the armies declare a namespace of the same name as the one its widgets use.
#include "campaign/CityScene.h"

#include "armies/ArmyManager.h"
#include "armies/BarracksScene.h"
#include "armies/EditArmy.h"
#include "armies/MassDisenchant.h"
#include "armies/ReserveUI.h"
#include "armies/SquadSlot.h"
#include "campaign/CampaignSubsystem.h"
#include "campaign/SearchScene.h"
#include "campaign/TutorPlayer.h"
#include "cards/CardFull_UI.h"
#include "core/controller/SceneBuild.h"
#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "engine/json/Reader.h"
#include "engine/object/Persistent.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/FakeServices.h"
#include "engine/ui/UiQuery.h"
#include "widgets/RewardIconUI.h"
#include "model/campaign/Location.h"
#include "model/campaign/Region.h"
#include "records/CampaignRecords.h"
#include "tests/armies/cardtabs/CardTabsFixture.h"
#include "tests/support/UiDriver.h"

namespace tutor_test {
namespace {

using engine::testing::TestResponse;
using Kestrune::TutorPlayer;

// GoSearch takes the front region and its front location without checking, so this answer must
// hold at least one of each.
constexpr const char* kRegions = R"({"Success":"true","Regions":[{"ID":1,"Available":true,"Locations":[
   {"ID":2,"Available":true,"StepCount":10,"PlayerSteps":0,"Name":{"EN":"Pine wood"}}]}]})";

// A stand-in for the worlds scene, reached through the hooks the chain reads: an all-worlds map
// with two world icons, a region map with two location markers (the last one is the one to tap),
// the side panel's search button and the embedded search panel.
struct Worlds {
    // The object names given here are the keys by which the hooks and the tests look things up, so
    // a renamed widget has to be renamed there as well.
    static void Build(engine::Scene&) {
        Kestrune::SceneBuild::Frame frame;
        Kestrune::SceneBuild::BuildScene<BaseScene>("WorldsScene", &frame);
        namespace ui = Kestrune::UiBuild;
        auto* map = ui::Child(frame.panel, "AllWorldsMap", {0, 600}, {1400, 600});
        Kestrune::PopupFrame::AddButton(map, "WorldOne", {-300, 0}, "Frostvale");
        auto* last = Kestrune::PopupFrame::AddButton(map, "WorldTwo", {300, 0}, "Ashen fields");
        // A press on the last world counts as the region map having loaded. The chain therefore
        // gets its marker within the click itself, and the test can check the arrow right
        // afterwards without waiting.
        last->onClick.AddPersistentListener([] { Worlds::Loaded(); });
        auto* region = ui::Child(frame.panel, "RegionMap", {0, -100}, {1400, 500});
        Kestrune::PopupFrame::AddButton(region, "FirstMarker", {-300, 0}, "Cold shore");
        Kestrune::PopupFrame::AddButton(region, "LastMarker", {300, 0}, "Pine wood");
        Kestrune::PopupFrame::AddButton(frame.panel, "SidePanelSearch", {0, -700}, "Go search");
        // Built together with the scene but left hidden until GoSearch switches it on, so finding
        // it active later proves that the search step was reached.
        auto* search = Kestrune::SearchScene::Build(frame.panel);
        search->gameObject()->SetActive(false);
    }
    // The callback is empty until the chain has asked for it through OnMapFullyLoaded. Calling an
    // empty std::function throws, so the guard matters when the scene is used without the hooks.
    static void Loaded() {
        if (onMap) onMap(engine::UiQuery::Find("RegionMap/LastMarker")->GetComponent<engine::Button>());
    }
    static void Install() {
        using H = Kestrune::TutorWorldsHooks;
        // Answers at once with the last world's icon. The test then expects the arrow under
        // AllWorldsMap, the icon's parent, and not under the icon itself.
        H::ShowAllWorlds.Install([](BaseScene*, std::function<void(engine::GameObject*)> loaded) {
            loaded(engine::UiQuery::Find("AllWorldsMap/WorldTwo"));
        });
        // Stores the callback instead of calling it: the marker must not be handed over before the
        // player has pressed a world.
        H::OnMapFullyLoaded.Install([](BaseScene*, std::function<void(engine::Button*)> loaded) { onMap = loaded; });
        H::SidePanelSearchButton.Install([](BaseScene*) {
            return engine::UiQuery::Find("SidePanelSearch")->GetComponent<engine::Button>();
        });
        // The panel is still inactive at this point, so the lookup passes true to include inactive
        // objects. The location has to be filled in before returning, because the chain goes on
        // with the panel it receives.
        H::GoSearch.Install([](BaseScene*) {
            auto* search = engine::FindObjectOfType<Kestrune::SearchScene>(true);
            search->gameObject()->SetActive(true);
            auto region = Kestrune::Player::Instance().AvailableRegions.front();
            search->UpdateCurrentLocationInfo(region, region->Locations.front());
            return search;
        });
        // Records the region and shows nothing; the last step of the first chain test waits for
        // this value to become non-null.
        H::GoToWorldInfo.Install([](BaseScene*, std::shared_ptr<Kestrune::Region> region) { shownRegion = region; });
    }
    // A hook left installed would change later tests in the same process: the failed-region test
    // depends on finding no all-worlds map, and the home step depends on shownRegion starting as
    // null.
    static void Reset() {
        using H = Kestrune::TutorWorldsHooks;
        H::ShowAllWorlds.Reset();
        H::OnMapFullyLoaded.Reset();
        H::SidePanelSearchButton.Reset();
        H::GoSearch.Reset();
        H::GoToWorldInfo.Reset();
        onMap = nullptr;
        shownRegion = nullptr;
    }
    static inline std::function<void(engine::Button*)> onMap;
    static inline std::shared_ptr<Kestrune::Region> shownRegion;
};

class TutorChainsTest : public card_tabs_test::CardTabsTest {
public:
    // The default makes a request without a registered answer come back as a 404 with an empty
    // object, so a test has to register the answers its chain relies on.
    void SetUp() override {
        CardTabsTest::SetUp();
        fakes.Install(engine::services::Services::Current());
        Kestrune::RegisterCampaign();
        server.SetDefault([](const engine::testing::RecordedRequest&) { return TestResponse::Json("{}", 404); });
    }
    void TearDown() override { Worlds::Reset(); }

    // Waits until the active scene has the given name and the controller's scene has type S, since
    // either may change before the other. A timeout is recorded as a failure but does not stop the
    // test, and the result is null if the cast fails, so callers check it before use.
    template <class S>
    S* RunUntilScene(const std::string& name) {
        EXPECT_TRUE(StepUntil([&] {
            auto* active = engine::SceneManager::GetActiveScene();
            return active && active->name() == name && dynamic_cast<S*>(Kestrune::GameController::Instance().scene());
        })) << name;
        // The scene being present does not mean the chain has reacted to it. The extra frames and
        // the idle wait give it time to place its arrow and lock buttons before the test looks.
        for (int i = 0; i < 10; ++i) app.Step();
        StepUntilIdle();
        return dynamic_cast<S*>(Kestrune::GameController::Instance().scene());
    }
    // An arrow whose destruction is already requested can still be found for a while, so it is
    // skipped; otherwise a finished step would look as if it were still pointing. Null means no
    // arrow is shown.
    static engine::GameObject* Arrow() {
        for (auto* t : engine::FindObjectsOfType<engine::Transform>())
            if (t->gameObject()->name == "TutorArrow" && !t->gameObject()->IsDestroyRequested()) return t->gameObject();
        return nullptr;
    }
    // The arrow is attached to the object it points at, so its parent names the target. Null
    // covers both a missing arrow and an arrow without a parent.
    static engine::GameObject* ArrowParent() {
        auto* arrow = Arrow();
        return arrow && arrow->transform()->parent() ? arrow->transform()->parent()->gameObject() : nullptr;
    }
    // The buttons a player can press now, by object name.
    std::vector<std::string> Pressable() {
        std::vector<std::string> out;
        // WhyNotClickable gives a reason, and an empty one means a click would get through.
        // Comparing the whole list with a single name thus also proves that the other buttons are
        // blocked.
        for (auto* b : engine::FindObjectsOfType<engine::Button>())
            if (ui.WhyNotClickable(b->gameObject()).empty()) out.push_back(b->gameObject()->name);
        return out;
    }
    std::vector<std::string> Reported(const std::string& prefix) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "Tutor_1" takes "Tutor_1_click_portal" but not "Tutor_Stash_started". The order of
        // sending is kept, so tests can compare whole sequences.
        for (const auto& e : fakes.analytics->events)
            if (e.name.rfind(prefix, 0) == 0) out.push_back(e.name);
        return out;
    }

    // GoogleTest creates a new fixture object for each test, so the recorded events start out
    // empty every time.
    engine::services::FakeServices fakes;
};

TEST_F(TutorChainsTest, InstanceIsOneDriverOnOneTutorObject) {
    TutorPlayer& first = TutorPlayer::Instance();
    EXPECT_EQ(&TutorPlayer::Instance(), &first);
    int tutors = 0;
    // Passing true counts inactive objects too, so a second tutor that is merely switched off
    // would still be noticed.
    for (auto* t : engine::FindObjectsOfType<TutorPlayer>(true)) tutors += t->gameObject()->name == "Tutor";
    EXPECT_EQ(tutors, 1);
    EXPECT_TRUE(first.arrow);
}

// Anchors are fractions of the target and offsets are in its units. On the 200 by 100 target,
// TOPLEFT anchors at the upper left corner (0, 1), and its offset (150, -50) moves the arrow 150
// to the right and 50 down.
TEST_F(TutorChainsTest, ArrowPlacementPerPosition) {
    auto* target = Kestrune::UiBuild::Child(Scene().panelCanvasGroup->gameObject(), "Target", {0, 0}, {200, 100});
    auto* arrow = engine::Instantiate(TutorPlayer::Instance().arrow, nullptr);
    struct Case {
        TutorPlayer::ArrowPosition position;
        engine::Vector2 anchor, offset;
        float rotation;
    };
    using P = TutorPlayer::ArrowPosition;
    // P(7) checks a value outside the positions named in this table: it shares the anchor and
    // rotation of TOP, but sits 50 below the upper edge instead of 50 above it.
    for (const Case& c : {Case{P::LEFT, {0, 0.5f}, {0, 0}, 0}, Case{P::RIGHT, {1, 0.5f}, {0, 0}, 180},
                          Case{P::TOP, {0.5f, 1}, {0, 50}, 270}, Case{P::TOPLEFT, {0, 1}, {150, -50}, 270},
                          Case{P::BOTTOM, {0.5f, 0}, {0, -50}, 90}, Case{P(7), {0.5f, 1}, {0, -50}, 270}}) {
        // One arrow goes through all the cases, so each call must overwrite the anchors, offset
        // and rotation left by the one before.
        TutorPlayer::ArrowMoveAndRotate(arrow, c.position, target->transform());
        app.Advance(0.5);
        auto* rect = arrow->rectTransform();
        EXPECT_EQ(arrow->transform()->parent(), target->transform());
        EXPECT_EQ(rect->anchorMin, c.anchor) << int(c.position);
        EXPECT_EQ(rect->anchorMax, c.anchor) << int(c.position);
        EXPECT_EQ(rect->anchoredPosition(), c.offset) << int(c.position);
        // Adding 360 before the remainder gives equal directions one number: -90 becomes 270, and
        // 360 becomes 0.
        float z = arrow->transform()->localEulerAngles().z;
        EXPECT_NEAR(std::fmod(z + 360, 360), c.rotation, 0.5) << int(c.position);
    }
}

TEST_F(TutorChainsTest, HookingAStepMutesTheSceneHandlersOnlyWhenAsked) {
    auto* button = Kestrune::PopupFrame::AddButton(Scene().panelCanvasGroup->gameObject(), "Hooked", {0, 0}, "Hooked");
    std::vector<std::string> calls;
    button->onClick.AddPersistentListener([&] { calls.push_back("scene"); });
    button->onClick.AddListener([&] { calls.push_back("runtime"); });
    // Switched off on purpose: the click below can succeed only if hooking the step makes the
    // button interactable again.
    button->interactable = false;
    // With false the step is added behind the existing handlers, so the scene's own reaction runs
    // first. The action receives true, which is recorded as "step".
    TutorPlayer::SetButtonNewAction(button, [&](bool flag) { calls.push_back(flag ? "step" : "?"); }, false);
    ASSERT_TRUE(ui.Click("Hooked"));
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "runtime", "step"}));

    calls.clear();
    // With true the persistent and runtime handlers stay silent, and so does the step hooked
    // before, so hooking a button again does not pile up actions.
    TutorPlayer::SetButtonNewAction(button, [&](bool) { calls.push_back("only"); }, true);
    ASSERT_TRUE(ui.Click("Hooked"));
    EXPECT_EQ(calls, (std::vector<std::string>{"only"}));

    // Switching the screen off catches popups and objects living across scenes too.
    auto* kept = Kestrune::PopupFrame::AddButton(TutorPlayer::Instance().gameObject(), "Kept", {0, 0}, "Kept");
    // The returned list holds the buttons that were switched off. It must include one under the
    // scene's panel and one under the tutor object.
    auto off = TutorPlayer::SwitchOfButtons();
    EXPECT_NE(std::find(off.begin(), off.end(), button), off.end());
    EXPECT_NE(std::find(off.begin(), off.end(), kept), off.end());
    EXPECT_FALSE(button->interactable);
}

// Follows the chain through city, world, marker, side panel and search, then home. Each click is
// made on the object the arrow has just been checked against, so a step that points elsewhere
// fails where it happens.
TEST_F(TutorChainsTest, FirstStartLeadsFromTheCityToTheSearchAndBack) {
    // The builder and the hooks have to be known before the portal is pressed, as the chain uses
    // both as soon as WorldsScene loads.
    engine::SceneManager::Register("WorldsScene", &Worlds::Build);
    Worlds::Install();
    server.On("/Skarvel//api/ShowRegions", TestResponse::Json(kRegions));
    // Running events: their refresh answers after the chain has switched the city off.
    server.On("/Skarvel//api/ShowEvents", TestResponse::Json(R"({"Success":"true","Events":[
        {"Active":true,"Id":"t1","Type":"TOTEM_QUEST","TypeRef":"","RemainingTimeToStart":0,"RemainingTimeToEnd":3600},
        {"Active":true,"Id":"trip7","Type":"TRIP","TypeRef":"7","RemainingTimeToStart":0,"RemainingTimeToEnd":3600}]})"));
    TutorPlayer::Instance().FirstStartTutor();
    auto* city = RunUntilScene<Kestrune::CityScene>("City");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(ArrowParent(), city->Worlds->gameObject());
    // City buttons must stay blocked even though the event refresh answers late and could switch
    // some of them back on.
    EXPECT_EQ(Pressable(), (std::vector<std::string>{city->Worlds->gameObject()->name}));

    ASSERT_TRUE(ui.Click(city->Worlds->gameObject()));
    ASSERT_NE(RunUntilScene<BaseScene>("WorldsScene"), nullptr);
    EXPECT_EQ(Reported("Tutor_1"), (std::vector<std::string>{"Tutor_1_click_portal"}));
    ASSERT_EQ(ThePlayer().AvailableRegions.size(), 1u);
    // The all-worlds map is not restricted; the arrow points at the last world.
    EXPECT_EQ(ArrowParent(), engine::UiQuery::Find("AllWorldsMap"));
    EXPECT_TRUE(ui.WhyNotClickable(engine::UiQuery::Find("WorldOne")).empty());

    ASSERT_TRUE(ui.Click("AllWorldsMap/WorldTwo"));
    EXPECT_EQ(ArrowParent(), engine::UiQuery::Find("LastMarker"));
    EXPECT_EQ(Pressable(), (std::vector<std::string>{"LastMarker"}));

    ASSERT_TRUE(ui.Click("RegionMap/LastMarker"));
    EXPECT_EQ(ArrowParent(), engine::UiQuery::Find("SidePanelSearch"));
    ASSERT_TRUE(ui.Click("SidePanelSearch"));
    // This lookup leaves out inactive objects, so a result also shows that the hidden panel was
    // switched on.
    auto* search = engine::FindObjectOfType<Kestrune::SearchScene>();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(ArrowParent(), search->searchButton->gameObject());

    // Each dig gets the same progress, 1 of 10, so the location does not fill up during the eight
    // presses and the numbers in the step events cannot be read from this answer.
    server.On("/Skarvel/api/SearchInLocation",
              TestResponse::Json(R"({"Success":"true","Progress":{"PlayerSteps":1,"StepCount":10}})"));
    // The arrow stays through presses 1 to 6 and is gone after the seventh. The eighth shows that
    // searching still works once the chain has let go: eight requests reach the server, but only
    // six step events are reported.
    for (int press = 1; press <= 8; ++press) {
        ASSERT_TRUE(ui.Click(search->searchButton->gameObject())) << press;
        StepUntilIdle();
        app.Advance(2);  // the dig ends and the panel takes taps again
        EXPECT_EQ(Arrow() != nullptr, press < 7) << press;
    }
    EXPECT_EQ(Reported("Tutor_1"),
              (std::vector<std::string>{"Tutor_1_click_portal", "Tutor_1_click_location", "Tutor_1_SearchScene_loaded",
                                        "Tutor_1_locationSearch_step_1", "Tutor_1_locationSearch_step_2",
                                        "Tutor_1_locationSearch_step_3", "Tutor_1_locationSearch_step_4",
                                        "Tutor_1_locationSearch_step_5", "Tutor_1_locationSearch_step_6"}));
    EXPECT_EQ(Sent("/Skarvel/api/SearchInLocation").size(), 8u);

    // Home reloads the regions and reopens the searched region.
    auto searched = search->world;
    // Regions were already loaded earlier in the chain, so the count is taken before the click and
    // must grow by exactly one.
    const size_t regionLoads = Sent("/Skarvel//api/ShowRegions").size();
    ASSERT_TRUE(ui.Click(search->HomeButton->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Worlds::shownRegion != nullptr; }));
    EXPECT_EQ(Sent("/Skarvel//api/ShowRegions").size(), regionLoads + 1);
    // Compares the objects and not their IDs: the region reopened must be the very one the search
    // panel held, despite the reload in between.
    EXPECT_EQ(Worlds::shownRegion, searched);
}

TEST_F(TutorChainsTest, FirstStartWithAFailedRegionAnswerKeepsTheRegionsAndStopsWithoutTheWorldsMap) {
    // Region 5 is set beforehand and the failed answer carries an empty list. If that list were
    // applied, the player would have no regions left, so finding region 5 afterwards proves it was
    // ignored.
    ThePlayer().UpdateAvailableRegions({*engine::json::Read<Kestrune::RegionData>(R"({"ID":5,"Available":true})")});
    server.On("/Skarvel//api/ShowRegions", TestResponse::Json(R"({"Success":"false","Regions":[]})"));
    // Only the scene is registered here, without Worlds::Install, so nothing hands the chain a
    // world icon.
    engine::SceneManager::Register("WorldsScene", &Worlds::Build);
    TutorPlayer::Instance().FirstStartTutor();
    auto* city = RunUntilScene<Kestrune::CityScene>("City");
    ASSERT_TRUE(city && ui.Click(city->Worlds->gameObject()));
    ASSERT_NE(RunUntilScene<BaseScene>("WorldsScene"), nullptr);
    ASSERT_EQ(ThePlayer().AvailableRegions.size(), 1u);
    EXPECT_EQ(ThePlayer().AvailableRegions[0]->ID, 5);
    EXPECT_EQ(Arrow(), nullptr);  // no all-worlds map reached: the chain ends
}

TEST_F(TutorChainsTest, StashChainLeadsToAnEmptySlotThenTheFirstCardThenHome) {
    TutorPlayer::Instance().StartTutorStash(nullptr);
    auto* city = RunUntilScene<Kestrune::CityScene>("City");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(ArrowParent(), city->Barracks->gameObject());
    EXPECT_EQ(Pressable(), (std::vector<std::string>{city->Barracks->gameObject()->name}));

    ASSERT_TRUE(ui.Click(city->Barracks->gameObject()));
    auto* barracks = RunUntilScene<BarracksScene>("BarracksScene");
    ASSERT_NE(barracks, nullptr);
    EXPECT_EQ(Reported("Tutor_Stash"),
              (std::vector<std::string>{"Tutor_Stash_started", "Tutor_Stash_CityLoaded", "Tutor_Stash_BarracksLoaded"}));
    // The null check turns a missing arrow into a failed assertion instead of a crash.
    auto* slot = ArrowParent() ? ArrowParent()->GetComponent<Orvenna_Main::Scripts::GUI::SquadSlot>() : nullptr;
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->isEmpty());
    EXPECT_TRUE(ui.WhyNotClickable(slot->Button.Get()).empty());
    EXPECT_FALSE(ui.WhyNotClickable(barracks->HomeButton->gameObject()).empty());
    // Either outcome is accepted for the army tab: its bar may be hidden, or the tab may be
    // visible but blocked. What matters is that the player cannot leave the squad view.
    EXPECT_FALSE(barracks->TabsBar->gameObject()->activeSelf() &&
                 ui.WhyNotClickable(barracks->armyTab->gameObject()).empty());

    ASSERT_TRUE(ui.Click(slot->Button.Get()));
    // The slot click loads no scene, so there is no scene change to wait for; a few frames let the
    // card list and the arrow follow.
    for (int i = 0; i < 5; ++i) app.Step();
    // The arrow hangs somewhere inside the card, so the lookup climbs from its parent to the card
    // that owns it.
    auto* card = ArrowParent() ? ArrowParent()->GetComponentInParent<CardFull_UI>() : nullptr;
    ASSERT_NE(card, nullptr);
    auto* editor = engine::FindObjectOfType<Orvenna_Main::Scripts::GUI::EditArmy>();
    // Checks both directions: the card with the arrow accepts a click, and every other listed card
    // refuses it.
    for (auto* listed : editor->CardsScrollView->GetComponentsInChildren<CardFull_UI>())
        EXPECT_EQ(ui.WhyNotClickable(listed->button->gameObject()).empty(), listed == card);

    ASSERT_TRUE(ui.Click(card->button->gameObject()));
    for (int i = 0; i < 5; ++i) app.Step();
    // Home was blocked while the slot was awaited, so the chain has to release it as well as point
    // at it.
    EXPECT_EQ(ArrowParent(), barracks->HomeButton->gameObject());
    EXPECT_TRUE(barracks->HomeButton->interactable);
}

TEST_F(TutorChainsTest, StashChainWithEverySlotFilledPointsAtTheLastSlot) {
    std::vector<Kestrune::SquadData> squads;
    for (int n = 1; n <= 5; ++n) squads.push_back(armies_test::Squad(n, {n}));
    for (int id = 4; id <= 6; ++id) Own(10 + id, card_screens_test::kHero);
    ThePlayer().UpdateAllArmies({armies_test::ArmyOf(0, squads)});
    TutorPlayer::Instance().StartTutorStash(nullptr);
    auto* city = RunUntilScene<Kestrune::CityScene>("City");
    ASSERT_TRUE(city && ui.Click(city->Barracks->gameObject()));
    auto* barracks = RunUntilScene<BarracksScene>("BarracksScene");
    ASSERT_NE(barracks, nullptr);
    auto* editor = engine::FindObjectOfType<Orvenna_Main::Scripts::GUI::EditArmy>();
    ASSERT_TRUE(editor && !editor->squadSlots.empty());
    bool allFilled = true;
    for (auto& [i, s] : editor->squadSlots) allFilled = allFilled && !s->isEmpty();
    // How many slots exist is decided by the editor. A single empty one would rightly attract the
    // arrow, so the test is skipped instead of failing on a setup that does not apply.
    if (!allFilled) GTEST_SKIP() << "the army template has more slots than the fixture fills";
    EXPECT_EQ(ArrowParent(), editor->squadSlots.rbegin()->second->gameObject());
}

// The card passed to the chain decides the order of the icons: its type must come first in the
// list, and that icon alone may be pressed.
TEST_F(TutorChainsTest, DisenchantChainPicksTheGivenCardsIconFirst) {
    auto other = PlayerStash(card_screens_test::kOther);
    ASSERT_NE(other, nullptr);
    TutorPlayer::Instance().StartTutorDisenchant(other);
    auto* city = RunUntilScene<Kestrune::CityScene>("City");
    ASSERT_TRUE(city && ui.Click(city->Barracks->gameObject()));
    auto* barracks = RunUntilScene<BarracksScene>("BarracksScene");
    ASSERT_NE(barracks, nullptr);
    auto* mass = engine::FindObjectOfType<MassDisenchant>();
    ASSERT_NE(mass, nullptr);
    // Keeps the first icon in the order the children are returned, and stays null if there are
    // none.
    RewardIconUI* first = nullptr;
    for (auto* icon : mass->CardsScrollView->GetComponentsInChildren<RewardIconUI>())
        if (!first) first = icon;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->resource->cardType->CardTypeId, card_screens_test::kOther);
    EXPECT_EQ(Pressable(), (std::vector<std::string>{first->gameObject()->name}));
    ASSERT_NE(Arrow(), nullptr);

    ASSERT_TRUE(ui.Click(first->gameObject()));
    for (int i = 0; i < 5; ++i) app.Step();
    EXPECT_EQ(ArrowParent(), mass->disenchantButton->gameObject());
    // Once the icon is picked the slider is locked, leaving the player with what the chain has
    // selected.
    EXPECT_FALSE(mass->slider->interactable);
}

TEST_F(TutorChainsTest, DisenchantChainWithoutAnyStashIconEndsAtHome) {
    // With an empty stash and no card given there is nothing to pick, so the chain must skip the
    // icon and disenchant steps and go straight to Home, or the player would be stuck behind
    // blocked buttons.
    ThePlayer().UpdateStash({});
    TutorPlayer::Instance().StartTutorDisenchant(nullptr);
    auto* city = RunUntilScene<Kestrune::CityScene>("City");
    ASSERT_TRUE(city && ui.Click(city->Barracks->gameObject()));
    auto* barracks = RunUntilScene<BarracksScene>("BarracksScene");
    ASSERT_NE(barracks, nullptr);
    EXPECT_EQ(ArrowParent(), barracks->HomeButton->gameObject());
    EXPECT_EQ(Pressable(), (std::vector<std::string>{"HomeButton"}));
}

}  // namespace
}  // namespace tutor_test
