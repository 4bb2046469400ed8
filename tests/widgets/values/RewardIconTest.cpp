// The reward icon: its counter following the amount, dropping out at 0, clicks and the drag out.
#include <memory>
#include <string>

#include "core/controller/UiBuild.h"
#include "engine/input/InputSystem.h"
#include "engine/media/Camera.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiQuery.h"
#include "tests/widgets/values/ValuesFixture.h"
#include "widgets/CardLinks.h"
#include "widgets/PopupUseItem.h"
#include "widgets/RewardIconUI.h"

namespace values_test {
namespace {

// Gives the tests an icon that starts in `list` and may drop into `out`; both lie under one panel,
// so the icon's parent alone tells whether it stayed or left.
class RewardIconTest : public ValuesTest {
protected:
    void SetUp() override {
        ValuesTest::SetUp();
        list = Kestrune::UiBuild::Child(panel, "RewardList", {0, 400}, {1200, 300});
        out = Kestrune::UiBuild::Child(panel, "DroppedOut", {0, -800}, {1200, 300});
        // A child that is already there gives the sibling index a meaning: the tests expect the
        // dropped icon at 0, ahead of this one. In an empty container any insertion would land at
        // 0.
        Kestrune::UiBuild::Child(out, "Earlier", {0, 0}, {100, 100});
        icon = Make<RewardIconUI>("Widgets/RewardIcon", list);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // icon.
        ASSERT_NE(icon, nullptr);
        icon->DropOutContainer = out;
    }
    // The hook outlives the test, while the lambda stored in it by the card test captures locals
    // by reference; left in place it would refer to dead variables.
    void TearDown() override { Kestrune::CardLinks::OpenCardInfo = nullptr; }

    // Builds the resource from a card type instead of a type name, as Resource() does. The rarity
    // selects the frame sprite: 5 leads to "GUI/CardIcon/rate_5".
    std::shared_ptr<Kestrune::ResourceRuntime> Card(int rarity, int amount) {
        auto type = std::make_shared<Kestrune::CardType>();
        type->CardTypeId = 12;
        type->Rarity = rarity;
        type->GraphicPartName = "storm";
        return std::make_shared<Kestrune::ResourceRuntime>(type, amount);
    }
    int PopupsOpen() const { return int(engine::FindObjectsOfType<PopupUseItem>().size()); }

