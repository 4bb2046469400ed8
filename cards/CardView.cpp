/*
 * Draws a card into labels and images and keeps its numbers current. FillCard hooks up the stat
 * listeners first, then writes texts, tints and pictures once; later changes come through the
 * listeners to UpdateStatText. The card's own destruction arrives at Destroyer, and OnDestroy ends
 * subscriptions and tweens.
 */
#include "cards/CardView.h"

#include "cards/CardArt.h"
#include "cards/CardViewParts.h"
#include "core/controller/UiBuild.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace parts = Kestrune::CardViewParts;
using Kestrune::CardRuntime;
using Kestrune::Stat;

void CardView::FillCard(std::shared_ptr<CardRuntime> card) {
    if (!card) return;
    _card = std::move(card);
    // The label is captured as a member pointer and looked up on the view at each change, so the
    // listener itself holds neither the view nor a label.
    auto follow = [this](const char* name, engine::Ref<engine::Text> CardView::*label) {
        return follow_.Follow(this, *_card, name, [label](CardView& view, const Stat& stat, bool changed) {
            view.UpdateStatText((view.*label).Get(), &stat, changed);
        });
    };
    _attackStat = follow("ATTACK", &CardView::attackText);
    _healthStat = follow("HEALTH", &CardView::healthText);
    _levelStat = follow("LEVEL", &CardView::cardLevelText);
    _speedStat = follow("SPEED", &CardView::speedText);

    if (manacostText) manacostText->SetText(_format.Format(_card->ManaCost()));
    if (cardNameText) cardNameText->SetText(_card->Name());
    // Only the text is written here; the preview colour and the pulse come with the first change
    // event.
    if (attackText && _attackStat) attackText->SetText(_format.Format(_attackStat->EffectiveValue()));
    if (healthText && _healthStat) healthText->SetText(_format.Format(_healthStat->EffectiveValue()));
    if (speedText && _speedStat) speedText->SetText(_format.Format(_speedStat->EffectiveValue()));
    // With a base of 3 and an effective value of 5 this writes 3; a change event then writes the
    // effective value through UpdateStatText.
    if (cardLevelText && _levelStat) cardLevelText->SetText(std::to_string(_levelStat->BaseValue()));

    const engine::Color frame = parts::FrameColor(parts::Rarity(*_card));
    for (auto* image : {topFrame.Get(), bottomFrame.Get(), fractionCircle.Get()})
        if (image) image->color = frame;
    if (evolutionImage) evolutionImage->sprite = parts::BuiltInSprite(parts::EvolutionIconPath(*_card));
    if (fractionIcon) fractionIcon->sprite = parts::BuiltInSprite(parts::FractionIconPath(*_card));

    Kestrune::ImageArt art = Kestrune::CardArt::CardImage(_card->GraphicPartName(), false);
    // Without a picture the image keeps its sprite and material; a picture that brings no material
    // leaves the present one in place.
    if (cardSprite && art.picture) {
        cardSprite->sprite = art.picture;
        if (art.material) cardSprite->material = art.material;
    }
    follow_.FollowDestroyer(this, _card, &CardView::Destroyer);
}

void CardView::SetBasePreview(bool enabled) {
    needPreview = enabled;
    if (!enabled) {
        onCardClickEvent.RemoveAllListeners();
        return;
    }
    engine::Ref<CardView> self(this);
    onCardClickEvent.AddListener([self](std::shared_ptr<CardRuntime> clicked) {
        // The card is asked for when the popup needs it, not at the click: a view refilled in
        // between gives its newer card, and a view that is gone falls back to the clicked one.
        parts::OpenCardInfo([self, clicked] { return self ? self->Card() : clicked; });
    });
}

void CardView::UpdateStatText(engine::Text* text, const Stat* stat, bool doScale) {
    if (stat)
        Kestrune::CardStatFollower::Show(text, *stat, {.format = &_format, .peak = {1.4f, 1.4f, 1.4f}, .id = "CardStat"},
                                         doScale);
}

void CardView::MarkLevelStatRed(bool enable) {
    if (cardLevelText) cardLevelText->color = enable ? engine::Color::red() : engine::Color::white();
}

void CardView::Destroyer() {
    // Dropped first, so another raise of the event before OnDestroy cannot come back here.
    follow_.DropDestroyer();
    engine::Object::Destroy(gameObject());
}

void CardView::OnPointerClick(engine::PointerEventData&) {
    if (needPreview) onCardClickEvent.Invoke(_card);
}

void CardView::OnDestroy() {
    follow_.Reset();
    onCardClickEvent.RemoveAllListeners();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

CardView* CardView::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {900, 1300});
    ui::AddImage(root, {0.1f, 0.08f, 0.06f, 1});  // takes the clicks
    auto* view = root->AddComponent<CardView>();
    view->cardSprite = ui::AddImage(ui::Child(root, "CardSprite", {0, 80}, {820, 1000}), engine::Color::white(), false);
    view->topFrame = ui::AddImage(ui::Child(root, "TopFrame", {0, 560}, {900, 180}), engine::Color::white(), false);
    view->bottomFrame = ui::AddImage(ui::Child(root, "BottomFrame", {0, -540}, {900, 220}), engine::Color::white(), false);
    // Circle and icon share one position; the icon's 120 inside the circle's 160 leaves a rim of
    // 20 on each side.
    view->fractionCircle =
        ui::AddImage(ui::Child(root, "FractionCircle", {-360, 560}, {160, 160}), engine::Color::white(), false);
    view->fractionIcon = ui::AddImage(ui::Child(root, "FractionIcon", {-360, 560}, {120, 120}), engine::Color::white(), false);
    view->evolutionImage =
        ui::AddImage(ui::Child(root, "EvolutionImage", {0, -420}, {400, 80}), engine::Color::white(), false);
    view->manacostText = ui::AddText(ui::Child(root, "ManacostText", {360, 560}, {140, 120}), "", 72);
    view->cardNameText = ui::AddText(ui::Child(root, "CardNameText", {40, 560}, {520, 120}), "", 56);
    view->cardLevelText = ui::AddText(ui::Child(root, "CardLevelText", {0, -560}, {160, 100}), "", 60);
    view->attackText = ui::AddText(ui::Child(root, "AttackText", {-300, -560}, {240, 100}), "", 60);
    view->healthText = ui::AddText(ui::Child(root, "HealthText", {300, -560}, {240, 100}), "", 60);
    view->speedText = ui::AddText(ui::Child(root, "SpeedText", {0, -470}, {240, 80}), "", 48);
    return view;
}
