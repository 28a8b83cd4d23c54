// Handles. Every GameObject and Component is an Object with a slot in one process-wide table;
// a Ref<T> holds the slot index and its generation, never a bare owner pointer, so a Ref to a
// destroyed object reads as absent instead of dangling. Destroy marks the slot dead at once (the
// object stops receiving callbacks and every Ref reads as absent); the memory itself is freed at
// the end of the frame, so raw pointers held by code running in this frame stay valid.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/errors.h"

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // False once Destroy has been called on it (or on its object, for a component).
    bool alive() const;

    // Used by the world when it destroys the object.
    void markDead();

    // Objects and components come from blocks of their own size (see object.cpp), so that the
    // frame's walks over many objects of a kind read memory in order rather than all over the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
    // A type aligned beyond 16 bytes comes from the global heap and goes back to it.
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t, std::align_val_t align) { ::operator delete(p, align); }

private:
    uint32_t slot_;
    uint32_t generation_;
};

namespace detail {
bool slotAlive(uint32_t slot, uint32_t generation);
// The number of handle slots made so far (live or free): every handle's slot is below it.
uint32_t slotCount();
[[noreturn]] void throwMissing(const char* type);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    Ref(T& p) { reset(&p); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& o) {
        reset(o.get());
    }

    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* o = p;
            slot_ = o->slot();
            gen_ = o->generation();
        } else {
            slot_ = 0;
            gen_ = 0;
        }
    }

    bool alive() const { return ptr_ && detail::slotAlive(slot_, gen_); }
    explicit operator bool() const { return alive(); }
    bool operator!() const { return !alive(); }

    // The object, or nullptr when absent.
    T* get() const { return alive() ? ptr_ : nullptr; }
    // The object; throws MissingReference when absent.
    T& operator*() const { return *require(); }
    T* operator->() const { return require(); }
    T* require() const {
        if (!alive()) detail::throwMissing(typeid(T).name());
        return ptr_;
    }

    // Identity, not liveness: two Refs to the same object compare equal even after it is gone.
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && slot_ == o.slot_ && gen_ == o.gen_; }
    bool operator==(const T* p) const { return get() == p; }

    // The raw pointer whether or not it is alive; for identity maps only.
    T* unsafeRaw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
