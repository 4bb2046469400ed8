#include "cards/PopupPetInBarracks.h"

#include <string>

#include "cards/CardAlert.h"
#include "cards/PetCardParts.h"
#include "cards/PopupFindCard.h"
#include "cards/PopupFullCardInfo.h"
#include "core/art/GraphicCollection.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/net/IOManager.h"
#include "core/popups/PopupFrame.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "model/player/Player.h"

namespace Orvenna_Main::Scripts::Popups {

namespace parts = Kestrune::PetCardParts;
using Kestrune::CardRuntime;

namespace {

bool InBarracks() { return PopupFullCardInfo::InBarracks && PopupFullCardInfo::InBarracks(); }

engine::Template PetStageModel(const std::string& graphicPartName) {
    auto* controller = Kestrune::GameController::instance.get();
    auto* graphics = controller ? controller->graphics() : nullptr;
    return graphics ? graphics->GetBossSoloModel(graphicPartName) : engine::Template();
}

}  // namespace

void PopupPetInBarracks::OnEnable() {
    OnDisable();
    engine::Ref<PopupPetInBarracks> self(this);
    auto add = [&](engine::Button* button, std::function<void()> action) {
        if (button) tabActions_.emplace_back(button, button->onClick.AddListener(std::move(action)));
    };
    add(infoButton.Get(), [self] {
        if (self) self->ShowPage(self->info.Get());
    });
    add(evolveButton.Get(), [self] {
        if (self && self->mergingManager) self->ShowPage(self->mergingManager->gameObject());
    });
    add(upgradeButton.Get(), [self] {
        if (!self || !self->upgradeManager) return;
        self->upgradeManager->PopulateWithInfo(self->card, true);
        self->ShowPage(self->upgradeManager->gameObject());
    });
}

void PopupPetInBarracks::OnDisable() {
    for (auto& [button, handle] : tabActions_)
        if (button) button->onClick.RemoveListener(handle);
    tabActions_.clear();
}

void PopupPetInBarracks::ShowPage(engine::GameObject* page) {
    engine::GameObject* pages[] = {info.Get(), upgradeManager ? upgradeManager->gameObject() : nullptr,
                                   mergingManager ? mergingManager->gameObject() : nullptr};
    for (engine::GameObject* each : pages)
        if (each && each != page) each->SetActive(false);
    if (page) page->SetActive(true);
}

void PopupPetInBarracks::PopulateWithInfo(std::shared_ptr<CardRuntime> shown) {
    if (!shown || !shown->CardType()) {
        engine::Log::Write("PopupPetInBarracks: no card type to show");
        return;
    }
    card = std::move(shown);
    parts::ShowHeader({nameText.Get(), fractionText.Get(), fractionIcon.Get(), abilityText.Get(), starsPanel.Get()}, *card);

    if (BossPlatform* stage = bossPlatform.Get()) {
        stage->ClearPlace();
        if (stage->PlaceModel(PetStageModel(card->GraphicPartName()))) {
            if (upgradeManager) upgradeManager->animator = stage->animator;
            if (mergingManager) mergingManager->animator = stage->animator;
            if (InBarracks()) {
                if (upgradeManager) upgradeManager->WowEffect = stage->LvlUP;
                if (mergingManager) mergingManager->WowEffect = stage->Evolve;
            }
            if (!closeListenerAdded_) {
                closeListenerAdded_ = true;
                engine::Ref<BossPlatform> stageRef(stage);
                onClosePopup.AddListener([stageRef] {
                    if (stageRef) stageRef->ClearPlace();
                });
            }
        }
    }
    if (mergingManager) mergingManager->cardRuntime = card;
    ShowOwnedTabs();
    LoadAbilityInfo(nullptr);
    ShowBuySection();
    ShowCreateSection();
}

void PopupPetInBarracks::ShowOwnedTabs() {
    const bool owned = card->Id() > 0 && parts::ReserveCard(card->Id()) != nullptr;
    const Kestrune::Evolution* tier = card->Evolution();
    if (upgradeButton) {
        upgradeButton->gameObject()->SetActive(owned);
        upgradeButton->interactable = tier && parts::Effective(*card, "LEVEL", 0) < tier->MaxLevel;
    }
    if (evolveButton) {
        evolveButton->gameObject()->SetActive(owned);
        evolveButton->interactable = card->EvolutionTier() < card->EvolutionMaxTier();
    }
    if (infoButton) infoButton->gameObject()->SetActive(owned);
}

void PopupPetInBarracks::ShowBuySection() {
    const bool has = parts::OwnsType(card->CardTypeId());
    if (!buyButton) return;
    if (auto* section = buyButton->transform()->parent())
        section->gameObject()->SetActive(!has && parts::Effective(*card, "Rarity", 0) > 3);
    buyButton->gameObject()->SetActive(card->source != nullptr);
    parts::WireBuy(buyButton.Get(), card, parentScene);
}

void PopupPetInBarracks::ShowCreateSection() {
    const bool has = parts::OwnsType(card->CardTypeId());
    engine::GameObject* section = shardsForCreateTransform ? shardsForCreateTransform->transform()->parent()->gameObject() : nullptr;
    if (section) section->SetActive(!has);
    if (has) {
        parts::DestroyChildren(shardsForCreateTransform.Get());
        return;
    }
    const bool enough = parts::ShowCreateRows(shardsForCreateTransform.Get(), shardRow, *card);
    if (!createButton) return;
    createButton->interactable = enough;
    createButton->onClick.RemoveAllListeners();
    engine::Ref<PopupPetInBarracks> self(this);
    createButton->onClick.AddListener([self] {
        if (!self || !self->card) return;
        parts::SendCreate(*self->card, [self](std::shared_ptr<Kestrune::UpgradeCardResponse> answer) {
            if (self && answer) self->OnCreated(answer);
        });
    });
}

void PopupPetInBarracks::OnCreated(const std::shared_ptr<Kestrune::UpgradeCardResponse>& answer) {
    if (Kestrune::IOManager::ReadBooleanText(answer->Success) != true) {
        Kestrune::CardAlert::Show("PopupOneButton", parts::Translate("IMPROVE_CARD_EXISTS"));
        return;
    }
    std::shared_ptr<CardRuntime> created = answer->Card ? parts::ReserveCard(answer->Card->ID) : nullptr;
    if (card->CardType()->Role != "PET") {
        BaseScene* scene = parts::CurrentScene();
        if (scene)
            scene->OpenPopup<PopupFindCard>("PopupFindCard", [created](PopupFindCard* found) {
                if (!found) return;
                if (created) found->LoadCardInfo(created);
                engine::Ref<PopupFindCard> foundRef(found);
                auto* button = found->gameObject()->AddComponent<engine::Button>();
                button->onClick.AddListener([foundRef] {
                    if (foundRef && !foundRef->IsClosed()) foundRef->Close();
                });
            });
        Close();
        return;
    }
    // Not in the refreshed reserve: the popup stays as it was.
    if (!created) return;
    PopulateWithInfo(created);
    if (InBarracks() && bossPlatform) {
        if (bossPlatform->Evolve) bossPlatform->Evolve->Play();
        if (bossPlatform->animator) bossPlatform->animator->SetTrigger("evolve");
    }
}

void PopupPetInBarracks::LoadAbilityInfo(std::shared_ptr<Kestrune::TeamAbility> currentCombo) {
    if (card) parts::ShowComboRows(comboInfoContent.Get(), comboRow, *card, currentCombo);
}

BossPlatform* RotationController::Stage() const {
    return popupPetInBarracks ? popupPetInBarracks->bossPlatform.Get() : nullptr;
}

void RotationController::SetSpeed(float speed) {
    if (BossPlatform* stage = Stage(); stage && stage->animator) stage->animator->speed = speed;
}

void RotationController::Turn(float degrees) {
    BossPlatform* stage = Stage();
    engine::GameObject* place = stage ? stage->BossPlace.Get() : nullptr;
    if (!place) return;
    currentRotation = place->transform()->localEulerAngles().y;
    rotationY = degrees;
    place->transform()->Rotate({0, degrees, 0});
}

void RotationController::OnBeginDrag(engine::PointerEventData&) { SetSpeed(-1); }

void RotationController::OnDrag(engine::PointerEventData& eventData) {
    if (eventData.delta.x > 0) Turn(-1.6f);
    else if (eventData.delta.x < 0) Turn(1.6f);
}

void RotationController::OnEndDrag(engine::PointerEventData&) { SetSpeed(1); }

void RotationController::Update() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began: SetSpeed(-1); break;
        case engine::TouchPhase::Moved:
            if (touch.deltaPosition.x > 0) Turn(-1.7f);
            else if (touch.deltaPosition.x < 0) Turn(1.7f);
            break;
        case engine::TouchPhase::Ended: SetSpeed(1); break;
        default: break;
    }
}

}  // namespace Orvenna_Main::Scripts::Popups

