#pragma once
// The versus popup ("PopupVS"), opened by the battle launcher before a fight with an opponent
// record: the opponent's name, picture, attack and health; the art both sides need downloaded
// before the fight button shows; the player's armies as switch buttons (a press makes that army
// the default and previews it), an edit button for the army shown, fight and give up. The
// launcher rewires the fight button and may make the picture a button. Main loop only.
#include <functional>
#include <map>
#include <memory>

#include "armies/EditArmy.h"
#include "core/controller/BaseScene.h"
#include "core/popups/Popup.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "records/OpponentRecords.h"
#include "widgets/SwitchBar.h"

class PopupVS : public Popup {
public:
    engine::Ref<engine::Text> OpponentName;
    engine::Ref<engine::Text> OpponentAttack;
    engine::Ref<engine::Text> OpponentLife;
    engine::Ref<engine::Image> OpponentAvatar;
    engine::Ref<engine::Button> fightButton;
    engine::Ref<engine::Button> giveUpButton;
    engine::Ref<engine::Button> editArmyButton;
    engine::Ref<engine::Button> ConfirmButton;
    engine::Ref<engine::Button> CancelButtn;
    engine::Ref<engine::GameObject> MainScreen;
    engine::Ref<engine::GameObject> ArmyInfo;
    engine::Ref<Kestrune::Orvenna_Main::Scripts::GUI::SwitchBar> playerArmiesSwitchBar;
    engine::Ref<Orvenna_Main::Scripts::GUI::EditArmy> editArmy;
    engine::Ref<BaseScene> scene;  // opens the loading popup; the parent scene when unset
    // Army index to its switch button; rebuilt by every fill.
    std::map<int, engine::Ref<engine::Button>> armyButtons;

    // Shows the opponent and starts the downloads; the fight button shows once they are done.
    void PopulateWithInfo(const Kestrune::OpponentData& data);
    // One switch button per army place: locked past the opened armies; then presses the button of
    // the default army.
    void ActivateArmiesButtons();

    // Opens "PopupLoading" with "Prepare to Fight!"; bound to the fight button by the template,
    // ahead of the launcher's start. Closed with this popup or by CloseLoading.
    void OnFight();
    void CloseLoading();
    void Close() override;
    void OnGiveUp();
    void SwitchToInfo();
    void SwitchToMain();

    // Makes the opponent's picture a button running `onClick` (replacing an earlier one).
    void MakeAvatarButton(std::function<void()> onClick);

    void Awake() override;

    static engine::GameObject* Build();

private:
    engine::Ref<Popup> loading_;
    bool awaitingStart_ = false;
    void OnArmyPressed(int index, int rememberedIndex);
    void DownloadFightArt(const Kestrune::OpponentData& data, bool isBoss);
};

namespace Kestrune {
// Registers "_Popups/PopupVS".
void RegisterPopupVSTemplate();
}  // namespace Kestrune
