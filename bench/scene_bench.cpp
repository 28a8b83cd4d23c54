// The real scenes of scenes/build.json, headless: each one's load and its frame (fixed steps,
// updates, sequences, tweens, contacts), for the budgets of the heaviest frame (95th percentile)
// and the largest load. Run from the repository root: build/default/bench/scene_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "app/games.h"
#include "bench/summary.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/services/preferences.h"

using namespace engine;

namespace {

std::map<std::string, double> g_p95;

void BM_SceneLoad(benchmark::State& state, std::string scene) {
    SceneCatalog catalog = SceneCatalog::load("scenes");
    for (auto _ : state) {
        World world;
        world.setScenes(catalog);
        world.loadSceneNow(scene);
        benchmark::DoNotOptimize(world.objects().size());
    }
}

void BM_SceneFrame(benchmark::State& state, std::string scene) {
    World world;
    world.setScenes(SceneCatalog::load("scenes"));
    world.loadSceneNow(scene);
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60);  // past the opening sequences
    g_p95[scene] = std::max(g_p95[scene], bench::timeFrames(state, world));
}

}  // namespace

int main(int argc, char** argv) {
    LogCapture quiet;  // the games' log lines would drown the table
    Prefs::setCurrent(nullptr);
    registerEngine();
    app::registerGames();
    for (const std::string& s : SceneCatalog::load("scenes").scenes) {
        benchmark::RegisterBenchmark(("BM_SceneLoad/" + s).c_str(), BM_SceneLoad, s);
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + s).c_str(), BM_SceneFrame, s);
    }
    return bench::run(argc, argv, [](const bench::Times& t) {
        for (auto& [scene, p95] : g_p95)
            std::printf("%s: load %.2f ms (budget 20 ms), frame p95 %.1f us (budget 250 us)\n", scene.c_str(),
                        t["BM_SceneLoad/" + scene] / 1e6, p95);
    });
}
