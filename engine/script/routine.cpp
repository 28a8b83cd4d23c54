#include "engine/script/routine.h"

#include <new>
#include <vector>

namespace engine {

#ifndef __SANITIZE_ADDRESS__
namespace {
constexpr std::size_t kGrain = 64;    // size classes of 64 bytes...
constexpr std::size_t kClasses = 33;  // ...up to 2 KB; larger frames are not kept

// Ended frames by size class, per thread (a frame ended on another thread joins that thread's
// pool). Never freed: frames may end while the program's statics are torn down.
std::vector<void*>* framePool() {
    thread_local std::vector<void*>* pool = new std::vector<void*>[kClasses];
    return pool;
}
std::size_t sizeClass(std::size_t n) {
    return (n + kGrain - 1) / kGrain;
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t n) {
    if (std::size_t c = sizeClass(n); c < kClasses) {
        std::vector<void*>& free = framePool()[c];
        if (free.empty()) return ::operator new(c * kGrain);
        void* p = free.back();
        free.pop_back();
        return p;
    }
    return ::operator new(n);
}

void Routine::promise_type::operator delete(void* p, std::size_t n) noexcept {
    if (std::size_t c = sizeClass(n); c < kClasses) {
        try {
            framePool()[c].push_back(p);
            return;
        } catch (...) {  // no room for the list: give the frame back instead
        }
    }
    ::operator delete(p);
}
#else
void* Routine::promise_type::operator new(std::size_t n) {
    return ::operator new(n);
}

void Routine::promise_type::operator delete(void* p, std::size_t) noexcept {
    ::operator delete(p);
}
#endif

void Routine::destroyChain(Handle h) {
    while (h) {
        Handle child = h.promise().waitKind == WaitKind::Child ? h.promise().child : Handle{};
        h.promise().child = {};
        h.destroy();
        h = child;
    }
}

}  // namespace engine
