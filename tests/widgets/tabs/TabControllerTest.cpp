// The tab bar: content mode pairs tabs and pages by position, linked mode restyles one shared
// content, and its own click actions exist once per tab however often it is set up again.
#include <cmath>
#include <memory>
#include <optional>

#include "engine/object/Object.h"
#include "engine/ui/Image.h"
#include "tests/widgets/tabs/TabsFixture.h"
#include "widgets/TabController.h"

namespace widgets_test {
namespace {

using Kestrune::GUI::TabController;

// Builds a real tab bar on the fixture's canvas, clicks it through the UI driver and checks label
// styles, page visibility, the current tab and listener counts. MakeBar fills `bar` and `tabs`; a
// content test then fills ContentTabs in the same order as `tabs` and sets the mode flags and
// current tab before the clock first moves, because the bar sets itself up in its start routine.
// The Looks helpers compare finished styles, so the tests advance half a second before using them.
class TabControllerTest : public WidgetTest {
protected:
    // Replaces `bar` and `tabs` but destroys nothing, so a test that calls it in a loop has to
    // remove the previous bar itself.
    void MakeBar(const std::vector<std::string>& labels) {
        bar = Kestrune::GUI::BuildTabBar(canvas, "TabsBar", {0, 1100}, {1300, 160});
        tabs.clear();
        for (const auto& label : labels) tabs.push_back(Kestrune::GUI::AddTemplateTab(bar, label));
    }
    engine::Text* Label(engine::GameObject* tab) { return tab->GetComponent<TabWithIcon>()->text.Get(); }
    // The scale is compared within 0.001, which still tells 1.1 from the neutral 1 and the
    // inactive 0.8.
    bool LooksActive(engine::GameObject* tab) {
        auto* t = Label(tab);
        return t->upperCase && t->bold() && t->alpha() == 1 && std::abs(t->transform()->localScale.x - 1.1f) < 1e-3f;
    }
    bool LooksInactive(engine::GameObject* tab) {
        auto* t = Label(tab);
        return t->smallCaps && !t->upperCase && std::abs(t->alpha() - 0.6f) < 1e-4f &&
               std::abs(t->transform()->localScale.x - 0.8f) < 1e-3f;
    }
    // Upper case alone does not separate this look from the active one; the missing bold and the
    // scale of exactly 1 do.
    bool LooksNeutral(engine::GameObject* tab) {
        auto* t = Label(tab);
        return t->upperCase && !t->bold() && t->alpha() == 1 && t->transform()->localScale.x == 1;
    }
    // Reads each page's own flag in the order given, so the result lines up with the tab
    // positions.
    std::vector<bool> Shown(const std::vector<engine::GameObject*>& pages) {
        std::vector<bool> out;
        for (auto* p : pages) out.push_back(p->activeSelf());
        return out;
    }

