#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {
namespace {
struct Slot {
    uint32_t generation = 1;
    bool live = false;
};
struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a default Ref is absent
    std::vector<uint32_t> free;
};
SlotTable& table() {
    static SlotTable t;
    return t;
}
}  // namespace

#ifndef __SANITIZE_ADDRESS__
namespace {
// Blocks by size class: 16-byte steps up to 1 KB (every object and component type so far; larger
// ones come from the global heap). A class's blocks are carved in order from chunks of at least
// 16 KB, so that the objects and components of a scene, made one after another, lie side by side
// by kind (a pass over every Drag or every Transform reads memory in order, which the hardware
// fetches ahead), and a freed block goes back to its class, to be reused first: it holds the link
// to the class's next free block, so freeing never allocates. Objects are made and freed on the
// main thread only (as their handles), and the chunks are never returned: a class keeps as many
// blocks as were ever live at once, and objects may be freed while statics go away.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kClasses = 64;
constexpr std::size_t kChunkBytes = 16 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
};

SizeClass* sizeClasses() {
    static SizeClass* classes = new SizeClass[kClasses];
    return classes;
}

std::size_t classOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}
}  // namespace

void* Object::operator new(std::size_t size) {
    std::size_t c = classOf(size);
    if (c >= kClasses) return ::operator new(size);
    SizeClass& k = sizeClasses()[c];
    if (FreeBlock* b = k.free) {
        k.free = b->next;
        return b;
    }
    const std::size_t block = c * kGrain;
    if (static_cast<std::size_t>(k.end - k.next) < block) {
        const std::size_t bytes = kChunkBytes / block * block;
        k.next = static_cast<char*>(::operator new(bytes, std::align_val_t{64}));
        k.end = k.next + bytes;
    }
    void* p = k.next;
    k.next += block;
    return p;
}

void Object::operator delete(void* p, std::size_t size) {
    if (!p) return;
    std::size_t c = classOf(size);
    if (c >= kClasses) {
        ::operator delete(p);
        return;
    }
    SizeClass& k = sizeClasses()[c];
    k.free = ::new (p) FreeBlock{k.free};
}
#else
// Under the address sanitizer every object has its own allocation, so that a use after free is
// caught.
void* Object::operator new(std::size_t size) {
    return ::operator new(size);
}
void Object::operator delete(void* p, std::size_t) {
    ::operator delete(p);
}
#endif

Object::Object() {
    SlotTable& t = table();
    if (!t.free.empty()) {
        slot_ = t.free.back();
        t.free.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    Slot& s = t.slots[slot_];
    s.live = true;
    generation_ = s.generation;
}

Object::~Object() {
    SlotTable& t = table();
    Slot& s = t.slots[slot_];
    if (s.generation == generation_) {
        s.live = false;
        ++s.generation;
        t.free.push_back(slot_);
    }
}

bool Object::alive() const { return detail::slotAlive(slot_, generation_); }

void Object::markDead() {
    Slot& s = table().slots[slot_];
    if (s.generation == generation_) s.live = false;
}

namespace detail {
uint32_t slotCount() { return static_cast<uint32_t>(table().slots.size()); }

bool slotAlive(uint32_t slot, uint32_t generation) {
    const SlotTable& t = table();
    return slot < t.slots.size() && t.slots[slot].generation == generation && t.slots[slot].live;
}

void throwMissing(const char* type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type, nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && name ? name.get() : type;
    if (n.rfind("engine::", 0) == 0) n = n.substr(8);
    throw MissingReference("The reference to a " + n + " is missing or its object has been destroyed.");
}
}  // namespace detail

}  // namespace engine
