// How the frame and the scene load grow with the scene. The workload at 1x: 500 sprites, each with
// ScaleHelper2 (1 -> 1.1 in 0.5 s, ping-pong, linear) and Drag, and 200 trigger boxes (1 x 1,
// kinematic bodies), every second one moved 3 units along x by MoveHelperGen (ping-pong, 1 s). The
// same at 2x, 4x and 8x the objects, laid out at the same density. For each size: the frame
// (fixed steps, updates, tweens, contacts; headless), the load (parsing, building, waking and the
// first frame, which starts every component and tween; "build" is the same from a parsed document),
// the cost per object of each, and the ratio to a bare baseline of the same size: plain structs
// doing the same interpolations for the frame, parsing the same JSON for the load. Budgets: 8x costs at most 8.5x as much as 1x, frame
// and load; the 1x frame at most 60 us.
//
// The sizes are also measured in turns after the benchmarks: every round times two seconds of
// frames and one load of each size, one size after the other, so that all sizes share whatever else the
// machine is doing at the time; each size counts its fastest round. On a shared machine the
// benchmarks' own repetitions of two sizes run seconds apart, and their ratio can swing by a
// quarter between runs; the ratio of the turns is the steadier figure. The median of each round's
// own 8x / 1x is given beside it: the fastest rounds of two sizes can fall in different seconds of
// a machine whose speed changes, a round's two sizes hardly ever do.
// Run from the repository root: build/default/bench/scaling_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/games.h"
#include "bench/summary.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"

using namespace engine;

namespace {

constexpr int kSprites = 500;
constexpr int kTriggers = 200;
constexpr int kSizes[] = {1, 2, 4, 8};
constexpr float kDt = 1.0f / 60.0f;

int objectsAt(int size) {
    return (kSprites + kTriggers) * size;
}

// Sprites in rows of 25 above the triggers; triggers in rows of 20, 2 units apart, so that a moving
// box slides over its still neighbour.
Json workload(int size) {
    Json objects = Json::array();
    for (int i = 0; i < kSprites * size; ++i) {
        float x = static_cast<float>(i % 25) * 1.5f, y = 10.0f + static_cast<float>(i / 25) * 1.5f;
        objects.push_back(
            {{"name", "S" + std::to_string(i)},
             {"position", {x, y, 0}},
             {"components", Json::array({Json{{"type", "SpriteRenderer"}, {"sprite", "square"}},
                                         Json{{"type", "ScaleHelper2"},
                                              {"FinalScale", {1.1, 1.1, 1}},
                                              {"easeType", "linear"},
                                              {"loopType", "pingPong"},
                                              {"time", 0.5}},
                                         Json{{"type", "Drag"}}})}});
    }
    for (int i = 0; i < kTriggers * size; ++i) {
        float x = static_cast<float>(i % 20) * 2.0f, y = -static_cast<float>(i / 20) * 2.0f;
        Json comps = Json::array({Json{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"isTrigger", true}},
                                  Json{{"type", "Rigidbody2D"}, {"bodyType", "kinematic"}}});
        if (i % 2 == 0)
            comps.push_back(Json{{"type", "MoveHelperGen"},
                                 {"FinalScale", {x + 3.0f, y, 0}},
                                 {"loopType", "pingPong"},
                                 {"time", 1.0}});
        objects.push_back({{"name", "T" + std::to_string(i)}, {"position", {x, y, 0}}, {"components", comps}});
    }
    return {{"name", "Scaling"}, {"objects", objects}};
}

std::string name(const char* what, int size) {
    return std::string(what) + "/" + std::to_string(size) + "x";
}

void BM_Frame(benchmark::State& state, int size) {
    World world;
    world.loadSceneFromJson(workload(size), "scaling");
    for (int i = 0; i < 60; ++i) world.frame(kDt);  // every tween running, contacts formed
    bench::timeFrames(state, world);
    state.counters["objects"] = objectsAt(size);
}

