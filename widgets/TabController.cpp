/*
 * Selects one tab of a panel and shows the choice by sprite with OldStyle, otherwise by the
 * label's look. Start picks one of two modes: PairTabsWithContents matches tabs to contents by
 * index and sends clicks to SetActive, which swaps the contents; CreateListTabsWithoutContent
 * sends clicks to SetActiveWithSameContent, which swaps none. Both modes share currentTab, the tab
 * chosen last. Tabs are read from the children of TabGridPanel when needed, so a tab added later
 * gets its pair only when the pairing runs again.
 */
#include "widgets/TabController.h"

#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "widgets/TabLabelLook.h"

namespace Kestrune::GUI {

void TabController::Start() {
    TabsDictionary.clear();
    if (!OldStyle) {
        for (auto* tab : PanelTabs()) {
            if (currentTab) ApplyInactiveLook(LabelOf(tab));
            else ApplyNeutralLook(LabelOf(tab));
        }
    }
    if (IsTabsLinkedToOneContent) {
        CreateListTabsWithoutContent();
        if (auto* tab = currentTab.Get()) SetActiveWithSameContent(tab->gameObject());
        return;
    }
    PairTabsWithContents();
    if (auto* tab = currentTab.Get()) SetActive(tab->gameObject());
}

void TabController::SetActive(engine::GameObject* tab) {
    if (!tab) return;
    // Runs before the chosen tab is switched on, because that tab may be in the list too.
    for (auto& listed : TabsList)
        if (listed) listed->SetActive(false);
    // The tab already shown keeps its content on: hiding it for a moment would reset its widgets.
    if (auto* current = currentTab.Get(); current && current != tab->transform()) {
        if (auto* content = ContentOf(current)) content->SetActive(false);
        StyleTab(current, false);
    }
    tab->SetActive(true);
    StyleTab(tab->transform(), true);
    if (auto* content = ContentOf(tab->transform())) content->SetActive(true);
    currentTab = tab->transform();
}

void TabController::SetActiveWithSameContent(engine::GameObject* tab) {
    if (!tab) return;
    if (OldStyle) {
        // The old tab is styled first, so choosing the current tab again still ends with its
        // active sprite.
        if (auto* current = currentTab.Get()) StyleTab(current, false);
        tab->SetActive(true);
        StyleTab(tab->transform(), true);
    } else {
        for (auto* other : PanelTabs()) ApplyInactiveLook(LabelOf(other));
        ApplyActiveLook(LabelOf(tab->transform()));
    }
    currentTab = tab->transform();
}

void TabController::CreateListTabsWithoutContent() {
    TabsList.clear();
    // Listeners from an earlier call go first; without this a second call would make each click
    // run the selection twice.
    Forget(restyleActions_);
    engine::Ref<TabController> self(this);
    for (auto* tab : PanelTabs()) {
        TabsList.emplace_back(tab->gameObject());
        auto* button = tab->GetComponent<engine::Button>();
        if (!button) continue;
        engine::Ref<engine::GameObject> tabRef(tab->gameObject());
        auto handle = button->onClick.AddListener([self, tabRef] {
            if (self && tabRef) self->SetActiveWithSameContent(tabRef.Get());
        });
        restyleActions_.push_back({button, handle});
    }
}

engine::GameObject* TabController::AddTab(const std::string& tabText, TextClickEvent clickEvent) {
    engine::GameObject* tab = MakeTab(tabText);
    if (!tab) return nullptr;
    // Without OldStyle only the label is styled, so the background image is switched off.
    if (!OldStyle)
        if (auto* image = tab->GetComponent<engine::Image>()) image->SetEnabled(false);
    auto* button = tab->GetComponent<engine::Button>();
    // Without a clickEvent no listener is added here, and a click selects the tab only once the
    // bar has listed or paired its tabs.
    if (clickEvent && button) {
        engine::Ref<TabController> self(this);
        engine::Ref<engine::GameObject> tabRef(tab);
        button->onClick.AddListener([self, tabRef, clickEvent, tabText] {
            if (!self || !tabRef) return;
            // The tab is chosen before the event is raised, so the event already finds it in
            // currentTab. The event comes last, and nothing of the bar is used after it.
            self->SetActiveWithSameContent(tabRef.Get());
            clickEvent(tabText);
        });
    }
    return tab;
}

engine::GameObject* TabController::AddTab(const std::string& tabText, ClickEvent clickEvent) {
    engine::GameObject* tab = MakeTab(tabText);
    if (!tab) return nullptr;
    // Here the image stays enabled and only turns fully transparent, unlike in the overload that
    // passes the text.
    if (!OldStyle)
        if (auto* image = tab->GetComponent<engine::Image>()) image->color = {1, 1, 1, 0};
    auto* button = tab->GetComponent<engine::Button>();
    if (clickEvent && button) {
        engine::Ref<TabController> self(this);
        engine::Ref<engine::GameObject> tabRef(tab);
        button->onClick.AddListener([self, tabRef, clickEvent] {
            if (!self || !tabRef) return;
            self->SetActiveWithSameContent(tabRef.Get());
            clickEvent();
        });
    }
    return tab;
}

engine::Button* TabController::GetTabButtonFromContent(engine::GameObject* go, bool preload) {
    // Lookups find nothing until the tabs are paired, so preload serves callers that come before
    // Start. Pairing replaces its own earlier listeners, so Start can pair again without doubling
    // the clicks.
    if (preload) PairTabsWithContents();
    engine::Transform* tab = PairedTabOf(go);
    return tab ? tab->GetComponent<engine::Button>() : nullptr;
}

TabWithIcon* TabController::GetTabComponentFromContent(engine::GameObject* go, bool needPreload) {
    if (needPreload) PairTabsWithContents();
    engine::Transform* tab = PairedTabOf(go);
    return tab ? tab->GetComponent<TabWithIcon>() : nullptr;
}

void TabController::RefreshActiveTab() {
    engine::Transform* tab = currentTab.Get();
    if (!tab) return;
    // Raises the same event as a click, so every listener on the button runs, callers' own ones
    // included. With paired tabs SetActive finds the tab already current and leaves its content
    // on.
    if (auto* button = tab->GetComponent<engine::Button>()) button->onClick.Invoke();
}

void TabController::SetSimpleClickEvent(engine::GameObject* tabButton, ClickEvent clickEvent) {
    if (!clickEvent || !tabButton) return;
    // Added next to the listeners already there and not recorded for Forget, so it survives a new
    // pairing; adding the same event twice runs it twice.
    if (auto* button = tabButton->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(clickEvent));
}

void TabController::PairTabsWithContents() {
    TabsDictionary.clear();
    Forget(pairActions_);
    engine::Ref<TabController> self(this);
    auto tabs = PanelTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        // Tabs and contents match by index. With three tabs and two contents the third tab gets no
        // pair and no listener; an empty slot in the middle is skipped without shifting the rest.
        engine::GameObject* content = i < ContentTabs.size() ? ContentTabs[i].Get() : nullptr;
        if (!content) {
            engine::Log::Write("Lost Tab Contents!!!!");
            continue;
        }
        // Recorded before the button check, so a tab without a button still shows its content when
        // SetActive is called for it.
        TabsDictionary.emplace_back(tabs[i], content);
        auto* button = tabs[i]->GetComponent<engine::Button>();
        if (!button) continue;
        engine::Ref<engine::GameObject> tabRef(tabs[i]->gameObject());
        auto handle = button->onClick.AddListener([self, tabRef] {
            if (self && tabRef) self->SetActive(tabRef.Get());
        });
        pairActions_.push_back({button, handle});
    }
}

