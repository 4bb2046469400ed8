/*
 * Moves a panel between a shown and a hidden coordinate on one axis and keeps the player's last
 * choice. Awake wires the buttons and calls Place, which computes both coordinates; Start then
 * applies the stored choice without a slide. Clicks store the choice before they call ShowPanel or
 * HidePanel, and both of these go through MoveOnAxis, whose callbacks switch the open button and,
 * after a hide, turn the bar's object off. Calling the two panel methods from code stores nothing.
 */
#include "widgets/SideBar.h"

#include <algorithm>
#include <cctype>

#include "core/controller/UiBuild.h"
#include "engine/object/ObjectRuntime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "model/config/Preferences.h"

namespace Orvenna_Main::Scripts::GUI {
namespace {

bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void SideBar::Awake() {
    _rectTransform = gameObject()->rectTransform();
    engine::Ref<SideBar> self(this);
    if (openButton) {
        openButton->onClick.RemoveAllListeners();
        openButton->onClick.AddListener([self] {
            if (!self) return;
            self->Remember(1);
            self->ShowPanel();
        });
    }
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([self] {
            if (!self) return;
            self->Remember(0);
            self->HidePanel(false);
        });
    }
    Place();
    // Place must come first, as it computes the hidden coordinate used here. Only the position
    // changes; the object stays active until Start decides.
    if (hideOnStart) MoveOnAxis(_tweenDistanceToHide, 0, nullptr, nullptr);
    if (openButton) openButton->gameObject()->SetActive(hideOnStart);
}

void SideBar::Place() {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    engine::Canvas::ForceUpdateCanvases();
    switch (position) {
    // Each bar hangs on its edge by the side that touches it, so at the start position it is on
    // screen and the hidden coordinate takes it just past that edge.
    case Position::TOP: rect->anchorMin = {0, 1}; rect->anchorMax = {1, 1}; rect->pivot = {0.5f, 1}; break;
    case Position::BOTTOM: rect->anchorMin = {0, 0}; rect->anchorMax = {1, 0}; rect->pivot = {0.5f, 0}; break;
    case Position::LEFT: rect->anchorMin = {0, 0}; rect->anchorMax = {0, 1}; rect->pivot = {0, 0.5f}; break;
    case Position::RIGHT: rect->anchorMin = {1, 0}; rect->anchorMax = {1, 1}; rect->pivot = {1, 0.5f}; break;
    }
    // The anchors take part in the rect's size, so size and position are read only after the
    // anchors have changed.
    engine::Canvas::ForceUpdateCanvases();
    _startPosition = customPaddingPosition ? rect->anchoredPosition() : engine::Vector2{0, 0};
    engine::Rect own = rect->rect();
    // With a start position of 0, a bar 300 high gets 320 at the top and -320 at the bottom; the
    // extra 20 puts it past the edge.
    switch (position) {
    case Position::TOP: _tweenDistanceToHide = own.height + _startPosition.y + 20; break;
    case Position::BOTTOM: _tweenDistanceToHide = -own.height - _startPosition.y - 20; break;
    case Position::LEFT: _tweenDistanceToHide = -own.width - _startPosition.x - 20; break;
    case Position::RIGHT: _tweenDistanceToHide = own.width + _startPosition.x + 20; break;
    }
}

void SideBar::Start() {
    bool hidden = (hideOnStart && IsBlank(barID)) || Kestrune::Preferences::Current().GetInt(PreferenceKey(barID), 0) <= 0;
    // A zero time makes MoveOnAxis finish within the call, so the stored state appears without a
    // slide.
    tweenTime = 0;
    if (hidden) HidePanel(false);
    else ShowPanel();
    tweenTime = 0.7f;
}

void SideBar::ShowPanel() {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    engine::Ref<engine::Button> open = openButton;
    float to = Vertical() ? _startPosition.y : _startPosition.x;
    MoveOnAxis(to, tweenTime, [open] {
        if (open) open->gameObject()->SetActive(false);
    }, nullptr);
}

void SideBar::HidePanel(bool hideAlsoOpenButton) {
    engine::Ref<SideBar> self(this);
    // Passing true leaves the open button as it is rather than hiding it. The bar's object goes
    // off only on completion, so the slide can be seen.
    MoveOnAxis(_tweenDistanceToHide, tweenTime, nullptr, [self, hideAlsoOpenButton] {
        if (!self) return;
        if (!hideAlsoOpenButton && self->openButton) self->openButton->gameObject()->SetActive(true);
        self->gameObject()->SetActive(false);
    });
}

void SideBar::MoveOnAxis(float to, float seconds, std::function<void()> onStart, std::function<void()> onComplete) {
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    // A hide still running would otherwise reach its end after a newer show and switch the bar's
    // object off.
    engine::Tweens::Kill(rect);
    if (seconds <= 0) {
        // The immediate path keeps the order of a tween: start action, new position, completion
        // action. The coordinate on the other axis is kept.
        if (onStart) onStart();
        engine::Vector2 p = rect->anchoredPosition();
        (Vertical() ? p.y : p.x) = to;
        rect->SetAnchoredPosition(p);
        if (onComplete) onComplete();
        return;
    }
    engine::Tween move = Vertical() ? engine::Tweens::AnchorMoveY(rect, to, seconds) : engine::Tweens::AnchorMoveX(rect, to, seconds);
    if (onStart) move.OnStart(std::move(onStart));
    if (onComplete) move.OnComplete(std::move(onComplete));
}

void SideBar::Remember(int open) const {
    if (IsBlank(barID)) return;
    Kestrune::Preferences::Current().SetInt(PreferenceKey(barID), open);
}

SideBar* BuildSideBar(engine::GameObject* parent, std::string name, SideBar::Position position, engine::Vector2 size,
                      std::string barID, engine::Vector2 openButtonAt) {
    namespace ui = Kestrune::UiBuild;
    auto& runtime = engine::ObjectRuntime::Current();
    runtime.BeginConstruction();  // the bar places itself once its buttons are wired
    auto* go = ui::Child(parent, std::move(name), {0, 0}, size);
    ui::AddImage(go, {0.12f, 0.1f, 0.09f, 0.95f});
    auto* close = ui::Child(go, "CloseButton", {0, size.y / 2 - 90}, {240, 120});
    ui::AddImage(close, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Stretched(close, "Text"), "Close", 44);
    // The open button is a child of the parent, not of the bar: inside the bar it would vanish
    // with it when a hide ends.
    auto* open = ui::Child(parent, "OpenButton", openButtonAt, {240, 120});
    ui::AddImage(open, {0.55f, 0.36f, 0.12f, 1});
    ui::AddText(ui::Stretched(open, "Text"), "Open", 44);
    auto* bar = go->AddComponent<SideBar>();
    bar->position = position;
    bar->barID = std::move(barID);
    bar->closeButton = close->AddComponent<engine::Button>();
    bar->openButton = open->AddComponent<engine::Button>();
    runtime.EndConstruction();
    return bar;
}

}  // namespace Orvenna_Main::Scripts::GUI
