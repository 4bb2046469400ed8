// The popup stack: opening, the queue, fades, a scene under another one, alerts.
#include <string>
#include <vector>

#include "core/controller/Localisation.h"
#include "core/hooks/OfferHooks.h"
#include "core/popups/PopupOneButton.h"
#include "model/config/GameConfiguration.h"
#include "model/player/Stat.h"
#include "model/shop/LoginOfferRuntime.h"
#include "tests/core/controller/ControllerFixture.h"

namespace controller_test {
namespace {

using Names = std::vector<std::string>;

// Runs popups inside a loaded City scene and checks what a player would see and could click. SetUp
// loads the scene through the base fixture, and each test then opens popups directly or through
// the scene's queue. Queue notes the name of a popup when its opening callback runs, so `opened`
// holds the real order of appearance, not the order of the requests. Time moves only when a test
// steps the app, which lets fades and waiting openings be checked at chosen moments.
class PopupTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        city = Load<CityScene>("City");
        ASSERT_NE(city, nullptr);
    }
    template <class P>
    void Queue(const std::string& name) {
        // The name is captured by value because the callback may run long after this call has
        // returned.
        city->OpenPopupUsingQue<P>(name, [this, name](P*) { opened.push_back(name); });
    }
    bool OnScreen(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }

    CityScene* city = nullptr;
    Names opened;
};

TEST_F(PopupTest, ThreeQueuedPopupsOfThreeClassesOpenOnePerClose) {
    Queue<PopupAlpha>("PopupAlpha");
    Queue<PopupBeta>("PopupBeta");
    Queue<PopupGamma>("PopupGamma");
    // The first request starts opening at once, so only two of the three wait.
    EXPECT_EQ(city->PopupQue.size(), 2u);
    app.Advance(1);
    EXPECT_EQ(opened, Names{"PopupAlpha"});
    EXPECT_FALSE(PanelClickable());
    // A second after each click covers the fade-out of the closed popup and the opening of the
    // next one in the queue.
    for (const char* name : {"PopupAlpha", "PopupBeta", "PopupGamma"}) {
        ASSERT_TRUE(ui.Click(std::string("Close ") + name));
        app.Advance(1);
        EXPECT_FALSE(OnScreen(name));
    }
    EXPECT_EQ(opened, (Names{"PopupAlpha", "PopupBeta", "PopupGamma"}));
    EXPECT_TRUE(city->PopupQue.empty());
    EXPECT_TRUE(PanelClickable());
}

TEST_F(PopupTest, SecondOpeningOfAClassOnScreenIsDroppedAndAnotherClassStillOpens) {
    ASSERT_NE(Open<PopupAlpha>("PopupAlpha"), nullptr);
    bool secondCalled = false;
    // OpenPopup does not queue a repeated class: the request is dropped and its callback is not
    // run.
    city->OpenPopup<PopupAlpha>("PopupAlpha", [&](PopupAlpha*) { secondCalled = true; });
    PopupBeta* beta = nullptr;
    // Requested right after the dropped one, this shows that a drop does not leave the scene
    // marked as busy opening.
    city->OpenPopup<PopupBeta>("PopupBeta", [&](PopupBeta* p) { beta = p; });
    app.Advance(1);
    EXPECT_FALSE(secondCalled);
    EXPECT_EQ(engine::FindObjectsOfType<PopupAlpha>().size(), 1u);
    ASSERT_NE(beta, nullptr);
    EXPECT_EQ(city->currentPopup(), beta);
    EXPECT_FALSE(city->isPopupOpeningNow);
}

TEST_F(PopupTest, PopupAndPanelFadeInAndOutInTheirTimes) {
    // The fades start in the frame the popup opens, which Open has stepped.
    const double frame = engine::testing::TestApp::kFrame;
    PopupAlpha* popup = Open<PopupAlpha>("PopupAlpha");
    ASSERT_NE(popup, nullptr);
    // The popup is destroyed after its fade-out, so its end is checked through a reference that
    // turns empty, not through the raw pointer.
    engine::Ref<PopupAlpha> ref(popup);
    engine::CanvasGroup* group = popup->canvasGroup.Get();
    engine::CanvasGroup* panel = city->panelCanvasGroup.Get();
    // Open has already used one frame of the fade, so this stops one frame short of 0.3 s and the
    // next frame completes it.
    app.Advance(0.3 - 2 * frame);
    EXPECT_LT(group->alpha, 1);
    app.Advance(frame);
    EXPECT_NEAR(group->alpha, 1, 1e-4);  // 0.3 s
    // The panel needs 0.5 s to go from 1 to 0.9, so at 0.3 s it is still above its end value.
    EXPECT_GT(panel->alpha, 0.9f + 1e-3);
    app.Advance(0.2);
    EXPECT_NEAR(panel->alpha, 0.9, 1e-4);  // 0.5 s

    popup->Close();  // between frames: the fades start with the next one
    app.Advance(0.2);
    EXPECT_NEAR(panel->alpha, 1, 1e-4);  // 0.2 s
    // The panel is back after 0.2 s while the popup, which needs 0.3 s, is still partly visible
    // and alive.
    EXPECT_GT(group->alpha, 0.01f);
    EXPECT_TRUE(ref);
    app.Advance(0.1);
    EXPECT_FALSE(ref);  // faded out in 0.3 s, then gone
    EXPECT_EQ(city->currentPopup(), nullptr);
}

