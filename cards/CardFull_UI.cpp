/*
 * Fills a UI card from a CardRuntime, reusing the frame and art of the card shown before where
 * they still fit. PopulateWithInfo replaces the view's events, follows the new card's stats, then
 * updates frame, texts and picture by comparing with the previous card, which it replaces last.
 * Stat changes come back through follow_ to UpdateStatText. OnBackToPool detaches the view from
 * its card and hosts but keeps the card, frame and picture, so the next fill can still compare
 * against them.
 */
#include "cards/CardFull_UI.h"

#include "cards/CardArt.h"
#include "cards/CardViewParts.h"
#include "core/controller/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"

namespace parts = Kestrune::CardViewParts;
using Kestrune::CardRuntime;
using Kestrune::Stat;

// Hosts add their listeners after this call, because it puts empty events in place of the old
// ones. A null card returns before that and changes nothing.
void CardFull_UI::PopulateWithInfo(std::shared_ptr<CardRuntime> card, bool lightVersion) {
    if (!card) return;
    // Held separately so that the old card stays alive for the comparisons below, until card_ is
    // overwritten at the end.
    const std::shared_ptr<CardRuntime> previous = card_;
    _cardViewEvent = CardViewEvent();
    DropedBack = engine::Event<>();
    CardChangePosition = Kestrune::ChangePosition();
    // Comes before the texts, which read the stats it stores. The frame may be replaced
    // afterwards, as the level label is looked up through _cardframe on each change.
    FollowStats(*card);

    ShowFrame(previous.get(), *card);
    // Name, level and fraction icon belong to the frame, so they are written on every fill; a new
    // frame starts without this card's values.
    if (auto* frame = _cardframe.Get()) {
        if (frame->fractionIcon) frame->fractionIcon->sprite = parts::BuiltInSprite(parts::FractionIconPath(*card));
        if (frame->Name) frame->Name->SetText(card->Name());
        if (frame->level && levelStat) frame->level->SetText(std::to_string(levelStat->EffectiveValue()));
    }
    if (healthText && healthStat) healthText->SetText(_format.Format(healthStat->EffectiveValue()));
    if (attackText && attackStat) attackText->SetText(_format.Format(attackStat->EffectiveValue()));
    if (speedText && speedStat) speedText->SetText(_format.Format(speedStat->EffectiveValue()));
    if (manaText) manaText->SetText(_format.Format(card->ManaCost()));

    ShowPicture(previous.get(), *card, lightVersion);
    if (evolveBower) evolveBower->SetActive(card->isReadyToEvolve());
    // The tier icon is loaded again just when the tier differs from the previous card's, or on the
    // first fill.
    if (EvolutionSprite && (!previous || previous->EvolutionTier() != card->EvolutionTier()))
        EvolutionSprite->sprite = parts::BuiltInSprite(parts::EvolutionIconPath(*card));

    card_ = std::move(card);
}

void CardFull_UI::ShowFrame(const CardRuntime* previous, const CardRuntime& card) {
    const int rarity = parts::Rarity(card);
    // Compares the rarity number, not its class, so two rarities of one class still get a new
    // frame. A missing frame is built even when the rarity is unchanged.
    if (_cardframe && previous && parts::Rarity(*previous) == rarity) return;
    if (auto* old = _cardframe.Get()) engine::Object::Destroy(old->gameObject());
    // Cleared at once: the old object goes at the end of the frame, and without a template for the
    // class no new frame would take its place.
    _cardframe = nullptr;
    const parts::RarityClass kind = parts::ClassOf(rarity);
    const engine::Template& frame = kind == parts::RarityClass::Epic   ? epicFrame
                                    : kind == parts::RarityClass::Rare ? rareFrame
                                                                       : commonFrame;
    if (frame) _cardframe = engine::Instantiate<CardframeUI>(frame, transform());
}

void CardFull_UI::ShowPicture(const CardRuntime* previous, const CardRuntime& card, bool lightVersion) {
    if (!pictureSprite) return;
    // The picture and its material are requested only when the graphic name changes. _material is
    // remembered so that a refill with the same picture can turn it on or off without a new
    // request.
    if (!previous || previous->GraphicPartName() != card.GraphicPartName()) {
        Kestrune::ImageArt art = Kestrune::CardArt::CardImageUI(card.GraphicPartName());
        pictureSprite->sprite = art.picture;
        _material = art.material;
    }
    // The light version draws with no material of its own: filling with lightVersion true clears
    // it, and filling the same card with false puts _material back.
    pictureSprite->material = !lightVersion && _material ? _material : nullptr;
}

