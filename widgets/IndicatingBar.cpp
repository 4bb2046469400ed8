/*
 * Shows a stat as text and a sliding fill, with an optional icon and name. The other Populate
 * methods pick the stat, from a resource, a price or the caller, and hand over to
 * PopulateWithInfo, which draws it once and then follows its change event, so later changes redraw
 * through ShowStat. Drawing relies on the label colour and bar position that Awake records.
 */
#include "widgets/IndicatingBar.h"

#include <climits>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "engine/log/Log.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "model/player/Player.h"
#include "widgets/WidgetArt.h"

using Kestrune::ResourceRuntime;
using Kestrune::Stat;

void IndicatingBar::Awake() {
    if (ProgressText) defaultColor = ProgressText->color;
    _format.groupSeparator = " ";
    // Read before anything is populated, because drawing tweens this x. A later reading could take
    // a half-filled position for the empty one.
    if (Bar) barStartPosition = Bar->transform()->localPosition.x;
    // A linked stat wins over a linked resource. If the player has no stat of that name, the
    // resource is tried; with neither, nothing is drawn until a Populate call.
    const auto* linked = haveLinkedStat ? Kestrune::Player::Instance().namedStats.Find(SourceName) : nullptr;
    if (linked && *linked) {
        stat = *linked;
        PopulateWithInfo();
    } else if (haveLinkedResource) {
        PopulateWithResourceInfo();
    }
}

void IndicatingBar::OnDisable() {
    if (ProgressText) ProgressText->color = defaultColor;
}

