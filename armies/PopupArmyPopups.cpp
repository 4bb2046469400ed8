/*
 * Builds and fills two popups around the same army editor widget: one passes it the player's own
 * army with false as the second argument, the other wraps an opponent's or enemy's squads in a
 * fresh Army and passes true. Each Build makes the root and popup component before the frame,
 * because the editor and the button hang below the window the frame returns.
 */
#include "armies/PopupArmyPreview.h"
#include "armies/PopupEditArmy.h"

#include "core/controller/UiBuild.h"
#include "core/popups/PopupFrame.h"
#include "model/player/Player.h"

namespace {

engine::Button* AddCloseButton(Popup* popup, engine::GameObject* window) {
    auto* button = Kestrune::PopupFrame::AddButton(window, "CloseButton", {0, -1000}, "OK");
    // The listener holds a Ref, not the raw pointer, so a press that comes after the popup is gone
    // does nothing.
    engine::Ref<Popup> self(popup);
    button->onClick.AddPersistentListener([self] {
        if (self) self->Close();
    });
    return button;
}

}  // namespace

void PopupEditArmy::PopulateWithInfo(std::shared_ptr<Kestrune::Army> army) {
    // A null army leaves the editor as it was; it does not empty it.
    if (editArmy && army) editArmy->PopulateWithInfo(std::move(army), false);
}

engine::GameObject* PopupEditArmy::Build() {
    using namespace Kestrune;
    auto* root = engine::GameObject::CreateUI("PopupEditArmy");
    auto* popup = root->AddComponent<PopupEditArmy>();
    auto* window = PopupFrame::Build(popup, root, {1400, 2300});
    popup->editArmy = ::Orvenna_Main::Scripts::GUI::EditArmy::Build(
        UiBuild::Child(window, "Army", {0, 100}, {1400, 1900}), "EditArmy");
    popup->CloseButton = AddCloseButton(popup, window);
    return root;
}

void PopupArmyPreview::PopulateWithInfo(const Kestrune::OpponentData& data) {
    // Find gives null when the name has no entry for the player's language; the popup then shows
    // an empty name.
    const std::string* name = data.Name.Find(Kestrune::Player::Instance().config().Localisation);
    Show(name ? *name : std::string(), data.Squads);
}

void PopupArmyPreview::PopulateWithInfo(const Kestrune::Enemy& enemy) { Show(enemy.Name, enemy.Squads); }

void PopupArmyPreview::Show(const std::string& name, const std::vector<Kestrune::BDataSquad>& squads) {
    if (Name) Name->SetText(name);
    // The editor gets an Army made for this popup, and the field keeps it alive while it is shown.
    army = std::make_shared<Kestrune::Army>(squads);
    if (editArmy) editArmy->PopulateWithInfo(army, true);
}

engine::GameObject* PopupArmyPreview::Build() {
    using namespace Kestrune;
    auto* root = engine::GameObject::CreateUI("PopupArmyPreview");
    auto* popup = root->AddComponent<PopupArmyPreview>();
    auto* window = PopupFrame::Build(popup, root, {1400, 2300});
    popup->Name = UiBuild::AddText(UiBuild::Child(window, "Name", {0, 1020}, {1200, 100}), "", 60);
    popup->editArmy = ::Orvenna_Main::Scripts::GUI::EditArmy::Build(
        UiBuild::Child(window, "Army", {0, 0}, {1400, 1800}), "EditArmy");
    popup->CloseButton = AddCloseButton(popup, window);
    return root;
}
