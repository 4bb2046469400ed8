#pragma once
// The developer scene "TestScene": loads the static game data, logs in with the saved e-mail login
// (the password hash from the credential store, never from the preferences or the scene), and
// offers buttons to preview the battle effect templates, a rewards popup and the older squad
// editor. Shown only on a developer build. Main loop only.
#include <memory>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "records/LoginRecords.h"
#include "records/ResourceRecords.h"

namespace Kestrune {

class TestScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "TestScene";

    std::vector<engine::Template> BattleEffects;  // entries may be unset
    engine::Ref<engine::Transform> DamagePoint;
    engine::Ref<engine::GameObject> Empty, Popup;

    int i = 0;
    engine::Ref<engine::GameObject> go;
    std::vector<ResourceStringData> LevelupRewards;

    void Start() override;
    void StartLogin();
    void PreviousEffect();
    void NextEffect();
    void Repeat();
    void StartPopup();
    // Opens the older squad editor on the first squad of the player's default army.
    void EditSquad();
    // The defender list ("PopupSiege", which no shipped screen opens) of the first of the player's
    // locations that has defenders.
    void Siege();

    static void RegisterScene();

private:
    void Login(std::shared_ptr<LoginDataFromLocalSave> data);
    void OpenLoginPopup();
};

}  // namespace Kestrune
