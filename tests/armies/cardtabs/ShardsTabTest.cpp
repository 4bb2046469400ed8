// The shards tab: one row per shard kind a card is made from, ready ones first, and the detail
// popup a row opens.
#include <gtest/gtest.h>

#include "tests/armies/cardtabs/CardTabsFixture.h"
#include "widgets/ButtonWithBower.h"
#include "widgets/UI_ResourceIcon.h"

namespace card_tabs_test {
namespace {

constexpr int kNew = 12;  // a hero nobody owns, made from 10 "Shard Nine"

// Gives the game one hero that the player doesn't own but can afford, next to the owned kHero from
// the base fixture. The setup edits the config and the player directly, so a test that needs other
// data changes it before Enter() builds the scene.
class ShardsTabTest : public CardTabsTest {
public:
    void SetUp() override {
        CardTabsTest::SetUp();
        using Kestrune::ResourceType;
        // The player's runtime resource is built on the config entry just pushed, taken with
        // back(), so the two steps have to stay together and in this order for each kind.
        for (const char* kind : {"Shard Nine", "Shard Lost"}) {
            Config().resouceTypes.push_back(card_screens_test::Item(kind, ResourceType::SHARD));
            ThePlayer().namedResources.AppendUnique(kind,
                                                    std::make_shared<Kestrune::ResourceRuntime>(Config().resouceTypes.back()));
        }
        // Tier 1 needs exactly the 10 shards the player is given below, so the row sits right on
        // the boundary: 10 of 10 counts as ready.
        auto hero = cards_test::Type(kNew, {cards_test::Tier(1, 10, {cards_test::Need("Shard Nine", 10)})});
        hero->Role = "HERO";
        Config().cardTypes.push_back(hero);
        SetAmount("Shard Ragna", 12);  // kHero, owned as card 1
        SetAmount("Shard Nine", 10);   // ready
        // A large amount on purpose: holding shards is not enough for a row, some configured card
        // has to need them.
        SetAmount("Shard Lost", 50);   // no card is made from it
    }
    // A snapshot of what one row displays. The defaulted equality lets a test compare the whole
    // list, order included, in one expectation; alpha is compared exactly, without a tolerance.
    struct Row {
        std::string name, progress;
        float alpha;
        bool glow;
        friend bool operator==(const Row&, const Row&) = default;
    };
    static std::vector<Row> Rows(ShardsManager* tab) {
        std::vector<Row> rows;
        for (auto* icon : Listed<UI_ResourceIcon>(tab->ContentPanel.Get()))
            rows.push_back({icon->indicator->NameText->text, icon->indicator->ProgressText->text, icon->canvasGroup->alpha,
                            icon->Shine->enabled()});
        return rows;
    }
};

// Lets a failed comparison print readable rows. It has to stay in the namespace that encloses the
// fixture, because gtest finds it through the type of its argument.
std::ostream& operator<<(std::ostream& out, const ShardsTabTest::Row& r) {
    return out << "{" << r.name << ", " << r.progress << ", alpha " << r.alpha << ", glow " << r.glow << "}";
}

TEST_F(ShardsTabTest, ReadyShardsStandFirstAndOwnedCardsShowNoTarget) {
    BarracksScene* scene = Enter();
    auto* tab = Open<ShardsManager>(scene->shardsTab);
    ASSERT_TRUE(tab);
    // Nine: full and not owned. Ragna and Rune make the owned kHero: no maximum, full alpha.
    EXPECT_EQ(Rows(tab), (std::vector<Row>{{"Shard Nine", "10 / 10", 0.3f, true},
                                           {"Shard Ragna", "12", 1.f, false},
                                           {"Shard Rune", "0", 1.f, false}}));
    EXPECT_FALSE(tab->noShardsText->activeSelf());
    EXPECT_EQ(ThePlayer().namedResources.Find("Shard Ragna")->get()->AmountStat()->EffectiveValue(), 12)
        << "the rows count on stats of their own";
}

TEST_F(ShardsTabTest, ARowOpensTheEvolvePageOfAnOwnedCardAndTheInfoOfANewOne) {
    BarracksScene* scene = Enter();
    auto* tab = Open<ShardsManager>(scene->shardsTab);
    auto rows = Listed<UI_ResourceIcon>(tab->ContentPanel.Get());
    ASSERT_EQ(rows.size(), 3u);

    // Relies on the order checked in the test above: row 0 is Shard Nine, row 1 is Shard Ragna.
    // The size assertion before it guards both indexes.
    ASSERT_TRUE(ui.Click(rows[0]->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupCardInfo") != nullptr; }));
    auto* info = dynamic_cast<PopupFullCardInfo*>(OpenPopup("PopupCardInfo"));
    ASSERT_TRUE(info && info->_card);
    EXPECT_EQ(info->_card->CardTypeId(), kNew);
    EXPECT_EQ(info->_card->Id(), 0) << "a card not owned is shown at tier 1";
    info->Close();
    // The first popup has to be gone before the next click. Both waits look for the same popup
    // name, so a leftover one would satisfy the second wait at once with the wrong card.
    for (int i = 0; i < 30; ++i) app.Step();

    ASSERT_TRUE(ui.Click(rows[1]->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupCardInfo") != nullptr; }));
    info = dynamic_cast<PopupFullCardInfo*>(OpenPopup("PopupCardInfo"));
    ASSERT_TRUE(info && info->_card);
    EXPECT_EQ(info->_card->Id(), 1);
    EXPECT_TRUE(info->Merge->gameObject()->activeInHierarchy()) << "the evolve page is open";
}

TEST_F(ShardsTabTest, NoHeroShardShowsTheNoShardsText) {
    // The hero made from Shard Nine goes too, so its 10 shards no longer give a row although the
    // player still holds them. The lookup runs before the list is replaced, so it still finds
    // kPet.
    Config().cardTypes = {Config().FindCardType(kPet)};
    BarracksScene* scene = Enter();
    auto* tab = Open<ShardsManager>(scene->shardsTab);
    EXPECT_TRUE(Rows(tab).empty());
    EXPECT_TRUE(tab->noShardsText->activeSelf());
    EXPECT_EQ(tab->tabs->TabsList.size(), 1u) << "the single Heroes tab stays";
}

TEST_F(ShardsTabTest, CreatingACardFromShardsRecountsTheShardsBadge) {
    Config().StaticHandler();  // the player's shards, with the kinds added above
    BarracksScene* scene = Enter();
    // The pointer is kept for the whole test: the same badge has to go from 1 to 0 without the
    // scene being entered again.
    ButtonWithBower* badge = scene->shardsTab->bowerWithCounter.Get();
    ASSERT_TRUE(badge);
    // Shard Lost has 50 but makes no card, and Shard Ragna has 12 but its card is already owned,
    // so neither adds to the count.
    EXPECT_EQ(badge->value, 1) << "Shard Nine is ready";
    auto* tab = Open<ShardsManager>(scene->shardsTab);
    auto rows = Listed<UI_ResourceIcon>(tab->ContentPanel.Get());
    ASSERT_FALSE(rows.empty());
    ASSERT_TRUE(ui.Click(rows[0]->gameObject()));
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopupCardInfo") != nullptr; }));
    auto* info = dynamic_cast<PopupFullCardInfo*>(OpenPopup("PopupCardInfo"));
    ASSERT_TRUE(info && info->createCardButton);
    // The server spends the ten shards on the new card.
    server.On("/Skarvel//api/EvolveCard", TestResponse::Json(R"({"Success":"true","Player":{"Inventory":[
        {"Type":"Shard Nine","Amount":{"type":"Amount","baseValue":0,"minValue":0,"maxValue":2147483647}}]}})"));
    ASSERT_TRUE(ui.Click(info->createCardButton->gameObject()));
    ASSERT_TRUE(StepUntilIdle());
    app.Step();
    EXPECT_EQ(badge->value, 0);
}

}  // namespace
}  // namespace card_tabs_test