void IndicatingBar::OnDestroy() {
    onLevelChangedIconDelegate.Reset();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

void IndicatingBar::PopulateWithInfo() {
    ShowStat();
    if (stat && Bar)
        engine::Log::Write("Progress on location is " + std::to_string(stat->EffectiveValue()) + " / " +
                           std::to_string(stat->MaxValue()) + "new X position " + std::to_string(BarPosition()) +
                           " Start Position =" + std::to_string(barStartPosition));
    Follow();
}

void IndicatingBar::PopulateWithCustomStatInfo(std::shared_ptr<Stat> customStat) {
    // This clears the caller's own stat, not a copy, so everyone sharing it loses the modifiers
    // too.
    if (customStat) customStat->modifiers.clear();
    stat = std::move(customStat);
    PopulateWithInfo();
}

void IndicatingBar::PopulateWithResourceInfo() {
    std::shared_ptr<ResourceRuntime> resource;
    if (const auto* found = Kestrune::Player::Instance().namedResources.Find(SourceName)) resource = *found;
    // A resource the player does not hold reads as 0 of it.
    if (!resource) resource = std::make_shared<ResourceRuntime>(SourceName, 0, 0, INT_MAX, true);
    stat = resource->AmountStat();
    // A resource without an amount stat is still drawn, as 0.
    if (!stat) stat = std::make_shared<Stat>(0, 0, INT_MAX, false);
    ShowResource(*resource, true);
    PopulateWithInfo();
}

void IndicatingBar::PopulateWithCustomResourceInfo(std::shared_ptr<ResourceRuntime> resource) {
    if (!resource) return;
    SourceName = resource->type;
    stat = resource->AmountStat();
    ShowResource(*resource, true);
    PopulateWithInfo();
}

// Icon and name come from the resource, but the number comes from virtualStat, so the bar can show
// an amount other than the one held. Without a resource the name is blanked and the icon stays.
void IndicatingBar::PopulateWithVirtualResourceInfo(std::shared_ptr<ResourceRuntime> resource,
                                                    std::shared_ptr<Stat> virtualStat) {
    stat = std::move(virtualStat);
    if (resource) {
        SourceName = resource->type;
        ShowResource(*resource, true);
    } else if (NameText) {
        NameText->SetText("");
    }
    PopulateWithInfo();
}

void IndicatingBar::PopulateWithCustomItemPrice(std::shared_ptr<ResourceRuntime> resource, int price) {
    // The price gets a stat of its own, so changes in the player's amount do not move it. The name
    // label keeps its text.
    stat = std::make_shared<Stat>(price, 0, INT_MAX, false);
    if (resource) {
        SourceName = resource->type;
        ShowResource(*resource, false);
    }
    PopulateWithInfo();
}

// Stores the stat without drawing or following it; PopulateWithInfo has to be called for that.
void IndicatingBar::CreateStat(const std::string& name, int value, int minValue, int maxValue, bool mayExceed) {
    auto created = std::make_shared<Stat>(false);
    created->name = name;
    created->SetBaseValue(value);
    created->SetMinValue(minValue);
    created->SetMaxValue(maxValue);
    created->statId = 0;
    created->AddModifier(Kestrune::Modifier(0, Kestrune::Modifier::PERMANENT));
    created->mayExceed = mayExceed;
    stat = std::move(created);
}

// An amount above the maximum counts as full; a bar without a stat does not.
bool IndicatingBar::isFull() const { return stat && stat->EffectiveValue() >= stat->MaxValue(); }

std::string IndicatingBar::ValueText() const {
    if (!stat) return "";
    const int effective = stat->EffectiveValue();
    const int maximum = stat->MaxValue();
    std::string text;
    // The short form takes precedence over percents, and percents ignore showMaxValue: 30 of 120
    // reads "25%", or "30 / 120" in the plain form.
    if (showShort) {
        text = Kestrune::ShortCounter(effective);
        if (showMaxValue) text += " / " + Kestrune::ShortCounter(maximum);
    } else if (showInPercents) {
        text = _format.Format(Kestrune::Percent(effective, maximum)) + "%";
    } else {
        text = _format.Format(effective);
        if (showMaxValue) text += " / " + _format.Format(maximum);
    }
    // prefix and postfix are translation keys, looked up at each draw.
    if (customOutput) {
        auto& controller = Kestrune::GameController::Instance();
        text = controller.GetTranslate(prefix) + text + controller.GetTranslate(postfix);
    }
    return text;
}

float IndicatingBar::BarPosition() const {
    if (!stat) return barStartPosition;
    const int effective = stat->EffectiveValue();
    const int maximum = stat->MaxValue();
    // Stops an overfull bar at 0, the full position. Being tested before the zero maximum, it
    // makes 5 of 0 read as full, while 0 of 0 is empty.
    if (effective > maximum) return 0;
    // Nothing to measure against: the bar stays empty.
    if (maximum == 0) return barStartPosition;
    // Slides from the start position to 0 in proportion to the value: from -460, 25 of 100 gives
    // -345. The float conversion avoids an integer division that would drop the fraction.
    return barStartPosition + (0.0f - barStartPosition) * float(effective) / float(maximum);
}

// Needs a stat; ShowStat checks for one before calling.
engine::Color IndicatingBar::ValueColor() const {
    const int effective = stat->EffectiveValue();
    const int base = stat->BaseValue();
    const int maximum = stat->MaxValue();
    // Green is tested first, so it wins when a red rule matches as well, as with 120 on a base of
    // 100 and a maximum of 110 when GreenWhenIncreece and redIfExceed are both set.
    if ((effective > base && GreenWhenIncreece) || (effective >= maximum && GreenIfFull)) return engine::Color::green();
    if ((effective < base && redWhenDecreece) || (effective > maximum && redIfExceed) ||
        (effective < maximum && redIfLessThenMax))
        return engine::Color::red();
    return defaultColor;
}

void IndicatingBar::ShowStat() {
    if (!stat) return;
    if (auto* label = ProgressText.Get()) {
        label->SetText(ValueText());
        label->color = ValueColor();
        Punch();
    }
    // The text changes at once, while the fill takes 0.4 seconds to arrive.
    if (auto* bar = Bar.Get()) engine::Tweens::LocalMoveX(bar->transform(), BarPosition(), 0.4f);
}

void IndicatingBar::Punch() {
    auto* label = ProgressText.Get();
    auto* place = label->transform();
    // A change during a running punch starts no second one, so quick changes do not stack
    // scalings. The label grows for 0.4 seconds and returns to normal size in 0.2.
    if (engine::Tweens::IsTweening(place)) return;
    auto punch = engine::Tweens::NewSequence();
    punch.Append(engine::Tweens::Scale(place, engine::Vector3(1.4f, 1.4f, 1), 0.4f))
        .Append(engine::Tweens::Scale(place, engine::Vector3(1, 1, 1), 0.2f))
        .SetId("IndicatorTween " + label->gameObject()->name)
        .SetTarget(place);
}

void IndicatingBar::Follow() {
    // The listener holds a Ref instead of a bare this, so a call that comes after the bar is gone
    // finds null and returns.
    engine::Ref<IndicatingBar> self(this);
    onLevelChangedIconDelegate.Follow(Kestrune::ChangeEventOf(stat), [self](int, int) {
        auto* bar = self.Get();
        if (!bar) return;
        // Without a label the listener removes itself at the first change, before any redraw.
        if (!bar->ProgressText) {
            bar->onLevelChangedIconDelegate.Reset();
            return;
        }
        bar->ShowStat();
    });
}

void IndicatingBar::ShowResource(const ResourceRuntime& resource, bool withName) {
    if (withName && NameText) NameText->SetText(resource.name);
    Kestrune::WidgetArt::ShowIcon(Icon.Get(), resource.graphicPartName);
}

IndicatingBar* IndicatingBar::Build(engine::GameObject* parent, const std::string& name, bool withBar) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {600, 120});
    auto* bar = root->AddComponent<IndicatingBar>();
    bar->Icon = ui::AddImage(ui::Child(root, "Icon", {-240, 0}, {110, 110}), engine::Color::white(), false);
    bar->NameText = ui::AddText(ui::Child(root, "NameText", {60, 30}, {460, 50}), "", 34);
    if (withBar) {
        auto* back = ui::Child(root, "BarBack", {60, -35}, {460, 40});
        ui::AddImage(back, {0.1f, 0.1f, 0.1f, 1}, false);
        // Shifted left by its full width of 460, the fill starts at the empty position; x 0 lays
        // it exactly over its back, matching the two ends BarPosition uses.
        auto* fill = ui::Child(back, "Bar", {-460, 0}, {460, 40});
        ui::AddImage(fill, {0.2f, 0.7f, 0.2f, 1}, false);
        bar->Bar = fill;
    }
    bar->ProgressText = ui::AddText(ui::Child(root, "ProgressText", {60, -35}, {460, 50}), "", 36);
    return bar;
}