    engine::GameObject* list = nullptr;
    engine::GameObject* out = nullptr;
    RewardIconUI* icon = nullptr;
};

TEST_F(RewardIconTest, CounterFollowsTheAmountInShortForm) {
    auto money = Resource("Money", 1500);
    icon->PopulateWithInfo(money);
    // The short form keeps one decimal even when it is zero: 1500 reads "1.5K" and 1000000 reads
    // "1.0M", while small amounts in the other tests stay plain.
    EXPECT_EQ(icon->sideText->text, "1.5K");
    EXPECT_FALSE(icon->RaritySprite->enabled());
    money->SetAmount(1000000);
    EXPECT_EQ(icon->sideText->text, "1.0M");
    // The scale is sampled twice: 0.1 s after the change it must still be above 1, and at 0.4 s it
    // must be back at 1.
    app.Advance(0.1);
    EXPECT_GT(icon->sideText->transform()->localScale.x, 1.0f);  // the punch
    app.Advance(0.3);
    EXPECT_FLOAT_EQ(icon->sideText->transform()->localScale.x, 1.0f);
}

TEST_F(RewardIconTest, AmountRunningOutDropsTheIconOutOnce) {
    auto box = Resource("Box", 1);
    icon->PopulateWithInfo(box);
    int dropped = 0;
    icon->DropedBack.AddListener([&] { ++dropped; });
    // No frame runs between this call and the checks, so the drop and its event have to happen
    // inside SetAmount.
    box->SetAmount(0);
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(icon->transform()->parent(), out->transform());
    EXPECT_EQ(icon->transform()->GetSiblingIndex(), 0);
    EXPECT_EQ(icon->sideText->text, "0");

    icon->DropOutContainer = nullptr;  // without a container the icon stays where it is
    auto other = Resource("Money", 2);
    icon->PopulateWithInfo(other);
    // The listener is added again because PopulateWithInfo is expected to discard the earlier one.
    // Were both still attached, this run-out would raise the count from 1 to 3 instead of 2.
    icon->DropedBack.AddListener([&] { ++dropped; });
    other->SetAmount(0);
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(icon->transform()->parent(), out->transform());
}

TEST_F(RewardIconTest, RefillMovesTheSubscriptionAndDestroyRemovesIt) {
    auto first = Resource("Money", 5);
    icon->PopulateWithInfo(first);
    // Filling the icon twice with the same resource must leave one subscription, otherwise each
    // change would be handled twice.
    icon->PopulateWithInfo(first);
    EXPECT_EQ(first->AmountStat()->onValueChanged.ListenerCount(), 1u);
    auto second = Resource("Box", 7);
    icon->PopulateWithInfo(second);
    EXPECT_EQ(first->AmountStat()->onValueChanged.ListenerCount(), 0u);
    int dropped = 0;
    icon->DropedBack.AddListener([&] { ++dropped; });
    first->SetAmount(0);  // no longer followed
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(icon->sideText->text, "7");

    engine::Object::Destroy(icon->gameObject());
    // The listener count is read only after a frame, which gives the destruction time to take
    // effect.
    app.Step();
    EXPECT_EQ(second->AmountStat()->onValueChanged.ListenerCount(), 0u);
    second->SetAmount(0);  // must reach no destroyed view
    EXPECT_EQ(dropped, 0);
}

TEST_F(RewardIconTest, CardShowsItsRarityAndItsClickAsksForTheCardInfo) {
    // An empty sprite is enough, since the test only compares what the icon shows with what the
    // same path loads.
    engine::Resources::RegisterSprite("GUI/CardIcon/rate_5", engine::Sprite{});
    std::shared_ptr<Kestrune::ResourceRuntime> asked;
    Kestrune::CardLinks::OpenCardInfo = [&](BaseScene&, const std::shared_ptr<Kestrune::ResourceRuntime>& card) {
        asked = card;
    };
    auto card = Card(5, 3);
    icon->PopulateWithInfo(card);
    EXPECT_EQ(icon->sideText->text, "3");
    EXPECT_TRUE(icon->RaritySprite->enabled());
    EXPECT_EQ(icon->RaritySprite->sprite, engine::Resources::LoadSprite("GUI/CardIcon/rate_5"));
    ASSERT_TRUE(ui.Click(icon->gameObject()));
    // Comparing shared pointers compares addresses, so the hook must receive the very object the
    // icon was filled with.
    EXPECT_EQ(asked, card);
    app.Advance(0.5);
    EXPECT_EQ(PopupsOpen(), 0);

    icon->PopulateWithInfo(Resource("Money", 4));  // one click action, now the item popup's
    // Cleared so that a card action surviving the refill would show up as a non-null value after
    // the next click.
    asked = nullptr;
    ASSERT_TRUE(ui.Click(icon->gameObject()));
    EXPECT_TRUE(app.RunUntil([&] { return PopupsOpen() == 1; }, 60));
    EXPECT_EQ(asked, nullptr);
}

// Adds dragging to the icon tests. The amount stays at 5 throughout, so a DropedBack event here
// can come only from the drag.
class RewardIconDragTest : public RewardIconTest {
protected:
    void SetUp() override {
        RewardIconTest::SetUp();
        // A camera that maps screen pixels onto the world plane one to one.
        auto* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->orthographic = true;
        // An orthographic size is half the visible height, so half the screen height gives one
        // world unit per pixel: 1080 pixels would need 540. Centring the camera on half the width
        // and height then puts pixel (0, 0) at the world origin.
        camera->orthographicSize = float(engine::Screen::height()) / 2;
        camera->transform()->SetPosition({float(engine::Screen::width()) / 2, float(engine::Screen::height()) / 2, -10});
        icon->AllowDragIt = true;
        icon->PopulateWithInfo(Resource("Money", 5));
        // Attached after the fill, because filling discards earlier listeners.
        icon->DropedBack.AddListener([this] { ++dropped; });
    }
    // Presses on the icon, moves the finger by `by` pixels over five frames and lifts it.
    void Drag(engine::Vector2 by) {
        engine::Vector2 start;
        std::string why;
        ASSERT_TRUE(engine::UiQuery::TouchPointOf(icon->gameObject(), start, why)) << why;
        auto& input = engine::InputSystem::Current();
        input.TouchDown(1, start);
        app.Step();
        for (int i = 1; i <= 5; ++i) {
            // For a drag of 92 the offsets are 18.4, 36.8, 55.2, 73.6 and 92; the last step is the
            // full distance, so the finger lifts exactly there.
            input.TouchMove(1, start + by * (float(i) / 5));
            app.Step();
        }
        input.TouchUp(1);
        app.Step();
    }
    int dropped = 0;
};

TEST_F(RewardIconDragTest, DraggedFarTheIconDropsOutWithoutOpeningItsPopup) {
    const auto start = icon->transform()->position();
    // With the 91 of the next test this brackets the drop distance: 92 pixels drop the icon, 91
    // send it back.
    Drag({92, 0});
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(icon->transform()->parent(), out->transform());
    EXPECT_EQ(icon->transform()->GetSiblingIndex(), 0);
    EXPECT_NE(icon->transform()->position().x, start.x);
    // Leaves time for a popup to appear, in case lifting the finger had also counted as a click.
    app.Advance(0.5);
    EXPECT_EQ(PopupsOpen(), 0);
    EXPECT_TRUE(icon->GetComponent<engine::Button>()->enabled());
}

TEST_F(RewardIconDragTest, DraggedNearTheIconGoesBackToItsList) {
    const auto start = icon->transform()->position();
    Drag({91, 0});
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(icon->transform()->parent(), list->transform());
    EXPECT_FLOAT_EQ(icon->transform()->position().x, start.x);
    EXPECT_FLOAT_EQ(icon->transform()->position().y, start.y);
    // The button must be usable after either outcome of a drag, so both tests check it.
    EXPECT_TRUE(icon->GetComponent<engine::Button>()->enabled());
}

}  // namespace
}  // namespace values_test
