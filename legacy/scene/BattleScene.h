#pragma once
// The root of the older battle scene "Battle": plays the launcher's current battle log on
// multi-card squad views at fixed board spots (or on a boss model), with a turn window, three play
// speeds stored on their own scale, a skip button from level 20 and the finish popup. Reached only
// from the city's battle test. Also carries the early demo's JSON army loaders, which nothing
// calls. Main loop only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/controller/BaseScene.h"
#include "engine/json/Reader.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "legacy/board/BoardSquad.h"
#include "model/armies/Army.h"
#include "model/armies/SquadRuntime.h"
#include "records/BattleRecords.h"

namespace Kestrune::Shop {
class RuntimeOfferLot;
}  // namespace Kestrune::Shop

namespace Kestrune {

class BattleScene : public BaseScene {
public:
    static constexpr const char* kSceneName = "Battle";
    static constexpr const char* kSpeedPref = "battlePlaySpeed";
    static constexpr const char* kEffectsFolder = "Effects/BattleEffects/";

    engine::Vector3 _squadBaseScale = engine::Vector3::one();
    std::vector<std::shared_ptr<Army>> armies;
    engine::Color AttackColor{1, 0.35f, 0.2f, 1}, BuffColor{0.3f, 1, 0.4f, 1}, DeBuffColor{0.7f, 0.3f, 1, 1},
        DefaultColor{1, 1, 1, 1};
    engine::Ref<engine::SpriteRenderer> Background;
    engine::Template bulletTemplate, playerSquadTemplate, opponentSquadTemplate, bossTemplate, cardPreviewTemplate,
        damageEffectTemplate;
    std::shared_ptr<BattleData> _battleData;
    engine::Ref<engine::Animator> BossAnimator;
    engine::Ref<engine::Transform> BossPlace, BossTerrainPoint;
    engine::Ref<BoardSquad> BossSquad;
    int currentArmyIndex = 0;
    std::shared_ptr<Shop::RuntimeOfferLot> booster;
    engine::CoroutineHandle mainTask;
    std::vector<engine::Ref<BoardSquad>> OpponentSquads, PlayerSquads;
    float playSpeed = 2.5f;
    engine::Ref<BaseScene> scene;
    engine::Ref<engine::Button> SkipButton, SpeedButton;
    engine::Ref<engine::Text> speedButtonText;
    std::vector<std::shared_ptr<SquadRuntime>> Squads;

    void Start() override;
    void OnDestroy() override;

    void PrepareArmies(const BattleData& battleData);
    engine::Task MainBattle();
    void DoAction(const BDataAction& action);
    void SquadUnderAttack(const BDataSquad& source, const BDataTarget& targetData);
    void SpellCast(const BDataAction& action, int cardIndex);
    void SquadUnderEffect(const BDataSquad& squad);
    BoardSquad* GetSquad(const BDataSquad& data) const;
    std::pair<engine::Template, engine::Color> GetAdditionalEffect(EffectKeyword effect) const;
    void UpdateSquadParameters(const BDataSquad& squad);
    void AddSquadOnBattleField(std::shared_ptr<SquadRuntime> squad, engine::Transform* position);
    void AddOpponentSquadOnBattleField(std::shared_ptr<SquadRuntime> squad, engine::Transform* position);
    void AddBossOnBattleField(std::shared_ptr<SquadRuntime> squad, engine::Transform* position);
    void SkipBattle(bool isLastTurn);
    engine::Task StopBattle();
    void OnSpeedButtonClick();

    // Demo loaders; nothing calls them. Files are read from the data folder and built-in text
    // assets by name only: never from an absolute path of the machine.
    bool BattleLoader();
    void ArmyLoader(const std::string& armiesPath);
    void Player_ArmyLoader();
    void CampaignAI_ArmyLoader(const std::string& AIarmiesPath, int currentArmyIndex);

    // Reads `json` as T; null when it is not a T.
    template <class T>
    static std::shared_ptr<T> LoadJSONString(const std::string& json) {
        auto read = engine::json::Read<T>(json);
        return read ? std::make_shared<T>(std::move(*read)) : nullptr;
    }
    // The scene set as the instance, else a new object "BattleManager" carrying one; nothing calls it.
    static BattleScene* Instance();
    // Writes "EFFECT!" to the debug log every 5 seconds, without end; nothing starts it.
    engine::Task TestEffects();

    // "x1", "x2" or "x4" for a stored speed.
    static std::string SpeedName(float speed);
    static float BossAnimatorSpeed(float speed);

    static void RegisterScene();

private:
    static inline engine::Ref<BattleScene> instance;
    void ApplyTurnStates(const BdataTurn& turn);
    void PlaceView(BoardSquad* view, bool player);
    void OpenFinishPopup();
    engine::ListenerHandle bought_{};
    bool listeningBought_ = false;
};

}  // namespace Kestrune
