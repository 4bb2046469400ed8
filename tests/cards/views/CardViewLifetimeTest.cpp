// Change subscriptions: one per view, moved by a refill, gone with the view, so no change reaches a
// destroyed view; and the card's CardDestroyer taking its large and 3D views along.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cards/Card3D.h"
#include "cards/CardFull_UI.h"
#include "cards/CardIconUI.h"
#include "cards/CardView.h"
#include "tests/cards/views/CardViewFixture.h"

namespace card_views_test {
namespace {

using CardLifetimeTest = CardViewTest;

// Counts the listeners on a card's events before and after its views are refilled or destroyed.
// Count() takes a snapshot as a Listeners value, and Kinds() says for each view what that snapshot
// must be while the view is filled. A refill must move the counts to the new card, and a destroyed
// view must bring them to zero. The last test raises CardDestroyer and checks which views go with
// the card.
struct Listeners {
    size_t level, attack, health, speed, destroyer;
    friend bool operator==(const Listeners&, const Listeners&) = default;
};
// Lets a failed comparison print the counts by name.
std::ostream& operator<<(std::ostream& out, const Listeners& l) {
    return out << "{level " << l.level << ", attack " << l.attack << ", health " << l.health << ", speed " << l.speed
               << ", destroyer " << l.destroyer << "}";
}
// Counts all listeners on the card, whoever added them, so a test needs a card that just the view
// under test has been filled with.
Listeners Count(Kestrune::CardRuntime& card) {
    return {StatOf(card, "LEVEL").onValueChanged.ListenerCount(), StatOf(card, "ATTACK").onValueChanged.ListenerCount(),
            StatOf(card, "HEALTH").onValueChanged.ListenerCount(), StatOf(card, "SPEED").onValueChanged.ListenerCount(),
            card.CardDestroyer.ListenerCount()};
}

// Each view: its template, a fill, and what it follows.
struct ViewKind {
    const char* path;
    // Takes the bare object, so one signature fits all four; each fill fetches its own component.
    std::function<void(engine::GameObject*, const std::shared_ptr<Kestrune::CardRuntime>&)> fill;
    // The counts a single filled view leaves on its card. The icon follows the level alone, and
    // the list card and the icon do not listen to CardDestroyer.
    Listeners follows;
};
const std::vector<ViewKind>& Kinds() {
    static const std::vector<ViewKind> kinds = {
        {"Cards/CardView", [](auto* go, auto& c) { go->template GetComponent<CardView>()->FillCard(c); }, {1, 1, 1, 1, 1}},
        {"Cards/CardFull_UI", [](auto* go, auto& c) { go->template GetComponent<CardFull_UI>()->PopulateWithInfo(c, false); },
         {1, 1, 1, 1, 0}},
        {"Cards/Card3D", [](auto* go, auto& c) { go->template GetComponent<Card3D>()->PopulateWithInfo(c); }, {1, 1, 1, 1, 1}},
        {"Cards/CardIconUI", [](auto* go, auto& c) { go->template GetComponent<Kestrune::CardIconUI>()->PopulateWithInfo(c); },
         {1, 0, 0, 0, 0}},
    };
    return kinds;
}

TEST_F(CardLifetimeTest, RefillMovesEverySubscriptionToTheNewCard) {
    for (const auto& kind : Kinds()) {
        auto first = MakeCard(5);
        auto second = MakeCard(5);
        auto* go = engine::Instantiate(engine::Resources::Load(kind.path));
        kind.fill(go, first);
        EXPECT_EQ(Count(*first), kind.follows) << kind.path;
        // Filling again with the same card must drop the old subscriptions before adding new ones;
        // otherwise the counts would be 2.
        kind.fill(go, first);
        EXPECT_EQ(Count(*first), kind.follows) << kind.path << " filled twice with one card";
        kind.fill(go, second);
        EXPECT_EQ(Count(*first), (Listeners{0, 0, 0, 0, 0})) << kind.path;
        EXPECT_EQ(Count(*second), kind.follows) << kind.path;
    }
}

TEST_F(CardLifetimeTest, DestroyedViewsLeaveNoListenerOnTheirCard) {
    for (const auto& kind : Kinds()) {
        auto card = MakeCard(5);
        auto* go = engine::Instantiate(engine::Resources::Load(kind.path));
        kind.fill(go, card);
        Preview(StatOf(*card, "LEVEL"), 1);  // a pulse is running when the view goes
        engine::Object::Destroy(go);
        // Lets the destruction take effect before the listeners are counted.
        app.Step();
        EXPECT_EQ(Count(*card), (Listeners{0, 0, 0, 0, 0})) << kind.path;
        // Changes after the view is gone: a subscription left behind would now call into a
        // destroyed view.
        Preview(StatOf(*card, "LEVEL"), 1);
        Preview(StatOf(*card, "ATTACK"), 5);
        // Lets time pass, so that a pulse still running on the destroyed label would be advanced
        // too.
        app.Advance(1);
    }
}

TEST_F(CardLifetimeTest, CardDestroyerTakesTheLargeAnd3DViewsAlong) {
    auto card = MakeCard(5);
    auto* large = Make<CardView>("Cards/CardView");
    auto* card3D = Make<Card3D>("Cards/Card3D");
    auto* list = Make<CardFull_UI>("Cards/CardFull_UI");
    large->FillCard(card);
    card3D->PopulateWithInfo(card);
    list->PopulateWithInfo(card, false);
    // Taken before the event, because a Ref turns false once its object is destroyed, which a raw
    // pointer cannot show.
    engine::Ref<CardView> largeRef(large);
    engine::Ref<Card3D> card3DRef(card3D);
    engine::Ref<CardFull_UI> listRef(list);
    // Both listening views are filled with this card, so one call has to remove the two of them.
    card->CardDestroyer.Invoke();
    app.Step();
    EXPECT_FALSE(largeRef);
    EXPECT_FALSE(card3DRef);
    EXPECT_TRUE(listRef);  // the list card does not listen to it
    EXPECT_EQ(Count(*card), (Listeners{1, 1, 1, 1, 0}));  // the list card's four
}

}  // namespace
}  // namespace card_views_test
