#pragma once
// What a card view owns to follow its card: a listener per followed stat, keyed by the stat's name,
// and at most one on the card's CardDestroyer; Show is the views' one drawing of a stat. A Follow
// moves that name's listener to the new card's stat (the same stat keeps its listener, a card
// without the stat leaves the name unfollowed). Reset, and the destructor, drop every listener.
// Listeners run only while their view exists. Main loop only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "cards/CardViewParts.h"
#include "engine/media/TextMesh.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "widgets/NumberFormat.h"
#include "widgets/Subscription.h"

namespace Kestrune {

class CardStatFollower {
public:
    struct Look {
        const NumberFormat* format = nullptr;  // null: plain decimal
        bool keepOwnColour = false;  // at the base a colour other than green or red stays, else white
        bool pulseOverPulse = false;  // else no new pulse while the label is pulsing
        engine::Vector3 peak{1.4f, 1.4f, 1};
        float up = 0.2f, down = 0.1f;  // seconds to the peak and back to 1
        engine::TweenId id;
    };

    // The effective value on the label, green above the base, red below; with `pulse`, the label
    // scales to the peak and back (completing the label's tweens completes it). Nothing without
    // the label. Label: engine::Text or engine::TextMesh.
    template <class Label>
    static void Show(Label* label, const Stat& stat, const Look& look, bool pulse);

    // On a change of the stat: the view, the stat and whether the value changed (undoing a preview
    // raises equal values).
    template <class View>
    using OnChange = std::function<void(View& view, const Stat& stat, bool changed)>;

    // The card's stat `name` (null when it has none), followed for `view` from now on.
    template <class View>
    std::shared_ptr<Stat> Follow(View* view, const CardRuntime& card, const std::string& name,
                                 std::type_identity_t<OnChange<View>> onChange) {
        auto stat = CardViewParts::StatOf(card, name);
        engine::Ref<View> self(view);
        std::weak_ptr<Stat> followed = stat;  // the stat owns the listener
        stats_[name].Follow(ChangeEventOf(stat), [self, followed, onChange](int oldValue, int newValue) {
            auto held = followed.lock();
            if (self && held) onChange(*self.Get(), *held, oldValue != newValue);
        });
        return stat;
    }

    // `destroy` runs on `view` when the card's CardDestroyer is raised.
    template <class View>
    void FollowDestroyer(View* view, const std::shared_ptr<CardRuntime>& card, void (View::*destroy)()) {
        engine::Ref<View> self(view);
        destroyer_.Follow(std::shared_ptr<engine::Event<>>(card, &card->CardDestroyer), [self, destroy] {
            if (self) (self.Get()->*destroy)();
        });
    }
    void DropDestroyer() { destroyer_.Reset(); }

    void Reset() {
        stats_.clear();
        destroyer_.Reset();
    }

private:
    std::map<std::string, Subscription<int, int>> stats_;
    Subscription<> destroyer_;
};

}  // namespace Kestrune
