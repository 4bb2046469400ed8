/*
 * Ties a label to a countdown timer. PopulateWithInfo stores the timer, writes the text once and
 * subscribes; from then on each change enters through OnTimerChanged, which rewrites the text
 * before it raises any event. The listeners hold a Ref to the widget, so a call that comes after
 * its destruction does nothing.
 */
#include "widgets/TimerUI.h"

#include <algorithm>
#include <cctype>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"

namespace Orvenna_Main {

namespace {

// Also true for an empty string, as all_of holds for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// Integer division drops the smaller units: 183900 s is 2 days, 3 hours and 5 minutes and gives
// "2D : 3H"; 307 s gives "5M : 7".
std::string TimerUI::FormatTime(std::int64_t seconds) {
    const std::int64_t days = seconds / 86400;
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    const std::int64_t rest = seconds % 60;
    if (days > 0) return std::to_string(days) + "D : " + std::to_string(hours) + "H";
    if (hours > 0) return std::to_string(hours) + "H : " + std::to_string(minutes) + "M";
    return std::to_string(minutes) + "M : " + std::to_string(rest);
}

void TimerUI::PopulateWithInfo(std::shared_ptr<Kestrune::TimerRuntime> timer, bool showIfExpired) {
    if (!timer) return;
    Timer = std::move(timer);
    this->showIfExpired = showIfExpired;
    // A new event drops the listeners of the previous binding, this widget's own included, so
    // repeated calls don't pile up.
    onTimeEnd = engine::Event<>();
    engine::Ref<TimerUI> self(this);
    onTimeEnd.AddListener([self] {
        auto* widget = self.Get();
        // An object that is already inactive is left so; otherwise showIfExpired would reopen a
        // widget that the screen had closed.
        if (widget && widget->gameObject()->activeInHierarchy()) widget->gameObject()->SetActive(widget->showIfExpired);
    });
    WriteText();
    subscription_.Follow(Timer->onValueChanged, [self](std::int64_t, std::int64_t now) {
        if (auto* widget = self.Get()) widget->OnTimerChanged(now);
    });
    isInitialized = subscription_.following();
    // Timer has to be set by now, because OnEnable switches an object without one off again.
    gameObject()->SetActive(Timer->TimeRemain() > 0 || this->showIfExpired);
}

void TimerUI::WriteText() {
    auto* label = TextField.Get();
    if (!label || !Timer) return;
    auto& controller = Kestrune::GameController::Instance();
    const std::int64_t remaining = Timer->TimeRemain();
    // Without showIfExpired, a remaining time of 0 falls through to the format and reads "0M : 0".
    if (showIfExpired && remaining <= 0) {
        label->SetText(controller.GetTranslate("EXPIRED"));
        return;
    }
    std::string text = FormatTime(remaining);
    if (!IsBlank(prefix)) text = controller.GetTranslate(prefix) + " " + text;
    label->SetText(std::move(text));
}

void TimerUI::OnTimerChanged(std::int64_t newValue) {
    WriteText();
    onValueChangedDelegate.Invoke();
    if (newValue > 0) return;
    // Taken out before it runs, so a listener that populates the widget again keeps its new event.
    engine::Event<> ended = std::move(onTimeEnd);
    onTimeEnd = engine::Event<>();
    ended.Invoke();
}

void TimerUI::OnEnable() {
    if (!Timer) gameObject()->SetActive(false);
}

void TimerUI::OnDestroy() {
    onTimeEnd.RemoveAllListeners();
    subscription_.Reset();
    isInitialized = false;
}

TimerUI* TimerUI::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {400, 80});
    auto* timer = root->AddComponent<TimerUI>();
    timer->TextField = ui::AddText(root, "", 36);
    return timer;
}

}  // namespace Orvenna_Main
