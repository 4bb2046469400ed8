/*
 * Makes a row of switch buttons from a template and marks one by swapping sprites. BuildSwitchBar
 * sets up the row layout, the template and both sprites; AddButton then appends copies to the
 * list, and SetActive walks that list to repaint it. Which button is marked is kept in no field,
 * so a button added later shows the template's own look until the next SetActive call.
 */
#include "widgets/SwitchBar.h"

#include <memory>

#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune::Orvenna_Main::Scripts::GUI {

engine::Button* SwitchBar::AddButton(const std::string& text, bool Locked, ClickEvent onClickInstructions) {
    if (!SwitcherPrefab) {
        engine::Log::Write("SwitchBar: AddButton needs SwitcherPrefab; no button made");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(SwitcherPrefab, transform());
    if (!go) return nullptr;
    go->transform()->localScale = engine::Vector3::one();
    engine::Transform* label = go->transform()->Find("Text");
    engine::Transform* lock = go->transform()->Find("Locked");
    if (label)
        if (auto* t = label->GetComponent<engine::Text>()) t->text = text;
    // Locked changes only what is shown: the text is set and the click event is attached in both
    // cases.
    if (lock) lock->gameObject()->SetActive(Locked);
    if (label) label->gameObject()->SetActive(!Locked);
    auto* button = go->GetComponent<engine::Button>();
    if (button && onClickInstructions) button->onClick.AddListener(std::move(onClickInstructions));
    // The object is listed even when the template has no button, so a null result can still mean a
    // new entry.
    buttons.emplace_back(go);
    return button;
}

void SwitchBar::SetActive(engine::GameObject* button) {
    for (auto& each : buttons) {
        if (!each) continue;
        // A null argument matches no live entry, so it gives every button nonActiveSprite.
        if (auto* image = each->GetComponent<engine::Image>()) image->sprite = each.Get() == button ? activeSprite : nonActiveSprite;
    }
}

void SwitchBar::SetActiveIndex(int index) {
    if (index < 0 || size_t(index) >= buttons.size()) {
        engine::Log::Write("SwitchBar: no button at index " + std::to_string(index) + "; highlight unchanged");
        return;
    }
    SetActive(buttons[size_t(index)].Get());
}

void SwitchBar::ClearBar() {
    for (auto& each : buttons)
        if (each) engine::Object::Destroy(each.Get());
    // The old buttons last until the frame ends, but the list is empty at once: a button added
    // right after this gets index 0.
    buttons.clear();
}

namespace {

constexpr const char* kSwitcherPath = "GUI/Switcher";

engine::GameObject* BuildSwitcher() {
    auto* root = UiBuild::Child(nullptr, "Switcher", {0, 0}, {150, 150});
    auto* image = UiBuild::AddImage(root, engine::Color::white());
    root->AddComponent<engine::Button>()->targetGraphic = image;
    UiBuild::AddText(UiBuild::Stretched(root, "Text"), "", 64)->fontWeight = 700;
    auto* lock = UiBuild::Child(root, "Locked", {0, 0}, {80, 90});
    UiBuild::AddImage(lock, {0.3f, 0.3f, 0.3f, 1}, false);
    lock->SetActive(false);
    return root;
}

std::shared_ptr<const engine::Sprite> SwitchSprite(const char* name) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{name, std::string("GUI/") + name, {150, 150}});
}

}  // namespace

engine::Template SwitcherTemplate() {
    // The static initializer runs once, so later calls only load the template.
    static const bool registered = [] {
        engine::Resources::Register(kSwitcherPath, BuildSwitcher);
        return true;
    }();
    (void)registered;
    return engine::Resources::Load(kSwitcherPath);
}

SwitchBar* BuildSwitchBar(engine::GameObject* parent, std::string name, engine::Vector2 position, engine::Vector2 size) {
    auto* go = UiBuild::Child(parent, std::move(name), position, size);
    auto* row = go->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 16;
    // Buttons keep their own size: three of 150 with spacing 16 take 482 units.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    auto* bar = go->AddComponent<SwitchBar>();
    bar->SwitcherPrefab = SwitcherTemplate();
    bar->activeSprite = SwitchSprite("SwitchActive");
    bar->nonActiveSprite = SwitchSprite("SwitchNonActive");
    return bar;
}

}  // namespace Kestrune::Orvenna_Main::Scripts::GUI
