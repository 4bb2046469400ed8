// The guild's pet defenders: which shards the panel lists and in what order, how a row reads for
// a pet held or not, and the defender popup it opens: its tabs and sections by ownership, the
// stage's cameras and the fog as the popup is filled, used and hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/BossPlatform.h"
#include "cards/DefenderShards.h"
#include "cards/PopupDefender.h"
#include "engine/media/RenderSettings.h"
#include "tests/cards/screens/CardScreensFixture.h"
#include "widgets/IndicatingBar.h"
#include "widgets/UI_ResourceIcon.h"

namespace card_screens_test {
namespace {

using Kestrune::CardRuntime;
using Orvenna_Main::Scripts::Popups::PopupDefender;

// Drives the pet shard panel and the defender popup through the real scene, with a fake server
// behind them. The fixture fills the config with three pets and the player with shards, then
// builds the stage. Each test sets amounts and owned cards first, shows the panel, and in most
// cases clicks a row to open the popup. The popup, the panel and the stage share state: opening
// and closing the popup moves the panel's canvas flags, the camera priorities and the static fog
// setting, so the tests read all of these after a click or a close.
constexpr int kWolf = 31;  // 5 "Shard Wolf"
constexpr int kBear = 32;  // 20 "Shard Bear" and 3 "Shard Rune"
constexpr int kFox = 33;   // 10 "Shard Fox"

// Holds the stage and the steps the tests share: show the panel, read its rows, open the popup
// from one of them.
class DefendersTest : public CardScreenTest {
public:
    void SetUp() override {
        CardScreenTest::SetUp();
        using Kestrune::ResourceType;
        // No pet below needs "Shard Lost", so the panel has a held shard of the right kind that it
        // must still leave out.
        for (const char* shard : {"Shard Wolf", "Shard Bear", "Shard Fox", "Shard Lost"}) {
            auto item = Item(shard, ResourceType::SHARD);
            Config().resouceTypes.push_back(item);
            ThePlayer().namedResources.AppendUnique(item.Type, std::make_shared<Kestrune::ResourceRuntime>(item));
        }
        // Each pet gets two tiers with the creation needs on the first, so one held at tier 1
        // still has a tier to evolve into.
        auto pet = [&](int id, std::vector<Kestrune::ResourceData> needs) {
            auto type = cards_test::Type(id, {cards_test::Tier(1, 10, std::move(needs)), cards_test::Tier(2, 20)});
            type->Role = "PET";
            // The text exists in English only, which lets a test switch the language and see what
            // is shown instead.
            type->AbilityDescription = {{"EN", "Guards the hall"}};
            Config().cardTypes.push_back(type);
        };
        pet(kWolf, {cards_test::Need("Shard Wolf", 5)});
        pet(kBear, {cards_test::Need("Shard Bear", 20), cards_test::Need("Shard Rune", 3)});
        pet(kFox, {cards_test::Need("Shard Fox", 10)});
        // Three cameras match the three numbers that Priorities() returns.
        stage = BossPlatform::Build(Scene().gameObject(), "Stage", 3);
    }
    // Fog is a static setting that outlives the scene. Tests that end with the popup open would
    // otherwise hand it on to the next test.
    void TearDown() override { engine::RenderSettings::fog = false; }

