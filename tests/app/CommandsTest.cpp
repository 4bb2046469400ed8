// The commands of `kestrune --interactive`: click and drag through the event system, and lines
// that cannot be carried out.
#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "tests/app/ConsoleFixture.h"

namespace app_test {
namespace {

// Counts newline characters, so a message counts as one line only if it also ends with its
// newline.
size_t Lines(const std::string& s) { return size_t(std::count(s.begin(), s.end(), '\n')); }

class ClickTest : public ConsoleTest, public ::testing::WithParamInterface<const char*> {};

// Runs once with the label and once with the object's name. Both must press the same button, and
// clicks records the object's name in either case.
TEST_P(ClickTest, ClickFindsAButtonByItsLabelOrByItsObjectsName) {
    MakeButton("ButtonFight", MakeCanvas("Canvas"), "Fight");
    // Run hands the line over before it steps a frame, so without this step the command would meet
    // a button that has not yet lived through one.
    app.Step();
    EXPECT_EQ(Run(std::string("click ") + GetParam()), "");
    EXPECT_EQ(clicks, (std::vector<std::string>{"ButtonFight"}));
}

INSTANTIATE_TEST_SUITE_P(Names, ClickTest, ::testing::Values("Fight", "ButtonFight"));

TEST_F(ConsoleTest, ClickOnAButtonThatIsOffSaysWhyAndPressesNothing) {
    MakeButton("Fight", MakeCanvas("Canvas"), "Fight")->interactable = false;
    app.Step();
    std::string said = Run("click Fight");
    EXPECT_EQ(said, "cannot click 'Canvas/Fight': 'Canvas/Fight' is not interactable\n");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ConsoleTest, MissingButtonIsOneLineWithTheButtonsAndCommandsAndNoTouch) {
    MakeButton("Fight", MakeCanvas("Canvas"), "Fight");
    app.Step();
    std::string said = Run("click Flee");
    EXPECT_EQ(said, std::string("no button 'Flee' on screen (buttons: [Fight]); commands: ") +
                        Kestrune::App::Commands::kList + "\n");
    // Run keeps stepping while an action is busy, so this would also hold after a click that had
    // finished. The empty click list below rules that out.
    EXPECT_FALSE(actions.Busy());
    app.Step();
    EXPECT_EQ(EventSystem::Current().GetPointer(0), nullptr);
    EXPECT_TRUE(clicks.empty());
}

class RefusedLineTest : public ConsoleTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedLineTest, PrintsOneLineWithTheCommandsAndChangesNothing) {
    MakeButton("Fight", MakeCanvas("Canvas"), "Fight");
    app.Step();
    std::string said = Run(GetParam());
    EXPECT_EQ(Lines(said), 1u) << said;
    EXPECT_NE(said.find(std::string("; commands: ") + Kestrune::App::Commands::kList), std::string::npos) << said;
    EXPECT_FALSE(commands.quit());
    // Run passes 0 as the current time, so an accepted wait of 2 seconds would leave 2 here.
    EXPECT_EQ(commands.waitUntil(), 0);
    EXPECT_FALSE(actions.Busy());
    EXPECT_TRUE(clicks.empty());
}

// The lines cover an unknown word, a command with a capital letter, missing arguments, a wait that
// is not a number, and names that match nothing on screen.
INSTANTIATE_TEST_SUITE_P(Refused, RefusedLineTest,
                         ::testing::Values("dance", "Click Fight", "click", "wait", "wait soon", "drag Fight",
                                           "type", "drag Nowhere Fight", "type Nobody Odin"));

TEST_F(ConsoleTest, EmptyLineSaysNothing) { EXPECT_EQ(Run("   "), ""); }

TEST_F(ConsoleTest, WaitAndQuitAreKept) {
    // Called directly because Run passes 0 as the time, which would hide whether the wait is added
    // to it. Here 10 + 2.5 gives 12.5.
    commands.Run("wait 2.5", 10);
    EXPECT_EQ(commands.waitUntil(), 12.5);
    commands.Run("quit", 10);
    EXPECT_TRUE(commands.quit());
}

class DragTest : public ConsoleTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas("Canvas");
        // The card spans x from -500 to -300 and the slot from 300 to 500, so they never overlap
        // and a drop on the slot needs a real move. Both recorders write to the one events list,
        // which makes the order of their calls comparable.
        GameObject* card = MakePanel("Card", canvas, {200, 200}, {-400, 0});
        card->AddComponent<ui_test::Recorder>(&events);
        MakeText("Label", card, "Fire Card");
        MakePanel("Slot", canvas, {200, 200}, {400, 0})->AddComponent<ui_test::Recorder>(&events);
        app.Step();
    }
    bool Saw(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    GameObject* canvas = nullptr;
};

TEST_F(DragTest, DragCarriesTheCardOntoTheSlotAsAFingerWould) {
    // The quotes keep the two-word label together as one argument. The label is a child of the
    // card, yet naming it drags the card.
    EXPECT_EQ(Run("drag \"Fire Card\" Slot"), "");
    auto begin = std::find(events.begin(), events.end(), "begin Card");
    auto drop = std::find(events.begin(), events.end(), "drop Slot");
    auto end = std::find(events.begin(), events.end(), "end Card");
    ASSERT_NE(drop, events.end());
    // Positions in the shared list stand for time. A begin that never came would sit at
    // events.end() and fail this comparison.
    EXPECT_LT(begin, drop);
    EXPECT_LT(drop, end);
}

TEST_F(DragTest, DropOnACoveredSlotSaysWhatCoversIt) {
    // Centred on the slot and larger, 300 against 200, so no part of the slot stays free. It is
    // made after the slot under the same canvas and so lies over it.
    MakePanel("Cover", canvas, {300, 300}, {400, 0});
    app.Step();
    // rfind from position 0 with result 0 means "starts with", which leaves the rest of the
    // message open.
    EXPECT_EQ(Run("drag Card Slot").rfind("cannot drop on 'Canvas/Slot': it is covered by 'Canvas/Cover'", 0), 0u);
    EXPECT_FALSE(Saw("drop Slot"));
}

TEST_F(DragTest, DragOfWhatTakesNoDragSaysSoAndTouchesNothing) {
    // Unlike the card it gets no Recorder, so nothing on it takes a drag. The empty events list
    // then shows that the card and the slot were not touched either.
    MakePanel("Stone", canvas, {200, 200}, {0, 800});
    app.Step();
    EXPECT_EQ(Run("drag Stone Slot"), "cannot drag 'Canvas/Stone': nothing there handles a drag\n");
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace app_test
