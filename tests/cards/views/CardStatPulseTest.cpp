// The pulse each view plays on a followed stat's change: whether an equal-value change (the undoing
// of a preview) pulses, whether a change during a pulse adds another, and the pulse's depth and id.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cards/Card3D.h"
#include "cards/CardFull_UI.h"
#include "cards/CardIconUI.h"
#include "cards/CardView.h"
#include "cards/CardframeUI.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/cards/views/CardViewFixture.h"

namespace card_views_test {
namespace {

using CardStatPulseTest = CardViewTest;

// Runs one sequence of level changes against each of the four views and compares the pulse with
// that view's row of flags. A row's function makes the view, fills it and hands back its level
// label, whose transform carries the pulse. The steps build on each other: a first change, a
// second during its pulse, a kill that counts the tweens, then an equal-value change on a label at
// rest.
struct PulseCase {
    const char* name;
    // Returns the label as a Component, the common base through which its transform is reached and
    // its tweens are killed.
    std::function<engine::Component*(const std::shared_ptr<Kestrune::CardRuntime>&)> fillAndLevelLabel;
    bool pulsesOnEqual;
    // True if a change during a running pulse adds a second tween, false if one tween remains.
    bool stacks;
    // True if the pulse also grows the label along z, not just in its plane.
    bool scalesDepth;
    bool namedCardStat;
};

TEST_F(CardStatPulseTest, EachViewPulsesItsLevelByItsOwnRule) {
    const std::vector<PulseCase> cases = {
        {"CardView",
         [this](auto& c) -> engine::Component* {
             auto* view = Make<CardView>("Cards/CardView");
             view->FillCard(c);
             return view->cardLevelText.Get();
         },
         false, false, true, true},
        {"Card3D",
         [this](auto& c) -> engine::Component* {
             auto* view = Make<Card3D>("Cards/Card3D");
             view->PopulateWithInfo(c);
             return view->levelText.Get();
         },
         false, false, true, true},
        {"CardFull_UI",
         [this](auto& c) -> engine::Component* {
             auto* view = Make<CardFull_UI>("Cards/CardFull_UI");
             view->PopulateWithInfo(c, false);
             return view->_cardframe->level.Get();
         },
         true, true, false, false},
        {"CardIconUI",
         [this](auto& c) -> engine::Component* {
             auto* view = Make<Kestrune::CardIconUI>("Cards/CardIconUI");
             view->PopulateWithInfo(c);
             return view->sideText.Get();
         },
         false, false, false, false},
    };
    for (const auto& c : cases) {
        // Level 1 at the start, so the previews below take it to 2, then 3, then 3 again.
        auto card = MakeCard(5);
        engine::Component* label = c.fillAndLevelLabel(card);
        ASSERT_NE(label, nullptr) << c.name;
        Preview(StatOf(*card, "LEVEL"), 1);
        app.Step();
        EXPECT_TRUE(engine::Tweens::IsTweening(label->transform())) << c.name;
        EXPECT_EQ(label->transform()->localScale.z > 1, c.scalesDepth) << c.name;
        // Looks the id up among all tweens, not just this label's, so no named pulse of an earlier
        // view may still be running.
        EXPECT_EQ(engine::Tweens::IsTweening("CardStat"), c.namedCardStat) << c.name;
        Preview(StatOf(*card, "LEVEL"), 1);  // while the first pulse runs
        // Kill returns how many tweens it ended, which tells stacking (2) from a single pulse (1).
        // It also clears the label, so a tween seen after the next change must be new.
        EXPECT_EQ(engine::Tweens::Kill(label), c.stacks ? 2 : 1) << c.name;
        Preview(StatOf(*card, "LEVEL"), 0);  // raised with equal values
        EXPECT_EQ(engine::Tweens::IsTweening(label->transform()), c.pulsesOnEqual) << c.name;
        // Ends the list card's equal-value pulse, so the next view starts with none running.
        engine::Tweens::Kill(label);
    }
}

}  // namespace
}  // namespace card_views_test
