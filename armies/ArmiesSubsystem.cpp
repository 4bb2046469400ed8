/*
 * Connects the army screens to the rest of the game by registering template builders under
 * resource names and filling in callbacks that the card popups and the object pool call later. The
 * callbacks capture nothing and look up the scene on each call, so they stay valid across scene
 * changes.
 */
#include "armies/ArmiesSubsystem.h"

#include "armies/ArmyInfo.h"
#include "armies/ArmyPreviewPopups.h"
#include "armies/ArmySquadUI.h"
#include "armies/BarracksCardTabs.h"
#include "armies/BarracksScene.h"
#include "cards/PopupFullCardInfo.h"
#include "core/controller/GameController.h"
#include "armies/DropAndSwithHandler.h"
#include "armies/EditArmy.h"
#include "armies/ItemDragHandler.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "widgets/PoolElement.h"

namespace Kestrune {

void RegisterArmies() {
    // The builders pass a null parent, so each template is a root object of its own; the names
    // must match the strings given to `Resources::Load` elsewhere.
    engine::Resources::Register("Armies/EditArmy", [] {
        return Orvenna_Main::Scripts::GUI::EditArmy::Build(nullptr, "EditArmy")->gameObject();
    });
    engine::Resources::Register("Armies/ArmySquadUI", [] { return ArmySquadUI::Build(nullptr, "ArmySquadUI")->gameObject(); });
    engine::Resources::Register("Armies/ArmyInfo", [] {
        return Orvenna_Main::Scripts::GUI::ArmyInfo::Build(nullptr, "ArmyInfo")->gameObject();
    });
    RegisterArmyPreviewPopupTemplates();
    BarracksScene::RegisterScene();
    BarracksTabs::RegisterBarracksCardTabs();
    // The card popups ask whether they sit in the barracks and redraw its open tab after a change.
    PopupFullCardInfo::InBarracks = [] {
        auto* controller = GameController::instance.get();
        // Casting a null scene gives null, so a missing controller, a missing scene and any other
        // kind of scene all answer false.
        return controller && dynamic_cast<BarracksScene*>(controller->scene()) != nullptr;
    };
    PopupFullCardInfo::RefreshBarracksTab = [] {
        auto* scene = engine::FindObjectOfType<BarracksScene>();
        if (!scene) return;
        if (scene->TabsBar) scene->TabsBar->RefreshActiveTab();
        // Runs even when the scene has no tab bar, so the badges are still recounted.
        scene->CountBadges(false);
    };
    // A parked copy must not drag or take drops until its next host places it again.
    Pool::PoolElement::DisableDragHandlers = [](engine::GameObject* copy) {
        for (auto* drag : copy->GetComponentsInChildren<ItemDragHandler>(true)) drag->SetEnabled(false);
        for (auto* drop : copy->GetComponentsInChildren<DropAndSwithHandler>(true)) drop->SetEnabled(false);
    };
}

}  // namespace Kestrune
