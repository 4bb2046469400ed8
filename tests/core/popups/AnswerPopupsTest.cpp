// The dialog, reward, level-up and rate popups as a player meets them: opened by the handling of
// the loopback server's answers, read as shown and clicked through.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/FakeAnalytics.h"
#include "core/art/GraphicCollection.h"
#include "engine/resources/Resources.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/Services.h"
#include "model/config/Preferences.h"
#include "tests/core/handling/HandlingTestSupport.h"
#include "widgets/RewardIconUI.h"
#include "widgets/UI_ResourceIcon.h"

namespace handling_test {
namespace {

using Orvenna_Main::Scripts::Popups::PopupRate;

// Feeds server answers through the client's normal handling and checks the popups that come out of
// it: their texts, pictures, reward icons and what their buttons lead to. A typical test sends an
// answer, advances the app so that the popup can fade in, reads its fields and then clicks a
// button by name. Popups are queued, so a test with several rounds closes its popup before the
// next answer. The base set-up makes "Money" a known resource for the rewards and installs a fake
// device that records opened links.
class AnswerPopupsTest : public HandlingTest {
protected:
    void SetUp() override {
        HandlingTest::SetUp();
        Kestrune::ResourceStatic money;
        money.Type = "Money";
        money.ResourceType = Kestrune::ResourceType::CURRENCY;
        Config().resouceTypes.push_back(money);
        device = std::make_shared<engine::services::FakeDevice>();
        engine::services::Services::Current().SetDevice(device);
    }

    // The icons listed under a reward place, in order.
    template <class Icon>
    static std::vector<Icon*> IconsUnder(engine::Transform* place) {
        // A null place gives an empty list. Each child adds at most one icon, and children without
        // an icon of the asked type are skipped, so calling this with another icon type shows
        // whether a reward was drawn twice.
        std::vector<Icon*> icons;
        for (int i = 0; place && i < place->childCount(); ++i)
            if (auto* icon = place->GetChild(i)->gameObject()->GetComponentInChildren<Icon>())
                icons.push_back(icon);
        return icons;
    }

    std::shared_ptr<engine::services::FakeDevice> device;
};

TEST_F(AnswerPopupsTest, DialogShowsSpeakerAndTextsInTheCurrentLanguageWithRewardsAndGoesToTheNextOnClose) {
    // The language is set before the answer is sent. The second message has its text in English
    // only, so it shows what happens when the current language is missing: the text stays empty
    // and doesn't fall back to English.
    Config().Localisation = "RU";
    Send<EmptyResponse>(R"({"Success":"true","DialogMessages":[
        {"Image":"noimage","Name":{"EN":"Skald","RU":"Skald RU"},"Text":{"EN":"Hello","RU":"Hello RU"},
         "Rewards":[{"Type":"Money","Amount":{"baseValue":5,"maxValue":100000}},{"Type":"Money","Amount":{"baseValue":1500,"maxValue":100000}}]},
        {"Image":"noimage","Name":{"RU":"Second"},"Text":{"EN":"Only English"}}]})");

    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    auto* dialog = Open<PopupDialog>("PopupDialog");
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->Avatar->gameObject()->activeSelf()) << "no speaker for noimage";
    EXPECT_EQ(dialog->AvaName->text, "Skald RU");
    EXPECT_EQ(dialog->Message->text, "Hello RU");
    EXPECT_EQ(dialog->canvasGroup->alpha, 1) << "faded in";
    auto icons = IconsUnder<UI_ResourceIcon>(dialog->RewardContent.Get());
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->resource->Amount(), 5);
    EXPECT_EQ(icons[1]->resource->Amount(), 1500);
    EXPECT_FALSE(icons[0]->background->enabled()) << "reward icons go without background";
    EXPECT_TRUE(dialog->RewardZone->activeSelf());

    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
    // Closing the first dialog must bring up the second on its own, without another answer. Both
    // share one popup name, so the pointer is fetched again.
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"});
    auto* next = Open<PopupDialog>("PopupDialog");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->AvaName->text, "Second");
    EXPECT_EQ(next->Message->text, "") << "no text in the current language";
    EXPECT_FALSE(next->RewardZone->activeSelf()) << "no rewards: the block is hidden";
    ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
    app.Advance(1);
    EXPECT_TRUE(NoPopupOnScreen());
}

