/*
 * Ties each object's lifetime to a slot in the runtime's table; Destroy only marks and queues,
 * while DestroyImmediate goes straight to the type's own DestroyNow.
 */
#include "engine/object/Object.h"

#include "engine/object/ObjectRuntime.h"

namespace engine {

Object::Object() { slot_ = ObjectRuntime::Current().Register(this, generation_); }

Object::~Object() { ObjectRuntime::Current().Unregister(this); }

void Object::Destroy(Object* obj) {
    if (!obj || obj->destroyRequested_ || obj->destroying_) return;
    obj->destroyRequested_ = true;
    ObjectRuntime::Current().QueueDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) {
    // destroyRequested_ is not tested here, because FlushDestroys ends queued objects through this
    // same call.
    if (!obj || obj->destroying_) return;
    obj->DestroyNow();
}

namespace detail {
Object* ResolveSlot(uint32_t slot, uint32_t generation) { return ObjectRuntime::Current().Resolve(slot, generation); }
}  // namespace detail

}  // namespace engine
