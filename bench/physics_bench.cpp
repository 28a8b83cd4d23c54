// One fixed physics step with 200 trigger colliders on kinematic bodies, half of them moving (our
// overlap tests, contact bookkeeping and callbacks), against bare Box2D stepping the same 200
// bodies as sensors on zero-gravity dynamic bodies, the half moved by SetTransform. Prints the
// cost per step and the ratio of ours to the baseline.
#include <benchmark/benchmark.h>

#include "bench/summary.h"
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "engine/physics/physics.h"
#include "engine/testing/sim.h"

namespace {

constexpr int kColliders = 200;
constexpr int kColumns = 20;
constexpr float kSpacing = 1.5f;
constexpr float kAmplitude = 0.6f;

float baseX(int i) {
    return static_cast<float>(i % kColumns) * kSpacing;
}
// Integer division picks the row: collider 45 is in row 2, column 5, so it rests at (7.5, 3).
float baseY(int i) {
    return static_cast<float>(i / kColumns) * kSpacing;
}
// The moving half sways sideways into and out of its neighbours.
float swayX(int i, int step) {
    // Adding i to the angle gives each mover its own phase, which spreads enters and exits over
    // the steps instead of bunching them. A full swing takes about 126 steps.
    return baseX(i) + kAmplitude * std::sin(0.05f * static_cast<float>(step) + i);
}

// A behaviour that receives every trigger callback, as game code would.
class Counter : public engine::Behaviour {
public:
    int calls = 0;
    void onTriggerEnter2D(engine::Collider2D&) override { ++calls; }
    void onTriggerStay2D(engine::Collider2D&) override { ++calls; }
    void onTriggerExit2D(engine::Collider2D&) override { ++calls; }
};

engine::Json scene() {
    engine::Json objects = engine::Json::array();
    for (int i = 0; i < kColliders; ++i)
        objects.push_back(
            {{"name", bench::numbered("C", i)},
             {"position", {baseX(i), baseY(i), 0}},
             {"components",
              engine::Json::array({engine::Json{{"type", "BoxCollider2D"}, {"isTrigger", true}},
                                   engine::Json{{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}},
                                   engine::Json{{"type", "Counter"}}})}});
    return {{"name", "PhysicsBench"}, {"objects", objects}};
}

void BM_OurFixedStep(benchmark::State& state) {
    engine::registerPhysics();
    engine::Registry::global().add<Counter>("Counter");
    engine::testing::Sim sim(scene());
    engine::World& world = sim.world();
    sim.frame(0.0f);  // starts
    std::vector<engine::Transform*> movers;
    // Looked up before timing, so that the searches by name cost the loop nothing. Even numbers
    // only: 100 movers, each with still neighbours in its row.
    for (int i = 0; i < kColliders; i += 2) movers.push_back(&sim.obj(bench::numbered("C", i)).transform());
    auto* physics = world.system<engine::PhysicsSystem>();
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (std::size_t k = 0; k < movers.size(); ++k) {
            // Turns the mover's index back into its collider number: movers[7] is C14.
            int i = static_cast<int>(k) * 2;
            movers[k]->setPosition({swayX(i, step), baseY(i), 0});
        }
        // Called directly rather than through a frame, so that the rest of the frame's work stays
        // out of the figure.
        physics->physicsStep(world);
    }
    // A snapshot after the last step, not an average, so it varies with the iteration count.
    state.counters["contacts"] = static_cast<double>(physics->contactCount());
}
BENCHMARK(BM_OurFixedStep);

void BM_BareBox2DStep(benchmark::State& state) {
    b2World world(b2Vec2(0.0f, 0.0f));
    std::vector<b2Body*> bodies;
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < kColliders; ++i) {
        b2BodyDef def;
        // Box2D makes contacts only for pairs with at least one dynamic body; kinematic ones here
        // would leave it nothing to do.
        def.type = b2_dynamicBody;
        // Still bodies would otherwise fall asleep and make the baseline cheaper.
        def.allowSleep = false;
        def.position.Set(baseX(i), baseY(i));
        b2Body* b = world.CreateBody(&def);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        fd.density = 1.0f;
        b->CreateFixture(&fd);
        bodies.push_back(b);
    }
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (int i = 0; i < kColliders; i += 2)
            bodies[i]->SetTransform(b2Vec2(swayX(i, step), baseY(i)), 0.0f);
        world.Step(0.02f, 8, 3);
    }
    int touching = 0;
    // The list also holds pairs whose bounding boxes overlap but whose shapes do not, hence the
    // touching test.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        if (c->IsTouching()) ++touching;
    state.counters["contacts"] = touching;
}
BENCHMARK(BM_BareBox2DStep);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Times& t) {
        const char* ours = "BM_OurFixedStep";
        const char* bare = "BM_BareBox2DStep";
        // A filtered run may leave either time out; print nothing then, rather than a ratio of 0.
        if (!t.has(ours) || !t.has(bare)) return;
        std::printf("physics: one fixed step of %d trigger colliders (half moving) costs %.1f us; bare Box2D %.1f us; "
                    "ratio %.2f\n",
                    kColliders, t[ours] / 1000.0, t[bare] / 1000.0, t.ratio(ours, bare));
    });
}
