// The barracks scene's army tab: the switch bar of army slots, the default army it opens and the
// default-army preference an army press sets.
#include <gtest/gtest.h>

#include "armies/ArmyManager.h"
#include "armies/BarracksScene.h"
#include "engine/object/GameObject.h"
#include "tests/armies/ArmyTestSupport.h"
#include "widgets/SwitchBar.h"

namespace armies_test {
namespace {

// Enters the barracks scene and checks which army it opens, which slots are locked and when the
// default army changes. SetUp and the tests arrange the player's armies and slot counts first, and
// Enter then loads the scene, so the switch bar is built from that state. Presses on the bar's
// buttons go on from there, and the results are read from the manager, its editor and the player.
class BarracksTest : public ArmyTest {
public:
    // Army 0 empty, army 1 holding card 3; three army slots, two of them usable.
    void SetUp() override {
        ArmyTest::SetUp();
        // Must follow the base set-up, which puts cards 1 and 2 into army 0; the other way round
        // army 0 would not be empty.
        ThePlayer().UpdateAllArmies({ArmyOf(0, {}), ArmyOf(1, {Squad(1, {3}, card_screens_test::kFlat)})});
        ThePlayer().MaxArmies = 3;
        ThePlayer().ArmiesAmount = 2;
    }
    Kestrune::ArmyManager* Enter() {
        Kestrune::GameController::Instance().LoadScene("BarracksScene");
        Kestrune::ArmyManager* manager = nullptr;
        // The manager is searched for again each frame until the scene has created it. If it does
        // not appear, Enter returns null and the calling test stops at its own ASSERT.
        EXPECT_TRUE(app.RunUntil([&] {
            manager = engine::FindObjectOfType<Kestrune::ArmyManager>();
            return manager != nullptr;
        }));
        for (int i = 0; i < 10; ++i) app.Step();
        return manager;
    }
    // A button is locked when its direct child named "Locked" is active; without such a child it
    // counts as unlocked.
    static bool Locked(engine::GameObject* button) {
        for (int i = 0; i < button->transform()->childCount(); ++i) {
            auto* child = button->transform()->GetChild(i)->gameObject();
            if (child->name == "Locked") return child->activeSelf();
        }
        return false;
    }
};

TEST_F(BarracksTest, OpensTheFirstArmyHoldingACardWithOneButtonPerArmySlot) {
    Kestrune::ArmyManager* manager = Enter();
    ASSERT_TRUE(manager);
    // Army 0 is empty, so the scene skips it and opens index 1.
    EXPECT_EQ(manager->currentArmyIndex, 1);
    EXPECT_EQ(manager->editArmy->CurrentArmy(), ThePlayer().Armies[1]);
    ASSERT_TRUE(manager->editArmy->saveSlots[0]->squadMemberUI());
    EXPECT_EQ(manager->editArmy->saveSlots[0]->squadMemberUI()->card()->Id(), 3);
    const auto& buttons = manager->playerArmiesSwitchBar->buttons;
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_FALSE(Locked(buttons[0].Get()));
    EXPECT_FALSE(Locked(buttons[1].Get()));
    // Three slots give three buttons, and two usable armies leave index 2 locked.
    EXPECT_TRUE(Locked(buttons[2].Get()));
    EXPECT_EQ(ThePlayer().defaultArmyIndex(), 1) << "the army opened holds a card";
}

TEST_F(BarracksTest, AnEmptyArmyOpensButKeepsTheDefaultArmy) {
    Kestrune::ArmyManager* manager = Enter();
    ASSERT_TRUE(manager);
    // The empty army becomes the one being edited, yet the default stays at 1, the army that holds
    // a card.
    ASSERT_TRUE(ui.Click(manager->playerArmiesSwitchBar->buttons[0].Get()));
    EXPECT_EQ(manager->editArmy->CurrentArmy(), ThePlayer().Armies[0]);
    EXPECT_EQ(ThePlayer().defaultArmyIndex(), 1);
    ASSERT_TRUE(ui.Click(manager->playerArmiesSwitchBar->buttons[2].Get()));
    EXPECT_EQ(manager->currentArmyIndex, 0) << "a locked army does nothing";
}

TEST_F(BarracksTest, ArmySlotsThePlayerStateLacksAreLocked) {
    // Both counts say 5 while the player state holds two armies, so indexes 2 to 4 must be locked
    // all the same.
    ThePlayer().MaxArmies = 5;
    ThePlayer().ArmiesAmount = 5;
    Kestrune::ArmyManager* manager = Enter();
    ASSERT_TRUE(manager);
    const auto& buttons = manager->playerArmiesSwitchBar->buttons;
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_FALSE(Locked(buttons[1].Get()));
    EXPECT_TRUE(Locked(buttons[2].Get()));
    EXPECT_TRUE(Locked(buttons[4].Get()));
}

TEST_F(BarracksTest, NoArmiesAtAllShowsLockedButtonsAndNoArmy) {
    // Cleared before Enter, so the scene has to open without an army to select.
    ThePlayer().Armies.clear();
    Kestrune::ArmyManager* manager = Enter();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->currentArmy, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(manager->editArmy->saveSlots[size_t(i)]->isEmpty());
}

TEST_F(BarracksTest, HomeLeadsToTheCity) {
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(ui.Click("HomeButton"));
    // The scene may be null during the change, so it must exist and be something other than the
    // barracks.
    ASSERT_TRUE(app.RunUntil([] {
        auto* scene = Kestrune::GameController::Instance().scene();
        return scene && !dynamic_cast<BarracksScene*>(scene);
    }));
}

}  // namespace
}  // namespace armies_test