namespace Kestrune {
namespace {

namespace ui = UiBuild;
using Orvenna_Main::Scripts::Popups::PopupPetInBarracks;
using Orvenna_Main::Scripts::Popups::RotationController;

engine::GameObject* PetColumn(engine::GameObject* parent, const char* name, engine::Vector2 at, engine::Vector2 size) {
    auto* go = ui::Child(parent, name, at, size);
    auto* layout = go->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 12;
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::UpperCenter;
    return go;
}

engine::GameObject* BuildPopupPetInfo() {
    auto* root = engine::GameObject::CreateUI("PopupPetInfo");
    auto* popup = root->AddComponent<PopupPetInBarracks>();
    auto* window = PopupFrame::Build(popup, root, {1400, 2450});

    popup->bossPlatform = BossPlatform::Build(root, "BossPlatform", 1);
    auto* area = ui::Child(window, "ModelArea", {-330, 680}, {675, 900});
    ui::AddImage(area, engine::Color::clear());
    area->AddComponent<RotationController>()->popupPetInBarracks = popup;

    popup->nameText = ui::AddText(ui::Child(window, "NameText", {360, 1080}, {640, 90}), "", 56);
    popup->fractionIcon = ui::AddImage(ui::Child(window, "FractionIcon", {120, 980}, {90, 90}), engine::Color::white(), false);
    popup->fractionText = ui::AddText(ui::Child(window, "FractionText", {400, 980}, {460, 80}), "", 44);
    auto* stars = ui::Child(window, "StarsPanel", {360, 890}, {640, 70});
    auto* row = stars->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 8;
    row->childControlWidth = row->childControlHeight = false;
    for (int i = 0; i < 7; ++i)
        ui::AddImage(ui::Child(stars, "Star" + std::to_string(i + 1), {0, 0}, {70, 70}), {1, 0.85f, 0.2f, 1}, false);
    popup->starsPanel = stars;
    popup->abilityText = ui::AddText(ui::Child(window, "AbilityText", {360, 700}, {640, 240}), "", 36);
    auto* buy = ui::Child(window, "BuySection", {360, 470}, {640, 180});
    popup->buyButton = PopupFrame::AddButton(buy, "BuyButton", {0, 0}, "Buy");

    auto* tabs = GUI::BuildTabBar(window, "Tabs", {0, 60}, {1380, 150});
    tabs->IsTabsLinkedToOneContent = true;
    popup->tabs = tabs;
    auto tab = [&](const char* label) {
        engine::GameObject* made = GUI::AddTemplateTab(tabs, label);
        return made ? made->GetComponent<engine::Button>() : nullptr;
    };
    popup->infoButton = tab("Info");
    popup->upgradeButton = tab("Level up");
    popup->evolveButton = tab("Evolve");

    auto* info = ui::Child(window, "InfoPage", {0, -560}, {1300, 1100});
    auto* combos = PetColumn(info, "ComboInfoContent", {0, 250}, {1250, 560});
    popup->comboInfoContent = combos;
    popup->comboRow = engine::Resources::Load("Cards/ComboSlotUI");
    auto* create = ui::Child(info, "CreateSection", {0, -300}, {1250, 480});
    ui::AddText(ui::Child(create, "Title", {0, 200}, {1200, 70}), "Create from shards", 44);
    popup->shardsForCreateTransform = PetColumn(create, "ShardsForCreate", {0, 20}, {1200, 260});
    popup->shardRow = engine::Resources::Load("Widgets/ResourceIcon");
    popup->createButton = PopupFrame::AddButton(create, "CreateButton", {0, -190}, "Create");
    popup->info = info;

    auto* upgrade = UpgradeCard::Build(window, "UpgradePage");
    upgrade->transform()->localPosition = {0, -560, 0};
    upgrade->gameObject()->SetActive(false);
    popup->upgradeManager = upgrade;
    auto* merge = Orvenna_Main::Scripts::GUI::MergingManager::Build(window, "EvolvePage");
    merge->transform()->localPosition = {0, -560, 0};
    merge->gameObject()->SetActive(false);
    popup->mergingManager = merge;

    auto* close = PopupFrame::AddButton(window, "CloseButton", {560, 1130}, "Close");
    engine::Ref<PopupPetInBarracks> self(popup);
    close->onClick.AddPersistentListener([self] {
        if (self && !self->IsClosed()) self->Close();
    });
    return root;
}

}  // namespace

void RegisterPopupPetInfoTemplate() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupPetInfo", [] { return BuildPopupPetInfo(); });
}

}  // namespace Kestrune
