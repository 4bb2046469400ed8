#pragma once
// The counter of a stat: its effective value as a number (with " / " and the maximum, as a
// percentage of the maximum, or in the short form with "K" and "M"), a translated prefix and
// postfix, a colour for the value against its base and maximum, a fill bar that slides with the
// value, and a punch of the number. It follows the change event of the stat it shows, one
// subscription at a time: binding another stat moves it, binding the same stat again keeps it.
//
// When created (Awake) it takes the label's colour as defaultColor, the bar's local X as its empty
// position and, with haveLinkedStat or haveLinkedResource, binds the player's stat or resource
// named SourceName. Disabled, the label returns to defaultColor; destroyed, it stops listening and
// completes and kills the tweens on its object, its direct children and its labels. Main loop only.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "widgets/NumberFormat.h"
#include "widgets/Subscription.h"

class IndicatingBar : public engine::Behaviour {
public:
    // Template settings; the ones marked (callers) are also written by screens before a populate.
    engine::Ref<engine::Text> ProgressText;  // the value
    engine::Ref<engine::Text> NameText;      // the resource's name; may be absent
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> Bar;     // the fill, slid along its local X; may be absent
    std::string SourceName;                  // the player stat or resource key; set by the populates
    bool haveLinkedStat = false;
    bool haveLinkedResource = false;
    bool showInPercents = false;
    bool showMaxValue = false;  // (callers)
    bool showShort = true;      // (callers) the short form, also in place of the percentage
    bool customOutput = false;  // (callers) translated prefix + value + translated postfix
    std::string prefix;
    std::string postfix;
    bool GreenWhenIncreece = false;
    bool GreenIfFull = false;
    bool redWhenDecreece = false;
    bool redIfExceed = false;
    bool redIfLessThenMax = false;
    std::shared_ptr<Kestrune::Stat> stat;  // (callers) the stat shown

    // State.
    Kestrune::NumberFormat _format;
    engine::Color defaultColor = engine::Color::white();
    float barStartPosition = 0;  // the empty bar; full is X = 0

    // Shows `stat` and follows it (nothing is shown while it is null).
    void PopulateWithInfo();
    // Empties the stat's modifiers (raising nothing), shows it and follows it.
    void PopulateWithCustomStatInfo(std::shared_ptr<Kestrune::Stat> customStat);
    // The player's resource SourceName, or a 0 stand-in when the player has none: name and icon,
    // and its "Amount" (a new 0 stat when it has none).
    void PopulateWithResourceInfo();
    // The resource's type, name, icon and "Amount".
    void PopulateWithCustomResourceInfo(std::shared_ptr<Kestrune::ResourceRuntime> resource);
    // The caller's stat under the resource's name and icon.
    void PopulateWithVirtualResourceInfo(std::shared_ptr<Kestrune::ResourceRuntime> resource,
                                         std::shared_ptr<Kestrune::Stat> virtualStat);
    // A price: a new stat of `price` (0 to 2147483647) with the resource's icon; NameText keeps its text.
    void PopulateWithCustomItemPrice(std::shared_ptr<Kestrune::ResourceRuntime> resource, int price);
    // A new stat of the widget (stat id 0, one permanent modifier of 0) becomes `stat`; shows nothing.
    void CreateStat(const std::string& name, int value, int minValue, int maxValue, bool mayExceed);
    // A stat is bound and its effective value is at least its maximum.
    bool isFull() const;

    // The text the label gets for the current stat and settings (empty without a stat).
    std::string ValueText() const;
    // The bar's local X for the current stat: 0 above the maximum, else in proportion to the
    // maximum; the empty position when the maximum is 0.
    float BarPosition() const;

    // The template "Widgets/IndicatingBar": an icon, a name, the value and (withBar) a fill bar.
    static IndicatingBar* Build(engine::GameObject* parent, const std::string& name, bool withBar = true);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowStat();
    void Follow();
    engine::Color ValueColor() const;
    void Punch();
    void ShowResource(const Kestrune::ResourceRuntime& resource, bool withName);

    Kestrune::Subscription<int, int> onLevelChangedIconDelegate;
};
