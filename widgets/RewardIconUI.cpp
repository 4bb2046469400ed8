#include "widgets/RewardIconUI.h"

#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/media/Camera.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"
#include "widgets/CardLinks.h"
#include "widgets/NumberFormat.h"
#include "widgets/UI_ResourceIcon.h"
#include "widgets/WidgetArt.h"

using Kestrune::ResourceRuntime;

std::string RewardIconUI::GetFormatedCounter(int count) { return Kestrune::ShortCounter(count); }

void RewardIconUI::PopulateWithInfo(std::shared_ptr<ResourceRuntime> reward) {
    if (reward && reward->type == "Card")
        PopulateWithCardInfo(reward);
    else
        PopulateWithResourceInfo(reward);
    DropedBack = engine::Event<>();
    engine::Ref<RewardIconUI> self(this);
    amountListener_.Follow(Kestrune::ChangeEventOf(amountStat), [self](int, int) {
        if (auto* icon = self.Get()) icon->OnAmountChanged();
    });
}

void RewardIconUI::PopulateWithCardInfo(std::shared_ptr<ResourceRuntime> card) {
    resource = std::move(card);
    CardChangePosition = Kestrune::ChangePosition();
    const auto* type = resource ? resource->cardType.get() : nullptr;
    Kestrune::WidgetArt::ShowIcon(pictureSprite.Get(), type ? type->GraphicPartName : std::string());
    amountStat = resource ? resource->AmountStat() : nullptr;
    ShowCounter();
    if (auto* rarity = RaritySprite.Get()) {
        Kestrune::WidgetArt::ShowSprite(rarity, "GUI/CardIcon/rate_" + std::to_string(type ? type->Rarity : 0));
        rarity->SetEnabled(true);
    }
    ProvideClick(true);
}

void RewardIconUI::PopulateWithResourceInfo(std::shared_ptr<ResourceRuntime> item) {
    resource = std::move(item);
    CardChangePosition = Kestrune::ChangePosition();
    Kestrune::WidgetArt::ShowIcon(pictureSprite.Get(), resource ? resource->graphicPartName : std::string());
    amountStat = resource ? resource->AmountStat() : nullptr;
    ShowCounter();
    if (RaritySprite) RaritySprite->SetEnabled(false);
    ProvideClick(false);
}

void RewardIconUI::ShowCounter() {
    if (sideText) sideText->SetText(GetFormatedCounter(amountStat ? amountStat->EffectiveValue() : 0));
}

void RewardIconUI::OnAmountChanged() {
    if (!amountStat) return;
    if (auto* label = sideText.Get()) {
        ShowCounter();
        auto* place = label->transform();
        auto punch = engine::Tweens::NewSequence();
        punch.Append(engine::Tweens::Scale(place, textScale * 1.4f, 0.2f))
            .Append(engine::Tweens::Scale(place, textScale, 0.1f))
            .SetTarget(place);
    }
    if (amountStat->EffectiveValue() > 0 && amountStat->BaseValue() > 0) return;
    if (DropOutContainer) {
        DropOut(DropOutContainer->transform());
        return;
    }
    DropedBack.Invoke();
}

void RewardIconUI::DropOut(engine::Transform* container) {
    transform()->SetParent(container, true);
    transform()->SetAsFirstSibling();
    DropedBack.Invoke();
}

void RewardIconUI::ProvideClick(bool card) {
    clickOpensCard_ = card;
    if (clickAdded_) return;
    auto* button = GetComponent<engine::Button>();
    if (!button) button = gameObject()->AddComponent<engine::Button>();
    engine::Ref<RewardIconUI> self(this);
    button->onClick.AddListener([self] {
        if (auto* icon = self.Get()) icon->OnClick();
    });
    clickAdded_ = true;
}

void RewardIconUI::OnClick() {
    if (!clickOpensCard_) {
        UI_ResourceIcon::OpenItemInfo(resource);
        return;
    }
    auto* controller = Kestrune::GameController::instance.get();
    BaseScene* scene = controller ? controller->scene() : nullptr;
    if (!scene) return;
    if (Kestrune::CardLinks::OpenCardInfo)
        Kestrune::CardLinks::OpenCardInfo(*scene, resource);
    else
        engine::Log::Write("RewardIconUI: the card info popup is not part of the client; nothing opened");
}