TEST_F(PopupTest, ClosingTheTopPopupBringsTheOneUnderItBack) {
    PopupAlpha* lower = Open<PopupAlpha>("PopupAlpha");
    app.Advance(0.5);
    PopupBeta* top = Open<PopupBeta>("PopupBeta");
    ASSERT_TRUE(lower && top);
    app.Advance(0.6);
    // The covered popup is hidden but not closed: it stays alive, transparent and open to clicks
    // passing through, until the one above it goes.
    EXPECT_FLOAT_EQ(lower->canvasGroup->alpha, 0);
    EXPECT_FALSE(lower->canvasGroup->blocksRaycasts);
    ASSERT_TRUE(ui.Click("Close PopupBeta"));
    app.Advance(0.5);
    EXPECT_FALSE(OnScreen("PopupBeta"));
    EXPECT_EQ(city->currentPopup(), lower);
    EXPECT_FLOAT_EQ(lower->canvasGroup->alpha, 1);
    // One popup is still open, so the panel behind it must stay blocked.
    EXPECT_FALSE(PanelClickable());
    EXPECT_TRUE(ui.Click("Close PopupAlpha"));
}

TEST_F(PopupTest, PopupOpenedWhileTheCanvasIsOffWaitsUntilUnloadAddictiveScene) {
    controller().LoadScene("BattleScene", engine::LoadSceneMode::Additive);
    // The added scene must have become the current one first; only then is the city's canvas off.
    ASSERT_TRUE(app.RunUntil([&] { return dynamic_cast<OnTopScene*>(current()) != nullptr; }));
    ASSERT_FALSE(city->canvas->gameObject()->activeSelf());
    Queue<PopupAlpha>("PopupAlpha");
    // Two seconds would be ample for an opening, so an empty list means the request is being held,
    // not that it is slow.
    app.Advance(2);
    EXPECT_TRUE(opened.empty());
    controller().UnloadAddictiveScene("BattleScene");
    app.Advance(1);
    EXPECT_EQ(opened, Names{"PopupAlpha"});
    EXPECT_TRUE(ui.Click("Close PopupAlpha"));
}

TEST_F(PopupTest, QueuedOpeningOfAMissingTemplateDoesNotStallTheQueue) {
    engine::LogCapture log;
    Queue<PopupAlpha>("PopupAlpha");
    // PopupBeta is not on screen, so the missing template is the one reason this opening can fail.
    // The failure is logged and the queue moves on to the next request.
    Queue<PopupBeta>("NoSuchPopup");
    Queue<PopupAlpha>("PopupAlpha");  // the class of the closing one: opens during its fade-out
    Queue<PopupGamma>("PopupGamma");
    app.Advance(1);
    ASSERT_TRUE(ui.Click("Close PopupAlpha"));
    app.Advance(1);
    EXPECT_TRUE(log.Contains("NoSuchPopup"));
    // Left set after the failed opening, this flag would mark the scene as still opening a popup.
    EXPECT_FALSE(city->isPopupOpeningNow);
    // The failed opening adds no name, since its callback does not run. PopupGamma still waits for
    // the second PopupAlpha to close.
    EXPECT_EQ(opened, (Names{"PopupAlpha", "PopupAlpha"}));
    ASSERT_TRUE(ui.Click("Close PopupAlpha"));
    app.Advance(1);
    EXPECT_EQ(opened, (Names{"PopupAlpha", "PopupAlpha", "PopupGamma"}));
    EXPECT_TRUE(city->PopupQue.empty());
}

TEST_F(PopupTest, OpeningQueuedDuringTheLastFadeOutStartsWhenThatPopupIsGone) {
    PopupAlpha* alpha = Open<PopupAlpha>("PopupAlpha");
    ASSERT_NE(alpha, nullptr);
    app.Advance(0.5);
    alpha->Close();
    // One frame starts the fade-out but does not finish it, so the request below arrives while the
    // popup is closing.
    app.Step();
    Queue<PopupBeta>("PopupBeta");  // the closing popup is still the current one
    EXPECT_EQ(city->PopupQue.size(), 1u);
    app.Advance(1);
    EXPECT_EQ(opened, Names{"PopupBeta"});
    EXPECT_TRUE(ui.Click("Close PopupBeta"));
}

TEST_F(PopupTest, AlertShowsTheTranslatedMessageAndItsOkButtonCloses) {
    auto table = std::make_shared<Kestrune::TranslationTable>();
    table->Add("EN", "Not enough gold", "You need more gold");
    Kestrune::Localisation::Install(table);
    controller().ShowAlert("Not enough gold");
    controller().ShowAlert("Untranslated");  // same class on screen: dropped
    app.Advance(1);
    auto alerts = engine::FindObjectsOfType<PopupOneButton>();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->Message->text, "You need more gold");
    // A text with no entry in the table comes back unchanged.
    EXPECT_EQ(controller().GetTranslate("Untranslated"), "Untranslated");
    ASSERT_TRUE(ui.Click("OK"));
    app.Advance(1);
    EXPECT_TRUE(engine::FindObjectsOfType<PopupOneButton>().empty());
    EXPECT_TRUE(PanelClickable());
}

