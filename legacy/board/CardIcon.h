#pragma once
// One card of a multi-card squad as a small board token of the older battle scene: picture, level,
// evolution stars, shirt-tinted frame, a lead bar following the card's "SPEED", glow, shadow and
// the fog of a dead squad. Made from the squad view's member template only. Main loop only.
#include <memory>

#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TextMesh.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "model/cards/CardRuntime.h"
#include "model/player/Stat.h"
#include "widgets/Subscription.h"

namespace Kestrune {

class CardIcon : public engine::Behaviour {
public:
    static constexpr const char* kTemplate = "Legacy/CardIcon";

    // Set in the template.
    engine::MaterialPtr ChargedBar;
    engine::Ref<engine::SpriteRenderer> EvolutionSprite, fogSprite, glowSprite, shadowSprite, leadSprite, FrameImage,
        pictureSprite;
    engine::Ref<engine::ParticleSystem> FrontParticles, LeadBarParticles;
    engine::Ref<engine::TextMesh> sideText;

    float leadPosition = 0;  // the bar's empty x, recorded at filling
    engine::MaterialPtr OriginalMat;
    std::shared_ptr<CardRuntime> card;
    std::shared_ptr<Stat> lead = std::make_shared<Stat>(0, 0, 0, false);
    std::shared_ptr<Stat> healthStat = std::make_shared<Stat>(0, 0, 0, false);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    virtual void PopulateWithInfo(std::shared_ptr<CardRuntime> card);
    void SetHighlightingEnabled(bool enabled);
    void SetDeadEffect(bool enabled);
    void UpdateStatText(engine::TextMesh* text, const std::shared_ptr<Stat>& stat);

    static void RegisterTemplate();

private:
    void OnLeadChanged();
    Subscription<int, int> leadListener_;
};

}  // namespace Kestrune
