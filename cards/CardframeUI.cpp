/*
 * Builds a card's frame in code and fills it with the look of one card. Build creates the parts
 * and links them to the fields that ShowCard and SetColor write to; both skip a part that is not
 * linked.
 */
#include "cards/CardframeUI.h"

#include "core/controller/UiBuild.h"
#include "engine/object/GameObject.h"

void CardframeUI::SetColor(engine::Color color) {
    for (auto* image : {bottomImage.Get(), topImage.Get(), roundImage.Get()})
        if (image) image->color = color;
}

void CardframeUI::ShowCard(const Kestrune::CardFrameLook& look) {
    if (Name) Name->SetText(look.name);
    // Assigned even when null, unlike the picture below, so an earlier card's fraction does not
    // stay.
    if (fractionIcon) fractionIcon->sprite = look.fractionIcon;
    // Sprite and material change together, so a new picture is not drawn with the former one's
    // material.
    if (iconImage && look.icon) {
        iconImage->sprite = look.icon;
        iconImage->material = look.iconMaterial;
    }
    SetColor(look.color);
}

CardframeUI* CardframeUI::Build(engine::GameObject* parent, const std::string& name,
                                Kestrune::CardViewParts::RarityClass rarity) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Stretched(parent, name);
    auto* frame = root->AddComponent<CardframeUI>();
    frame->iconImage = ui::AddImage(ui::Child(root, "IconImage", {0, 20}, {200, 200}), engine::Color::white(), false);
    frame->topImage = ui::AddImage(ui::Child(root, "TopImage", {0, 130}, {240, 40}), engine::Color::white(), false);
    frame->bottomImage = ui::AddImage(ui::Child(root, "BottomImage", {0, -110}, {240, 60}), engine::Color::white(), false);
    frame->roundImage = ui::AddImage(ui::Child(root, "RoundImage", {-95, 125}, {60, 60}), engine::Color::white(), false);
    frame->fractionIcon = ui::AddImage(ui::Child(root, "FractionIcon", {-95, 125}, {44, 44}), engine::Color::white(), false);
    frame->level = ui::AddText(ui::Child(root, "Level", {95, 125}, {60, 50}), "", 30);
    frame->Name = ui::AddText(ui::Child(root, "Name", {0, -110}, {230, 50}), "", 26);
    // Comes after the images are linked, since SetColor reaches only those already set.
    frame->SetColor(Kestrune::CardViewParts::ClassColor(rarity));
    return frame;
}
