// The card catalogue: every card type by rarity, paging with "Page k / N" (a partial last page
// included), and a card opening the card info popup.
#include <gtest/gtest.h>

#include "cards/Card3D.h"
#include "cards/CardLibraryScene.h"
#include "tests/cards/summon/SummonFixture.h"

namespace summon_test {
namespace {

class CardLibraryTest : public card_screens_test::CardScreenTest {
public:
    // `count` card types of rarities count, count - 1, ... 1 (so the catalogue reverses them).
    CardLibraryScene* Open(int count) {
        Config().cardTypes.clear();
        for (int i = 0; i < count; ++i) {
            auto type = cards_test::Type(100 + i);
            type->Rarity = count - i;
            Config().cardTypes.push_back(type);
        }
        Kestrune::GameController::Instance().LoadScene("Gallery");
        EXPECT_TRUE(app.RunUntil([] { return engine::FindObjectOfType<CardLibraryScene>() != nullptr; }));
        app.Advance(0.5);
        return engine::FindObjectOfType<CardLibraryScene>();
    }
    // The card type ids on the holders, in holder order; 0 for an empty holder.
    static std::vector<int> Page(CardLibraryScene* scene) {
        std::vector<int> ids;
        for (const auto& holder : scene->CardHolders) {
            auto* view = holder->GetComponentInChildren<Card3D>();
            ids.push_back(view && !view->gameObject()->IsDestroyRequested() && view->card() ? view->card()->CardTypeId() : 0);
        }
        return ids;
    }
};

TEST_F(CardLibraryTest, PagesGoThroughEveryCardByRarityWithAPartialLastPage) {
    CardLibraryScene* scene = Open(11);
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->CardHolders.size(), 8u);
    EXPECT_EQ(scene->PageText->text, "Page 1 / 2");
    EXPECT_EQ(Page(scene), (std::vector<int>{110, 109, 108, 107, 106, 105, 104, 103}));

    ASSERT_TRUE(ui.Click(scene->NextPage->gameObject()));
    app.Step();
    EXPECT_EQ(scene->PageText->text, "Page 2 / 2");
    EXPECT_EQ(Page(scene), (std::vector<int>{102, 101, 100, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(ui.Click(scene->NextPage->gameObject()));
    app.Step();
    EXPECT_EQ(scene->PageText->text, "Page 2 / 2") << "no page after the last";

    ASSERT_TRUE(ui.Click(scene->PrivPage->gameObject()));
    ASSERT_TRUE(ui.Click(scene->PrivPage->gameObject()));
    app.Step();
    EXPECT_EQ(scene->PageText->text, "Page 1 / 2");
    EXPECT_EQ(Page(scene)[0], 110);
}

TEST_F(CardLibraryTest, FewerCardsThanHoldersShowWhatThereIs) {
    CardLibraryScene* scene = Open(3);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->PageText->text, "Page 1 / 1");
    EXPECT_EQ(Page(scene), (std::vector<int>{102, 101, 100, 0, 0, 0, 0, 0}));
}

TEST_F(CardLibraryTest, ACardOpensTheCardInfoPopupForItsType) {
    CardLibraryScene* scene = Open(3);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(ui.Click("Card 101"));
    ASSERT_TRUE(app.RunUntil([] { return OpenPopup("PopUpCardInfo") != nullptr; }));
    auto* popup = dynamic_cast<PopupFullCardInfo*>(OpenPopup("PopUpCardInfo"));
    ASSERT_TRUE(popup && popup->_card);
    EXPECT_EQ(popup->_card->CardTypeId(), 101);
}

}  // namespace
}  // namespace summon_test
