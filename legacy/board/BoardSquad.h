#pragma once
// A multi-card squad on the older battle scene's board (and, with its animator, the boss model):
// attack and health numbers, a health bar, a glow, status-effect icons and one CardIcon token per
// member on fixed card spots. Made from templates by the older battle scene only. Main loop only.
#include <map>
#include <memory>
#include <vector>

#include "cards/TeamAbillityIcon.h"
#include "engine/event/Event.h"
#include "engine/media/Animator.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/TextMesh.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "legacy/board/CardIcon.h"
#include "model/armies/SquadRuntime.h"
#include "widgets/NumberFormat.h"
#include "widgets/Subscription.h"

namespace Kestrune {

class BoardSquad : public engine::Behaviour {
public:
    static constexpr const char* kPlayerTemplate = "Legacy/BoardSquad";
    static constexpr const char* kOpponentTemplate = "Legacy/OpponentBoardSquad";

    NumberFormat _format;
    float _attackEffectStartPosition = 0, _healthStartValueTextPosition = 0;
    float AnimationsSpeed = 1;
    engine::Ref<engine::TextMesh> attackEffectValueText, healthEffectValueText, HealthText, AttackText;
    std::vector<engine::Ref<engine::Transform>> CardsPositions;
    std::vector<engine::Ref<GUI::TeamAbillityIcon>> Combos;  // nothing fills it
    engine::Ref<engine::Transform> EffectsBar;
    std::map<std::shared_ptr<RuntimeEffect>, engine::Ref<engine::GameObject>> EffectsIcons;
    engine::Ref<engine::SpriteRenderer> glowSprite;
    engine::Ref<engine::Transform> HealthBar, DmgRecievpoint, SpellStartPoint;
    float HPBarStartPosition = 0;
    engine::Template squadMember;  // carries a CardIcon
    std::shared_ptr<Stat> attackStat = std::make_shared<Stat>(0, 0, 0, false);
    std::shared_ptr<Stat> healthStat = std::make_shared<Stat>(0, 0, 0, false);
    std::shared_ptr<SquadRuntime> CurrentSquad;
    std::vector<engine::Ref<CardIcon>> Cards;
    engine::Ref<engine::Animator> BossAnimator;

    void Awake() override;
    void OnDestroy() override;

    void PrepareForBattle(std::shared_ptr<SquadRuntime> squad);
    virtual void PopulateWithInfo(std::shared_ptr<SquadRuntime> squad);
    virtual void UpdateCardKeywords() {}
    void GetEffect() {}
    void SetHighlightingEnabled(bool enabled);
    void UpdateAttack(engine::TextMesh* text, const std::shared_ptr<Stat>& stat, int oldValue, int newValue);
    void UpdateHealth(const std::shared_ptr<Stat>& stat, engine::TextMesh* text, int oldValue, int newValue);

    // The bar's x for that health: the start x at 0 (or with no maximum), x 0 when full.
    static float BarPosition(float start, int base, int maximum);

    static void RegisterTemplates();

private:
    void FollowStats();
    void OnKeywordAdded(const std::shared_ptr<RuntimeEffect>& effect);
    void OnKeywordRemoved(const std::shared_ptr<RuntimeEffect>& effect);
    Subscription<int, int> attackListener_, healthListener_;
    std::shared_ptr<SquadRuntime> keywordSquad_;
    engine::ListenerHandle addedHandle_, removedHandle_;
};

}  // namespace Kestrune