TEST_F(AnswerPopupsTest, DialogSpeakerPictureComesFromTheSpeakersFolderOrKeepsTheTemplates) {
    engine::Resources::RegisterSprite("_graph/Speakers/skald", engine::Sprite{"skald", "", {360, 360}});
    engine::Resources::RegisterSprite("_graph/Speakers/V\u00f6lva", engine::Sprite{"volva", "", {360, 360}});
    // One speaker image as the server might name it, with whether the picture is shown and which
    // sprite it must have.
    struct Case {
        const char* image;
        bool shown;
        const char* sprite;  // null: the template's (none)
    };
    // The rows cover a plain name, a name outside ASCII, an unknown one, a path that tries to
    // leave the folder, and "noimage". The unknown name and the path keep the picture visible with
    // the template's empty sprite; only "noimage" hides it.
    for (const Case& c : std::vector<Case>{{"skald", true, "skald"},
                                           {"V\u00f6lva", true, "volva"},
                                           {"ghost", true, nullptr},
                                           {"../Speakers/skald", true, nullptr},
                                           {"noimage", false, nullptr}}) {
        Send<EmptyResponse>(std::string(R"({"Success":"true","DialogMessages":[{"Image":")") + c.image +
                            R"(","Text":{"EN":"Hi"}}]})");
        app.Advance(1);
        auto* dialog = Open<PopupDialog>("PopupDialog");
        ASSERT_TRUE(dialog) << c.image;
        EXPECT_EQ(dialog->Avatar->gameObject()->activeSelf(), c.shown) << c.image;
        // A missing sprite is compared as an empty name, which is also how the null rows are read.
        EXPECT_EQ(dialog->Avatar->sprite ? dialog->Avatar->sprite->name : "", c.sprite ? c.sprite : "") << c.image;
        ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
        app.Advance(1);
    }
}

TEST_F(AnswerPopupsTest, DialogSpeakerPictureFollowsTheArtCollectionsSpeakerFolder) {
    auto* graphics = GameController::Instance().graphics();
    ASSERT_TRUE(graphics);
    EXPECT_EQ(graphics->speakersCollection, "_graph/Speakers/");
    // Both folders hold a "skald", but with different sprite names, so the name found in the
    // dialog tells which folder was searched.
    graphics->speakersCollection = "_graph/Narrators/";
    engine::Resources::RegisterSprite("_graph/Speakers/skald", engine::Sprite{"skald", "", {360, 360}});
    engine::Resources::RegisterSprite("_graph/Narrators/skald", engine::Sprite{"narrator", "", {360, 360}});

    Send<EmptyResponse>(R"({"Success":"true","DialogMessages":[{"Image":"skald","Text":{"EN":"Hi"}}]})");
    app.Advance(1);
    auto* dialog = Open<PopupDialog>("PopupDialog");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->Avatar->sprite);
    EXPECT_EQ(dialog->Avatar->sprite->name, "narrator");
}