// Times `load` on a fresh world and that world's first frame; the world is torn down untimed.
template <class F>
void timeLoads(benchmark::State& state, int size, F&& load) {
    for (auto _ : state) {
        auto world = std::make_unique<World>();
        load(*world);
        world->frame(kDt);
        benchmark::DoNotOptimize(world.get());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = objectsAt(size);
}

// The load from the scene's text, as a scene file is loaded.
void BM_Load(benchmark::State& state, int size) {
    std::string text = workload(size).dump();
    timeLoads(state, size, [&](World& w) { w.loadSceneFromText(text, "scaling"); });
}

// The load without the parsing: building, waking and the first frame from a parsed document.
void BM_Build(benchmark::State& state, int size) {
    Json scene = workload(size);
    timeLoads(state, size, [&](World& w) { w.loadSceneFromJson(scene, "scaling"); });
}

// The frame's work on plain structs: every sprite's scale and every moving box's position
// interpolated back and forth, written to a plain array.
void BM_PlainFrame(benchmark::State& state, int size) {
    std::vector<bench::PlainTween> v;
    for (int i = 0; i < kSprites * size; ++i) v.push_back({Vector3(1, 1, 1), Vector3(1.1f, 1.1f, 1), 0, 0.5f, true});
    for (int i = 0; i < kTriggers * size; i += 2) v.push_back({Vector3(0, 0, 0), Vector3(3, 0, 0), 0, 1.0f, true});
    std::vector<Vector3> out(v.size());
    for (auto _ : state) {
        bench::stepPlainTweens(v, out, kDt);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

void BM_BareJsonParse(benchmark::State& state, int size) {
    std::string text = workload(size).dump();
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
}

struct Turns {
    double frameUs[std::size(kSizes)];
    double loadMs[std::size(kSizes)];
    // The median over the rounds of each round's 8x / 1x: the two were timed within a fraction of
    // a second of each other, so that a change of the machine's speed between rounds cancels out.
    double medianFrameRatio = 0;
    double medianLoadRatio = 0;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

Turns measureInTurns(int rounds) {
    constexpr std::size_t n = std::size(kSizes);
    std::vector<std::string> texts;
    std::vector<std::unique_ptr<World>> worlds;
    for (int size : kSizes) {
        texts.push_back(workload(size).dump());
        worlds.push_back(std::make_unique<World>());
        worlds.back()->loadSceneFromText(texts.back(), "scaling");
        for (int i = 0; i < 60; ++i) worlds.back()->frame(kDt);
    }
    Turns best;
    std::fill(std::begin(best.frameUs), std::end(best.frameUs), std::numeric_limits<double>::infinity());
    std::fill(std::begin(best.loadMs), std::end(best.loadMs), std::numeric_limits<double>::infinity());
    std::vector<double> frameRatios, loadRatios;
    for (int r = 0; r < rounds; ++r) {
        double frameUs[n], loadMs[n];
        for (std::size_t k = 0; k < n; ++k) {
            World& world = *worlds[k];
            for (int i = 0; i < 3; ++i) world.frame(kDt);  // its data back in the caches
            // Two seconds of play, a whole period of every tween in the workload, at every size.
            const int frames = 120;
            auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) world.frame(kDt);
            frameUs[k] = secondsSince(t0) * 1e6 / frames;
            best.frameUs[k] = std::min(best.frameUs[k], frameUs[k]);
            // The load as BM_Load times it: the text, then the first frame.
            auto fresh = std::make_unique<World>();
            t0 = std::chrono::steady_clock::now();
            fresh->loadSceneFromText(texts[k], "scaling");
            fresh->frame(kDt);
            loadMs[k] = secondsSince(t0) * 1e3;
            best.loadMs[k] = std::min(best.loadMs[k], loadMs[k]);
            fresh.reset();
        }
        frameRatios.push_back(frameUs[n - 1] / frameUs[0]);
        loadRatios.push_back(loadMs[n - 1] / loadMs[0]);
    }
    best.medianFrameRatio = median(frameRatios);
    best.medianLoadRatio = median(loadRatios);
    while (!worlds.empty()) worlds.pop_back();  // the newest first, as worlds nest
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    LogCapture quiet;  // the scene-load lines would drown the table
    Prefs::setCurrent(nullptr);
    registerEngine();
    app::registerGames();
    // Five repetitions each, of which the fastest counts: the sizes are compared with one another,
    // and on a shared machine the slower repetitions measure the other work more than ours.
    auto fastest = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(5)->ReportAggregatesOnly(true)->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    };
    for (int size : kSizes) {
        fastest(benchmark::RegisterBenchmark(name("BM_Frame", size).c_str(), BM_Frame, size));
        fastest(benchmark::RegisterBenchmark(name("BM_PlainFrame", size).c_str(), BM_PlainFrame, size));
        fastest(benchmark::RegisterBenchmark(name("BM_Load", size).c_str(), BM_Load, size)->Unit(benchmark::kMillisecond));
        fastest(benchmark::RegisterBenchmark(name("BM_BareJsonParse", size).c_str(), BM_BareJsonParse, size)
                    ->Unit(benchmark::kMillisecond));
        fastest(benchmark::RegisterBenchmark(name("BM_Build", size).c_str(), BM_Build, size)->Unit(benchmark::kMillisecond));
    }
    return bench::run(argc, argv, [](const bench::Times& t) {
        // Times are in each benchmark's unit: ns for the frames, ms for the loads.
        std::printf("\n%-5s %10s %12s %8s | %10s %12s %8s | %10s %12s\n", "size", "frame us", "ns/object",
                    "x plain", "load ms", "us/object", "x parse", "build ms", "us/object");
        for (int size : kSizes) {
            double frame = t[name("BM_Frame", size)], load = t[name("BM_Load", size)];
            double build = t[name("BM_Build", size)];
            double n = objectsAt(size);
            std::printf("%-5s %10.1f %12.1f %8.1f | %10.2f %12.2f %8.2f | %10.2f %12.2f\n",
                        (std::to_string(size) + "x").c_str(), frame / 1e3, frame / n,
                        t.ratio(name("BM_Frame", size), name("BM_PlainFrame", size)), load, load * 1e3 / n,
                        t.ratio(name("BM_Load", size), name("BM_BareJsonParse", size)), build, build * 1e3 / n);
        }
        std::printf("8x / 1x: frame %.2f, load %.2f, build %.2f, bare parse %.2f (budget 8.5 for frame and load); "
                    "1x frame %.1f us (budget 60 us)\n",
                    t.ratio(name("BM_Frame", 8), name("BM_Frame", 1)), t.ratio(name("BM_Load", 8), name("BM_Load", 1)),
                    t.ratio(name("BM_Build", 8), name("BM_Build", 1)),
                    t.ratio(name("BM_BareJsonParse", 8), name("BM_BareJsonParse", 1)), t[name("BM_Frame", 1)] / 1e3);
        Turns turns = measureInTurns(25);
        std::printf("\nin turns (fastest of 25 rounds):");
        for (std::size_t k = 0; k < std::size(kSizes); ++k)
            std::printf("  %dx frame %.1f us, load %.2f ms;", kSizes[k], turns.frameUs[k], turns.loadMs[k]);
        std::printf("\n8x / 1x in turns: frame %.2f, load %.2f (budget 8.5); median of the rounds' own: frame %.2f, "
                    "load %.2f\n",
                    turns.frameUs[3] / turns.frameUs[0], turns.loadMs[3] / turns.loadMs[0], turns.medianFrameRatio,
                    turns.medianLoadRatio);
    });
}
