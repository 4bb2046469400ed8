// The countdown text: expiry, the one-shot end event and the subscription it keeps.
#include <memory>
#include <string>

#include "core/controller/Localisation.h"
#include "model/player/TimerRuntime.h"
#include "tests/widgets/values/ValuesFixture.h"
#include "widgets/TimerUI.h"

namespace values_test {
namespace {

using Kestrune::TimerRuntime;
using Orvenna_Main::TimerUI;

class TimerUITest : public ValuesTest {
protected:
    void SetUp() override {
        ValuesTest::SetUp();
        widget = Make<TimerUI>("Widgets/TimerUI");
        ASSERT_NE(widget, nullptr);
    }
    std::string Text() const { return widget->TextField->text; }
    // Reads the object's own active flag, so it reports the widget hiding itself and not the state
    // of its parents.
    bool Shown() const { return widget->gameObject()->activeSelf(); }

    TimerUI* widget = nullptr;
};

TEST_F(TimerUITest, WithoutATimerTheWidgetHidesItself) {
    EXPECT_FALSE(Shown());
    // Asking to show an expired timer makes no difference when there is no timer at all.
    widget->PopulateWithInfo(nullptr, true);
    EXPECT_FALSE(Shown());
}

TEST_F(TimerUITest, OutOfTimeReadsExpiredOnlyWhenAskedAndOtherwiseHides) {
    auto table = std::make_shared<Kestrune::TranslationTable>();
    table->Add("EN", "EXPIRED", "Over");
    table->Add("EN", "Finish in:", "Ends in:");
    Kestrune::Localisation::Install(table);
    widget->prefix = "Finish in:";
    widget->PopulateWithInfo(TimerRuntime::Create(65, "chest"), false);
    // 65 seconds split into 1 minute and 5 seconds, with no zero padding, and the prefix is looked
    // up in the table before it is shown.
    EXPECT_EQ(Text(), "Ends in: 1M : 5");
    EXPECT_TRUE(Shown());

    widget->PopulateWithInfo(TimerRuntime::Create(0, "shop"), true);
    EXPECT_EQ(Text(), "Over");
    EXPECT_TRUE(Shown());

    widget->PopulateWithInfo(TimerRuntime::Create(0, "boss"), false);
    EXPECT_FALSE(Shown());
    // The table is shared by the whole process; removing it lets later tests see the bare key, as
    // the "EXPIRED" check in the next test does.
    Kestrune::Localisation::Install(nullptr);
}

TEST_F(TimerUITest, TimeEndIsRaisedOncePerPopulate) {
    auto timer = TimerRuntime::Create(2, "arena");
    widget->PopulateWithInfo(timer, false);
    int ends = 0, changes = 0;
    widget->onTimeEnd.AddListener([&] { ++ends; });
    widget->onValueChangedDelegate.AddListener([&] { ++changes; });
    timer->DoTick();
    EXPECT_EQ(Text(), "0M : 1");
    timer->DoTick();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shown());  // ended without showIfExpired
    timer->SetTimeRemain(5);
    timer->SetTimeRemain(0);
    EXPECT_EQ(ends, 1);
    // The four changes are 2 to 1, 1 to 0, the set to 5 and the set back to 0. The second arrival
    // at 0 counts as a change but raises no further end event.
    EXPECT_EQ(changes, 4);

    timer->SetTimeRemain(1);
    widget->PopulateWithInfo(timer, true);
    // Added anew because filling discards the old listener; with both attached `ends` would reach
    // 3.
    widget->onTimeEnd.AddListener([&] { ++ends; });
    timer->DoTick();
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "EXPIRED");
}

TEST_F(TimerUITest, ATimerRecreatedUnderItsIdKeepsTheOneSubscription) {
    auto first = TimerRuntime::Create(100, "blessing");
    widget->PopulateWithInfo(first, false);
    auto second = TimerRuntime::Create(50, "blessing");  // takes over the first one's event
    widget->PopulateWithInfo(second, false);
    widget->PopulateWithInfo(second, false);
    // Three fills have gone by, two of them with this timer, and the event shared under the id
    // must still hold a single listener.
    EXPECT_EQ(second->onValueChanged->ListenerCount(), 1u);
    second->DoTick();
    EXPECT_EQ(Text(), "0M : 49");

    auto other = TimerRuntime::Create(30, "event");
    widget->PopulateWithInfo(other, false);
    EXPECT_EQ(second->onValueChanged->ListenerCount(), 0u);
    EXPECT_EQ(other->onValueChanged->ListenerCount(), 1u);
    // This timer goes from 49 to 48, yet the text must keep the 30 of the timer now shown.
    second->DoTick();
    EXPECT_EQ(Text(), "0M : 30");
}

TEST_F(TimerUITest, DestroyedWidgetStopsListening) {
    auto timer = TimerRuntime::Create(3, "cooldown");
    widget->PopulateWithInfo(timer, false);
    int ends = 0;
    widget->onTimeEnd.AddListener([&] { ++ends; });
    engine::Object::Destroy(widget->gameObject());
    app.Step();
    EXPECT_EQ(timer->onValueChanged->ListenerCount(), 0u);
    // Three ticks take the timer from 3 to 0, the point at which a widget still listening would
    // raise its end event.
    for (int i = 0; i < 3; ++i) timer->DoTick();  // must reach no destroyed view
    EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace values_test