TEST_F(AnswerPopupsTest, OlderDialogListsRewardIconsThatFollowTheirAmountAndDropOutAtZero) {
    // The older answer format has plain strings for name and text, and gives the amount as a
    // string in "Count".
    Send<EmptyResponseOld>(R"({"Success":"true","Messages":[
        {"Image":"noimage","Name":"Skald","Text":"Take this","Reward":[{"Type":"Money","Count":"3"}]}]})");
    app.Advance(1);

    auto* dialog = Open<PopupDialog>("PopupDialog");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->AvaName->text, "Skald");
    EXPECT_EQ(dialog->Message->text, "Take this");
    auto icons = IconsUnder<RewardIconUI>(dialog->RewardContent.Get());
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->sideText->text, "3");
    EXPECT_TRUE(IconsUnder<UI_ResourceIcon>(dialog->RewardContent.Get()).empty()) << "one icon per reward";
    int droppedOut = 0;
    // The listener is added before the amount changes, so it counts the event that the change to
    // zero sets off.
    icons[0]->DropedBack.AddListener([&] { ++droppedOut; });

    // Changing the resource itself, not the icon, shows that the icon listens to it: the text must
    // follow and the drop-out must be announced once.
    icons[0]->resource->SetAmount(0);

    EXPECT_EQ(icons[0]->sideText->text, "0");
    EXPECT_EQ(droppedOut, 1);
}

TEST_F(AnswerPopupsTest, RewardPopupListsOneIconPerRewardTheNewerOnesLarger) {
    // An answer, the format it is written in, and the icon scale expected for it.
    struct Case {
        const char* answer;
        bool older;
        float scale;
    };
    // The same two amounts, 40 and 2500, in both formats. The only difference expected in the
    // popup is the size: 1.4 for the newer resources and 1.0 for the older rewards.
    for (const Case& c : std::vector<Case>{
             {R"({"Success":"true","ObtainedResources":[{"Type":"Money","Amount":{"baseValue":40,"maxValue":100000}},
                 {"Type":"Money","Amount":{"baseValue":2500,"maxValue":100000}}]})", false, 1.4f},
             {R"({"Success":"true","ObtainedRewards":[{"Type":"Money","Count":"40"},{"Type":"Money","Count":"2500"}]})",
              true, 1.0f}}) {
        // The record type picks the format the answer is read in, so it has to match the field
        // names in the row.
        if (c.older) Send<EmptyResponseOld>(c.answer);
        else Send<EmptyResponse>(c.answer);
        app.Advance(1);

        auto* popup = Open<PopupReward>("PopupReward");
        ASSERT_TRUE(popup) << c.answer;
        auto icons = IconsUnder<UI_ResourceIcon>(popup->Content.Get());
        ASSERT_EQ(icons.size(), 2u) << c.answer;
        EXPECT_EQ(icons[0]->resource->Amount(), 40);
        EXPECT_EQ(icons[1]->resource->Amount(), 2500);
        // The scale is set on the direct children of the content, so they are checked rather than
        // the icon components found below them.
        for (int i = 0; i < popup->Content->childCount(); ++i)
            EXPECT_FLOAT_EQ(popup->Content->GetChild(i)->localScale.x, c.scale) << c.answer;
        ASSERT_TRUE(ClickIn("PopupReward", "OkButton"));
        app.Advance(1);
        EXPECT_TRUE(NoPopupOnScreen()) << c.answer;
    }
}

// Gives the player the stats that the level-up popup reads, and an answer for the player request
// that its closing sends.
class LevelUpPopupTest : public AnswerPopupsTest {
protected:
    void SetUp() override {
        AnswerPopupsTest::SetUp();
        // Current and highest values differ on purpose, 30 against 45 and 8 against 20, so a
        // counter that shows the wrong one is noticed. The popup is expected to show the highest.
        ThePlayer().AddStat("ENDURANCE", 30, 0, 45);
        ThePlayer().AddStat("FATIGUE", 8, 0, 20);
        ThePlayer().AddStat("LEVEL", 10, 0, 100);
        server.On("/Skarvel/api/GetPlayer", TestResponse::Json(R"({"Success":"true"})"));
    }
    // Writes the player's existing LEVEL stat, which the set-up must have added, as the lookup
    // result is used without a check.
    void SetLevel(int level) { (*ThePlayer().namedStats.Find("LEVEL"))->SetBaseValue(level); }
};