    TabController* bar = nullptr;
    std::vector<engine::GameObject*> tabs;
};

TEST_F(TabControllerTest, ContentModeShowsTheCurrentTabsPageAndSwitchesOnClick) {
    MakeBar({"Army", "Reserve", "Shards"});
    std::vector<engine::GameObject*> pages{Page("ArmyPage", true), Page("ReservePage", false), Page("ShardsPage", false)};
    bar->ContentTabs = {pages[0], pages[1], pages[2]};
    // Set before the first advance, so the start routine already finds a current tab and styles
    // the other two as inactive.
    bar->currentTab = tabs[0]->transform();
    app.Advance(0.5);
    EXPECT_TRUE(LooksActive(tabs[0]));
    EXPECT_TRUE(LooksInactive(tabs[1]));
    EXPECT_TRUE(LooksInactive(tabs[2]));
    EXPECT_EQ(Shown(pages), (std::vector<bool>{true, false, false}));

    ASSERT_TRUE(ui.Click(tabs[2]));
    app.Advance(0.5);
    EXPECT_EQ(Shown(pages), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(bar->currentTab.Get(), tabs[2]->transform());
    EXPECT_TRUE(LooksInactive(tabs[0]));
    EXPECT_TRUE(LooksActive(tabs[2]));
    // The Reserve page has never been shown, so the lookup has to go by the pairing and not by
    // what is visible. The canvas below is paired with no tab and gives null.
    EXPECT_EQ(bar->GetTabComponentFromContent(pages[1], false), tabs[1]->GetComponent<TabWithIcon>());
    EXPECT_EQ(bar->GetTabButtonFromContent(canvas, false), nullptr);
}

TEST_F(TabControllerTest, WithoutCurrentTabEveryLabelIsNeutralAndNoPageShows) {
    MakeBar({"Info", "Combo"});
    std::vector<engine::GameObject*> pages{Page("InfoPage", false), Page("ComboPage", false)};
    bar->ContentTabs = {pages[0], pages[1]};
    // currentTab stays null here. Both pages are created hidden, so the check shows that the bar
    // opens none of its own accord, while the dictionary still receives both pairs.
    app.Advance(0.5);
    EXPECT_TRUE(LooksNeutral(tabs[0]));
    EXPECT_TRUE(LooksNeutral(tabs[1]));
    EXPECT_EQ(Shown(pages), (std::vector<bool>{false, false}));
    EXPECT_EQ(bar->TabsDictionary.size(), 2u);
}

TEST_F(TabControllerTest, TabWithoutItsPageIsLoggedOnceAndStaysInert) {
    struct Case {
        const char* name;
        std::vector<bool> pagePresent;  // one entry per ContentTabs entry; false: left empty
        size_t inertTab;
    };
    // With an empty middle entry tab 1 has no page; with two entries for three tabs it is tab 2
    // that has none.
    const Case cases[] = {{"empty entry", {true, false, true}, 1}, {"list too short", {true, true}, 2}};
    for (const auto& c : cases) {
        log.Clear();
        MakeBar({"One", "Two", "Three"});
        std::vector<engine::GameObject*> pages;
        bar->ContentTabs.clear();
        for (size_t i = 0; i < c.pagePresent.size(); ++i) {
            // A missing page is stored as null and not skipped, so that the later pages keep their
            // positions. Only page 0 starts shown, matching the current tab.
            pages.push_back(c.pagePresent[i] ? Page("Page" + std::to_string(i), i == 0) : nullptr);
            bar->ContentTabs.emplace_back(pages.back());
        }
        bar->currentTab = tabs[0]->transform();
        app.Step();
        // The log was cleared at the top of the loop, so the count covers this case's bar alone.
        EXPECT_EQ(LogCount("Lost Tab Contents!!!!"), 1) << c.name;

        // The click must land and still change nothing: the first tab stays current and its page
        // stays open.
        ASSERT_TRUE(ui.Click(tabs[c.inertTab])) << c.name;
        EXPECT_EQ(bar->currentTab.Get(), tabs[0]->transform()) << c.name;
        EXPECT_TRUE(pages[0]->activeSelf()) << c.name;
        for (size_t i = 1; i < 3; ++i) {
            // Skipping the inert tab also keeps `pages[i]` in range, since the short list holds
            // only indexes 0 and 1.
            if (i == c.inertTab) continue;
            ASSERT_TRUE(ui.Click(tabs[i])) << c.name;
            EXPECT_TRUE(pages[i]->activeSelf()) << c.name << " tab " << i;
            EXPECT_FALSE(pages[0]->activeSelf()) << c.name << " tab " << i;
        }
        // The next case builds its bar at the same place on the same canvas, so the old bar and
        // pages must be gone at once, before anything is clicked again.
        engine::Object::DestroyImmediate(bar->gameObject());
        for (auto* p : pages)
            if (p) engine::Object::DestroyImmediate(p);
    }
}

TEST_F(TabControllerTest, PairingAgainKeepsOneOwnActionBesideTheScreens) {
    MakeBar({"Info", "Upgrade"});
    std::vector<engine::GameObject*> pages{Page("InfoPage", true), Page("UpgradePage", false)};
    bar->ContentTabs = {pages[0], pages[1]};
    bar->currentTab = tabs[0]->transform();
    app.Step();
    engine::Button* upgrade = bar->GetTabButtonFromContent(pages[1], true);
    ASSERT_EQ(upgrade, tabs[1]->GetComponent<engine::Button>());
    // The step above has already run the start routine. Running it a second time must leave one
    // listener, not two.
    bar->Start();
    EXPECT_EQ(upgrade->onClick.RuntimeListenerCount(), 1u);

    // What the card info popup does at each load: empty the tab buttons, pair again, look up.
    for (int load = 0; load < 2; ++load) {
        // This also removes the bar's own action, so Start has to add it again or the tab would no
        // longer switch pages.
        for (auto* tab : tabs) tab->GetComponent<engine::Button>()->onClick.RemoveAllListeners();
        bar->Start();
        ASSERT_EQ(bar->GetTabComponentFromContent(pages[1], true), tabs[1]->GetComponent<TabWithIcon>());
        bar->SetSimpleClickEvent(tabs[1], [this] { calls.push_back("upgrade page filled"); });
        // An empty event adds no listener. The total is therefore two in both rounds: the bar's
        // own action and the one that records the call.
        bar->SetSimpleClickEvent(tabs[1], TabController::ClickEvent{});
        EXPECT_EQ(upgrade->onClick.RuntimeListenerCount(), 2u) << "load " << load;
    }
    ASSERT_TRUE(ui.Click(tabs[1]));
    EXPECT_EQ(calls, std::vector<std::string>{"upgrade page filled"});
    EXPECT_EQ(Shown(pages), (std::vector<bool>{false, true}));

    // Refreshing runs the current tab's click actions again, which takes the record from one call
    // to two. With no current tab the next refresh does nothing.
    bar->RefreshActiveTab();
    EXPECT_EQ(calls.size(), 2u);
    bar->currentTab = nullptr;
    bar->RefreshActiveTab();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TabControllerTest, LinkedModeRestylesAndRaisesTheTabsEvent) {
    bar = Kestrune::GUI::BuildTabBar(canvas, "Channels", {0, 1100}, {1300, 160});
    bar->IsTabsLinkedToOneContent = true;
    // One handler serves two tabs; it receives the label of the tab that was clicked, which is how
    // "Trade" gets into the record.
    TabController::TextClickEvent channel = [this](const std::string& name) { calls.push_back(name); };
    auto* general = bar->AddTab("General", channel);
    auto* trade = bar->AddTab("Trade", channel);
    // A tab with an empty event can still be selected, but it has no action of its own to run.
    auto* looks = bar->AddTab("Looks", TabController::ClickEvent{});
    auto* counted = bar->AddTab("Guild", TabController::ClickEvent([this] { calls.push_back("guild"); }));
    bar->CreateListTabsWithoutContent();
    // Selecting a tab from code only restyles it: "General" never appears in the recorded calls at
    // the end.
    bar->SetActiveWithSameContent(general);
    app.Advance(0.5);  // the start routine builds the list again
    bar->CreateListTabsWithoutContent();
    // Building the list again must replace its entries; appending would give more than four after
    // the repeated builds.
    ASSERT_EQ(bar->TabsList.size(), 4u);
    EXPECT_EQ(bar->TabsList[3].Get(), counted);
    EXPECT_FALSE(general->GetComponent<engine::Image>()->enabled());
    // The inactive tab keeps its image enabled at zero alpha, and the click on it further down
    // still has to land. The active tab's image is switched off instead.
    EXPECT_TRUE(looks->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(looks->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_TRUE(LooksActive(general));
    EXPECT_TRUE(LooksInactive(trade));

    ASSERT_TRUE(ui.Click(trade));
    ASSERT_TRUE(ui.Click(looks));
    ASSERT_TRUE(ui.Click(counted));
    app.Advance(0.5);
    // Looks is clicked between the other two and leaves no entry, because its event is empty.
    EXPECT_EQ(calls, (std::vector<std::string>{"Trade", "guild"}));
    EXPECT_EQ(bar->currentTab.Get(), counted->transform());
    EXPECT_TRUE(LooksActive(counted));
    EXPECT_TRUE(LooksInactive(trade));
    EXPECT_TRUE(LooksInactive(looks));
    // The tab's own action and one restyle, after three list builds.
    EXPECT_EQ(trade->GetComponent<engine::Button>()->onClick.RuntimeListenerCount(), 2u);
    // Only the restyle is left here, as this tab was added with an empty event.
    EXPECT_EQ(looks->GetComponent<engine::Button>()->onClick.RuntimeListenerCount(), 1u);
}

TEST_F(TabControllerTest, OldStyleSwapsTheTabImagesAndLeavesTheLabels) {
    MakeBar({"Shop", "Offers"});
    std::vector<engine::GameObject*> pages{Page("ShopPage", true), Page("OffersPage", false)};
    // The style and both sprites are in place before the first step, so even the first styling of
    // the bar swaps images.
    bar->OldStyle = true;
    bar->Tab = std::make_shared<const engine::Sprite>(engine::Sprite{"Tab", "GUI/Tab", {}});
    bar->ActiveTab = std::make_shared<const engine::Sprite>(engine::Sprite{"ActiveTab", "GUI/ActiveTab", {}});
    bar->ContentTabs = {pages[0], pages[1]};
    bar->currentTab = tabs[0]->transform();
    app.Step();
    auto sprite = [](engine::GameObject* tab) { return tab->GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(sprite(tabs[0]), bar->ActiveTab);
    ASSERT_TRUE(ui.Click(tabs[1]));
    app.Advance(0.5);
    EXPECT_EQ(sprite(tabs[0]), bar->Tab);
    EXPECT_EQ(sprite(tabs[1]), bar->ActiveTab);
    EXPECT_EQ(Shown(pages), (std::vector<bool>{false, true}));
    // In the other style an active label grows to 1.1 and an inactive one turns to small caps, so
    // these two values show that the labels were not touched.
    EXPECT_EQ(Label(tabs[1])->transform()->localScale.x, 1);
    EXPECT_FALSE(Label(tabs[1])->smallCaps);
}

}  // namespace
}  // namespace widgets_test
