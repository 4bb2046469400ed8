#pragma once
// The card drawn in the scene's 3D space of sprites and text meshes (summon scene, catalogue, hero
// pick, prize and found-card views): name, mana cost, attack, health, speed and level, the picture
// with its material, the card back of its fraction with the face and frame materials, the star
// line of its tier and of its rarity. It follows the card's "LEVEL", "HEALTH", "ATTACK" and
// "SPEED" change events (one subscription each, moved by the next fill) and shows each change in
// green above the base, red below, white when equal, with a pulse.
//
// A tap on its collider raises _cardViewEvent with the card while needPreview is on; every fill
// replaces _cardViewEvent with a new, empty event, so hosts add their listeners after it. Inside a
// popup it is switched off while another popup lies above (see RegisterCardViewTemplates).
// Destroyed (by its owner or by the card's CardDestroyer), it stops following the card, drops its
// click listeners and completes its tweens. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "cards/CardStatFollower.h"
#include "cards/CardViewEvent.h"
#include "engine/media/SortingGroup.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TextMesh.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Stat.h"
#include "widgets/NumberFormat.h"

class Card3D : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // Set in the template.
    engine::Ref<engine::SpriteRenderer> FrameFront;
    engine::Ref<engine::SpriteRenderer> FrameBack;
    engine::Ref<engine::SpriteRenderer> CardShirt;
    engine::Ref<engine::SpriteRenderer> cardSprite;
    engine::Ref<engine::SpriteRenderer> EvolutionSprite;
    engine::Ref<engine::SortingGroup> face;
    engine::Ref<engine::TextMesh> costText;
    engine::Ref<engine::TextMesh> attackText;
    engine::Ref<engine::TextMesh> healthText;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::TextMesh> speedText;
    engine::Ref<engine::GameObject> Rarity;  // the stars line, with a sprite renderer
    engine::Ref<engine::GameObject> Star;
    // Effects the summon scene switches on by rarity.
    std::vector<engine::Ref<engine::GameObject>> AurasList;
    std::vector<engine::Ref<engine::GameObject>> RareStarsList;
    std::vector<engine::Ref<engine::GameObject>> SalutesList;

    CardViewEvent _cardViewEvent;
    // Popups that cover the scene switch it off on every 3D card while they are open.
    bool needPreview = true;
    Kestrune::NumberFormat _format{" "};

    const std::shared_ptr<Kestrune::CardRuntime>& card() const { return card_; }

    // Shows the card and follows its stats.
    virtual void PopulateWithInfo(std::shared_ptr<Kestrune::CardRuntime> card);
    // needPreview = enabled; on adds the listener that opens the card info popup, off removes every
    // listener of the click event.
    void SetBasePreview(bool enabled);
    // The stat's effective value on the label in its preview colour; pulses when doScale and the
    // label is not pulsing already. Nothing without the label or the stat.
    void UpdateStatText(engine::TextMesh* text, const Kestrune::Stat* stat, bool doScale);
    // The level label red, else white.
    void MarkLevelStatRed(bool enable);
    // Stops listening to the card's CardDestroyer and destroys the view's object.
    void Destroyer();

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDestroy() override;

    // The template "Cards/Card3D".
    static Card3D* Build(engine::Transform* parent, const std::string& name);

private:
    void ShowArt(const Kestrune::CardRuntime& card);

    std::shared_ptr<Kestrune::CardRuntime> card_;
    std::shared_ptr<Kestrune::Stat> levelStat_;
    std::shared_ptr<Kestrune::Stat> healthStat_;
    std::shared_ptr<Kestrune::Stat> attackStat_;
    std::shared_ptr<Kestrune::Stat> speedStat_;
    Kestrune::CardStatFollower follow_;
};
