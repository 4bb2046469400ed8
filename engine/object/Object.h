#pragma once
// Base of every engine object (game objects and components). Each object owns a slot in a
// process-wide table; `Ref<T>` names it by slot and generation, so a handle to a destroyed object
// reads as null and a reused slot never revives an old handle.
#include <cstdint>
#include <string>

namespace engine {

class GameObject;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t InstanceSlot() const { return slot_; }
    uint32_t InstanceGeneration() const { return generation_; }

    // True once Destroy was called (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Deferred: takes effect at the end of the current frame (until then the object is still in the
    // tree and counts as a child). Null is ignored; a second call is ignored.
    static void Destroy(Object* obj);
    // At once: OnDisable and OnDestroy run now and the object is freed before the call returns.
    // Do not touch `obj` afterwards. Asked for from inside the destroy of one of its descendants,
    // it is deferred to the end of the frame instead.
    static void DestroyImmediate(Object* obj);

protected:
    virtual void DestroyNow() = 0;  // the type-specific part of DestroyImmediate

private:
    friend struct ObjectAccess;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    bool destroyRequested_ = false;
    bool destroying_ = false;
};

namespace detail {
Object* ResolveSlot(uint32_t slot, uint32_t generation);
}

}  // namespace engine
