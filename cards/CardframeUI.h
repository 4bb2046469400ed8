#pragma once
// The rarity frame of a list card (and of a card resource's icon): the card's name and level, the
// fraction icon, the picture and three tinted frame parts. The list card instantiates the frame of
// the card's rarity class; the resource icon shows its card through ShowCard. Main loop only.
#include <string>

#include "cards/CardViewParts.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/CardLinks.h"

class CardframeUI : public Kestrune::CardFrameView {
public:
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> fractionIcon;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> topImage;
    engine::Ref<engine::Image> bottomImage;
    engine::Ref<engine::Image> roundImage;

    // Tints the bottom, top and round parts.
    void SetColor(engine::Color color);
    // Name, fraction icon, tint and (when the look has one) the picture with its material.
    void ShowCard(const Kestrune::CardFrameLook& look) override;

    // A frame under `parent` (a root when null), its parts tinted with the configuration's colour
    // of the rarity class. The templates "Cards/Frames/CommonFrame", "RareFrame" and "EpicFrame".
    static CardframeUI* Build(engine::GameObject* parent, const std::string& name,
                              Kestrune::CardViewParts::RarityClass rarity);
};