    // Amounts and owned cards have to be set before this call, because the rows are made during
    // the advance below.
    DefenderShards* ShowPanel() {
        auto* panel = DefenderShards::Build(Scene().panelCanvasGroup->gameObject(), "DefenderShards");
        // The stage is handed over before any frame runs, so that it is in place when a row opens
        // the popup.
        panel->BossPlatform = stage;
        panel->shardsPanelCanvas->alpha = 1;
        // The flags start on so that a test can see the popup turn interactable off while it is
        // open and back on once it is gone.
        panel->shardsPanelCanvas->interactable = panel->shardsPanelCanvas->blocksRaycasts = true;
        app.Advance(0.5);  // the rows are made at the panel's start and laid out after
        return panel;
    }
    // A row's object carries its shard's name, so the list gives both which rows exist and their
    // order under the content panel.
    static std::vector<std::string> Rows(DefenderShards& panel) {
        std::vector<std::string> names;
        for (auto* row : panel.ContentPanel->GetComponentsInChildren<UI_ResourceIcon>()) names.push_back(row->gameObject()->name);
        return names;
    }
    // Gives null when the shard has no row. Callers use the result at once, so they ask only for
    // shards the panel should list.
    static UI_ResourceIcon* Row(DefenderShards& panel, const std::string& name) {
        for (auto* row : panel.ContentPanel->GetComponentsInChildren<UI_ResourceIcon>())
            if (row->gameObject()->name == name) return row;
        return nullptr;
    }
    // Goes through a real click and a second of app time, then finds the popup by name and checks
    // its class. EXPECT does not leave the function, so null can be returned and each caller
    // asserts on it.
    PopupDefender* OpenFromRow(DefenderShards& panel, const std::string& shard) {
        EXPECT_TRUE(ui.Click(Row(panel, shard)->gameObject()));
        app.Advance(1);
        auto* popup = dynamic_cast<PopupDefender*>(OpenPopup("PopupDefender"));
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // False for a tab that is not there as well as for a hidden one. Only the object's own flag is
    // read, so a hidden parent does not count.
    static bool Shown(const engine::Ref<Kestrune::GUI::TabsButton>& tab) { return tab && tab->gameObject()->activeSelf(); }
    // In the checks below 12 marks the chosen camera and 10 the others: {10, 12, 10} means camera
    // 1 is on.
    std::vector<int> Priorities() const {
        std::vector<int> out;
        for (auto& camera : stage->_vCameras) out.push_back(camera->Priority);
        return out;
    }

    BossPlatform* stage = nullptr;
};

// The wolf has 6 of 5 and no card, so it goes to the top although the bear has more, 12 of 20. The
// fox follows with 0 of 10. The bear's second need, "Shard Rune", gets no row of its own.
TEST_F(DefendersTest, PanelListsPetShardsMostHeldFirstWithAFullOneForAPetNotHeldOnTop) {
    SetAmount("Shard Ragna", 40);  // a hero's shard
    SetAmount("Shard Lost", 50);   // no card is made of it
    SetAmount("Shard Bear", 12);
    SetAmount("Shard Wolf", 6);    // enough for the wolf
    DefenderShards* panel = ShowPanel();
    EXPECT_EQ(Rows(*panel), (std::vector<std::string>{"Shard Wolf", "Shard Bear", "Shard Fox"}));

    UI_ResourceIcon* wolf = Row(*panel, "Shard Wolf");
    // The bower marks a row whose shards are enough to create a pet not yet held. The bear's 12 of
    // 20 does not earn it.
    EXPECT_TRUE(wolf->bower->activeSelf());
    EXPECT_EQ(wolf->indicator->ProgressText->color, engine::Color::green());
    EXPECT_EQ(wolf->indicator->NameText->color, engine::Color::green());
    UI_ResourceIcon* fox = Row(*panel, "Shard Fox");
    EXPECT_EQ(fox->indicator->ValueText(), "0 / 10");
    EXPECT_FLOAT_EQ(fox->canvasGroup->alpha, 0.3f);
    EXPECT_FALSE(Row(*panel, "Shard Bear")->bower->activeSelf());
}

// Seven shards would be enough for a wolf, which needs 5, so the missing bower comes from the pet
// being held and not from a lack of shards.
TEST_F(DefendersTest, ARowOfAPetHeldIsOpaqueAndShowsOnlyTheHeldCount) {
    SetAmount("Shard Wolf", 7);
    Own(40, kWolf);
    DefenderShards* panel = ShowPanel();
    UI_ResourceIcon* wolf = Row(*panel, "Shard Wolf");
    EXPECT_FLOAT_EQ(wolf->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(wolf->indicator->ValueText(), "7");
    EXPECT_FALSE(wolf->bower->activeSelf()) << "a pet held is not offered for creation";
}

// Follows one visit from the row to the close. The camera goes from 1 at the opening to 2 on the
// create tab and back to 0 after the close.
TEST_F(DefendersTest, APetNotHeldOpensWithTheCreateTabAndTheStageFollowsThePopup) {
    // Set before the popup is filled, since the ability text is chosen then. The pet has no
    // Russian text, so the English one is expected.
    Config().Localisation = "RU";
    SetAmount("Shard Bear", 20);
    // The first need is met exactly, 20 of 20, and the second is one short, 2 of 3. A check that
    // looked only at the first shard would enable the button.
    SetAmount("Shard Rune", 2);
    DefenderShards* panel = ShowPanel();
    PopupDefender* popup = OpenFromRow(*panel, "Shard Bear");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_card->CardTypeId(), kBear);
    EXPECT_EQ(popup->_abilityText->text, "Guards the hall");
    EXPECT_TRUE(Shown(popup->_infoTabButton));
    EXPECT_TRUE(Shown(popup->_createTabButton));
    EXPECT_FALSE(Shown(popup->_upgradeTabButton));
    EXPECT_FALSE(Shown(popup->_evolveTabButton));
    // The true also counts inactive objects, needed here because the create tab has not been
    // pressed yet.
    EXPECT_EQ(popup->_shardsPlace->GetComponentsInChildren<IndicatingBar>(true).size(), 2u);
    EXPECT_FALSE(popup->_createDefenderButton->interactable) << "the last shard is short";
    EXPECT_FALSE(panel->shardsPanelCanvas->interactable);
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 12, 10}));

