#include "engine/physics/broadphase.h"

#include <box2d/b2_common.h>

#include <cmath>

namespace engine::detail {

namespace {
// Cell coordinates stay far inside int; a box beyond them is kept with the large ones.
constexpr float kMaxCoordinate = 1e9f;
constexpr std::size_t kListRoom = 8;

// The exact box widened by Box2D's margin on every side.
b2AABB grown(const b2AABB& exact) {
    const b2Vec2 r(b2_aabbExtension, b2_aabbExtension);
    b2AABB fat;
    fat.lowerBound = exact.lowerBound - r;
    fat.upperBound = exact.upperBound + r;
    return fat;
}

// Takes `id` out of `ids`, whose order does not matter.
void eraseUnordered(std::vector<int>& ids, int id) {
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (ids[k] == id) {
            ids[k] = ids.back();
            ids.pop_back();
            return;
        }
}
}  // namespace

GridBroadphase::Range GridBroadphase::rangeOf(const b2AABB& box) {
    constexpr float inv = 1.0f / kCellSize;
    float x0 = std::floor(box.lowerBound.x * inv), y0 = std::floor(box.lowerBound.y * inv);
    float x1 = std::floor(box.upperBound.x * inv), y1 = std::floor(box.upperBound.y * inv);
    Range r;
    // Written so that NaN fails every test.
    if (!(std::fabs(x0) <= kMaxCoordinate && std::fabs(y0) <= kMaxCoordinate && std::fabs(x1) <= kMaxCoordinate &&
          std::fabs(y1) <= kMaxCoordinate))
        return r;
    double nx = static_cast<double>(x1) - x0 + 1, ny = static_cast<double>(y1) - y0 + 1;
    if (!(nx >= 1 && ny >= 1 && nx * ny <= static_cast<double>(kMaxCells))) return r;
    r.x0 = static_cast<int>(x0);
    r.y0 = static_cast<int>(y0);
    r.x1 = static_cast<int>(x1);
    r.y1 = static_cast<int>(y1);
    r.listed = true;
    return r;
}

int GridBroadphase::create(const b2AABB& exact) {
    int id;
    if (freeProxy_ >= 0) {
        id = freeProxy_;
        freeProxy_ = proxies_[static_cast<std::size_t>(id)].nextFree;
    } else {
        id = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    Proxy& p = proxies_[static_cast<std::size_t>(id)];
    p.fat = grown(exact);
    p.live = true;
    p.nextFree = -1;
    ++live_;
    insert(id, rangeOf(p.fat));
    return id;
}

void GridBroadphase::destroy(int id) {
    Proxy& p = proxies_[static_cast<std::size_t>(id)];
    remove(id);
    p.live = false;
    p.nextFree = freeProxy_;
    freeProxy_ = id;
    --live_;
}

void GridBroadphase::move(int id, const b2AABB& exact, b2Vec2 predicted) {
    Proxy& p = proxies_[static_cast<std::size_t>(id)];
    b2AABB fat = grown(exact);
    if (predicted.x < 0.0f)
        fat.lowerBound.x += predicted.x;
    else
        fat.upperBound.x += predicted.x;
    if (predicted.y < 0.0f)
        fat.lowerBound.y += predicted.y;
    else
        fat.upperBound.y += predicted.y;
    Range cells = rangeOf(fat);
    p.fat = fat;
    if (cells == p.cells) return;  // the same cells: the lists stay as they are
    remove(id);
    insert(id, cells);
}

void GridBroadphase::insert(int id, const Range& cells) {
    proxies_[static_cast<std::size_t>(id)].cells = cells;
    if (!cells.listed) {
        large_.push_back(id);
        return;
    }
    for (int y = cells.y0; y <= cells.y1; ++y)
        for (int x = cells.x0; x <= cells.x1; ++x) addToCell(x, y, id);
}

void GridBroadphase::remove(int id) {
    const Range& c = proxies_[static_cast<std::size_t>(id)].cells;
    if (!c.listed) {
        eraseUnordered(large_, id);
        return;
    }
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x) removeFromCell(x, y, id);
}

void GridBroadphase::addToCell(int x, int y, int id) {
    auto [list, fresh] = cells_.tryEmplace(keyOf(x, y));
    if (fresh) {
        if (!freeLists_.empty()) {
            *list = freeLists_.back();
            freeLists_.pop_back();
        } else {
            // Room for a few boxes from the start, and in freeLists_ for every list: lists pass
            // from cell to cell as cells empty and fill, which then allocates nothing.
            *list = static_cast<int>(lists_.size());
            lists_.emplace_back().reserve(kListRoom);
            freeLists_.reserve(lists_.capacity());
        }
    }
    lists_[static_cast<std::size_t>(*list)].push_back(id);
}

void GridBroadphase::removeFromCell(int x, int y, int id) {
    const uint64_t key = keyOf(x, y);
    const int* list = cells_.find(key);
    if (!list) return;
    std::vector<int>& ids = lists_[static_cast<std::size_t>(*list)];
    eraseUnordered(ids, id);
    if (!ids.empty()) return;
    // The cell is empty: its list waits for the next new cell.
    freeLists_.push_back(*list);
    cells_.erase(key);
}

}  // namespace engine::detail
