// The pet popup: its sections by ownership (tabs, create from shards, buy), the ability text when
// the current language lacks it, the model on the stage across fills and on close, turning the
// model by drags and touches, and creating the pet from shards.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cards/BossPlatform.h"
#include "cards/PopupPetInBarracks.h"
#include "engine/input/InputSystem.h"
#include "engine/media/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/ui/PointerEventData.h"
#include "tests/cards/screens/CardScreensFixture.h"
#include "widgets/IndicatingBar.h"

namespace card_screens_test {
namespace {

using Kestrune::CardRuntime;
using Orvenna_Main::Scripts::Popups::PopupPetInBarracks;
using Orvenna_Main::Scripts::Popups::RotationController;

// Opens the pet popup with an owned pet or one made from its type, and checks how its sections,
// the stage and the model follow. The popup fills itself from the card and puts a model on the
// stage, whose animator it shares with the level-up page. Drag handlers and touch input both turn
// that stage and set the animator's speed. The creation tests go on to the server's answer, after
// which the same popup shows the owned pet. The last test runs the stage alone, in an app of its
// own.
constexpr int kWolf = 21;  // a pet made from two kinds of shards

// The stage's turn about its vertical axis, in -180..180.
float TurnOf(const BossPlatform& stage) {
    const float y = stage.BossPlace->transform()->localEulerAngles().y;
    // Adding 540 and taking 180 off after the remainder maps angles past the half turn to negative
    // ones: 356.8 gives 896.8, then 176.8, then -3.2. An angle of 1.7 stays 1.7. The turn tests
    // need this because a small turn to the negative side may be read back as almost 360.
    return std::fmod(y + 540.0f, 360.0f) - 180.0f;
}

// Adds one pet and its model to the common fixture, with helpers that open the popup and read its
// sections.
class PetPopupTest : public CardScreenTest {
public:
    void SetUp() override {
        CardScreenTest::SetUp();
        // Two tiers, each with a cap of 10, and the shard needs on the first. A pet at tier 2 and
        // level 10 therefore has nothing left to improve.
        auto wolf = cards_test::Type(kWolf, {cards_test::Tier(1, 10, {cards_test::Need("Shard Ragna", 20),
                                                                      cards_test::Need("Shard Rune", 5)}),
                                             cards_test::Tier(2, 10)});
        wolf->Role = "PET";
        wolf->AbilityDescription = {{"EN", "Howls at the moon"}};
        Config().cardTypes.push_back(wolf);
        // The built-in model of the wolf's art name, with its animator.
        engine::Resources::Register("_graph/Bosses/card_21", [] {
            auto* model = engine::GameObject::Create("WolfModel");
            model->AddComponent<engine::Animator>();
            return model;
        });
    }

    // The popup arrives through a callback, so the wait has to end before the pointer is returned.
    // It is filled inside the callback, and one more frame runs before a test reads it.
    PopupPetInBarracks* OpenPet(std::shared_ptr<CardRuntime> card) {
        PopupPetInBarracks* opened = nullptr;
        Scene().OpenPopup<PopupPetInBarracks>("PopupPetInfo", [&opened, card](PopupPetInBarracks* p) {
            opened = p;
            // A failed opening passes null. It is not filled, and the wait above the return then
            // reports the failure.
            if (p) p->PopulateWithInfo(card);
        });
        EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }));
        app.Step();
        return opened;
    }
    // False also for a button that is missing. Only the button's own flag is read, which the buy
    // cases rely on.
    static bool Active(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    // The buy section is the button's parent and has a flag separate from the button's.
    static bool BuySection(PopupPetInBarracks& p) { return p.buyButton->transform()->parent()->gameObject()->activeSelf(); }
    // Children already marked for destruction are left out, since they may still be listed right
    // after a refill.
    static size_t Models(PopupPetInBarracks& p) {
        size_t live = 0;
        auto* place = p.bossPlatform->BossPlace.Get();
        for (size_t i = 0; i < place->childCount(); ++i) live += !place->child(i)->IsDestroyRequested();
        return live;
    }
};