    ASSERT_TRUE(ui.Click(popup->_createTabButton->gameObject()));
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 10, 12}));

    popup->Close();
    // Fog, camera and panel are read only after this time, when the popup has finished going away.
    app.Advance(1.5);
    EXPECT_EQ(Priorities(), (std::vector<int>{12, 10, 10}));
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_TRUE(panel->shardsPanelCanvas->interactable);
    EXPECT_EQ(stage->BossPlace->childCount(), 0u) << "the model goes with the popup";
}

// The wolf is at tier 1 of 2 and below its level cap, so both improving tabs apply. Its 7 shards
// show that enough shards alone do not bring the create tab back.
TEST_F(DefendersTest, APetHeldBelowItsCapsGetsLevelUpAndEvolveButNoCreateOrBuy) {
    SetAmount("Shard Wolf", 7);
    Own(40, kWolf);
    DefenderShards* panel = ShowPanel();
    PopupDefender* popup = OpenFromRow(*panel, "Shard Wolf");
    ASSERT_NE(popup, nullptr);
    // The popup has to take the player's own card, ID 40, rather than one made from the type for
    // display.
    EXPECT_EQ(popup->_card->Id(), 40);
    EXPECT_TRUE(Shown(popup->_infoTabButton));
    EXPECT_TRUE(Shown(popup->_upgradeTabButton));
    EXPECT_TRUE(Shown(popup->_evolveTabButton));
    EXPECT_FALSE(Shown(popup->_createTabButton));
    // The section is the button's parent, so the parent's flag is the one to read. The button's
    // own flag could be on inside a hidden section.
    EXPECT_FALSE(popup->_buyDefenderButton->transform()->parent()->gameObject()->activeSelf());

    ASSERT_TRUE(ui.Click(popup->_upgradeTabButton->gameObject()));
    EXPECT_EQ(popup->_upgradeManager->_upgrading, popup->_card);
    EXPECT_EQ(Priorities(), (std::vector<int>{10, 10, 12}));
}

// Exactly 5 of 5 shards enable the creation. The answer brings the new reserve with it, and the
// popup is expected to move from the display card to ID 90 without being opened again.
TEST_F(DefendersTest, CreatingTheDefenderRefillsThePopupWithThePetNowHeld) {
    SetAmount("Shard Wolf", 5);
    // The type ID is written out in the JSON and has to stay equal to kWolf, or the new card would
    // be of another type.
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"true",
        "Player":{"Reserve":[{"ID":90,"TypeID":31,"Evolution":1,"Stats":{"LEVEL":{"type":"LEVEL","baseValue":1,"minValue":1,"maxValue":10}}}]},
        "Card":{"ID":90,"TypeID":31}})"));
    DefenderShards* panel = ShowPanel();
    PopupDefender* popup = OpenFromRow(*panel, "Shard Wolf");
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ui.Click(popup->_createTabButton->gameObject()));
    app.Advance(1);
    ASSERT_TRUE(ui.Click(popup->_createDefenderButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    app.Step();
    EXPECT_EQ(popup->_card->Id(), 90);
    EXPECT_TRUE(Shown(popup->_upgradeTabButton));
    EXPECT_FALSE(Shown(popup->_createTabButton));
    size_t models = 0;
    // A destroyed model may still be listed as a child until the engine removes it, so those
    // already marked are not counted.
    for (size_t i = 0; i < stage->BossPlace->childCount(); ++i) models += !stage->BossPlace->child(i)->IsDestroyRequested();
    EXPECT_EQ(models, 1u) << "the earlier model goes, the refilled one stays";
}

}  // namespace
}  // namespace card_screens_test