TEST_F(PopupTest, CanvasSwitchedOffWhileThePopupIsOpenComesBackOnClose) {
    auto* overlay = engine::GameObject::CreateUI("Overlay")->AddComponent<engine::Canvas>();
    PopupAlpha* popup = nullptr;
    city->OpenPopup<PopupAlpha>("PopupAlpha", [&](PopupAlpha* p) { popup = p; }, true, overlay);
    ASSERT_TRUE(app.RunUntil([&] { return popup != nullptr; }, 30));
    // The opening callback runs before the popup starts, so the canvas is still on at this point
    // and goes off with the next step.
    EXPECT_TRUE(overlay->enabled()) << "switched off when the popup starts, not before";
    app.Step();
    EXPECT_FALSE(overlay->enabled());
    app.Advance(1);
    EXPECT_FALSE(overlay->enabled());
    ASSERT_TRUE(ui.Click("Close PopupAlpha"));
    // The canvas is back as soon as the click is handled, without waiting for the fade-out.
    EXPECT_TRUE(overlay->enabled());

    // A canvas gone while the popup is open: closing still works.
    auto* gone = engine::GameObject::CreateUI("Gone")->AddComponent<engine::Canvas>();
    PopupBeta* beta = nullptr;
    app.Advance(1);
    city->OpenPopup<PopupBeta>("PopupBeta", [&](PopupBeta* p) { beta = p; }, true, gone);
    ASSERT_TRUE(app.RunUntil([&] { return beta != nullptr; }, 30));
    // Lets the popup start and switch the canvas off, so that the canvas is destroyed while the
    // popup still remembers it.
    app.Step();
    engine::Object::Destroy(gone->gameObject());
    app.Advance(1);
    EXPECT_EQ(beta->TemporarilyDisabledCanvas(), nullptr);
    ASSERT_TRUE(ui.Click("Close PopupBeta"));
    app.Advance(1);
    EXPECT_TRUE(PanelClickable());
}

TEST_F(PopupTest, LoginOffersShowTheFirstUnreadOfferFromTheConfiguredLevelOn) {
    std::vector<std::pair<BaseScene*, int>> shown;
    // Resets the hook on every way out, including a failed ASSERT that returns early. The hook
    // refers to the local `shown`, so it must not outlive this test; being declared later, this
    // object is destroyed first.
    struct HookReset {
        ~HookReset() { Kestrune::OfferHooks::ShowLoginOffer.Reset(); }
    } hookReset;
    Kestrune::OfferHooks::ShowLoginOffer.Install(
        [&](BaseScene& scene, std::shared_ptr<Kestrune::LoginOfferRuntime> offer) {
            // A null offer would be recorded as 0, so it cannot pass for one of the offers below,
            // whose numbers start at 1.
            shown.emplace_back(&scene, offer ? offer->Id : 0);
        });
    auto offer = [](int id, bool read) {
        ::LoginOfferData data;
        data.Id = id;
        auto runtime = std::make_shared<Kestrune::LoginOfferRuntime>(data);
        runtime->isReaded = read;
        return runtime;
    };
    Kestrune::Player::_gameConfiguration->LoginOfferLevel = 10;
    auto level = std::make_shared<Kestrune::Stat>(9, 1, 100, false);
    Kestrune::Player& player = Kestrune::Player::Instance();
    player.namedStats.Set("LEVEL", level);
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Kestrune::LoginOfferRuntime>> offers;
        int modifier;  // on top of level 9
        int expected;  // the offer shown; 0: none
    };
    // The offers need level 10 and the base is 9. A modifier of 1 gives 10, which is just enough,
    // 5 gives 14, and 0 leaves 9, which is too low. Read offers are passed over, so the first case
    // shows offer 2, not 1 or 3.
    const std::vector<Case> cases = {
        {"first unread at the level", {offer(1, true), offer(2, false), offer(3, false)}, 1, 2},
        {"the effective level counts", {offer(4, false)}, 5, 4},
        {"below the level", {offer(5, false)}, 0, 0},
        {"every offer read", {offer(6, true), offer(7, true)}, 1, 0},
        {"no offers", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shown.clear();
        player.AvailableLoginOffers = c.offers;
        // The cases share one level object. Without clearing, the third case would still hold 1
        // and 5 from the earlier ones and reach 15 instead of 9.
        level->modifiers.clear();
        level->AddModifier(Kestrune::Modifier(c.modifier, 0));
        controller().ShowLoginOffers();
        if (c.expected == 0) {
            // With nothing to show the hook is not called at all, not even with a null offer.
            EXPECT_TRUE(shown.empty());
        } else {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].first, city);
            EXPECT_EQ(shown[0].second, c.expected);
        }
    }
}

}  // namespace
}  // namespace controller_test
