/*
 * Fills an icon from one card and keeps its level label in step with that card. A fill stores the
 * card, renews the two drag events, subscribes through follow_ and then sets label, sprites and
 * frame colour; later level changes come in through the callback, which redraws the label alone.
 * Destruction and the return to the pool both cut the subscription, the drag listeners and the
 * running tweens. Build creates the children and hands them to the fields that a fill writes to.
 */
#include "cards/CardIconUI.h"

#include "cards/CardArt.h"
#include "cards/CardViewParts.h"
#include "core/controller/UiBuild.h"
#include "engine/tween/Tweens.h"

namespace Kestrune {
namespace parts = CardViewParts;

namespace {

// The colour every card back material carries its tint under.
constexpr const char* kMaterialColor = "_Color";

// Used by the subscription and by UpdateStatText alike, so both draw by one rule.
const CardStatFollower::Look kLevelLook{.keepOwnColour = true, .up = 0.4f, .down = 0.2f};

}  // namespace

// A null card returns before anything changes, so the icon goes on showing and following the card
// it had.
void CardIconUI::PopulateWithInfo(std::shared_ptr<CardRuntime> shown) {
    if (!shown) return;
    card = std::move(shown);
    DropedBack = engine::Event<>();
    CardChangePosition = ChangePosition();
    // The result can be null, which is why the callback and the label below test levelStat first.
    levelStat = follow_.Follow(this, *card, "LEVEL", [](CardIconUI& icon, const Stat&, bool changed) {
        // Undoing a preview raises equal values; the label still has to drop the previewed level.
        if (icon.levelStat) CardStatFollower::Show(icon.sideText.Get(), *icon.levelStat, kLevelLook, changed);
    });

    ImageArt art = CardArt::IconUI(card->GraphicPartName());
    // Sprite and material change as a pair, and only when a picture was found.
    if (pictureSprite && art.picture) {
        pictureSprite->sprite = art.picture;
        pictureSprite->material = art.material;
    }
    if (sideText && levelStat) sideText->SetText(std::to_string(levelStat->EffectiveValue()));
    // A rarity of 2 picks "GUI/CardIcon/rate_2".
    if (RaritySprite) RaritySprite->sprite = parts::BuiltInSprite("GUI/CardIcon/rate_" + std::to_string(parts::Rarity(*card)));
    if (EvolutionSprite) EvolutionSprite->sprite = parts::BuiltInSprite(parts::EvolutionStarsPath(*card));

    CardShirtArt shirt = CardArt::CardShirt(card->CardTypeId());
    if (FrameImage && shirt.backFrame) FrameImage->color = shirt.backFrame->GetColor(kMaterialColor);
}

void CardIconUI::UpdateStatText(engine::Text* text, const Stat* stat) {
    // Passing true asks for the pulse on a direct call.
    if (stat) CardStatFollower::Show(text, *stat, kLevelLook, true);
}

void CardIconUI::SetHighlightingEnabled(bool enabled) {
    if (glowSprite) glowSprite->SetEnabled(enabled);
    if (shadowSprite) shadowSprite->SetEnabled(!enabled);
    isSelected = enabled;
}

void CardIconUI::OnDestroy() {
    follow_.Reset();
    DropedBack.RemoveAllListeners();
    CardChangePosition.RemoveAllListeners();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

void CardIconUI::OnBackToPool() {
    follow_.Reset();
    DropedBack.RemoveAllListeners();
    CardChangePosition.RemoveAllListeners();
    // Completed, not merely stopped, so a label caught in mid-pulse is not parked at an in-between
    // size.
    engine::Tweens::CompleteAndKillAll(gameObject());
}

CardIconUI* CardIconUI::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {180, 180});
    ui::AddImage(root, engine::Color::clear());  // takes the drags
    auto* icon = root->AddComponent<CardIconUI>();
    icon->shadowSprite = ui::AddImage(ui::Child(root, "ShadowSprite", {0, -6}, {190, 190}), {0, 0, 0, 0.4f}, false);
    icon->glowSprite = ui::AddImage(ui::Child(root, "GlowSprite", {0, 0}, {200, 200}), {1, 0.9f, 0.4f, 0.8f}, false);
    // Matches isSelected, which starts as false: shadow on, glow off.
    icon->glowSprite->SetEnabled(false);
    icon->FrameImage = ui::AddImage(ui::Child(root, "FrameImage", {0, 0}, {180, 180}), engine::Color::white(), false);
    icon->pictureSprite = ui::AddImage(ui::Child(root, "PictureSprite", {0, 0}, {160, 160}), engine::Color::white(), false);
    icon->RaritySprite = ui::AddImage(ui::Child(root, "RaritySprite", {0, -70}, {140, 30}), engine::Color::white(), false);
    icon->EvolutionSprite =
        ui::AddImage(ui::Child(root, "EvolutionSprite", {0, 70}, {140, 30}), engine::Color::white(), false);
    auto* level = ui::AddText(ui::Child(root, "SideText", {60, 60}, {60, 50}), "", 30);
    level->color = {1, 0.85f, 0.3f, 1};  // the icon's own level colour
    icon->sideText = level;
    return icon;
}

}  // namespace Kestrune
