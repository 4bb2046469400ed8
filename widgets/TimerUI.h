#pragma once
// The countdown text of a TimerRuntime: "1D : 1H", "1H : 0M", "1M : 5" (days and hours, hours and
// minutes, or minutes and seconds), with a translated prefix, or the translation of "EXPIRED" once
// the time is out and showIfExpired is set. It follows the change event of the timer it was given
// last, once: re-binding the same timer, or one that took over its event (a timer re-created under
// the same ID), adds nothing; a timer with another event moves the subscription. Each change
// rewrites the text and raises onValueChangedDelegate; a change to 0 or less raises onTimeEnd once
// per PopulateWithInfo.
//
// Becoming active without a timer hides its object. Destroyed, it empties onTimeEnd and stops
// listening. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "model/player/TimerRuntime.h"
#include "widgets/Subscription.h"

namespace Orvenna_Main {

class TimerUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TextField;  // callers may point it at a label of their own
    std::shared_ptr<Kestrune::TimerRuntime> Timer;
    std::string prefix;  // translated and put before the time when not blank
    bool showIfExpired = false;
    engine::Event<> onValueChangedDelegate;  // after every change of the followed timer
    // Replaced at every PopulateWithInfo: add listeners after that call.
    engine::Event<> onTimeEnd;
    bool isInitialized = false;  // following a timer's change event

    // A null timer does nothing. Otherwise shows the timer and follows it; the object is active
    // exactly when time remains or showIfExpired is set. When the time runs out the object takes
    // the state showIfExpired, if it is still active then.
    void PopulateWithInfo(std::shared_ptr<Kestrune::TimerRuntime> timer, bool showIfExpired);

    // The time part of the text: "2D : 3H", "1H : 0M", "5M : 7" (no letter after the seconds).
    static std::string FormatTime(std::int64_t seconds);

    // The template "Widgets/TimerUI": one label.
    static TimerUI* Build(engine::GameObject* parent, const std::string& name);

    void OnEnable() override;
    void OnDestroy() override;

private:
    void WriteText();
    void OnTimerChanged(std::int64_t newValue);

    Kestrune::Subscription<std::int64_t, std::int64_t> subscription_;
};

}  // namespace Orvenna_Main
