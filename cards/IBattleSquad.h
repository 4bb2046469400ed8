#pragma once
// A squad's view in battle, as the combo icon sees it: the object its arrows fly to. The battle's
// squad and boss views implement it.
#include "engine/object/GameObject.h"

class IBattleSquad {
public:
    virtual ~IBattleSquad() = default;
    virtual engine::GameObject* BodyObject() const = 0;
};