TEST_F(LevelUpPopupTest, ShowsLevelCountersAndRewardsAndItsCloseRefreshesThePlayerAndAsksTheBoosterOffer) {
    engine::LogCapture log;
    auto analytics = std::make_shared<engine::services::FakeAnalytics>();
    engine::services::Services::Current().SetAnalytics(analytics);
    Send<EmptyResponse>(R"({"Success":"true","LevelUp":{"Rewards":[{"Type":"Money","Amount":{"baseValue":50,"maxValue":100000}}]}})");
    EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupWithSkills"});
    // A tracking reference instead of a raw pointer, because the popup is looked at again after it
    // has been closed and may have been destroyed by then.
    engine::Ref<PopupWithSkills> popup = Open<PopupWithSkills>("PopupWithSkills");
    ASSERT_TRUE(popup);

    EXPECT_EQ(analytics->EventsNamed("LevelUp").size(), 1u);
    EXPECT_EQ(popup->LvlText->text, "10");
    EXPECT_EQ(popup->Stamina, 45);
    EXPECT_EQ(popup->Mana, 20);
    EXPECT_EQ(popup->Endurance->ValueTextField->text, "45");
    EXPECT_EQ(popup->Endurance->ReceivedStat, *ThePlayer().namedStats.Find("ENDURANCE"));
    EXPECT_TRUE(popup->Rewards->activeSelf());
    ASSERT_EQ(popup->LevelupRewards.size(), 1u);
    EXPECT_EQ(popup->LevelupRewards[0]->Amount(), 50);
    auto icons = IconsUnder<UI_ResourceIcon>(popup->RewardTransform.Get());
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->resource, popup->LevelupRewards[0]);
    EXPECT_FLOAT_EQ(popup->RewardTransform->GetChild(0)->localScale.x, 1.4f);
    // Earlier traffic is counted first, so that the check after closing can demand exactly one
    // more request, the player refresh.
    const size_t requestsBefore = server.Requests().size();

    ASSERT_TRUE(ClickIn("PopupWithSkills", "CloseButton"));
    ASSERT_TRUE(StepUntilIdle());

    EXPECT_TRUE(!popup || popup->IsClosed());
    // No offer is set up in the test, so the log line about a missing one is the visible sign that
    // the popup asked, and for which tag.
    EXPECT_TRUE(log.Contains("no offer chosen for 'levelUpBooster'"));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), requestsBefore + 1);
    EXPECT_EQ(requests.back().path, "/Skarvel/api/GetPlayer");
}

TEST_F(LevelUpPopupTest, OkAsksTheOfferTheLevelCallsFor) {
    // A level and the offer that closing the popup must ask for at that level.
    struct Case {
        int level;
        const char* tag;  // null: no offer asked
    };
    // Level 16 asks for the subscription, 10 and 40 for the booster, and 5, 8 and 12 for nothing.
    // The rows without an offer lie below and between those with one, so being above some level is
    // not enough.
    for (const Case& c : std::vector<Case>{
             {10, "levelUpBooster"}, {16, "subscriptionPromo"}, {40, "levelUpBooster"}, {5, nullptr}, {8, nullptr}, {12, nullptr}}) {
        SetLevel(c.level);
        // A new capture in each round, so that a line logged for an earlier level can't satisfy
        // this one.
        engine::LogCapture log;
        Send<EmptyResponse>(R"({"Success":"true","LevelUp":{"Rewards":[]}})");
        app.Advance(1);
        ASSERT_TRUE(Open<PopupWithSkills>("PopupWithSkills")) << c.level;
        EXPECT_FALSE(Open<PopupWithSkills>("PopupWithSkills")->Rewards->activeSelf()) << "no rewards: no block";

        ASSERT_TRUE(ClickIn("PopupWithSkills", "CloseButton"));
        ASSERT_TRUE(StepUntilIdle());
        app.Advance(1);

        if (c.tag) EXPECT_TRUE(log.Contains(std::string("no offer chosen for '") + c.tag + "'")) << c.level;
        else EXPECT_FALSE(log.Contains("no offer chosen")) << c.level;
    }
}

