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
