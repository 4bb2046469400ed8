#pragma once
// Generation-checked weak handle to an engine object. Reads as null once the object is destroyed
// (at the end of the frame for a deferred Destroy). Cheap to copy; safe to keep anywhere.
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {  // NOLINT: implicit like a pointer
        if (p) {
            slot_ = p->InstanceSlot();
            generation_ = p->InstanceGeneration();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}

    T* Get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(detail::ResolveSlot(slot_, generation_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Equal when both name the same object, or both are null (a stale handle equals null).
    bool operator==(const Ref& o) const {
        T* a = Get();
        return a == o.Get();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // Identity of the slot as named, also after destruction; usable as a map key.
    uint64_t Key() const { return (uint64_t(generation_) << 32) | slot_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

template <class T>
Ref<T> MakeRef(T* p) { return Ref<T>(p); }

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<uint64_t>{}(r.Key()); }
};