TEST_F(LevelUpPopupTest, ResetBlockShowsThePlayersResetParamsAndItsSaveButtonCloses) {
    Kestrune::ResourceStatic reset;
    reset.Type = "Reset params";
    reset.ResourceType = Kestrune::ResourceType::CURRENCY;
    Config().resouceTypes.push_back(reset);
    // The player holds 2 of these, and the icon in the reset block must show that amount as its
    // text.
    ThePlayer().namedResources.Set("Reset params",
                                   std::make_shared<Kestrune::ResourceRuntime>("Reset params", 2, 0, 100, true));
    Send<EmptyResponse>(R"({"Success":"true","LevelUp":{"Rewards":[]}})");
    app.Advance(1);
    engine::Ref<PopupWithSkills> popup = Open<PopupWithSkills>("PopupWithSkills");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->Reset->activeSelf());

    // The block is hidden when the popup opens and appears only on this call.
    popup->ShowReset();

    EXPECT_TRUE(popup->Reset->activeSelf());
    auto icons = IconsUnder<RewardIconUI>(popup->Reset->transform());
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->resource->type, "Reset params");
    EXPECT_EQ(icons[0]->sideText->text, "2");
    // The rarity picture may be hidden in either of two ways, by its object or by the component,
    // so the check fails only when both are on.
    EXPECT_FALSE(icons[0]->RaritySprite->gameObject()->activeSelf() && icons[0]->RaritySprite->enabled())
        << "an item, not a card";
    ASSERT_TRUE(ClickIn("PopupWithSkills", "SaveButton"));
    EXPECT_TRUE(!popup || popup->IsClosed());
}

// Two counters share a budget: a step up on energy takes one from points, and a step down gives it
// back. Points start at 1, so energy can go from 45 to 46 and no further, and back at 45 the point
// is there again.
TEST_F(AnswerPopupsTest, CounterStepsArePaidForByTheFirstConnectedCounter) {
    auto* root = engine::GameObject::CreateUI("Counters");
    auto* points = StatCounterWithDelegate::Build(root, "Points", {0, 0});
    auto* energy = StatCounterWithDelegate::Build(root, "Energy", {0, 200});
    auto pointsStat = std::make_shared<Kestrune::Stat>(1, 0, 10, false);
    auto energyStat = std::make_shared<Kestrune::Stat>(30, 0, 45, false);
    energy->ConnectedStats = {points};
    // Energy shows and changes its stat's highest value, not its current one, so the steps start
    // from 45 although the stat's base value is 30.
    energy->ChangingValue = StatCounterWithDelegate::maxValue;
    energy->ShowValueFrom = StatCounterWithDelegate::maxValue;
    // The counter works on a copy, so trying out steps leaves the player's own stat untouched. The
    // copy's minimum is raised to 45, which stops the player from going below the value already
    // owned to gain points.
    energy->CreateVirtual = true;
    energy->LockOnMinValue = true;
    // The points counter works on the given stat itself, which is why its payments can be read
    // from pointsStat below.
    points->PopulateWithDelegate(pointsStat);
    energy->PopulateWithDelegate(energyStat);
    ASSERT_NE(energy->ReceivedStat, energyStat) << "a copy";
    EXPECT_EQ(energy->ReceivedStat->MinValue(), 45) << "locked on the source's maximum";

    energy->OnMinus();  // at its locked minimum: nothing
    EXPECT_EQ(energy->ShowValue(), 45);
    energy->OnPlus();
    EXPECT_EQ(energy->ShowValue(), 46);
    EXPECT_EQ(pointsStat->BaseValue(), 0) << "the step was paid";
    EXPECT_EQ(energyStat->MaxValue(), 45) << "the player's stat is left alone";
    energy->OnPlus();  // the points are spent: nothing
    EXPECT_EQ(energy->ShowValue(), 46);
    EXPECT_EQ(pointsStat->BaseValue(), 0);
    energy->OnMinus();
    EXPECT_EQ(energy->ShowValue(), 45);
    EXPECT_EQ(pointsStat->BaseValue(), 1) << "the step is paid back";
    EXPECT_EQ(energy->ValueTextField->text, "45");

    // Points have no counter connected to them that could pay, so they can't be raised out of
    // nothing.
    points->OnPlus();  // no connected counter pays: nothing
    EXPECT_EQ(pointsStat->BaseValue(), 1);
}

