// Clicks on the views, the preview that opens the card info popup, and the 3D card views inside a
// popup switched off while another popup lies above.
#include <gtest/gtest.h>

#include "cards/Card3D.h"
#include "cards/CardView.h"
#include "core/controller/UiBuild.h"
#include "core/popups/Popup.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/media/Camera.h"
#include "engine/ui/Button.h"
#include "tests/cards/views/CardViewFixture.h"
#include "tests/support/UiDriver.h"

namespace card_views_test {
namespace {

// Taps and clicks on card views in a loaded "City" scene and checks what follows: an event, a
// popup, or nothing. RegisterPopup makes two test popups, of which PopupWithCard carries a 3D card
// and PopupAbove covers it. The fixture loads the scene before each test and offers two ways in:
// TapScreenCentre for the 3D card under the camera, and the UI driver for canvas views and
// buttons. Popups open over several steps, so tests run the application until one appears, or for
// a while before stating that none did.
class PopupWithCard : public Popup {
public:
    engine::Ref<Card3D> card;
};
class PopupAbove : public Popup {};

// A popup with a "Close <name>" button; PopupWithCard also holds a 3D card.
template <class P>
void RegisterPopup(const std::string& name) {
    // The builder runs when the popup is loaded, after this function has returned, so it keeps its
    // own copy of the name.
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + name, [name] {
        namespace ui = Kestrune::UiBuild;
        auto* root = ui::Stretched(nullptr, name);
        ui::AddImage(root, {0, 0, 0, 0.5f});
        auto* popup = root->AddComponent<P>();
        auto* close = ui::Child(root, "Close", {0, -900}, {400, 160});
        ui::AddImage(close, engine::Color::white());
        // The button's handler holds a Ref and not the raw pointer, so a click that comes after
        // the popup is gone does nothing.
        engine::Ref<P> self(popup);
        close->AddComponent<engine::Button>()->onClick.AddPersistentListener([self] {
            if (self) self->Close();
        });
        // This text is what a test clicks by, as in "Close PopupAbove", so it must differ between
        // popups.
        ui::AddText(ui::Child(close, "Text", {0, 0}, {380, 140}), "Close " + name, 40);
        // Needs if constexpr: PopupAbove has no card member, and with a plain if its instantiation
        // would not compile.
        if constexpr (std::is_same_v<P, PopupWithCard>) popup->card = Card3D::Build(root->transform(), "Card3D");
        return root;
    });
}

class CardViewPopupTest : public CardViewTest {
protected:
    // Hides the base fixture's function of the same name, and the test framework calls just this
    // one, so the base registrations have to be run from here.
    static void SetUpTestSuite() {
        CardViewTest::SetUpTestSuite();
        RegisterPopup<PopupWithCard>("PopupWithCard");
        RegisterPopup<PopupAbove>("PopupAbove");
    }
    // The scene is loaded here and not in the constructor, because a fatal assertion needs a
    // function returning void.
    void SetUp() override {
        city = LoadCity();
        ASSERT_NE(city, nullptr);
    }

    // A tap on the middle of the screen, where the main camera looks.
    void TapScreenCentre() {
        auto* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        auto& input = engine::InputSystem::Current();
        input.TouchDown(0, {camera->pixelWidth() / 2.0f, camera->pixelHeight() / 2.0f});
        // The press and the release fall into separate steps, so the input is seen going down and
        // then up, as in a real tap.
        app.Step();
        input.TouchUp(0);
        app.Step();
    }

    // Returns null if the popup has not opened in time, and the expectation reports its name;
    // callers check the result before using it.
    template <class P>
    P* Open(const std::string& name) {
        P* opened = nullptr;
        city->OpenPopup<P>(name, [&](P* p) { opened = p; });
        EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }, 60)) << name;
        return opened;
    }

    BaseScene* city = nullptr;
    engine::testing::UiDriver ui{app};
};

