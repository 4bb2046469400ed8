/*
 * Puts a small set of items into both the game config and the player's inventory, then opens the
 * item popups on them. SetUp must run first, since Res and both OpenUse overloads look up or show
 * what it stored. The openers wait until the scene hands over the popup and then step one more
 * frame, so a test gets a filled popup. The static helpers read what a popup shows and build the
 * JSON reply to a use request.
 */
#pragma once
// The item suites' fixture: the card screens' small game plus gems, two bottles (one priced at 4.2
// gems), a box and a hidden currency, the player holding 100 gems and no gold.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "tests/cards/screens/CardScreensFixture.h"
#include "widgets/PopupInventory.h"
#include "widgets/PopupUseItem.h"
#include "widgets/UI_ResourceIcon.h"

namespace items_test {

using card_screens_test::Item;
using engine::testing::TestResponse;
using Kestrune::ResourceType;

constexpr const char* kUseItem = "/Skarvel//api/UseItem";

class ItemPopupTest : public card_screens_test::CardScreenTest {
public:
    void SetUp() override {
        CardScreenTest::SetUp();
        // Fields are filled in before the loop below, because the loop copies the items into its
        // list.
        auto bottle = Item("Endurance bottle", ResourceType::STAT_MODIFIERS);
        bottle.PriceInGems = 4.2f;
        bottle.Description = {{"EN", "Fills your energy."}};
        auto mana = Item("Fatigue bottle", ResourceType::STAT_MODIFIERS);
        mana.PriceInGems = 20;
        auto chest = Item("Wooden chest", ResourceType::BOX);
        chest.Description = {{"EN", "Gold and dust."}};
        auto hidden = Item("Secret", ResourceType::CURRENCY);
        hidden.Hidden = true;
        for (const auto& item : {Item("Premium money", ResourceType::CURRENCY), bottle, mana, chest, hidden}) {
            Config().resouceTypes.push_back(item);
            ThePlayer().namedResources.AppendUnique(item.Type, std::make_shared<Kestrune::ResourceRuntime>(item));
        }
        SetAmount("Premium money", 100);
        SetAmount("Money", 0);
    }
    // OpenBox is static, so a handler left by one test would still be there in the next one.
    void TearDown() override { PopupInventory::OpenBox.Reset(); }

    // The result of Find is dereferenced unchecked, so the type must be one the player already
    // has.
    std::shared_ptr<Kestrune::ResourceRuntime> Res(const std::string& type) {
        return *ThePlayer().namedResources.Find(type);
    }
    PopupUseItem* OpenUse(std::function<void(PopupUseItem*)> fill) {
        PopupUseItem* opened = nullptr;
        Scene().OpenPopup<PopupUseItem>("PopupUseItem", [&opened, fill](PopupUseItem* p) {
            opened = p;
            if (p) fill(p);
        });
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. If no popup arrives, the caller gets nullptr.
        EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }));
        app.Step();
        return opened;
    }
    PopupUseItem* OpenUse(const std::string& type, UseItemTypes action) {
        auto item = Res(type);
        return OpenUse([item, action](PopupUseItem* p) { p->PopulateWithInfo(item, "Sure?", "Drink", action); });
    }
    PopupInventory* OpenInventory() {
        PopupInventory* opened = nullptr;
        Scene().OpenPopup<PopupInventory>("PopupInventory", [&opened](PopupInventory* p) {
            opened = p;
            if (p) p->PopulateWithInfo();
        });
        EXPECT_TRUE(app.RunUntil([&] { return opened != nullptr; }));
        app.Step();
        return opened;
    }
    static bool Shown(engine::Component* part) { return part && part->gameObject()->activeInHierarchy(); }
    static bool Red(engine::Text* label) { return label && label->color == engine::Color::red(); }
    // Also false when the icon or its indicator is missing, so a false result alone does not prove
    // that a counter is shown in another color.
    static bool CounterRed(PopupUseItem* popup) {
        return popup->icon() && popup->icon()->indicator && Red(popup->icon()->indicator->ProgressText.Get());
    }
    // A handled answer with the player's gems and that item's amount.
    static std::string Answer(bool success, int gems, const std::string& item, int amount) {
        auto entry = [](const std::string& type, int n) {
            return "{\"Type\":\"" + type + "\",\"CardTypeID\":0,\"Amount\":{\"baseValue\":" + std::to_string(n) +
                   ",\"effectiveValue\":" + std::to_string(n) + ",\"minValue\":0,\"maxValue\":2147483647}}";
        };
        // A refusal carries no player data, so the gems, item and amount arguments are ignored
        // here.
        if (!success) return R"({"Success":"false","Error":"Not enough gems."})";
        return R"({"Success":"true","Player":{"Inventory":[)" + entry("Premium money", gems) + "," + entry(item, amount) +
               "]}}";
    }
};

}  // namespace items_test
