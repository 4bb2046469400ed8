// The resource icon: card frame or counter, the item popup on click, selection and avatar tiles.
#include <memory>
#include <string>
#include <vector>

#include "core/controller/UiBuild.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "tests/widgets/values/ValuesFixture.h"
#include "widgets/CardLinks.h"
#include "widgets/PopupUseItem.h"
#include "widgets/UI_ResourceIcon.h"

namespace values_test {
namespace {

// Stands in for the cards' frame: keeps what it was asked to draw.
class TestCardFrame : public Kestrune::CardFrameView {
public:
    // Keeps a copy of the look, so a test can examine it after the call has returned.
    void ShowCard(const Kestrune::CardFrameLook& shown) override {
        look = shown;
        ++draws;
    }
    Kestrune::CardFrameLook look;
    int draws = 0;
};

class ResourceIconTest : public ValuesTest {
protected:
    void SetUp() override {
        ValuesTest::SetUp();
        auto& config = Kestrune::Player::Instance().config();
        // The three colours differ from each other, so the colour of a drawn frame tells which
        // rarity group was chosen.
        config.CommonColor = {0.5f, 0.5f, 0.5f, 1};
        config.RareColor = {0, 0, 1, 1};
        config.EpicColor = {1, 0, 1, 1};
        // Registered in lower case, while the card type below says "Fire", so the icon is only
        // found if the name is lowered first.
        engine::Resources::RegisterSprite("CardComponents/FractionIcons/fire", engine::Sprite{});
        Kestrune::CardLinks::BuildCardFrame = [](engine::GameObject* icon) {
            auto* frame = Kestrune::UiBuild::Child(icon, "CardFrame", {0, 0}, {240, 300});
            // The frame starts hidden, so a test that finds it active knows the icon switched it
            // on.
            frame->SetActive(false);
            return frame->AddComponent<TestCardFrame>();
        };
        icon = Make<UI_ResourceIcon>("Widgets/ResourceIcon");
        ASSERT_NE(icon, nullptr);
    }
    // The builder is a global hook, and left in place it would reach icons made by other tests.
    void TearDown() override { Kestrune::CardLinks::BuildCardFrame = nullptr; }

    static std::shared_ptr<Kestrune::ResourceRuntime> CardResource(int rarity) {
        auto type = std::make_shared<Kestrune::CardType>();
        type->CardTypeId = 12;
        type->Rarity = rarity;
        type->Fraction = "Fire";
        type->Name = {{"EN", "Stormcaller"}};
        type->GraphicPartName = "storm";
        // The amount of 3 is there to be ignored: a card must be drawn without its counter.
        return std::make_shared<Kestrune::ResourceRuntime>(type, 3);
    }
    TestCardFrame* Frame() const { return dynamic_cast<TestCardFrame*>(icon->cardFrame.Get()); }
    bool CounterShown() const { return icon->indicator->ProgressText->gameObject()->activeSelf(); }

