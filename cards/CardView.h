#pragma once
// The large card of the card info popup: name, mana cost, attack, health, speed and level, the
// rarity colour on its frame parts, the fraction icon, the evolution mark and the picture. It
// follows the "ATTACK", "HEALTH", "LEVEL" and "SPEED" change events of the card it shows (one
// subscription each, moved by the next fill) and shows each change in green above the base, red
// below, white when equal, with a pulse. The evolution mark and the rarity are drawn at the fill
// only. A click raises onCardClickEvent with the card while needPreview is on.
//
// Destroyed (by its owner or by the card's CardDestroyer), it stops following the card, drops its
// click listeners and completes its tweens. Main loop only.
#include <memory>
#include <string>

#include "cards/CardStatFollower.h"
#include "cards/CardViewEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Stat.h"
#include "widgets/NumberFormat.h"

class CardView : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr const char* COMPONENTSFOLDER = "CardComponents/";
    static constexpr const char* EVOLUTIONFOLDER = "EvolutionIcons/";
    static constexpr const char* FRACTIONFOLDER = "FractionIcons/";

    // Set in the template.
    engine::Ref<engine::Image> topFrame;
    engine::Ref<engine::Image> bottomFrame;
    engine::Ref<engine::Image> fractionCircle;
    engine::Ref<engine::Image> fractionIcon;
    engine::Ref<engine::Image> evolutionImage;
    engine::Ref<engine::Image> cardSprite;
    engine::Ref<engine::Text> manacostText;
    engine::Ref<engine::Text> cardNameText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::Text> cardLevelText;
    engine::Ref<engine::Text> speedText;

    CardViewEvent onCardClickEvent;
    bool needPreview = true;
    Kestrune::NumberFormat _format{" "};

    const std::shared_ptr<Kestrune::CardRuntime>& Card() const { return _card; }

    // Shows the card and follows its stats. The level shows the "LEVEL" base value until its first
    // change.
    void FillCard(std::shared_ptr<Kestrune::CardRuntime> card);
    // needPreview = enabled; on adds the listener that opens the card info popup, off removes every
    // listener of the click event.
    void SetBasePreview(bool enabled);
    // The stat's effective value on the label in its preview colour; pulses when doScale and the
    // label is not pulsing already. Nothing without the label or the stat.
    void UpdateStatText(engine::Text* text, const Kestrune::Stat* stat, bool doScale);
    // The level label red, else white.
    void MarkLevelStatRed(bool enable);
    // Stops listening to the card's CardDestroyer and destroys the view's object.
    void Destroyer();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

    // The template "Cards/CardView".
    static CardView* Build(engine::GameObject* parent, const std::string& name);

private:
    std::shared_ptr<Kestrune::CardRuntime> _card;
    std::shared_ptr<Kestrune::Stat> _attackStat;
    std::shared_ptr<Kestrune::Stat> _healthStat;
    std::shared_ptr<Kestrune::Stat> _levelStat;
    std::shared_ptr<Kestrune::Stat> _speedStat;
    std::shared_ptr<Kestrune::Stat> _expStat;  // never set
    Kestrune::CardStatFollower follow_;
};
