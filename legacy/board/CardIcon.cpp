/*
 * Fills a card token from its runtime card and animates its lead bar. RegisterTemplate assembles
 * the parts, PopulateWithInfo fills them and starts listening to the lead stat, and OnLeadChanged
 * then moves the bar and swaps its material. Parts that are unset are skipped, so a token with
 * fewer sprites still works. The bar's x at filling counts as empty and x 0 as full.
 */
#include "legacy/board/CardIcon.h"

#include "cards/CardViewParts.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {
namespace {

engine::SpriteRenderer* AddSprite(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent->transform())->AddComponent<engine::SpriteRenderer>();
}

std::shared_ptr<Stat> Named(const CardRuntime& card, const char* name) {
    const auto* stat = card.namedStats.Find(name);
    return stat ? *stat : nullptr;
}

}  // namespace

// Keeps the bar's plain material so that OnLeadChanged can restore it after ChargedBar was shown.
void CardIcon::Awake() {
    if (auto* bar = leadSprite.Get()) OriginalMat = bar->sharedMaterial();
}

void CardIcon::Start() { engine::Log::Write(OriginalMat ? OriginalMat->name : std::string()); }

void CardIcon::OnDestroy() {
    leadListener_.Reset();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

void CardIcon::PopulateWithInfo(std::shared_ptr<CardRuntime> value) {
    card = std::move(value);
    if (!card) return;
    if (auto* bar = leadSprite.Get()) {
        // Must be read while the bar is at its empty x, since OnLeadChanged measures from here.
        // Filling does not move the bar; the first change of the stat does.
        leadPosition = bar->transform()->localPosition.x;
        // Null when the card has no such stat, which OnLeadChanged checks for.
        lead = Named(*card, "SPEED");
        engine::Ref<CardIcon> self(this);
        leadListener_.Follow(ChangeEventOf(lead), [self](int oldValue, int newValue) {
            if (self && oldValue != newValue) self->OnLeadChanged();
        });
    }
    // A card without a type gives an empty part name, and without a GameController the picture and
    // the frame tint are skipped.
    const std::string part = card->CardType() ? card->CardType()->GraphicPartName : std::string();
    GraphicCollection* graphics = GameController::instance ? GameController::instance->graphics() : nullptr;
    engine::Log::Write("GraficPart name " + (graphics ? graphics->cardsImagesBundle : std::string()) + part);
    if (auto* picture = pictureSprite.Get(); picture && graphics) {
        const ImageArt art = graphics->GetIconUI(part);
        // Missing art leaves the present sprite, but a missing material is replaced by a plain
        // one, so that none stays from an earlier card.
        if (art.picture) picture->sprite = art.picture;
        picture->SetSharedMaterial(art.material ? art.material : std::make_shared<engine::Material>("", "Sprites/Default"));
    }
    if (auto* text = sideText.Get()) {
        auto level = Named(*card, "LEVEL");
        text->SetText(std::to_string(level ? level->EffectiveValue() : 0));
    }
    if (auto* stars = EvolutionSprite.Get()) {
        // A maximum tier below 2 always shows "noevo"; with a maximum of 3, tier 2 picks the
        // sprite whose path ends in lines-stars/2.
        const std::string name = card->EvolutionMaxTier() < 2 ? "noevo" : std::to_string(card->EvolutionTier());
        stars->sprite = CardViewParts::BuiltInSprite("GUI/CardFrameNew/lines-stars/" + name);
    }
    if (auto* frame = FrameImage.Get(); frame && graphics && card->CardType()) {
        const CardShirtArt shirt = graphics->GetCardShirt(card->CardType()->CardTypeId);
        // Only the colour of the shirt's back frame material is used; without that material the
        // frame keeps its tint.
        if (shirt.backFrame) frame->color = shirt.backFrame->GetColor("_Color");
    }
}

void CardIcon::OnLeadChanged() {
    auto* bar = leadSprite.Get();
    if (!bar || !lead) return;
    const int v = lead->EffectiveValue(), m = lead->MaxValue();
    float x = 0;
    // Below the maximum the bar stands in proportion: leadPosition -0.5 with 30 of 40 gives -0.5 +
    // 0.5 * 0.75 = -0.125. At or above it the bar goes to x 0 with the charged material and
    // particles. A stat of 0 of 0 counts as full, so it never reaches the division.
    if (v < m) {
        for (auto* ps : {FrontParticles.Get(), LeadBarParticles.Get()})
            if (ps) ps->Stop();
        bar->SetSharedMaterial(OriginalMat);
        x = leadPosition + (0 - leadPosition) * float(v) / float(m);
    } else {
        for (auto* ps : {FrontParticles.Get(), LeadBarParticles.Get()})
            if (ps) ps->Play();
        bar->SetSharedMaterial(ChargedBar);
    }
    // A bar still sliding keeps its course.
    if (engine::Tweens::IsTweening(bar->transform())) return;
    engine::Tweens::LocalMoveX(bar->transform(), x, 0.4f);
}

// Glow and shadow exclude each other: exactly one of the two is switched on.
void CardIcon::SetHighlightingEnabled(bool enabled) {
    if (auto* glow = glowSprite.Get()) glow->gameObject()->SetActive(enabled);
    if (auto* shadow = shadowSprite.Get()) shadow->gameObject()->SetActive(!enabled);
}

// Dead means fog on, glow off and shadow on. Passing false reverses all three, so it lights the
// glow too.
void CardIcon::SetDeadEffect(bool enabled) {
    SetHighlightingEnabled(!enabled);
    if (auto* fog = fogSprite.Get()) fog->gameObject()->SetActive(enabled);
}

void CardIcon::UpdateStatText(engine::TextMesh* text, const std::shared_ptr<Stat>& stat) {
    if (!text || !stat) return;
    text->SetText(std::to_string(stat->EffectiveValue()));
    const int v = stat->EffectiveValue(), base = stat->BaseValue();
    // Against a base of 5, an effective value of 7 is green, 3 is red and 5 is white.
    text->color = v > base ? engine::Color::green() : (v < base ? engine::Color::red() : engine::Color::white());
    auto seq = engine::Tweens::NewSequence();
    // Scale 1 is taken as the text's normal size, so a text laid out at another scale would end at
    // 1.
    seq.Append(engine::Tweens::Scale(text->transform(), 1.4f, 0.4f)).Append(engine::Tweens::Scale(text->transform(), 1.0f, 0.2f));
    seq.SetTarget(text->gameObject());
}

void CardIcon::RegisterTemplate() {
    engine::Resources::Register(kTemplate, [] {
        auto* root = engine::GameObject::Create("CardIcon");
        auto* icon = root->AddComponent<CardIcon>();
        icon->pictureSprite = AddSprite(root, "Picture");
        icon->FrameImage = AddSprite(root, "Frame");
        icon->EvolutionSprite = AddSprite(root, "Stars");
        icon->glowSprite = AddSprite(root, "Glow");
        icon->shadowSprite = AddSprite(root, "Shadow");
        icon->fogSprite = AddSprite(root, "Fog");
        // The fog starts hidden and appears only through SetDeadEffect.
        icon->fogSprite->gameObject()->SetActive(false);
        auto* lead = AddSprite(root, "LeadBar");
        // PopulateWithInfo reads this x, -0.5, as the empty end of the bar.
        lead->transform()->localPosition = {-0.5f, -0.6f, 0};
        lead->SetSharedMaterial(std::make_shared<engine::Material>("LeadBar", "Sprites/Default"));
        icon->leadSprite = lead;
        // Awake records the material only if leadSprite is already set, so the template stores it
        // as well.
        icon->OriginalMat = lead->sharedMaterial();
        icon->ChargedBar = std::make_shared<engine::Material>("LeadBarCharged", "Sprites/Default");
        icon->FrontParticles = engine::GameObject::Create("Front", root->transform())->AddComponent<engine::ParticleSystem>();
        // Being a child of the bar, this effect travels with it, while the front particles stay
        // with the root.
        icon->LeadBarParticles = engine::GameObject::Create("LeadFx", lead->transform())->AddComponent<engine::ParticleSystem>();
        icon->sideText = engine::GameObject::Create("Level", root->transform())->AddComponent<engine::TextMesh>();
        return root;
    });
}

}  // namespace Kestrune
