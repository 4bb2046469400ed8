#include "core/login/PopupPlayerName.h"

#include "core/controller/BaseScene.h"
#include "core/controller/GameController.h"
#include "core/controller/UiBuild.h"
#include "core/login/AccountPopups.h"
#include "core/net/IOManager.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "model/player/Player.h"
#include "records/LoginRecords.h"

namespace {

constexpr engine::Color kRefused{1, 0, 0, 1};

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void PopupPlayerName::PopulateChangeName() {
    paidRename_ = false;
    if (AdditionalText) AdditionalText->SetText("");
    if (!OkButton) return;
    engine::Ref<PopupPlayerName> self(this);
    OkButton->onClick.RemoveAllListeners();
    OkButton->onClick.AddListener([self] {
        if (self) self->RenameStep();
    });
}

void PopupPlayerName::PopulatePaidChangeName() {
    if (AdditionalText) AdditionalText->SetText("");
    SetActive(Kestrune::AccountPopups::HolderOf(OkButton.Get()), false);
    SetActive(Kestrune::AccountPopups::HolderOf(SignUpButton.Get()), false);
    if (!paidChangeButton) return;
    SetActive(Kestrune::AccountPopups::HolderOf(paidChangeButton.Get()), true);
    int price = Kestrune::Player::_gameConfiguration->ChangeNamePrice;
    if (engine::Transform* label = paidChangeButton->transform()->Find("Price"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(std::to_string(price));
    paidRename_ = true;
    Update();
    engine::Ref<PopupPlayerName> self(this);
    paidChangeButton->onClick.RemoveAllListeners();
    paidChangeButton->onClick.AddListener([self] {
        if (self) self->RenameStep();
    });
}

void PopupPlayerName::Update() {
    if (!paidRename_ || !paidChangeButton) return;
    const Kestrune::Player& player = Kestrune::Player::Instance();
    paidChangeButton->interactable = player.gemsAmount() >= Kestrune::Player::_gameConfiguration->ChangeNamePrice;
}

void PopupPlayerName::ShowNameRefused() {
    if (!AdditionalText) return;
    AdditionalText->color = kRefused;
    AdditionalText->SetText(Kestrune::GameController::Instance().GetTranslate(Kestrune::AccountPopups::kNameRefused));
}

void PopupPlayerName::RenameStep() {
    std::string name = PlayerName ? PlayerName->text() : std::string();
    if (!Kestrune::AccountPopups::IsNameAccepted(name)) {
        ShowNameRefused();
        return;
    }
    // Closing is blocked only while the request is out; a refusal gives the way out back.
    engine::GameObject* close = CloseButton ? CloseButton->gameObject() : nullptr;
    const bool closable = close && close->activeSelf();
    if (close) close->SetActive(false);
    auto request = std::make_shared<ChangeNameData>();
    request->name = name;
    engine::Ref<PopupPlayerName> self(this);
    Kestrune::IOManager::Instance().SendNewRequest<EmptyResponse>(
        "/api/ChangePlayerName", request, [self, closable](std::shared_ptr<EmptyResponse> answer) {
            if (!Kestrune::IOManager::ReadBooleanText(answer->Success).value_or(false)) {
                if (self && self->CloseButton) self->CloseButton->gameObject()->SetActive(closable);
                return;
            }
            // An answer without its player block leaves the name as it was.
            if (answer->Player) Kestrune::Player::Instance().SetPlayerName(answer->Player->Name);
            if (self) self->Close();
        },
        false,
        [self, closable] {
            if (self && self->CloseButton) self->CloseButton->gameObject()->SetActive(closable);
        });
}

namespace Kestrune {
namespace {

engine::Button* AddHeldButton(engine::GameObject* window, const std::string& holderName, const std::string& name,
                              engine::Vector2 position, const std::string& label) {
    auto* holder = UiBuild::Child(window, holderName, position, {640, 190});
    return AccountPopups::AddButton(holder, name, {0, 0}, label);
}

engine::GameObject* BuildPopupPlayerName() {
    auto* root = engine::GameObject::CreateUI("PopupPlayerName");
    auto* popup = root->AddComponent<PopupPlayerName>();
    engine::Button* close = nullptr;
    auto* window = AccountPopups::BuildWindow(popup, root, {1200, 1300}, "Choose your name", &close);
    popup->CloseButton = close;
    popup->PlayerName = AccountPopups::AddInputField(window, "PlayerName", {0, 300}, "Name");
    popup->AdditionalText = AccountPopups::AddLabel(window, "AdditionalText", {0, 140}, {1000, 140}, "", 40);
    popup->OkButton = AddHeldButton(window, "OkHolder", "OkButton", {0, -60}, "OK");
    popup->SignUpButton = AddHeldButton(window, "SignUpHolder", "SignUpButton", {0, -260}, "Sign up");
    popup->paidChangeButton = AddHeldButton(window, "PaidChangeHolder", "PaidChangeButton", {0, -60}, "Rename");
    AccountPopups::AddLabel(popup->paidChangeButton->gameObject(), "Price", {200, 0}, {160, 100}, "0", 44);
    AccountPopups::HolderOf(popup->paidChangeButton.Get())->SetActive(false);
    popup->FacebookButton = AddHeldButton(window, "FacebookHolder", "FacebookButton", {0, -460}, "Social login");
    AccountPopups::HolderOf(popup->FacebookButton.Get())->SetActive(false);  // it does nothing
    return root;
}

}  // namespace

void RegisterPopupPlayerNameTemplate() {
    engine::Resources::Register(std::string(BaseScene::POPUPSFOLDER) + "PopupPlayerName",
                                [] { return BuildPopupPlayerName(); });
}

}  // namespace Kestrune
