#pragma once
// The small card icon of squad panels and combo rows: the picture, the level, the rarity and
// evolution marks and a frame in the colour of the card back of its fraction. It follows the
// card's "LEVEL" change event (one subscription, moved by the next fill): the level shows green
// above the base and red below; back at the base it turns white only when it was green or red, so
// a colour set in the template stays. A change that leaves the value as it was (the undoing of a
// preview) redraws without a pulse. Every fill replaces DropedBack and CardChangePosition with
// new, empty events (the drag handlers raise them). Destroyed, it stops following the level,
// drops the drag listeners and completes its tweens. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardStatFollower.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Stat.h"
#include "widgets/ChangePosition.h"
#include "widgets/PoolElement.h"

namespace Kestrune {

class CardIconUI : public engine::Behaviour, public Pool::IPooledView {
public:
    // Set in the template.
    engine::Ref<engine::Image> pictureSprite;
    engine::Ref<engine::Image> RaritySprite;
    engine::Ref<engine::Image> EvolutionSprite;
    engine::Ref<engine::Image> FrameImage;
    engine::Ref<engine::Image> glowSprite;
    engine::Ref<engine::Image> shadowSprite;
    engine::Ref<engine::Text> sideText;  // the level
    // Carried for the drag handlers, which do the dragging.
    bool AllowDragIt = false;
    std::vector<engine::Ref<engine::GameObject>> DropCollaiders;
    std::vector<engine::Ref<engine::GameObject>> SpecialDropCollaider;

    std::shared_ptr<CardRuntime> card;
    std::shared_ptr<Stat> levelStat;
    std::shared_ptr<Stat> attackStat;  // never set
    std::shared_ptr<Stat> healthStat;  // never set
    bool isSelected = false;
    engine::Event<> DropedBack;
    ChangePosition CardChangePosition;

    // Shows the card and follows its level.
    virtual void PopulateWithInfo(std::shared_ptr<CardRuntime> card);
    void OnDestroy() override;
    // Given back to its pool: it stops following its card's level and drops the drag listeners.
    void OnBackToPool() override;

    // Glow shown and shadow hidden when enabled, the reverse otherwise.
    void SetHighlightingEnabled(bool enabled);
    // The stat's effective value on the label; see the colour rule above; pulses when the label is
    // not pulsing already. Nothing without the label or the stat.
    void UpdateStatText(engine::Text* text, const Stat* stat);

    // The template "Cards/CardIconUI".
    static CardIconUI* Build(engine::GameObject* parent, const std::string& name);

private:
    CardStatFollower follow_;
};

}  // namespace Kestrune
