#pragma once
// A flag effect templates carry; nothing reads it.
#include "engine/object/Behaviour.h"

class EffectParams : public engine::Behaviour {
public:
    bool Directed = false;
};
