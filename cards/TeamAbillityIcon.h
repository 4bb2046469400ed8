#pragma once
// The icon of a team combo, shown by armies, squads, battle boards and combo rows and animated by
// battle playback. Its button carries one template-bound listener (onAbillityButtonClick); hosts
// that handle the click themselves switch that listener off and add their own. Main loop only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/IBattleSquad.h"
#include "engine/media/Material.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Math.h"
#include "engine/object/Ref.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "records/CardRecords.h"
#include "widgets/PoolElement.h"

namespace Kestrune::GUI {

class TeamAbillityIcon : public engine::Behaviour, public Pool::IPooledView {
public:
    engine::Ref<engine::Image> AbillityIconPicture;
    engine::Ref<engine::ParticleSystem> ActivateEffect;
    engine::ParticleSystem::MainModule mainModule;
    engine::MaterialPtr ActiveMaterial;   // set in the template: the picture while the combo acts
    engine::MaterialPtr DefaultMaterial;  // the picture's material when the icon starts
    engine::Ref<engine::GameObject> ParentWindow;  // carries a card info popup; may be empty
    engine::Vector3 scale = engine::Vector3::one();
    engine::Template magicArrow;
    engine::Ref<engine::Button> button;

    const std::shared_ptr<TeamAbility>& Abillity() const { return _abillity; }
    void SetAbillity(std::shared_ptr<TeamAbility> value) { _abillity = std::move(value); }

    void Start() override;
    // Picture and material of the combo's art (no material while card effects are off).
    virtual void PopulateWithInfo(std::shared_ptr<TeamAbility> ability);
    // The pulse of a combo acting: effect in `color`, active material, scale up and back, a wait,
    // then callback (may be empty) and the default material again.
    void OnAbilityUsingInBattle(engine::Color color, float speed, std::function<void()> callback);
    // One arrow from the icon to each target's body; arrows stay where they land.
    void CastArrowsToTargets(const std::vector<IBattleSquad*>& targets);
    void SetParent(engine::GameObject* parent) { ParentWindow = parent; }
    // With a parent window, shows this combo on its card info popup; otherwise nothing.
    void onAbillityButtonClick();
    // Given back to its pool: it forgets its combo and window.
    void OnBackToPool() override;

    // The template "Cards/TeamAbillityIcon".
    static TeamAbillityIcon* Build(engine::GameObject* parent, const std::string& name);

private:
    std::shared_ptr<TeamAbility> _abillity;
    bool started_ = false;
};

}  // namespace Kestrune::GUI
