// The frame and the scene load over a generated scene of 500 objects, each with one updating
// behaviour and one timed sequence, against bare baselines: 500 plain structs updated in a loop,
// and the same JSON parsed by nlohmann-json alone. Run: build/default/bench/core_bench
#include <benchmark/benchmark.h>

#include "bench/summary.h"

#include <map>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

constexpr int kObjects = 500;

// Once started, an object turns one way for a quarter second and then back: with speed 3 its angle
// climbs by about 0.75 and then falls again, so the values stay bounded however many frames are
// run.
struct Spinner : Behaviour {
    float speed = 1.0f;
    float angle = 0.0f;
    void start() override { startCoroutine(pulse(), "pulse"); }
    void update() override { angle += speed * Time::deltaTime(); }
    // Never finishes on its own. The wait is what hands control back to the frame; without it the
    // loop would spin forever on first resume.
    Routine pulse() {
        for (;;) {
            co_await waitSeconds(0.25f);
            speed = -speed;
        }
    }
    static void describe(Describer<Spinner>& d) { d.field("speed", &Spinner::speed); }
};

// Lays the objects out in rows of 25 with speeds cycling from 1 to 7. Object 30 lands at (5, 1, 0)
// with speed 1 + 30 % 7 = 3.
Json makeScene() {
    Json objects = Json::array();
    for (int i = 0; i < kObjects; ++i)
        objects.push_back({{"name", "Obj" + std::to_string(i)},
                           {"position", {i % 25, i / 25, 0}},
                           {"components", {{{"type", "Spinner"}, {"speed", 1.0 + i % 7}}}}});
    return {{"name", "Bench"}, {"objects", objects}};
}

struct Plain {
    float speed, angle, timer;
};

// The library may call a benchmark function several times while it settles on an iteration count,
// and two benchmarks need the type, so the flag limits registration to one per process.
void registerOnce() {
    static bool done = false;
    if (!done) Registry::global().add<Spinner>("Spinner");
    done = true;
}

void BM_BareStructs(benchmark::State& state) {
    std::vector<Plain> v(kObjects, Plain{1, 0, 0});
    for (auto _ : state) {
        for (auto& p : v) {
            p.angle += p.speed * (1.0f / 60);
            p.timer += 1.0f / 60;
            if (p.timer >= 0.25f) {
                p.timer = 0;
                p.speed = -p.speed;
            }
        }
        // Nothing else reads the results, so without these two barriers the optimiser could drop
        // the updates being timed.
        benchmark::DoNotOptimize(v.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareStructs);

void BM_Frame(benchmark::State& state) {
    registerOnce();
    World world;
    world.loadSceneFromJson(makeScene(), "bench");
    // Runs untimed, to keep first-frame work out of the samples.
    world.frame(1.0f / 60);
    bench::timeFrames(state, world);
}
BENCHMARK(BM_Frame);

void BM_BareJsonParse(benchmark::State& state) {
    std::string text = makeScene().dump();
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}
BENCHMARK(BM_BareJsonParse);

void BM_SceneLoad(benchmark::State& state) {
    registerOnce();
    std::string text = makeScene().dump();
    for (auto _ : state) {
        // Built and destroyed inside the loop, so construction and teardown count towards the load
        // time.
        World world;
        world.loadSceneFromText(text, "bench");
        benchmark::DoNotOptimize(world.objects().size());
    }
}
BENCHMARK(BM_SceneLoad);

}  // namespace

int main(int argc, char** argv) {
    LogCapture quiet;  // the scene-load lines would drown the table
    return bench::run(argc, argv, [](const bench::Times& t) {
        std::printf("frame of %d objects: %.1f us; ratio to %d plain structs = %.1f\n", kObjects, t["BM_Frame"] / 1000,
                    kObjects, t.ratio("BM_Frame", "BM_BareStructs"));
        std::printf("scene load of %d objects: %.2f ms; ratio to parsing its JSON = %.2f\n", kObjects,
                    t["BM_SceneLoad"] / 1e6, t.ratio("BM_SceneLoad", "BM_BareJsonParse"));
    });
}
