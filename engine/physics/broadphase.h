#pragma once
// The broadphase of the contact pass: which colliders' boxes may overlap. A uniform grid of square
// cells lists every box in the cells its grown box covers, so that making, moving, removing and
// looking up a box costs the same however many boxes the scene has (a tree's cost grows with its
// depth). A box that would cover more than kMaxCells cells (a floor, a full-screen trigger) is kept
// in one list that every lookup reads instead.
//
// The grown boxes are those Box2D's own broadphase makes: the exact box widened by
// b2_aabbExtension on every side, and on a move also stretched by the predicted displacement
// towards where it goes. Two boxes overlap as b2TestOverlap has it (touching counts).
//
// Main thread only; ids of removed boxes are handed out again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/b2_collision.h>

#include "engine/physics/open_table.h"

namespace engine::detail {

class GridBroadphase {
public:
    static constexpr float kCellSize = 2.0f;
    static constexpr long kMaxCells = 64;

    // A box for `exact`, grown; its id.
    int create(const b2AABB& exact);
    void destroy(int id);
    // The box's grown box made again for `exact`, stretched by `predicted` along its direction.
    void move(int id, const b2AABB& exact, b2Vec2 predicted);
    const b2AABB& fatBox(int id) const { return proxies_[static_cast<std::size_t>(id)].fat; }
    std::size_t size() const { return live_; }

    // Calls found(id) once for every box whose grown box overlaps `box`, in no set order.
    template <class F>
    void query(const b2AABB& box, F&& found) {
        Range r = rangeOf(box);
        if (!r.listed) {
            for (std::size_t id = 0; id < proxies_.size(); ++id)
                if (proxies_[id].live && b2TestOverlap(proxies_[id].fat, box)) found(static_cast<int>(id));
            return;
        }
        ++stamp_;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) {
                int list = findCell(x, y);
                if (list < 0) continue;
                for (int id : lists_[static_cast<std::size_t>(list)]) {
                    Proxy& p = proxies_[static_cast<std::size_t>(id)];
                    if (p.stamp == stamp_) continue;  // met in another cell already
                    p.stamp = stamp_;
                    if (b2TestOverlap(p.fat, box)) found(id);
                }
            }
        for (int id : large_)
            if (b2TestOverlap(proxies_[static_cast<std::size_t>(id)].fat, box)) found(id);
    }

private:
    // The cells a box covers; not `listed` when it would be too many (or its bounds are not
    // finite numbers), and then it is kept in large_.
    struct Range {
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        bool listed = false;
        bool operator==(const Range&) const = default;
    };
    struct Proxy {
        b2AABB fat;
        Range cells;
        uint64_t stamp = 0;  // the last lookup that met it
        int nextFree = -1;
        bool live = false;
    };
    // The cells that hold boxes, by key (its two coordinates packed); the value is the cell's
    // list in lists_. A cell leaves the table when its last box leaves.
    struct CellHash {
        uint64_t operator()(uint64_t key) const { return mixBits(key * 0x9E3779B97F4A7C15ull); }
    };
    static Range rangeOf(const b2AABB& box);
    static uint64_t keyOf(int x, int y) {
        return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(y);
    }
    int findCell(int x, int y) {
        const int* list = cells_.find(keyOf(x, y));
        return list ? *list : -1;
    }
    void insert(int id, const Range& cells);
    void remove(int id);
    void addToCell(int x, int y, int id);
    void removeFromCell(int x, int y, int id);

    std::vector<Proxy> proxies_;
    int freeProxy_ = -1;
    std::size_t live_ = 0;
    uint64_t stamp_ = 0;
    OpenTable<uint64_t, int, CellHash> cells_;
    std::vector<std::vector<int>> lists_;
    std::vector<int> freeLists_;  // lists of emptied cells, kept with their room for the next cell
    std::vector<int> large_;
};

}  // namespace engine::detail
