#pragma once
// The squad-view contract of a fight: what the battle playback, the scene set-up and the combo
// icons' arrows drive on every squad on the field. The battle's card squad view and its boss view
// implement it; both are components, so a holder that outlives a frame keeps ViewComponent() as
// an engine::Ref and drops the view once that reads null. Main loop only.
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace Kestrune {
class SquadRuntime;
class Stat;
}  // namespace Kestrune

class IBattleSquad {
public:
    using SquadEvent = engine::Event<>;

    virtual ~IBattleSquad() = default;

    // Where effects that hit the squad are spawned, and where spell effects on it are.
    virtual engine::Transform* DmgRecievePoint() const = 0;
    virtual void SetDmgRecievePoint(engine::Transform* point) = 0;
    virtual engine::Transform* SpellStartPoint() const = 0;
    virtual void SetSpellStartPoint(engine::Transform* point) = 0;
    // The play-speed factor every animation length is multiplied by (1.75 "x1", 1.0 "x2").
    virtual float AnimationSpeed() const = 0;
    virtual void SetAnimationSpeed(float value) = 0;
    // The bound squad's number (how the playback finds the view of a log squad) and place.
    virtual int SquadNumber() const = 0;
    virtual int SquadPosition() const = 0;
    virtual void SetSquadPosition(int value) = 0;
    virtual const std::shared_ptr<Kestrune::SquadRuntime>& SquadData() const = 0;

    virtual SquadEvent& OnDeath() = 0;
    virtual SquadEvent& OnGetHit() = 0;  // on the target when an attacker reaches it
    virtual SquadEvent& OnGetSpell() = 0;
    virtual SquadEvent& OnBattleStarted() = 0;
    virtual SquadEvent& OnBattleEnded() = 0;
    virtual SquadEvent& OnEndTurn() = 0;

    // The view's object: positions and arrows aim at it.
    virtual engine::GameObject* BodyObject() const = 0;
    virtual void SetBodyObject(engine::GameObject* body) = 0;
    virtual std::shared_ptr<Kestrune::Stat> HealthStat() const = 0;
    virtual void SetHealthStat(std::shared_ptr<Kestrune::Stat> stat) = 0;
    virtual std::shared_ptr<Kestrune::Stat> AttackStat() const = 0;
    virtual void SetAttackStat(std::shared_ptr<Kestrune::Stat> stat) = 0;
    virtual std::shared_ptr<Kestrune::Stat> SpeedStat() const = 0;  // the rage meter
    virtual void SetSpeedStat(std::shared_ptr<Kestrune::Stat> stat) = 0;

    // Binds the view to its squad and shows it; once, by the scene set-up.
    virtual void PrepareForBattle(std::shared_ptr<Kestrune::SquadRuntime> squad) = 0;
    // The current local position and scale become the rest pose the animations return to.
    virtual void AnchorPosition() = 0;
    virtual void GetSpellEffect() = 0;  // hit by a squad effect
    virtual void AttackAnimation(IBattleSquad* target) = 0;
    virtual void GetHitAnimation() = 0;
    virtual void CastSpellAnimation(const std::vector<engine::Transform*>& targets) = 0;
    virtual void EndBattleAnimation(bool isWinner) = 0;
    virtual void DeathAnimation() = 0;  // once; later calls do nothing

    // The component that is this view.
    virtual engine::Behaviour* ViewComponent() = 0;
};
