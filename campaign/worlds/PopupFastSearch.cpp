/*
 * Lets the player choose how much to spend on a fast search, with one slider driving every
 * resource row at once. PopulateWithInfo builds a row and a Stat per resource, takes the Stat with
 * the smallest maximum as limiting_ and gives the slider its range. Each slider move then runs
 * OnSliderChanged, which updates all the Stats, the number and the use button, and Send posts the
 * chosen amount with the stored region and location.
 */
#include "campaign/worlds/PopupFastSearch.h"

#include <cmath>

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Resources.h"
#include "campaign/worlds/WorldsLayout.h"
#include "model/player/Modifier.h"
#include "model/player/ResourceRuntime.h"
#include "model/player/Stat.h"
#include "records/WorldsRecords.h"

namespace Kestrune {
namespace {

constexpr const char* kRowPath = "_graphic/Worlds/FastSearchRow";

void Replace(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

// Starts each showing at the lowest value, so an amount chosen earlier does not carry over.
void PopupFastSearch::OnEnable() {
    if (LevelSlider) LevelSlider->SetValue(LevelSlider->minValue());
}

void PopupFastSearch::PopulateWithInfo(std::optional<std::vector<std::shared_ptr<ResourceRuntime>>> resources,
                                       int locId, int worldId) {
    GameController& controller = GameController::Instance();
    if (Title) Title->SetText(controller.GetTranslate("Scout"));
    if (Message) Message->SetText(controller.GetTranslate("How many resources do you want to spend to scout this location?"));
    // No list at all closes the popup, while an empty list leaves it open and ends at the
    // limiting_ check below.
    if (!resources) {
        Close();
        return;
    }
    locId_ = locId;
    worldId_ = worldId;
    AddResources(*resources);
    // With no usable resource there is no range to offer, so the slider and buttons are not set
    // up.
    if (!limiting_) return;
    const auto text = [](int v) { return std::to_string(v); };
    if (SliderStart) SliderStart->SetText(text(limiting_->MinValue()));
    if (SliderEnd) SliderEnd->SetText(text(limiting_->MaxValue()));
    if (SliderCurrent) SliderCurrent->SetText(text(limiting_->EffectiveValue()));
    engine::Ref<PopupFastSearch> self(this);
    if (LevelSlider) {
        LevelSlider->SetMinValue(float(limiting_->MinValue()));
        LevelSlider->SetMaxValue(float(limiting_->MaxValue()));
        // The popup can be filled more than once, and an old listener left in place would run
        // alongside the new one.
        LevelSlider->onValueChanged.RemoveAllListeners();
        LevelSlider->onValueChanged.AddListener([self](float v) {
            if (self) self->OnSliderChanged(v);
        });
        LevelSlider->SetValueWithoutNotify(float(limiting_->EffectiveValue()));
    }
    // The value above is set without notifying and the update is called directly, so it runs once
    // even if the value did not change or there is no slider.
    OnSliderChanged(float(limiting_->EffectiveValue()));
    engine::Ref<engine::Slider> slider = LevelSlider;
    // Plus and minus only move the slider; its change event does the rest, and its range stops
    // them at the ends.
    Replace(PlusButton.Get(), [slider] {
        if (slider) slider->SetValue(slider->value() + 1);
    });
    Replace(MinusButton.Get(), [slider] {
        if (slider) slider->SetValue(slider->value() - 1);
    });
    Replace(UseButton.Get(), [self] {
        if (self) self->Send();
    });
    Replace(ExitButton.Get(), [self] {
        if (self) self->Close();
    });
}

// Rebuilds the rows and picks the limiting resource. The old Stats are dropped before the loop, so
// a limit from an earlier fill-in cannot survive.
void PopupFastSearch::AddResources(const std::vector<std::shared_ptr<ResourceRuntime>>& resources) {
    _resources.clear();
    rows_.clear();
    limiting_ = nullptr;
    if (Content)
        for (int i = Content->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = Content->GetChild(i)->gameObject();
            child->SetActive(false);
            engine::Object::Destroy(child);
        }
    for (const auto& resource : resources) {
        if (!resource) continue;
        auto amount = resource->AmountStat();
        const int owned = amount ? amount->BaseValue() : 0;
        // The chosen amount starts at 1, or at 0 when none is owned, and may run from 0 up to the
        // stock.
        auto stat = std::make_shared<Stat>(owned >= 1 ? 1 : 0, 0, owned, false);
        IndicatingBar* row = rowPrefab && Content ? engine::Instantiate<IndicatingBar>(rowPrefab, Content.Get()) : nullptr;
        if (row) row->PopulateWithVirtualResourceInfo(resource, stat);
        _resources[resource] = row;
        // Kept even when no row could be built, so the limits still hold without the visuals.
        rows_.push_back({row, stat});
        // The scarcest resource sets the range: with 5 of one and 2 of the other the slider ends
        // at 2. On a tie the earlier one stays.
        if (!limiting_ || stat->MaxValue() < limiting_->MaxValue()) limiting_ = stat;
    }
}

void PopupFastSearch::OnSliderChanged(float value) {
    if (!limiting_) return;
    const int n = int(std::ceil(value));
    for (auto& [row, stat] : rows_) {
        // Each change is counted from the base value, so the previous modifier must go first. With
        // a base of 1, moving to 4 adds 3; without the clearing, the next move would add on top of
        // that.
        stat->modifiers.clear();
        stat->AddModifier(Modifier(n - limiting_->BaseValue(), 0));
    }
    const int effective = limiting_->EffectiveValue();
    // At least 1 must be chosen. With a stock of 0 no value passes both tests, so the use button
    // stays off.
    const bool sendable = effective >= 1 && effective <= limiting_->MaxValue();
    if (UseButton) UseButton->interactable = sendable;
    if (SliderCurrent) {
        SliderCurrent->SetText(std::to_string(n));
        // With a stock of 3 the number is white at 1 and green at 2 and 3; red marks an amount
        // above the base that cannot be sent.
        SliderCurrent->color = n <= limiting_->BaseValue() ? engine::Color::white() : sendable ? kGreen : kRed;
    }
}

void PopupFastSearch::Send() {
    auto request = std::make_shared<FastSearchRequestData>();
    // Rounded up just as in OnSliderChanged, so the amount sent is the amount shown.
    request->bottles = LevelSlider ? int(std::ceil(LevelSlider->value())) : 0;
    request->locationID = locId_;
    request->regionID = worldId_;
    engine::Ref<PopupFastSearch> self(this);
    IOManager::Instance().SendNewRequest<EmptyResponse>("/api/SearchInLocationFast", request,
                                                        [self](std::shared_ptr<EmptyResponse>) {
                                                            // The player may have left the popup before the
                                                            // answer arrives, hence the check.
                                                            if (self) self->Close();
                                                        });
}

namespace {

// The row is built without a parent because it serves as a template that AddResources instantiates
// into Content.
engine::GameObject* BuildRow() { return IndicatingBar::Build(nullptr, "FastSearchRow", false)->gameObject(); }

// Creates the widgets only. The texts of the rows and the button actions come from
// PopulateWithInfo.
engine::GameObject* Build() {
    auto* root = engine::GameObject::CreateUI("PopupFastSearch");
    auto* popup = root->AddComponent<PopupFastSearch>();
    auto* window = PopupFrame::Build(popup, root, {1200, 1500});
    popup->Title = UiBuild::AddText(UiBuild::Child(window, "Title", {0, 640}, {1100, 100}), "", 60);
    popup->Message = UiBuild::AddText(UiBuild::Child(window, "Message", {0, 500}, {1100, 160}), "", 40);
    popup->Content = UiBuild::Child(window, "Content", {0, 200}, {1000, 320})->transform();
    WorldsLayout::Column(popup->Content->gameObject(), 20);
    // The row template must already be registered when this runs.
    popup->rowPrefab = engine::Resources::Load(kRowPath);
    auto* sliderGo = UiBuild::Child(window, "LevelSlider", {0, -80}, {800, 60});
    UiBuild::AddImage(sliderGo, {0.3f, 0.3f, 0.3f, 1});
    popup->LevelSlider = sliderGo->AddComponent<engine::Slider>();
    // Keeps the slider on whole amounts, matching the steps of 1 that plus and minus take.
    popup->LevelSlider->SetWholeNumbers(true);
    popup->SliderStart = UiBuild::AddText(UiBuild::Child(window, "SliderStart", {-480, -80}, {120, 60}), "", 40);
    popup->SliderEnd = UiBuild::AddText(UiBuild::Child(window, "SliderEnd", {480, -80}, {120, 60}), "", 40);
    popup->SliderCurrent = UiBuild::AddText(UiBuild::Child(window, "SliderCurrent", {0, -180}, {200, 70}), "", 48);
    popup->MinusButton = PopupFrame::AddButton(window, "MinusButton", {-300, -330}, "-");
    popup->PlusButton = PopupFrame::AddButton(window, "PlusButton", {300, -330}, "+");
    popup->UseButton = PopupFrame::AddButton(window, "UseButton", {-250, -600}, "Scout");
    popup->ExitButton = PopupFrame::AddButton(window, "ExitButton", {250, -600}, "Exit");
    return root;
}

}  // namespace

// The row goes in first because Build loads it. The second path ends in the name LocationDetails
// uses to open the popup, so the two must change together.
void RegisterPopupFastSearchTemplate() {
    engine::Resources::Register(kRowPath, BuildRow);
    engine::Resources::Register("_Popups/PopupFastSearch", Build);
}

}  // namespace Kestrune