    UI_ResourceIcon* icon = nullptr;
};

TEST_F(ResourceIconTest, CardIsDrawnInTheFrameOfItsRarityWithoutAnAmount) {
    auto& config = Kestrune::Player::Instance().config();
    const struct {
        int rarity;
        engine::Color colour;
    } cases[] = {{6, config.EpicColor}, {7, config.EpicColor}, {5, config.RareColor}, {4, config.CommonColor}};
    // The same icon is refilled for each rarity, so the frame has to take the new colour every
    // time. Rarity 7 shares the colour of 6, and 4 falls to the common one.
    for (const auto& c : cases) {
        icon->PopulateWithInfo(CardResource(c.rarity), true, false, false, true, false);
        ASSERT_NE(Frame(), nullptr);
        EXPECT_TRUE(Frame()->gameObject()->activeSelf());
        EXPECT_EQ(Frame()->look.color, c.colour) << c.rarity;
        EXPECT_FALSE(CounterShown());
    }
    // Still holds the last case, rarity 4; the name and the pictures are the same for all cases.
    const auto& look = Frame()->look;
    EXPECT_EQ(look.name, "Stormcaller");
    EXPECT_EQ(look.fractionIcon, engine::Resources::LoadSprite("CardComponents/FractionIcons/fire"));
    EXPECT_EQ(look.icon, engine::Resources::LoadSprite("_graph/Cards/Icons/vyr_icon"));  // no bundle loaded
}

TEST_F(ResourceIconTest, OtherResourceShowsItsCounterAndHidesTheFrame) {
    icon->PopulateWithInfo(CardResource(6), true, false, false, true, false);
    // Leaves the icon with its frame shown and its background off, so the next fill has to undo
    // both. This is what happens when one icon is reused for another kind of resource.
    icon->ShowBackground(false);
    icon->PopulateWithInfo(Resource("Money", 1500, 3000), true, false, false, true, false);
    EXPECT_FALSE(Frame()->gameObject()->activeSelf());
    EXPECT_TRUE(CounterShown());
    EXPECT_EQ(icon->indicator->ProgressText->text, "1.5K / 3.0K");
    EXPECT_EQ(icon->indicator->NameText->text, "Money name");
    EXPECT_TRUE(icon->background->enabled());
    EXPECT_EQ(icon->indicator->Icon->sprite, engine::Resources::LoadSprite("_graph/Cards/Icons/vyr_icon"));
}

TEST_F(ResourceIconTest, InfoClickOpensOneItemPopupWhoseUseButtonOnlyCloses) {
    auto money = Resource("Money", 40);
    // Three fills must leave a single click listener; otherwise one click would open several
    // popups.
    for (int i = 0; i < 3; ++i) icon->PopulateWithInfo(money, false, false, false, true, true);
    ASSERT_TRUE(ui.Click(icon->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return !engine::FindObjectsOfType<PopupUseItem>().empty(); }, 60));
    // Gives the popup time to finish opening before its button is clicked, and a surplus popup
    // time to appear before they are counted.
    app.Advance(1);
    auto popups = engine::FindObjectsOfType<PopupUseItem>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Message->text, "Money description");
    EXPECT_EQ(popups[0]->Item, money);
    EXPECT_EQ(icon->button->onClick.RuntimeListenerCount(), 1u);
    ASSERT_TRUE(ui.Click(popups[0]->UseButton->gameObject()));
    EXPECT_TRUE(app.RunUntil([] { return engine::FindObjectsOfType<PopupUseItem>().empty(); }, 120));
    // The use button closes the popup without spending anything.
    EXPECT_EQ(money->Amount(), 40);
}

TEST_F(ResourceIconTest, AvatarTilesSelectAloneUnlessMultiSelecting) {
    auto* row = Kestrune::UiBuild::Child(panel, "Avatars", {0, 600}, {1200, 320});
    std::vector<UI_ResourceIcon*> tiles;
    for (int i = 0; i < 3; ++i) {
        auto* tile = Make<UI_ResourceIcon>("Widgets/ResourceIcon", row);
        // Places the tiles at -400, 0 and 400, so that each can be clicked on its own.
        tile->gameObject()->rectTransform()->SetAnchoredPosition({-400.0f + 400.0f * float(i), 0});
        // The last tile is the one not available. The levels are 5, 10 and 15, which is where "lvl
        // 10" on the middle tile comes from.
        tile->PopulateWithAvatarInfo(Avatar{i != 2, "avatar_" + std::to_string(i), 5 * (i + 1)});
        tiles.push_back(tile);
    }
    EXPECT_EQ(tiles[1]->indicator->ProgressText->text, "lvl 10");
    EXPECT_FALSE(tiles[1]->indicator->enabled());
    EXPECT_FLOAT_EQ(tiles[2]->canvasGroup->alpha, 0.5f);
    EXPECT_FALSE(ui.Click(tiles[2]->gameObject()));  // not available

    tiles[0]->SetActive(true, false);
    // The second argument keeps the selection of the other tiles, so both are selected afterwards.
    tiles[1]->SetActive(true, true);
    EXPECT_TRUE(tiles[0]->isSelected && tiles[1]->isSelected);
    // Clicking a tile that is already selected keeps it selected and clears the others.
    ASSERT_TRUE(ui.Click(tiles[1]->gameObject()));
    EXPECT_FALSE(tiles[0]->isSelected);
    EXPECT_TRUE(tiles[1]->isSelected);
    // The shadow marks a tile that is not selected and the shine one that is, so both have to
    // change with the selection.
    EXPECT_TRUE(tiles[0]->Shadow->gameObject()->activeSelf());
    EXPECT_FALSE(tiles[1]->Shadow->gameObject()->activeSelf());
    EXPECT_TRUE(tiles[1]->Shine->enabled());
}

}  // namespace
}  // namespace values_test
