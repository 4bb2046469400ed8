#pragma once
// The full-size list card of the reserve and stash lists, the army editor, the found-card popup
// and profiles: attack, health, speed and mana cost, the picture, the evolution mark, the
// ready-to-evolve mark and a rarity frame (a CardframeUI with the name, level and fraction icon)
// instantiated from the template of the card's rarity class. It follows the card's "LEVEL",
// "HEALTH", "ATTACK" and "SPEED" change events (one subscription each, moved by the next fill)
// and shows each change in green above the base, red below, white when equal, with a pulse.
//
// Pooled views are filled again with other cards: the frame is kept for the same rarity, the
// picture for the same art and the evolution mark for the same tier; all else is redrawn. Every
// fill replaces _cardViewEvent, DropedBack and CardChangePosition with new, empty events, so hosts
// add their listeners after it; hosts click through `button` (nothing here raises
// _cardViewEvent). Destroyed, it stops following the card, drops its click listeners and
// completes its tweens. Main loop only.
#include <memory>
#include <string>

#include "cards/CardStatFollower.h"
#include "cards/CardViewEvent.h"
#include "cards/CardframeUI.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Stat.h"
#include "widgets/ChangePosition.h"
#include "widgets/NumberFormat.h"
#include "widgets/PoolElement.h"

class CardFull_UI : public engine::Behaviour, public Pool::IPooledView {
public:
    // Set in the template.
    engine::Ref<engine::Text> healthText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> speedText;
    engine::Ref<engine::Text> manaText;
    engine::Ref<engine::Image> pictureSprite;
    engine::Ref<engine::Image> EvolutionSprite;
    engine::Template commonFrame;
    engine::Template rareFrame;
    engine::Template epicFrame;
    engine::Ref<engine::GameObject> evolveBower;  // may be absent
    engine::Ref<engine::Button> button;           // hosts add their click listeners here
    engine::Ref<engine::ParticleSystem> ps_Salute;  // played by the found-card popup

    CardViewEvent _cardViewEvent;
    engine::Event<> DropedBack;  // raised by the drag handling
    Kestrune::ChangePosition CardChangePosition;  // raised by the drag handling
    bool needPreview = true;
    engine::Ref<CardframeUI> _cardframe;
    engine::MaterialPtr _material;  // the picture's effect material; null while card effects are off
    Kestrune::NumberFormat _format{" "};
    int manaCost = 0;

    const std::shared_ptr<Kestrune::CardRuntime>& card() const { return card_; }
    void SetCard(std::shared_ptr<Kestrune::CardRuntime> value) { card_ = std::move(value); }

    // Shows the card and follows its stats; lightVersion draws the picture without its material.
    virtual void PopulateWithInfo(std::shared_ptr<Kestrune::CardRuntime> card, bool lightVersion);
    // needPreview = enabled; on adds the listener that opens the card info popup, off removes every
    // listener of the click event.
    void SetBasePreview(bool enabled);
    // The stat's effective value on the label in its preview colour, with a pulse. Nothing without
    // the label or the stat.
    void UpdateStatText(engine::Text* text, const Kestrune::Stat* stat);

    void OnDestroy() override;
    // Given back to its pool: it stops following its card and drops the hosts' click listeners,
    // so a parked or reused view never reacts for the card it showed; its art stays for reuse.
    void OnBackToPool() override;

    // The template "Cards/CardFull_UI".
    static CardFull_UI* Build(engine::GameObject* parent, const std::string& name);

private:
    void ShowFrame(const Kestrune::CardRuntime* previous, const Kestrune::CardRuntime& card);
    void ShowPicture(const Kestrune::CardRuntime* previous, const Kestrune::CardRuntime& card, bool lightVersion);
    void FollowStats(const Kestrune::CardRuntime& card);

    std::shared_ptr<Kestrune::CardRuntime> card_;
    std::shared_ptr<Kestrune::Stat> levelStat;
    std::shared_ptr<Kestrune::Stat> healthStat;
    std::shared_ptr<Kestrune::Stat> attackStat;
    std::shared_ptr<Kestrune::Stat> speedStat;
    std::shared_ptr<Kestrune::Stat> expStat;  // never set
    Kestrune::CardStatFollower follow_;
};
