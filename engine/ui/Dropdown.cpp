/*
 * Keeps the chosen index and its caption in step, and builds the popup list from scratch on each
 * opening. Show puts two overlay canvases under the root canvas, a blocker and above it the list
 * with one button per option; their listeners call back into SetValue and Hide. The reference to
 * the list doubles as the expanded state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr int kListSortingOrder = 30000;

// Starts at `go` itself and keeps the last enabled canvas met on the way up, the outermost; null
// when there is none.
Canvas* RootCanvasOf(GameObject* go) {
    Canvas* found = nullptr;
    for (GameObject* g = go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

// Places `rt` (a child of the root canvas) over a screen rectangle.
void PlaceOnScreen(RectTransform* rt, Rect screen, float scale) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    // Sizes are in canvas units, so pixels are divided by the root's scale: 200 pixels at scale
    // 0.5 need 400 units.
    rt->sizeDelta = {screen.width / scale, screen.height / scale};
    rt->SetPosition(Vector3(screen.center()));
}

GameObject* OverlayCanvas(const char* name, Transform* parent, int order) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* c = go->AddComponent<Canvas>();
    // Without the override the new canvas would take its sorting order from the canvas above it.
    c->overrideSorting = true;
    c->sortingOrder = order;
    return go;
}
}  // namespace

// The index is clamped first, so with three options 7 becomes 2. If that is already the value,
// neither the caption nor the event is touched. The caption is refreshed before the callback, so
// listeners see the new state.
void Dropdown::Set(int v, bool sendCallback) {
    if (options.empty()) return;
    v = std::clamp(v, 0, int(options.size()) - 1);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

// options is public and may have been changed directly, so the index is checked again here; out of
// range blanks the caption and disables the image.
void Dropdown::RefreshShownValue() {
    bool has = value_ >= 0 && value_ < int(options.size());
    if (Text* t = captionText.Get()) t->text = has ? options[size_t(value_)].text : "";
    if (Image* i = captionImage.Get()) {
        i->sprite = has ? options[size_t(value_)].image : nullptr;
        i->SetEnabled(bool(i->sprite));
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// Resets the index without raising onValueChanged; options added afterwards show the first one,
// again without an event.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActive() || !IsInteractable()) return;
    Canvas* root = RootCanvasOf(gameObject());
    RectTransform* own = rectTransform();
    if (!root || !root->rectTransform() || !own) return;
    float scale = root->scaleFactor();
    Transform* rootT = root->transform();

    GameObject* blocker = OverlayCanvas("Blocker", rootT, kListSortingOrder - 1);
    blocker->rectTransform()->Stretch();
    blocker->AddComponent<Image>()->color = Color::clear();
    // The listeners hold a Ref, not `this`, and test it, since the dropdown may be gone by the
    // time of a click.
    Ref<Dropdown> self(this);
    blocker->AddComponent<Button>()->onClick.AddListener([self] { if (self) self->Hide(); });

    GameObject* list = OverlayCanvas("Dropdown List", rootT, kListSortingOrder);
    list->rectTransform()->Stretch();
    Rect slot = own->WorldRect();
    for (size_t i = 0; i < options.size(); ++i) {
        // Moves down one row before placing each item: a dropdown at y 500 with height 80 gets
        // items at 420, 340 and so on.
        slot.y -= slot.height;
        GameObject* item = GameObject::CreateUI("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        PlaceOnScreen(item->rectTransform(), slot, scale);
        item->AddComponent<Image>();
        int index = int(i);
        item->AddComponent<Button>()->onClick.AddListener([self, index] {
            if (!self) return;
            self->SetValue(index);
            self->Hide();
        });
        GameObject* label = GameObject::CreateUI("Item Label", item->transform());
        label->rectTransform()->Stretch();
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        // Keeps the label from taking the hits meant for the item's button.
        text->raycastTarget = false;
    }
    blocker_ = blocker;
    list_ = list;
}

// Clearing both references makes IsExpanded false at once, so Show can open a new list.
void Dropdown::Hide() {
    Object::Destroy(list_.Get());
    Object::Destroy(blocker_.Get());
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

}  // namespace engine
