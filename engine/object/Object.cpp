#include "engine/object/Object.h"

#include "engine/object/ObjectRuntime.h"

namespace engine {

Object::Object() { slot_ = ObjectRuntime::Get().Register(this, generation_); }

Object::~Object() { ObjectRuntime::Get().Unregister(this); }

void Object::Destroy(Object* obj) {
    if (!obj || obj->destroyRequested_ || obj->destroying_) return;
    obj->destroyRequested_ = true;
    ObjectRuntime::Get().QueueDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
    if (!obj || obj->destroying_) return;
    obj->DestroyNow();
}

namespace detail {
Object* ResolveSlot(uint32_t slot, uint32_t generation) { return ObjectRuntime::Get().Resolve(slot, generation); }
}  // namespace detail

}  // namespace engine
