#pragma once
// The player badge of screen templates and army panels: the player's name and avatar, one linked
// player stat or resource amount (LevelText) and the VIP level through an IndicatingBar. It fills
// itself when first shown (Start) and follows the player's name and avatar changes and its stat;
// destroyed, it removes those three listeners. Main loop only.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/Stat.h"
#include "widgets/IndicatingBar.h"
#include "widgets/Subscription.h"

namespace Kestrune {

class PlayerStatUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> LevelText;  // the linked stat
    engine::Ref<engine::Image> Picture;   // the avatar
    std::string SourceName;               // the player stat or resource key
    bool haveLinkedStat = false;
    bool haveLinkedResource = false;
    bool showInPercents = false;
    bool showMaxValue = false;
    bool GreenWhenIncreece = false;
    bool redWhenDecreece = false;
    engine::Ref<IndicatingBar> vipLevel;  // may be absent
    std::shared_ptr<Stat> stat;
    engine::Ref<engine::GameObject> Bar;  // carried; nothing reads it
    float barStartPosition = 0;           // carried; nothing reads it

    // Writes the stat's text (no colour, no punch), shows the VIP level and follows the stat.
    void PopulateWithInfo();
    // A new stat of the badge (stat id 0, one permanent modifier of 0, may not exceed) becomes `stat`.
    void CreateStat(const std::string& name, int value, int minValue, int maxValue);

    // The template "Widgets/PlayerStatUI": avatar, name, level and a VIP counter.
    static PlayerStatUI* Build(engine::GameObject* parent, const std::string& name);

    void Start() override;
    void OnDestroy() override;

private:
    std::string StatText() const;
    // The text, the preview colour (the label's own colour back once the preview is gone) and,
    // when asked, the punch.
    void Refresh(bool pulse);
    void ShowAvatar(const std::string& graphicPartName);

    Subscription<int, int> statListener_;
    bool listensToPlayer_ = false;
    engine::Color ownColour_;       // the label's colour before a preview painted it
    bool previewColoured_ = false;
};

}  // namespace Kestrune
