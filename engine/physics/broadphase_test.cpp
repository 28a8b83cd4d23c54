#include "engine/physics/broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include <box2d/b2_dynamic_tree.h>

namespace engine::detail {
namespace {

b2AABB box(float x, float y, float w, float h) {
    b2AABB b;
    b.lowerBound.Set(x, y);
    b.upperBound.Set(x + w, y + h);
    return b;
}

bool same(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x == b.lowerBound.x && a.lowerBound.y == b.lowerBound.y && a.upperBound.x == b.upperBound.x &&
           a.upperBound.y == b.upperBound.y;
}

// The grid must give the contact pass exactly what Box2D's dynamic tree gave it: the same grown
// box for every box made and moved the way the pass moves them (only once a box has left its
// grown box), and the same boxes for every lookup. Both are driven by the same random operations.
TEST(GridBroadphase, GrowsAndFindsBoxesAsBox2DsTreeDoes) {
    struct Case {
        const char* name;
        float originX, originY;  // where the boxes lie
        float spread;            // over how many units
        float largest;           // the largest side of a box
    };
    const Case cases[] = {
        {"small boxes about the origin, across cell edges of both signs", -10, -10, 20, 1.5f},
        {"boxes far from the origin", 1.0e5f, -2.0e5f, 60, 3},
        {"floors and full-screen triggers among small boxes", -50, -50, 100, 300},
        {"everything piled on one spot", 0.3f, 0.3f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> at(0, c.spread), side(0.05f, c.largest), step(-0.3f, 0.3f),
            chance(0, 1);
        GridBroadphase grid;
        b2DynamicTree tree;
        std::map<int, int> treeOf;  // grid id -> tree id
        std::map<int, b2AABB> exact;
        auto randomBox = [&] { return box(c.originX + at(rng), c.originY + at(rng), side(rng), side(rng)); };
        auto pick = [&] {
            auto it = exact.begin();
            std::advance(it, std::uniform_int_distribution<int>(0, static_cast<int>(exact.size()) - 1)(rng));
            return it->first;
        };
        for (int op = 0; op < 3000; ++op) {
            float roll = chance(rng);
            if (exact.size() < 5 || roll < 0.15f) {
                b2AABB b = randomBox();
                int id = grid.create(b);
                ASSERT_EQ(exact.count(id), 0u);
                treeOf[id] = tree.CreateProxy(b, nullptr);
                exact[id] = b;
            } else if (roll < 0.25f) {
                int id = pick();
                grid.destroy(id);
                tree.DestroyProxy(treeOf[id]);
                treeOf.erase(id);
                exact.erase(id);
            } else if (roll < 0.75f) {
                // A slide, now and then a jump elsewhere.
                int id = pick();
                b2AABB before = exact[id];
                b2AABB after = before;
                if (chance(rng) < 0.1f) {
                    after = randomBox();
                } else {
                    b2Vec2 d(step(rng), step(rng));
                    after.lowerBound += d;
                    after.upperBound += d;
                }
                exact[id] = after;
                if (!grid.fatBox(id).Contains(after)) {
                    b2Vec2 predicted = 4.0f * (after.GetCenter() - before.GetCenter());
                    grid.move(id, after, 4.0f * predicted);
                    ASSERT_TRUE(tree.MoveProxy(treeOf[id], after, predicted));
                }
            } else {
                b2AABB q = chance(rng) < 0.5f ? randomBox() : grid.fatBox(pick());
                std::vector<int> found, expected;
                grid.query(q, [&](int id) { found.push_back(id); });
                struct Collect {
                    std::map<int, int>* gridOf;
                    std::vector<int>* out;
                    bool QueryCallback(int32 treeId) {
                        out->push_back((*gridOf)[treeId]);
                        return true;
                    }
                };
                std::map<int, int> gridOf;
                for (auto [g, t] : treeOf) gridOf[t] = g;
                Collect collect{&gridOf, &expected};
                tree.Query(&collect, q);
                std::sort(found.begin(), found.end());
                std::sort(expected.begin(), expected.end());
                ASSERT_EQ(found, expected) << "lookup " << op;
            }
        }
        EXPECT_EQ(grid.size(), exact.size());
        for (auto [id, t] : treeOf) EXPECT_TRUE(same(grid.fatBox(id), tree.GetFatAABB(t))) << "box " << id;
    }
}

// A box with bounds beyond any cell (an object thrown far away) is kept with the large boxes:
// lookups near it still find it and lookups elsewhere do not.
TEST(GridBroadphase, BoxesBeyondTheCellsAreStillFound) {
    GridBroadphase grid;
    int near = grid.create(box(0, 0, 1, 1));
    int far = grid.create(box(1.0e12f, 1.0e12f, 1, 1));
    auto lookup = [&](const b2AABB& q) {
        std::vector<int> found;
        grid.query(q, [&](int id) { found.push_back(id); });
        std::sort(found.begin(), found.end());
        return found;
    };
    EXPECT_EQ(lookup(box(0.5f, 0.5f, 0.1f, 0.1f)), std::vector<int>{near});
    EXPECT_EQ(lookup(box(1.0e12f, 1.0e12f, 1, 1)), std::vector<int>{far});
    // It comes back among the cells when it moves back.
    grid.move(far, box(0.5f, 0.5f, 1, 1), b2Vec2(0, 0));
    EXPECT_EQ(lookup(box(0.5f, 0.5f, 0.1f, 0.1f)), (std::vector<int>{near, far}));
    grid.destroy(near);
    EXPECT_EQ(lookup(box(0.5f, 0.5f, 0.1f, 0.1f)), std::vector<int>{far});
}

}  // namespace
}  // namespace engine::detail
