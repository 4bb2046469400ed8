#pragma once
// The barracks card tabs' fixture: the army fixture's reserve (hero cards 1, 2 and 3) plus pet
// card 4, a stash of three hero cards of type kHero, two of kOther and one pet, and the barracks
// scene entered the way a player enters it.
#include <string>
#include <vector>

#include "armies/BarracksScene.h"
#include "armies/MassDisenchant.h"
#include "armies/ReserveUI.h"
#include "armies/ShardsManager.h"
#include "armies/StashManager.h"
#include "engine/object/GameObject.h"
#include "tests/armies/ArmyTestSupport.h"

namespace card_tabs_test {

using card_screens_test::kHero;
using card_screens_test::kOther;
using card_screens_test::kPet;
using engine::testing::TestResponse;

constexpr const char* kMove = "/Skarvel/MoveFromStashToReserv.do";
constexpr const char* kDisenchant = "/Skarvel//api/DisenchantCard";

inline StashCard Stashed(int typeId, int count) {
    StashCard card;
    card.TypeID = typeId;
    card.Amount = cards_test::Incoming("Amount", count, 0, 2147483647);
    card.Price = 40;
    return card;
}

// A dust entry as the server sends it, with no cap on the amount.
inline Kestrune::ResourceData DustOf(std::string type, int amount) {
    auto entry = cards_test::Need(std::move(type), amount);
    entry.Amount.maxValue = 2147483647;
    return entry;
}

class CardTabsTest : public armies_test::ArmyTest {
public:
    void SetUp() override {
        ArmyTest::SetUp();
        Own(4, kPet);
        // kOther is the lowest rarity and yields the same dust as kHero; the pet yields its own.
        Config().FindCardType(kOther)->Rarity = 3;
        (*Config().FindCardType(kHero)->Evolutions)[0].ResourcesForDisenchant = std::vector{DustOf("Dust common", 15)};
        (*Config().FindCardType(kOther)->Evolutions)[0].ResourcesForDisenchant = std::vector{DustOf("Dust common", 10)};
        Config().FindCardType(kPet)->Rarity = 6;
        (*Config().FindCardType(kPet)->Evolutions)[0].ResourcesForDisenchant = std::vector{DustOf("Dust pet", 20)};
        ThePlayer().UpdateStash({Stashed(kHero, 3), Stashed(kOther, 2), Stashed(kPet, 1)});
    }

    BarracksScene* Enter() {
        Kestrune::GameController::Instance().LoadScene("BarracksScene");
        EXPECT_TRUE(app.RunUntil([] { return dynamic_cast<BarracksScene*>(Kestrune::GameController::Instance().scene()); }));
        for (int i = 0; i < 10; ++i) app.Step();
        return dynamic_cast<BarracksScene*>(Kestrune::GameController::Instance().scene());
    }
    // Presses the scene's tab and lets its list build.
    template <class Tab>
    Tab* Open(const engine::Ref<TabWithIcon>& tab, int frames = 10) {
        EXPECT_TRUE(tab && ui.Click(tab->gameObject()));
        for (int i = 0; i < frames; ++i) app.Step();
        return engine::FindObjectOfType<Tab>();
    }
    // Active children of a list that are not being destroyed, in sibling order.
    template <class T>
    static std::vector<T*> Listed(engine::GameObject* list) {
        std::vector<T*> out;
        for (size_t i = 0; list && i < list->childCount(); ++i) {
            auto* child = list->child(i);
            if (!child->activeSelf() || child->IsDestroyRequested()) continue;
            if (auto* item = child->GetComponent<T>()) out.push_back(item);
        }
        return out;
    }
    std::shared_ptr<Kestrune::ResourceRuntime> PlayerStash(int typeId) {
        for (const auto& card : ThePlayer().cardsInStash)
            if (card->cardType && card->cardType->CardTypeId == typeId) return card;
        return nullptr;
    }
};

}  // namespace card_tabs_test