void CardFull_UI::FollowStats(const CardRuntime& card) {
    using Label = engine::Text* (*)(CardFull_UI&);
    // The labels are captureless functions, not pointers to members as a label may live in the
    // frame, which can be missing or swapped between two changes.
    auto follow = [this, &card](const char* name, Label label) {
        return follow_.Follow(this, card, name, [label](CardFull_UI& view, const Stat& stat, bool) {
            view.UpdateStatText(label(view), &stat);
        });
    };
    levelStat = follow("LEVEL", [](CardFull_UI& view) -> engine::Text* {
        return view._cardframe ? view._cardframe->level.Get() : nullptr;
    });
    healthStat = follow("HEALTH", [](CardFull_UI& view) { return view.healthText.Get(); });
    attackStat = follow("ATTACK", [](CardFull_UI& view) { return view.attackText.Get(); });
    speedStat = follow("SPEED", [](CardFull_UI& view) { return view.speedText.Get(); });
}

// Has to follow a fill, which would discard the listener added here. Switching off removes the
// hosts' listeners as well as this one.
void CardFull_UI::SetBasePreview(bool enabled) {
    needPreview = enabled;
    if (!enabled) {
        _cardViewEvent.RemoveAllListeners();
        return;
    }
    engine::Ref<CardFull_UI> self(this);
    _cardViewEvent.AddListener([self](std::shared_ptr<CardRuntime> clicked) {
        // Gives the popup the card this view holds when asked, or the tapped card once the view no
        // longer exists.
        parts::OpenCardInfo([self, clicked] { return self ? self->card() : clicked; });
    });
}

void CardFull_UI::UpdateStatText(engine::Text* text, const Stat* stat) {
    // Every reported change pulses, and pulseOverPulse lets a new pulse start while one is still
    // running.
    if (stat) Kestrune::CardStatFollower::Show(text, *stat, {.format = &_format, .pulseOverPulse = true}, true);
}

void CardFull_UI::OnDestroy() {
    follow_.Reset();
    _cardViewEvent.RemoveAllListeners();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

// The object lives on after this, so whatever the last host attached has to go, including the
// button's listeners, which a fill does not clear. Completing the tweens keeps a half-done pulse
// from carrying over to the next use.
void CardFull_UI::OnBackToPool() {
    follow_.Reset();
    _cardViewEvent.RemoveAllListeners();
    DropedBack.RemoveAllListeners();
    CardChangePosition.RemoveAllListeners();
    if (button) button->onClick.RemoveAllListeners();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

CardFull_UI* CardFull_UI::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {260, 360});
    ui::AddImage(root, {0.1f, 0.08f, 0.06f, 1});  // takes the clicks
    auto* view = root->AddComponent<CardFull_UI>();
    view->button = root->AddComponent<engine::Button>();
    ui::AddImage(ui::Child(root, "Shadow", {0, -8}, {280, 380}), {0, 0, 0, 0.35f}, false);
    view->pictureSprite = ui::AddImage(ui::Child(root, "PictureSprite", {0, 20}, {230, 300}), engine::Color::white(), false);
    view->EvolutionSprite =
        ui::AddImage(ui::Child(root, "EvolutionSprite", {0, -70}, {160, 30}), engine::Color::white(), false);
    view->attackText = ui::AddText(ui::Child(root, "AttackText", {-80, -150}, {90, 50}), "", 32);
    view->healthText = ui::AddText(ui::Child(root, "HealthText", {80, -150}, {90, 50}), "", 32);
    view->speedText = ui::AddText(ui::Child(root, "SpeedText", {0, -150}, {70, 50}), "", 28);
    view->manaText = ui::AddText(ui::Child(root, "ManaText", {95, 160}, {60, 50}), "", 32);
    auto* bower = ui::Child(root, "EvolveBower", {110, 0}, {50, 50});
    ui::AddImage(bower, {0.2f, 0.9f, 0.3f, 1}, false);
    // Hidden until a fill finds the card ready to evolve.
    bower->SetActive(false);
    view->evolveBower = bower;
    auto* salute = engine::GameObject::Create("PS_Salute", root->transform());
    auto* particles = salute->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    view->ps_Salute = particles;
    // Only the templates are loaded here; ShowFrame creates the one matching the card's rarity at
    // the first fill, so a freshly built view has no name, level or fraction icon.
    view->commonFrame = engine::Resources::Load("Cards/Frames/CommonFrame");
    view->rareFrame = engine::Resources::Load("Cards/Frames/RareFrame");
    view->epicFrame = engine::Resources::Load("Cards/Frames/EpicFrame");
    return view;
}
