// The inventory: which items it lists, choosing one (preview, description, "Open" for boxes) and
// the hand-over of a box to the box popup, after which a fresh inventory follows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/widgets/items/ItemsFixture.h"

namespace items_test {
namespace {

// Listing goes by the base amount and by visibility. "Secret" is held five times yet stays out,
// and the bottle whose 3 comes from a modifier stays out too.
TEST_F(ItemPopupTest, InventoryListsHeldVisibleItemsAndOffersOpenForBoxesOnly) {
    SetAmount("Endurance bottle", 2);
    SetAmount("Wooden chest", 1);
    SetAmount("Secret", 5);
    (*ThePlayer().namedResources.Find("Fatigue bottle"))->AmountStat()->AddModifier({3, 0});  // base still 0
    PopupInventory* inventory = OpenInventory();
    ASSERT_NE(inventory, nullptr);
    std::vector<std::string> listed;
    for (const auto& item : inventory->_inventoryItems) listed.push_back(item->type);
    EXPECT_EQ(listed, (std::vector<std::string>{"Premium money", "Endurance bottle", "Wooden chest"})) << "no gold: it is 0";
    // One row for each listed item.
    EXPECT_EQ(inventory->Content->transform()->childCount(), 3);
    EXPECT_FALSE(Shown(inventory->UseButton.Get()));

    // Rows follow the order of the list above, so index 2 is the chest and index 1 the bottle.
    ASSERT_TRUE(ui.Click(inventory->_iconUis[2]->gameObject()));
    EXPECT_TRUE(inventory->_iconUis[2]->isSelected);
    EXPECT_EQ(inventory->descriptionText->text, "Gold and dust.");
    EXPECT_TRUE(Shown(inventory->UseButton.Get()));
    EXPECT_EQ(inventory->preview()->resource->type, "Wooden chest");

    ASSERT_TRUE(ui.Click(inventory->_iconUis[1]->gameObject()));
    EXPECT_FALSE(inventory->_iconUis[2]->isSelected);
    EXPECT_FALSE(Shown(inventory->UseButton.Get())) << "a bottle has no button here";
    EXPECT_EQ(inventory->descriptionText->text, "Fills your energy.");
    app.Step();
    int previews = 0;
    // A replaced preview can still hang under the transform while its destruction is pending, so
    // children already marked for it are not counted.
    for (int i = 0; i < inventory->PreviewTransform->transform()->childCount(); ++i)
        if (!inventory->PreviewTransform->transform()->GetChild(i)->gameObject()->IsDestroyRequested()) ++previews;
    EXPECT_EQ(previews, 1) << "a second choice replaces the preview";
    EXPECT_TRUE(engine::FindObjectsOfType<PopupUseItem>().empty()) << "a row chooses, it does not describe";
}

// The order matters: the inventory closes, the box goes to the installed handler, and a new
// inventory opens once the handler's callback reports success.
TEST_F(ItemPopupTest, OpeningABoxHandsOverAndAFreshInventoryFollowsASuccess) {
    SetAmount("Wooden chest", 2);
    std::shared_ptr<Kestrune::ResourceRuntime> handed;
    std::function<void(bool)> afterOpen;
    // Stands in for the box popup. It keeps the box and the callback, so the test decides when the
    // opening ends and with what result.
    PopupInventory::OpenBox.Install([&](BaseScene&, std::shared_ptr<Kestrune::ResourceRuntime> box, std::function<void(bool)> done) {
        handed = std::move(box);
        afterOpen = std::move(done);
    });
    PopupInventory* inventory = OpenInventory();
    // The chest is the last item listed, so its row is at the back.
    ASSERT_TRUE(ui.Click(inventory->_iconUis.back()->gameObject()));
    ASSERT_TRUE(ui.Click(inventory->UseButton->gameObject()));
    EXPECT_TRUE(inventory->IsClosed());
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->type, "Wooden chest");
    ASSERT_TRUE(afterOpen);
    // The chests are used up before success is reported; a new inventory that reused the old list
    // would still show one.
    SetAmount("Wooden chest", 0);
    afterOpen(true);
    // The first inventory may still be found after closing, so the wait looks for one that is not
    // closed.
    ASSERT_TRUE(app.RunUntil([] {
        for (auto* p : engine::FindObjectsOfType<PopupInventory>())
            if (!p->IsClosed()) return true;
        return false;
    }));
    for (auto* p : engine::FindObjectsOfType<PopupInventory>()) {
        // Skips the old popup, whose list rightly still holds the chest.
        if (p->IsClosed()) continue;
        for (const auto& item : p->_inventoryItems) EXPECT_NE(item->type, "Wooden chest") << "the fresh list counts anew";
    }
}

}  // namespace
}  // namespace items_test
