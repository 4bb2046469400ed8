#pragma once
// The root of the scene "Comics": when it starts it builds the comics from the built-in template
// under itself, lets their canvases render with the current scene's camera, hands them the story
// text and starts them. The comics go with it. Main loop only.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Kestrune {

class ComicsSceneLoader : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> go;  // the comics built from the template

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Kestrune
