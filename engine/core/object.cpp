#include "engine/core/object.h"

#include <cxxabi.h>
#include <sys/mman.h>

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
// ones come from the global heap). A class's blocks are carved in order from chunks of about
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

// Chunks are cut in turn from regions of 2 MB, aligned to 2 MB and mapped fresh, which the kernel is
// asked to back with huge pages where it can: a scene's objects then lie in a few pages, and a
// frame's passes over thousands of them do not miss the processor's cache of address translations
// at every few objects. Without huge pages they are plain memory, as before.
constexpr std::size_t kRegionBytes = std::size_t{2} << 20;

char* newRegion() {
    void* raw = mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    const auto from = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t region = (from + kRegionBytes - 1) & ~(kRegionBytes - 1);
    if (region > from) munmap(raw, region - from);
    if (std::uintptr_t tail = from + 2 * kRegionBytes - (region + kRegionBytes))
        munmap(reinterpret_cast<void*>(region + kRegionBytes), tail);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(region), kRegionBytes, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<char*>(region);
}

char* newChunk(std::size_t bytes) {
    static char* next = nullptr;
    static char* end = nullptr;
    if (static_cast<std::size_t>(end - next) < bytes) {
        next = newRegion();
        end = next + kRegionBytes;
    }
    char* p = next;
    next += (bytes + 63) / 64 * 64;
    return p;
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
        k.next = newChunk(bytes);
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