TEST_F(CardViewPopupTest, TapOnThe3DCardRaisesItsEventOncePerTapWhilePreviewIsOn) {
    auto* view = Make<Card3D>("Cards/Card3D");
    // On the line through the screen's centre, where TapScreenCentre aims.
    view->transform()->localPosition = {0, 0, 10};
    auto card = MakeCard(5);
    view->PopulateWithInfo(card);
    int raised = 0;
    view->_cardViewEvent.AddListener([&](std::shared_ptr<Kestrune::CardRuntime> c) {
        EXPECT_EQ(c, card);
        ++raised;
    });
    engine::LogCapture log;
    TapScreenCentre();
    TapScreenCentre();
    // Two taps give exactly two events: a press and its release do not count separately.
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(log.Contains("MouseClick!!!!"));

    // The same tap now leaves the count at 2, so the flag is read at the tap and not just at the
    // fill.
    view->needPreview = false;
    TapScreenCentre();
    EXPECT_EQ(raised, 2);
}

TEST_F(CardViewPopupTest, BasePreviewOpensTheCardInfoPopupAndItsRemovalNothing) {
    // Placed under the scene's canvas, so the UI driver's click can reach it.
    auto* view = Make<CardView>("Cards/CardView", city->GetCanvasGroup()->transform());
    view->FillCard(MakeCard(5));
    view->SetBasePreview(true);
    ASSERT_TRUE(ui.Click(view->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return engine::FindObjectOfType<PopupFullCardInfo>() != nullptr; }, 60));
    app.Step();

    engine::FindObjectOfType<PopupFullCardInfo>()->Close();
    // The first popup has to be gone before the second click, or the final search would find it.
    app.Advance(1);
    view->SetBasePreview(false);
    EXPECT_EQ(view->onCardClickEvent.ListenerCount(), 0u);
    // The click must still land on the view; the missing popup then comes from the removed
    // listener and not from a missed click.
    ASSERT_TRUE(ui.Click(view->gameObject()));
    app.Advance(1);
    EXPECT_EQ(engine::FindObjectOfType<PopupFullCardInfo>(), nullptr);
}

TEST_F(CardViewPopupTest, ACardOfATypeTheStaticDataLacksOpensNoCardInfo) {
    auto* view = Make<CardView>("Cards/CardView", city->GetCanvasGroup()->transform());
    view->FillCard(std::make_shared<Kestrune::CardRuntime>(cards_test::Owned(3, 999)));
    view->SetBasePreview(true);
    // Capturing starts before the click, so the message logged by it is caught.
    engine::LogCapture log;
    ASSERT_TRUE(ui.Click(view->gameObject()));
    // Gives a popup time to open; looking straight after the click would find none in either case.
    app.Advance(1);
    EXPECT_EQ(engine::FindObjectOfType<PopupFullCardInfo>(), nullptr);
    EXPECT_TRUE(log.Contains("card type 0 is not in the static data"));
}

TEST_F(CardViewPopupTest, ThreeDimensionalCardsOfACoveredPopupAreOffUntilItIsOnTopAgain) {
    auto* lower = Open<PopupWithCard>("PopupWithCard");
    ASSERT_NE(lower, nullptr);
    engine::Ref<Card3D> card = lower->card;
    card->PopulateWithInfo(MakeCard(5));
    EXPECT_TRUE(card->gameObject()->activeInHierarchy());

    auto* upper = Open<PopupAbove>("PopupAbove");
    ASSERT_NE(upper, nullptr);
    app.Step();
    // Reads the card's own switch, so it is the card itself that was turned off and not merely a
    // parent.
    EXPECT_FALSE(card->gameObject()->activeSelf());

    ASSERT_TRUE(ui.Click("Close PopupAbove"));
    app.Advance(1);
    // The card was switched off and not destroyed, so the same object must come back.
    ASSERT_TRUE(card);
    // Needs the card and all its parents active, which is what makes it visible again.
    EXPECT_TRUE(card->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace card_views_test
