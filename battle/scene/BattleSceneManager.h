#pragma once
// The root of "BattleScene", loaded on top of the scene that started the fight. It reads the log
// of the launcher's current battle, lays out the player's squads and either the opponent's squads
// on a 2D background or one 3D boss on its terrain, shows both sides' combos, restores the saved
// play speed, wires the speed and skip buttons and, after a short pause, hands everything to the
// playback. The frame rate is 60 while it is enabled, 30 again once it is disabled. Main loop only.
#include <memory>
#include <string>
#include <vector>

#include "battle/playback/BattleDataPlayer.h"
#include "battle/scene/ArmyBoard.h"
#include "cards/IBattleSquad.h"
#include "core/controller/BaseScene.h"
#include "engine/event/Event.h"
#include "engine/media/TextMesh.h"
#include "engine/media/VirtualCamera.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/armies/SquadRuntime.h"
#include "records/BattleRecords.h"

namespace Kestrune {

class BattleSceneManager : public BaseScene {
public:
    static constexpr const char* kSceneName = "BattleScene";
    static constexpr const char* kSpeedPref = "battlePlaySpeed";

    // Set in the scene's layout.
    engine::Ref<engine::Transform> terrainPlace, bossPlace, bossSpellPoint, bossDamagePoint;
    engine::Ref<engine::VirtualCamera> bossCamera;
    engine::Ref<engine::GameObject> eventSystem;  // the scene's own input; off while a scene lies below
    engine::Ref<engine::Transform> healthBar;
    engine::Ref<engine::GameObject> bossUiCanvas;
    engine::Ref<engine::TextMesh> healthText, attackText, healthEffectText, attackEffectText;
    engine::Ref<engine::Button> skipButton, speedButton;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> opponentAbilPanel;
    engine::Ref<engine::Transform> bossEffectsPanel;
    engine::Template bossHitEffect;
    engine::Ref<BattleDataPlayer> bDataPlayer;
    engine::Ref<ArmyBoard> _playerBoard, _opponentBoard;

    // Run-time.
    std::shared_ptr<BattleData> _bData;
    engine::Ref<BaseScene> _scene;
    engine::Ref<engine::Text> _speedButtonText;
    std::vector<IBattleSquad*> _playerSquads, _opponentSquads;
    std::vector<std::shared_ptr<SquadRuntime>> _squads;
    bool _isBossFight = false;
    engine::Event<> _BattlefieldPrepared;
    engine::Ref<engine::GameObject> Boss;

    BattleSceneManager();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void UISwitcher(bool isBossfight);
    // False when the fight cannot be shown (a terrain or boss model is missing): the finish popup
    // has been opened instead.
    bool PrepareArmies(const BattleData& battleData);
    void SetSpeed(float newSpeedValue, const std::string& speedButtonText);
    void AddPlayerSquadOnBattleField(std::shared_ptr<SquadRuntime> squad);
    void AddOpponentSquadOnBattleField(std::shared_ptr<SquadRuntime> squad);
    bool AddBattlefield(const std::shared_ptr<SquadRuntime>& squad);  // 3D terrain
    void AddBattlefield(const std::string& graphicPartName);          // 2D background
    bool AddBossOnBattleField(std::shared_ptr<SquadRuntime> squad);
    engine::Task WaitForStart(float time);
    engine::Task CameraZoomAtStart();
    void OnSpeedButtonClick();
    void OnBattlefieldPrepared();

    // Registers the scene and the templates the fight shows.
    static void RegisterScene();

private:
    engine::ListenerHandle prepared_;
};

}  // namespace Kestrune