// The shards held of each kind, and whether together they allow the creation.
struct CreateCase {
    int ragna, rune;
    bool interactable;
};

TEST_F(PetPopupTest, PetNotHeldShowsTheCreateRowsAndEnablesCreateOnlyWithEveryShardHeld) {
    // The needs are 20 and 5. The first two cases are one short in one kind each, so neither shard
    // can be forgotten; then come the exact amounts and more than enough.
    const CreateCase cases[] = {{20, 4, false}, {19, 5, false}, {20, 5, true}, {25, 9, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ragna) + "/" + std::to_string(c.rune));
        SetAmount("Shard Ragna", c.ragna);
        SetAmount("Shard Rune", c.rune);
        PopupPetInBarracks* popup = OpenPet(OfType(kWolf));
        ASSERT_NE(popup, nullptr);
        auto rows = popup->shardsForCreateTransform->GetComponentsInChildren<IndicatingBar>();
        ASSERT_EQ(rows.size(), 2u);
        // Rows follow the order of the needs, so the first is for "Shard Ragna": with 19 held it
        // reads "19 / 20", and with 25 it is not cut to the need.
        EXPECT_EQ(rows[0]->ValueText(), std::to_string(c.ragna) + " / 20");
        EXPECT_EQ(popup->createButton->interactable, c.interactable);
        EXPECT_FALSE(Active(popup->upgradeButton));
        EXPECT_FALSE(Active(popup->evolveButton));
        EXPECT_FALSE(Active(popup->infoButton));
        // Each round closes its popup and lets time pass, so the next one opens a popup filled
        // from the new amounts.
        popup->Close();
        app.Advance(1);
    }
}

// The rarity decides the section and the purchase item decides the button, so the two expectations
// are kept apart.
struct BuyCase {
    int rarity;
    bool forSale, section, button;
};

TEST_F(PetPopupTest, BuySectionOnlyForAPetOfFourStarsOrMoreAndItsButtonOnlyWithAPurchaseItem) {
    // Rarity 3 with an item hides the section while the button's own flag stays on. Rarity 4
    // without an item shows the section but no button. Only the last case, 5 with an item, has
    // both.
    const BuyCase cases[] = {{3, true, false, true}, {4, false, true, false}, {5, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rarity);
        auto card = OfType(kWolf);
        (*card->namedStats.Find("Rarity"))->SetBaseValue(c.rarity);
        // The purchase item hangs on the card itself, so it has to be set before the popup is
        // filled.
        if (c.forSale) card->source = std::make_shared<Kestrune::ResourceRuntime>("Card Other", 1, 0, 1, false);
        PopupPetInBarracks* popup = OpenPet(card);
        EXPECT_EQ(BuySection(*popup), c.section);
        EXPECT_EQ(Active(popup->buyButton), c.button);
        popup->Close();
        app.Advance(1);
    }
}