void RewardIconUI::SetHighlightingEnabled(bool enabled) {
    if (glowSprite) glowSprite->SetEnabled(enabled);
    if (shadowSprite) shadowSprite->SetEnabled(!enabled);
    isSelected = enabled;
}

void RewardIconUI::ResetToInitialPosition() { transform()->SetPosition(initialPos); }

void RewardIconUI::SetText(const std::string& text) {
    if (sideText) sideText->SetText(text);
}

void RewardIconUI::SetTextColor(engine::Color color) {
    if (sideText) sideText->color = color;
}

void RewardIconUI::OnEnable() {
    CardChangePosition = Kestrune::ChangePosition();
    if (sideText) textScale = sideText->transform()->localScale;
}

void RewardIconUI::OnDestroy() {
    amountListener_.Reset();
    engine::Tweens::CompleteAndKillAll(gameObject());
}

void RewardIconUI::OnPointerDown(engine::PointerEventData&) {
    if (!AllowDragIt) return;
    ParentCollaider = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    if (auto* canvas = engine::GameObject::Find("PopUpCanvas")) transform()->SetParent(canvas->transform(), true);
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(false);
    startedDrag = true;
    initialPos = transform()->position();
}

void RewardIconUI::Update() {
    if (enableButtonNextFrame_) {
        enableButtonNextFrame_ = false;
        if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(true);
    }
    if (!startedDrag) return;
    auto* camera = engine::Camera::main();
    if (!camera) return;
    // The pointer: the first touch, else the mouse.
    const engine::Vector3 screen = engine::Input::touchCount() > 0
                                       ? engine::Vector3(engine::Input::GetTouch(0).position.x,
                                                         engine::Input::GetTouch(0).position.y, 0)
                                       : engine::Input::mousePosition();
    engine::Vector3 world = camera->ScreenPointToRay(screen).origin;
    world.z = -1;
    transform()->SetPosition(world);
}

void RewardIconUI::OnPointerUp(engine::PointerEventData&) {
    if (!startedDrag) return;
    startedDrag = false;
    const engine::Vector3 offset = transform()->position() - initialPos;
    const float distance = engine::Vector3::Dot(offset, offset);
    engine::Log::Write(std::to_string(distance));
    if (distance > kDropOutDistanceSquared) {
        engine::Log::Write("We IN!");
        // The release must not count as a click on the dropped icon: its button comes back next frame.
        enableButtonNextFrame_ = true;
        DropOut(DropOutContainer ? DropOutContainer->transform() : transform()->root());
        return;
    }
    transform()->SetParent(ParentCollaider ? ParentCollaider->transform() : nullptr, true);
    transform()->SetPosition(initialPos);
    if (auto* button = GetComponent<engine::Button>()) button->SetEnabled(true);
}

RewardIconUI* RewardIconUI::Build(engine::GameObject* parent, const std::string& name) {
    namespace ui = Kestrune::UiBuild;
    auto* root = ui::Child(parent, name, {0, 0}, {200, 200});
    ui::AddImage(root, engine::Color::clear());  // takes the clicks
    root->AddComponent<engine::Button>();
    auto* icon = root->AddComponent<RewardIconUI>();
    icon->shadowSprite = ui::AddImage(ui::Child(root, "Shadow", {0, 0}, {200, 200}), {0, 0, 0, 0.4f}, false);
    icon->glowSprite = ui::AddImage(ui::Child(root, "Glow", {0, 0}, {220, 220}), {1, 0.9f, 0.4f, 0.8f}, false);
    icon->glowSprite->SetEnabled(false);
    icon->pictureSprite = ui::AddImage(ui::Child(root, "Picture", {0, 0}, {180, 180}), engine::Color::white(), false);
    icon->RaritySprite = ui::AddImage(ui::Child(root, "Rarity", {0, -80}, {160, 40}), engine::Color::white(), false);
    icon->sideText = ui::AddText(ui::Child(root, "SideText", {55, -70}, {120, 50}), "", 36);
    return icon;
}
