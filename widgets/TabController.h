#pragma once
// A row of tab buttons (the children of TabGridPanel, in order) with either one content object per
// tab (content mode: ContentTabs[i] belongs to the i-th child) or one shared content that the
// screen refills itself (linked mode). It restyles the tab labels (or, OldStyle, swaps the tab
// images between the sprites Tab and ActiveTab), shows the chosen tab's content, adds tabs at run
// time from TabPrafab, and finds the tab of a given content.
//
// Click actions of its own (pairing in content mode, restyling in linked mode) exist once per tab:
// pairing again or rebuilding the list replaces them, beside whatever the template and the screen
// added. Main loop only; tabs and contents are held by Ref, so a destroyed one is skipped.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "widgets/TabWithIcon.h"

namespace Kestrune::GUI {

class TabController : public engine::Behaviour {
public:
    using ClickEvent = std::function<void()>;                      // empty: no event
    using TextClickEvent = std::function<void(const std::string&)>;  // empty: no event

    engine::Ref<engine::Transform> TabGridPanel;
    std::vector<engine::Ref<engine::GameObject>> ContentTabs;  // content mode; entries may be empty
    bool IsTabsLinkedToOneContent = false;
    bool OldStyle = false;
    engine::SpritePtr Tab;        // old style: inactive tab image
    engine::SpritePtr ActiveTab;  // old style: active tab image
    engine::Template TabPrafab;   // tab made by AddTab
    engine::Ref<engine::Transform> currentTab;  // the tab to open first, then the active tab

    // Content mode: tab -> content, in pairing order.
    std::vector<std::pair<engine::Ref<engine::Transform>, engine::Ref<engine::GameObject>>> TabsDictionary;
    std::vector<engine::Ref<engine::GameObject>> TabsList;  // filled by CreateListTabsWithoutContent

    // The start routine; screens may run it again to pair tabs and contents anew.
    void Start() override;

    // Content mode: hides the current tab's content, shows the chosen one's, restyles both.
    void SetActive(engine::GameObject* tab);
    // Restyle only: no content is shown or hidden.
    void SetActiveWithSameContent(engine::GameObject* tab);
    // TabsList = the panel's current children; each tab's click restyles it.
    void CreateListTabsWithoutContent();
    // A new last tab from TabPrafab labelled tabText; a click restyles, then raises the event
    // (with tabText). New style: this form disables the tab's image. Null without a template.
    engine::GameObject* AddTab(const std::string& tabText, TextClickEvent clickEvent);
    // The same with an event without argument; new style: the image is tinted transparent instead.
    engine::GameObject* AddTab(const std::string& tabText, ClickEvent clickEvent);
    // The button (or the TabWithIcon) of the first paired tab whose content is go; null when
    // none. preload pairs tabs and contents again first.
    engine::Button* GetTabButtonFromContent(engine::GameObject* go, bool preload);
    TabWithIcon* GetTabComponentFromContent(engine::GameObject* go, bool needPreload);
    // Raises the current tab's click event (all its listeners), as a click would.
    void RefreshActiveTab();
    // Adds raising clickEvent to that tab's click; an empty event does nothing.
    void SetSimpleClickEvent(engine::GameObject* tabButton, ClickEvent clickEvent);

private:
    struct OwnAction {
        engine::Ref<engine::Button> button;
        engine::ListenerHandle handle;
    };

    void PairTabsWithContents();
    engine::GameObject* MakeTab(const std::string& tabText);
    engine::GameObject* ContentOf(const engine::Transform* tab) const;
    engine::Transform* PairedTabOf(const engine::GameObject* content) const;
    std::vector<engine::Transform*> PanelTabs() const;
    void StyleTab(engine::Transform* tab, bool active);
    static engine::Text* LabelOf(const engine::Transform* tab);
    static void Forget(std::vector<OwnAction>& actions);

    std::vector<OwnAction> pairActions_;
    std::vector<OwnAction> restyleActions_;
};

// The tab template: a button with its image and TabWithIcon, a label "Text" (which takes the hits
// when the image is switched off), an icon, an alert mark and a badge. Registered on first use.
engine::Template TabTemplate();
// A tab bar at `position` in `parent`: the TabController, its panel "TabGridPanel" laying the tabs
// out in a row, and TabPrafab set to the tab template.
TabController* BuildTabBar(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size);
// A tab made from the template under the bar's panel, for templates that bring their tabs along.
engine::GameObject* AddTemplateTab(TabController* bar, const std::string& text);

}  // namespace Kestrune::GUI
