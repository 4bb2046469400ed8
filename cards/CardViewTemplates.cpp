/*
 * Registers a builder function under each card template path and a sprite under each mark path,
 * then sets two hooks through which the popup framework and the resource icons reach the card
 * views. The frame builders read the configuration's colours when they run, not when they are
 * registered.
 */
#include "cards/CardViewTemplates.h"

#include <string>

#include "cards/Card3D.h"
#include "cards/CardFull_UI.h"
#include "cards/CardIconUI.h"
#include "cards/CardView.h"
#include "cards/CardframeUI.h"
#include "core/controller/BaseScene.h"
#include "engine/resources/Resources.h"
#include "widgets/CardLinks.h"

namespace Kestrune {
namespace {

using CardViewParts::RarityClass;

constexpr int kHighestMark = 7;  // stars and tiers the built-in marks cover

void Picture(const std::string& path, engine::Vector2 size) {
    engine::Resources::RegisterSprite(path, engine::Sprite{"", "", size});
}

void RegisterMarks() {
    const std::string components = std::string(CardView::COMPONENTSFOLDER);
    // Lower case, because FractionIconPath lowers the fraction's name before it builds the path.
    for (const char* fraction : {"asgard", "midgard", "jotunheim", "vanaheim", "neutral"})
        Picture(components + CardView::FRACTIONFOLDER + fraction, {96, 96});
    Picture("GUI/CardFrameNew/lines-stars/noevo", {256, 48});
    // Numbers run from 1 to kHighestMark, so a mark path ending in 0 or 8 gets no sprite from this
    // loop; raise the constant if tiers or stars go higher.
    for (int n = 1; n <= kHighestMark; ++n) {
        const std::string number = std::to_string(n);
        Picture(components + CardView::EVOLUTIONFOLDER + "evolution-" + number, {256, 48});
        Picture("GUI/CardFrameNew/lines-stars/" + number, {256, 48});
        Picture("GUI/CardFrameNew/lines-stars/st" + number, {256, 48});
        Picture("GUI/CardIcon/rate_" + number, {140, 30});
    }
}

void SwitchCardViews(engine::GameObject* popup, bool on) {
    if (!popup) return;
    // `on` doubles as the include-inactive argument: switching on has to search inactive objects
    // too, or the views switched off earlier would not be found.
    for (Card3D* view : popup->GetComponentsInChildren<Card3D>(on)) view->gameObject()->SetActive(on);
}

}  // namespace

void RegisterCardViewTemplates() {
    engine::Resources::Register("Cards/Frames/CommonFrame", [] {
        return CardframeUI::Build(nullptr, "CommonFrame", RarityClass::Common)->gameObject();
    });
    engine::Resources::Register("Cards/Frames/RareFrame", [] {
        return CardframeUI::Build(nullptr, "RareFrame", RarityClass::Rare)->gameObject();
    });
    engine::Resources::Register("Cards/Frames/EpicFrame", [] {
        return CardframeUI::Build(nullptr, "EpicFrame", RarityClass::Epic)->gameObject();
    });
    engine::Resources::Register("Cards/CardView", [] { return CardView::Build(nullptr, "CardView")->gameObject(); });
    engine::Resources::Register("Cards/CardFull_UI",
                                [] { return CardFull_UI::Build(nullptr, "CardFull_UI")->gameObject(); });
    engine::Resources::Register("Cards/Card3D", [] { return Card3D::Build(nullptr, "Card3D")->gameObject(); });
    engine::Resources::Register("Cards/CardIconUI", [] { return CardIconUI::Build(nullptr, "CardIconUI")->gameObject(); });
    RegisterMarks();

    BaseScene::SwitchCardViews = SwitchCardViews;
    CardLinks::BuildCardFrame = [](engine::GameObject* icon) -> CardFrameView* {
        // Built as common only to have some tint; ShowCard replaces it with the look's colour. The
        // frame starts inactive, so it does not appear before someone activates it.
        auto* frame = CardframeUI::Build(icon, "CardFrame", RarityClass::Common);
        frame->gameObject()->SetActive(false);
        return frame;
    };
}

}  // namespace Kestrune