engine::GameObject* TabController::MakeTab(const std::string& tabText) {
    engine::Transform* panel = TabGridPanel.Get();
    if (!panel || !TabPrafab) {
        engine::Log::Write("TabController: AddTab needs TabGridPanel and TabPrafab; no tab made");
        return nullptr;
    }
    engine::GameObject* tab = engine::Instantiate(TabPrafab, panel);
    if (!tab) return nullptr;
    if (auto* label = LabelOf(tab->transform())) label->text = tabText;
    return tab;
}

engine::GameObject* TabController::ContentOf(const engine::Transform* tab) const {
    // The tab must not be null: an entry whose tab is gone also gives null here and would match.
    for (const auto& [key, content] : TabsDictionary)
        if (key.Get() == tab) return content.Get();
    return nullptr;
}

engine::Transform* TabController::PairedTabOf(const engine::GameObject* content) const {
    if (!content) return nullptr;
    for (const auto& [key, paired] : TabsDictionary)
        if (paired.Get() == content && key) return key.Get();
    return nullptr;
}

// Inactive tabs count, and the child order sets the index used for pairing. After the first of
// three tabs is destroyed, the next pairing gives the second tab the first content.
std::vector<engine::Transform*> TabController::PanelTabs() const {
    std::vector<engine::Transform*> tabs;
    engine::Transform* panel = TabGridPanel.Get();
    if (!panel) return tabs;
    // A tab destroyed this frame is still a child until the frame ends; it is no tab any more.
    for (int i = 0; i < panel->childCount(); ++i)
        if (auto* child = panel->GetChild(i); child && !child->gameObject()->IsDestroyRequested()) tabs.push_back(child);
    return tabs;
}

