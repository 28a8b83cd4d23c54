#pragma once
// A hash table in one open-addressed array (linear probing, at most half full), for the lookups
// the physics step makes many of: the contacts by pair of colliders and the broadphase's cells.
// Its lookups and sweeps read one contiguous array rather than nodes spread over the heap, and
// erasing moves entries back into the gap instead of leaving markers, so that a table whose
// entries come and go stays as fast as when it was filled. Pointers to values hold until the next
// insertion or erasure. The order of a walk is the table's.
//
// Hash gives a well-mixed 64-bit value for a key: the table keeps its low bits.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {

// The last steps of a 64-bit mixer: spreads every bit of `h` over the low bits the table keeps.
inline uint64_t mixBits(uint64_t h) {
    h ^= h >> 31;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 29;
    return h;
}

template <class K, class V, class Hash>
class OpenTable {
public:
    struct Slot {
        K key{};
        V value{};
        bool used = false;
    };

    std::size_t size() const { return size_; }
    V* find(const K& k) {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = home(k);; i = next(i)) {
            Slot& s = slots_[i];
            if (!s.used) return nullptr;
            if (s.key == k) return &s.value;
        }
    }
    // The value under `k`, made (default) when there was none; true when it was made.
    std::pair<V*, bool> tryEmplace(const K& k) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        for (std::size_t i = home(k);; i = next(i)) {
            Slot& s = slots_[i];
            if (s.used && s.key == k) return {&s.value, false};
            if (!s.used) {
                s.key = k;
                s.value = V{};
                s.used = true;
                ++size_;
                return {&s.value, true};
            }
        }
    }
    void erase(const K& k) {
        if (slots_.empty()) return;
        std::size_t i = home(k);
        while (!(slots_[i].used && slots_[i].key == k)) {
            if (!slots_[i].used) return;
            i = next(i);
        }
        // Backward shift: later entries of the run move up into the gap when their home allows,
        // so that no lookup ever stops at a hole before its entry.
        for (std::size_t j = next(i);; j = next(j)) {
            Slot& s = slots_[j];
            if (!s.used) break;
            std::size_t h = home(s.key);
            bool between = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (between) continue;
            slots_[i] = std::move(s);
            i = j;
        }
        slots_[i].used = false;
        slots_[i].value = V{};
        --size_;
    }
    // Calls `drop(key, value)` on every entry and erases those for which it returns true; each
    // entry is asked once.
    template <class F>
    void eraseIf(F&& drop) {
        doomed_.clear();
        for (Slot& s : slots_)
            if (s.used && drop(s.key, s.value)) doomed_.push_back(s.key);
        for (const K& k : doomed_) erase(k);
    }

private:
    std::size_t home(const K& k) const { return static_cast<std::size_t>(Hash{}(k)) & (slots_.size() - 1); }
    std::size_t next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        size_ = 0;
        for (Slot& s : old)
            if (s.used) *tryEmplace(s.key).first = std::move(s.value);
    }

    std::vector<Slot> slots_;
    std::vector<K> doomed_;
    std::size_t size_ = 0;
};

}  // namespace engine::detail