TEST_F(AnswerPopupsTest, RatePopupStoresTheChosenRatingAndOpensTheStoreAboveThree) {
    // A star to click and whether the store page must open for it.
    struct Case {
        int star;
        bool storeOpened;
    };
    // The two sides of the limit: 3 stars are only stored, 4 are stored and also open the store
    // page.
    for (const Case& c : std::vector<Case>{{3, false}, {4, true}}) {
        // The fake device keeps its links from the round before, so they are cleared to judge each
        // rating alone.
        device->openedUrls.clear();
        // The text "RateUs" in a dialog message is what brings up the rate popup. The dialog
        // itself still follows once the rating is done.
        Send<EmptyResponse>(R"({"Success":"true","DialogMessages":[{"Image":"noimage","Text":{"EN":"RateUs"}}]})");
        EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupRate"}) << "queued before its dialog";
        auto* rate = Open<PopupRate>("PopupRate");
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->Rating(), rate->defaultRating);

        ASSERT_TRUE(ClickIn("PopupRate", "Star" + std::to_string(c.star)));
        EXPECT_EQ(rate->Rating(), c.star);
        // Stars count from 1 and the list from 0: with 3 chosen, the entries 0, 1 and 2 have the
        // rated picture and the rest the default one.
        for (size_t i = 0; i < rate->stars.size(); ++i)
            EXPECT_EQ(rate->stars[i]->sprite, int(i) < c.star ? rate->ratedStarSprite : rate->defaultStarSprite) << i;
        // One face per rating, so 3 stars show the entry with index 2.
        EXPECT_EQ(rate->icon->sprite, rate->emotionSprites[size_t(c.star) - 1]);
        ASSERT_TRUE(ClickIn("PopupRate", "rateButton"));

        EXPECT_EQ(Kestrune::Preferences::Current().GetInt("GameRating"), c.star);
        EXPECT_EQ(device->openedUrls,
                  c.storeOpened ? std::vector<std::string>{Kestrune::ClientSettings::Current().storePageLink}
                                : std::vector<std::string>{});
        EXPECT_EQ(AppearedDuring(1), std::vector<std::string>{"PopupDialog"}) << "the rate popup closed";
        // The dialog that waited behind the rating is closed too, or the next round would find it
        // still on screen.
        ASSERT_TRUE(ClickIn("PopupDialog", "SinglButton"));
        app.Advance(1);
    }
}

TEST_F(AnswerPopupsTest, RatingBelowOneIsStoredAsOne) {
    // The popup is opened directly here, as the value under test can't be reached by clicking a
    // star.
    GameController::Instance().scene()->OpenPopup<PopupRate>("PopupRate");
    app.Advance(1);
    auto* rate = Open<PopupRate>("PopupRate");
    ASSERT_TRUE(rate);

    // The face is picked by rating minus one, so a rating of 0 would point before the first entry.
    // It is raised to 1, which lights one star and shows the first face.
    rate->SetRating(0);

    EXPECT_EQ(rate->Rating(), 1);
    EXPECT_EQ(rate->stars[0]->sprite, rate->ratedStarSprite);
    EXPECT_EQ(rate->stars[1]->sprite, rate->defaultStarSprite);
    EXPECT_EQ(rate->icon->sprite, rate->emotionSprites[0]);
}

}  // namespace
}  // namespace handling_test