void TabController::StyleTab(engine::Transform* tab, bool active) {
    if (OldStyle) {
        if (auto* image = tab->GetComponent<engine::Image>()) image->sprite = active ? ActiveTab : Tab;
    } else if (active) {
        ApplyActiveLook(LabelOf(tab));
    } else {
        ApplyInactiveLook(LabelOf(tab));
    }
}

engine::Text* TabController::LabelOf(const engine::Transform* tab) {
    if (!tab) return nullptr;
    // The text held by TabWithIcon wins, as the search through the children could find another
    // text of the tab first.
    if (auto* parts = tab->GetComponent<TabWithIcon>(); parts && parts->text) return parts->text.Get();
    return tab->gameObject()->GetComponentInChildren<engine::Text>(true);
}

// Removes by handle, so listeners that others put on the same button stay. A button that is gone
// is passed over.
void TabController::Forget(std::vector<OwnAction>& actions) {
    for (auto& action : actions)
        if (action.button) action.button->onClick.RemoveListener(action.handle);
    actions.clear();
}

// --- template ----------------------------------------------------------------------------------

namespace {

constexpr const char* kTabTemplatePath = "GUI/Tab";

engine::GameObject* BuildTab() {
    auto* root = UiBuild::Child(nullptr, "Tab", {0, 0}, {340, 140});
    auto* image = UiBuild::AddImage(root, {0.36f, 0.27f, 0.18f, 1});
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto* parts = root->AddComponent<TabWithIcon>();
    parts->button = button;
    // The label takes hits, so the tab stays clickable when its image is switched off.
    auto* label = UiBuild::AddText(UiBuild::Stretched(root, "Text"), "", 48);
    label->raycastTarget = true;
    parts->text = label;
    parts->icon = UiBuild::AddImage(UiBuild::Child(root, "Icon", {-130, 0}, {64, 64}), engine::Color::white(), false);
    auto* alarm = UiBuild::Child(root, "Alarmer", {-150, 50}, {36, 36});
    UiBuild::AddImage(alarm, {1, 0.2f, 0.1f, 1}, false);
    alarm->SetActive(false);
    parts->alarmer = alarm;
    parts->bowerWithCounter = BowerBuild::AddBower(root);
    return root;
}

}  // namespace

engine::Template TabTemplate() {
    static const bool registered = [] {
        engine::Resources::Register(kTabTemplatePath, BuildTab);
        return true;
    }();
    (void)registered;
    return engine::Resources::Load(kTabTemplatePath);
}

TabController* BuildTabBar(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto* go = UiBuild::Child(parent, std::move(name), position, size);
    // The tabs get a panel of their own, because PanelTabs takes every child of it as a tab.
    auto* panel = UiBuild::Stretched(go, "TabGridPanel");
    auto* row = panel->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 12;
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* bar = go->AddComponent<TabController>();
    bar->TabGridPanel = panel->transform();
    bar->TabPrafab = TabTemplate();
    return bar;
}

engine::GameObject* AddTemplateTab(TabController* bar, const std::string& text) {
    engine::Transform* panel = bar ? bar->TabGridPanel.Get() : nullptr;
    if (!panel) return nullptr;
    // Uses TabTemplate whatever TabPrafab holds, and adds no listener: clicks select this tab only
    // after the bar pairs or lists its tabs.
    engine::GameObject* tab = engine::Instantiate(TabTemplate(), panel);
    if (!tab) return nullptr;
    if (auto* parts = tab->GetComponent<TabWithIcon>(); parts && parts->text) parts->text->text = text;
    return tab;
}

}  // namespace Kestrune::GUI