// At tier 2 of 2 and level 10 of 10 both improving tabs stay visible but cannot be pressed, unlike
// for a pet not held, where they are hidden.
TEST_F(PetPopupTest, OwnedPetAtItsCapsHasTheThreeTabsWithLevelUpAndEvolveOff) {
    auto wolf = Own(5, kWolf, 2);
    (*wolf->namedStats.Find("LEVEL"))->SetBaseValue(10);
    PopupPetInBarracks* popup = OpenPet(wolf);
    EXPECT_TRUE(Active(popup->infoButton));
    EXPECT_TRUE(Active(popup->upgradeButton));
    EXPECT_TRUE(Active(popup->evolveButton));
    EXPECT_FALSE(popup->upgradeButton->interactable);
    EXPECT_FALSE(popup->evolveButton->interactable);
    EXPECT_FALSE(BuySection(*popup));
    EXPECT_FALSE(popup->shardsForCreateTransform->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(PetPopupTest, AbilityWithoutTheCurrentLanguageShowsTheEnglishText) {
    Config().Localisation = "RU";
    PopupPetInBarracks* popup = OpenPet(OfType(kWolf));
    EXPECT_EQ(popup->abilityText->text, "Howls at the moon");
}

// A refill has to remove the earlier model, or two would stand on the stage.
TEST_F(PetPopupTest, FillingAgainLeavesOnlyTheNewModelAndClosingClearsTheStage) {
    PopupPetInBarracks* popup = OpenPet(OfType(kWolf));
    ASSERT_EQ(Models(*popup), 1u);
    EXPECT_NE(popup->bossPlatform->animator.Get(), nullptr);
    // The level-up page has to hold the same animator as the stage, or it would play on a model
    // that is not the one shown.
    EXPECT_EQ(popup->upgradeManager->animator.Get(), popup->bossPlatform->animator.Get());
    popup->PopulateWithInfo(OfType(kWolf));
    EXPECT_EQ(Models(*popup), 1u);
    // The old model may still be listed before the new one, so the last child is taken. The
    // reference turns false once its object is destroyed, which the check after the close uses.
    engine::Ref<engine::GameObject> model(popup->bossPlatform->BossPlace->child(popup->bossPlatform->BossPlace->childCount() - 1));
    popup->Close();
    app.Step();
    EXPECT_FALSE(model) << "the close takes the model with it";
}

TEST_F(PetPopupTest, DragsTurnTheModelByAFixedStepAgainstTheFingerAndPlayItBackwardsMeanwhile) {
    PopupPetInBarracks* popup = OpenPet(OfType(kWolf));
    auto* turner = popup->GetComponentInChildren<RotationController>();
    ASSERT_NE(turner, nullptr);
    BossPlatform& stage = *popup->bossPlatform;
    // The handlers are called directly with a hand-made event, so no touch reaches the input
    // system and only the drag step is measured.
    engine::PointerEventData drag;
    turner->OnBeginDrag(drag);
    EXPECT_FLOAT_EQ(stage.animator->speed, -1);
    for (float dx : {3.0f, 250.0f}) {
        drag.delta = {dx, 0};
        turner->OnDrag(drag);
    }
    EXPECT_NEAR(TurnOf(stage), -3.2f, 1e-3);
    drag.delta = {0, 40};
    turner->OnDrag(drag);
    EXPECT_NEAR(TurnOf(stage), -3.2f, 1e-3);
    drag.delta = {-1, 0};
    turner->OnDrag(drag);
    EXPECT_NEAR(TurnOf(stage), -1.6f, 1e-3);
    turner->OnEndDrag(drag);
    EXPECT_FLOAT_EQ(stage.animator->speed, 1);
}

// This path is the frame's own reading of the touch, and its step is 1.7 where a drag's is 1.6.
// Moving 60 to the left in one frame gives a single step in the positive direction.
TEST_F(PetPopupTest, AMovingTouchTurnsTheModelEachFrame) {
    PopupPetInBarracks* popup = OpenPet(OfType(kWolf));
    BossPlatform& stage = *popup->bossPlatform;
    auto& input = engine::InputSystem::Current();
    input.TouchDown(0, {700, 300});  // beside the model's area: the frame step alone
    app.Step();
    // The animation already runs backwards from the touch itself, before any movement.
    EXPECT_FLOAT_EQ(stage.animator->speed, -1);
    input.TouchMove(0, {640, 300});
    app.Step();
    EXPECT_NEAR(TurnOf(stage), 1.7f, 1e-3);
    input.TouchUp(0);
    app.Step();
    EXPECT_FLOAT_EQ(stage.animator->speed, 1);
}

// A refusal comes first and a success second on the same popup, which shows that a failed attempt
// leaves the card and the create button usable.
TEST_F(PetPopupTest, CreatingThePetShowsItOwnedAndARefusalSaysSo) {
    SetAmount("Shard Ragna", 20);
    SetAmount("Shard Rune", 5);
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"false"})"));
    auto card = OfType(kWolf);
    PopupPetInBarracks* popup = OpenPet(card);
    ASSERT_TRUE(ui.Click(popup->createButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    // The alert is looked up as "PopupOneButton" here. The evolve and level-up tests look for
    // "PopUpOneButton", and the spelling matters to the lookup.
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupOneButton") != nullptr; }));
    EXPECT_EQ(AlertText("PopupOneButton"), "IMPROVE_CARD_EXISTS");
    EXPECT_EQ(popup->card, card);
    // The alert is closed and given time to go before the create button is clicked again.
    dynamic_cast<Popup*>(OpenPopup("PopupOneButton"))->Close();
    app.Advance(1);

    // This answer takes the place of the refusal for the same address. It carries the reserve with
    // the new pet, ID 88, so no separate player fetch is set up.
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"true",
        "Player":{"Reserve":[{"ID":88,"TypeID":21,"Evolution":1,"Stats":{"LEVEL":{"type":"LEVEL","baseValue":1,"minValue":1,"maxValue":10}}}]},
        "Card":{"ID":88,"TypeID":21}})"));
    ASSERT_TRUE(ui.Click(popup->createButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    app.Step();
    ASSERT_TRUE(popup->card);
    EXPECT_EQ(popup->card->Id(), 88);
    EXPECT_TRUE(Active(popup->upgradeButton));
    // The second request is the one read. Creation has no card to name yet, so the type ID goes
    // out instead.
    EXPECT_EQ(Sent("/Skarvel//api/EvolveCard").back().at("cardTypeID").as_int64(), kWolf);
}

// Goes through the pages in turn and checks each time that the one before is hidden. Invoking the
// handlers tests the switching alone, apart from whether the pointer can reach the buttons.
TEST_F(PetPopupTest, TabButtonsShowTheirPageAndHideTheOthers) {
    PopupPetInBarracks* popup = OpenPet(Own(5, kWolf));
    popup->upgradeButton->onClick.Invoke();
    EXPECT_TRUE(popup->upgradeManager->gameObject()->activeSelf());
    EXPECT_FALSE(popup->info->activeSelf());
    EXPECT_EQ(popup->upgradeManager->_upgrading, popup->card);
    popup->evolveButton->onClick.Invoke();
    EXPECT_TRUE(popup->mergingManager->gameObject()->activeSelf());
    EXPECT_FALSE(popup->upgradeManager->gameObject()->activeSelf());
    popup->infoButton->onClick.Invoke();
    EXPECT_TRUE(popup->info->activeSelf());
    EXPECT_FALSE(popup->mergingManager->gameObject()->activeSelf());
}

// The camera asked for and the priorities expected after it, given everything the earlier cases
// did.
struct CameraCase {
    int chosen;
    std::vector<int> priorities;
};

TEST(BossPlatformTest, SetCameraRaisesTheChosenCameraAndIgnoresNumbersOutOfRange) {
    engine::testing::TestApp app;
    BossPlatform* stage = BossPlatform::Build(nullptr, "Stage", 3);
    // The cases share one stage and their order matters. Camera 1 is raised first, then 3 and -1,
    // both outside 0 to 2, have to leave it raised. Choosing 0 at the end shows that the former
    // camera is lowered again.
    const CameraCase cases[] = {{1, {10, 12, 10}}, {3, {10, 12, 10}}, {-1, {10, 12, 10}}, {0, {12, 10, 10}}};
    for (const auto& c : cases) {
        stage->SetCamera(c.chosen);
        std::vector<int> now;
        for (auto& camera : stage->_vCameras) now.push_back(camera->Priority);
        EXPECT_EQ(now, c.priorities) << c.chosen;
    }
}

}  // namespace
}  // namespace card_screens_test
