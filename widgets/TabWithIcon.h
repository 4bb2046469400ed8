#pragma once
// The parts of one tab button that screens reach through the tab bar: its badge counter and its
// alert mark. No behaviour of its own.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/ButtonWithBower.h"

class TabWithIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::GameObject> alarmer;          // the alert mark
    engine::Ref<ButtonWithBower> bowerWithCounter;    // the badge counter
};
