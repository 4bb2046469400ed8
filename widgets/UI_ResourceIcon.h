#pragma once
// The icon of a resource with its counter (an IndicatingBar); a card resource is drawn in a rarity
// frame instead, when the icon has one. An optional click opens the item popup as a read-only
// description; the icon adds that action once, however often it is filled. Also a selectable tile
// (avatars, inventory rows). Takes the button on its object when created, or adds one. Main loop
// only.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "model/player/ResourceRuntime.h"
#include "records/SocialRecords.h"
#include "widgets/CardLinks.h"
#include "widgets/IndicatingBar.h"

class UI_ResourceIcon : public engine::Behaviour {
public:
    static constexpr const char* COMPONENTSFOLDER = "CardComponents/";
    static constexpr const char* FRACTIONFOLDER = "FractionIcons/";

    engine::Ref<IndicatingBar> indicator;  // the counter with its Icon, NameText and ProgressText
    engine::Ref<Kestrune::CardFrameView> cardFrame;  // may be absent
    std::shared_ptr<Kestrune::ResourceRuntime> resource;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Image> background;           // may be absent
    engine::Ref<engine::Image> bacgroundUnderlayer;  // may be absent
    engine::Ref<engine::Image> Shadow;               // shown while not selected
    engine::Ref<engine::Image> Shine;                // enabled while selected
    engine::Ref<engine::GameObject> bower;           // a badge other screens switch
    bool isSelected = false;

    bool isAvailable() const { return _available; }
    // The button takes clicks or not; the group's alpha is 1, or 0.5 when not available.
    void SetIsAvailable(bool value);

    // The four flags go to the counter. A "Card" resource with a frame: the frame in the colour of
    // the card's rarity, its name, fraction icon and picture, and no counter parts; any other: the
    // counter shows the resource's name, icon and "Amount", with the background.
    void PopulateWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> resourceRuntime, bool showMaxValue,
                          bool redIfLessThenMax, bool greenIfFull, bool showShort, bool openInfoOnClick);
    // The counter shows the player's own resource of that type, then counts the given resource's
    // "Amount"; no frame, no background change.
    void PopulateOwnedResourceWithInfo(std::shared_ptr<Kestrune::ResourceRuntime> resourceRuntime, bool showMaxValue,
                                       bool redIfLessThenMax, bool greenIfFull, bool showShort, bool openInfoOnClick);
    // An avatar tile: "lvl " + level under the avatar's icon, available or not; a click selects
    // this tile alone.
    void PopulateWithAvatarInfo(const Avatar& avatar);
    void ShowBackground(bool show);
    // Selection; without multiSelect the selected icons under the same parent are deselected first.
    void SetActive(bool enabled, bool multiSelect);

    // Opens the item popup ("PopupUSeItem") on the current scene as the description of the
    // resource, its Use button only closing it. Nothing without a current scene.
    static void OpenItemInfo(std::shared_ptr<Kestrune::ResourceRuntime> item);

    // The template "Widgets/ResourceIcon".
    static UI_ResourceIcon* Build(engine::GameObject* parent, const std::string& name);

    void Awake() override;

private:
    void ShowCardFrame();
    void ShowCounterParts(bool show);
    void SetCounterFlags(bool showMaxValue, bool redIfLessThenMax, bool greenIfFull, bool showShort);
    void AddInfoAction();

    bool _available = true;
    bool infoActionAdded_ = false;
    bool selectActionAdded_ = false;
};
