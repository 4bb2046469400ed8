#pragma once
// A scene template's button action: PerformTransition loads SceneDestination at once, replacing
// the current scene, without overlay or callback. color and TransitionTime are kept for the
// templates and have no effect.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

class SceneTransition : public engine::Behaviour {
public:
    engine::Color color = engine::Color::black();
    std::string SceneDestination;
    float TransitionTime = 0;

    void PerformTransition();
};
