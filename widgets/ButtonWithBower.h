#pragma once
// A number badge on a button (mail, achievements, chests, armies, tab counters). The badge label
// and its particle effect are shown exactly while the number is above 0. Main loop only.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class ButtonWithBower : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Bower;                  // the number
    engine::Ref<engine::GameObject> ParticlesSystem;  // may be absent
    int value = 0;

    // Shows the label exactly when the template's value is above 0.
    void Awake() override;
    // Stores the value: above 0 a green plain integer with its particles, otherwise an empty
    // white label, hidden with the particles.
    void UpdateBower(int value);
};

namespace Kestrune::BowerBuild {

// A badge in the upper right corner of `button`: a child "Bower" with its label (which takes no
// hits) and a child "Particles" with a looping particle effect. Starts at 0 (hidden).
ButtonWithBower* AddBower(engine::GameObject* button);

}  // namespace Kestrune::BowerBuild
