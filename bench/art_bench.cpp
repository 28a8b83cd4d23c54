// The drawings' cost. Loading: what the window does when a scene opens, rasterising every drawing
// that a scene of scenes/build.json names in one parallel batch (SpriteTextures::prepare, the
// textures made by a software renderer) at the size it is shown at in a 1280 x 720 frame (the
// largest of its showings, on active and inactive objects alike, scaled-down pop-ins at their full
// size); the heaviest scene against its budget of 50 ms. Beside it the same drawings rasterised one
// by one on one thread. Drawing: a frame of each scene in the window with its drawings against the
// same frame with today's placeholders (an assets folder holding only the catalogue).
//
// Run from the repository root under a virtual X server that does not reset when a window closes
// (each window run opens its own window):
//   xvfb-run -a -s '-screen 0 1280x720x24 -noreset' build/default/bench/art_bench
// Without a display the window runs report an error; a window that cannot open at once (a server
// resetting after the last one closed) is tried again for a few seconds.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/games.h"
#include "bench/summary.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/present/present.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "frontend/painter.h"
#include "frontend/sprite_textures.h"
#include "frontend/window.h"

namespace {

constexpr double kRasterBudgetMs = 50;

struct SceneDrawings {
    std::vector<engine::SpriteInfo> sprites;           // every sprite the scene names
    std::vector<frontend::SpriteTextures::Showing> shown;  // those with an SVG drawing, as shown
    std::map<std::string, std::string> svg;            // their drawings' bytes, by sprite name
};
std::map<std::string, SceneDrawings> g_scenes;

SceneDrawings drawingsOf(const std::string& scene) {
    engine::testing::Sim sim(scene);
    sim.frame();  // the interface laid out
    const engine::Camera* camera = engine::Camera::main();
    std::vector<frontend::SpriteTextures::Showing> shown =
        frontend::Painter::showings(sim.world(), 1280, 720, camera ? camera->orthographicSize : 5.0f);
    SceneDrawings out;
    std::set<std::string> named = engine::catalogueSpritesNamedIn(sim.world());
    out.sprites.reserve(named.size());  // the showings below point into it
    for (const std::string& name : named) out.sprites.push_back(engine::SpriteCatalog::global().get(name));
    for (const engine::SpriteInfo& info : out.sprites) {
        std::optional<std::filesystem::path> file = frontend::findDrawing(info);
        if (!file || !frontend::isSvgFile(*file)) continue;
        std::ifstream in(*file, std::ios::binary);
        out.svg[info.name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        frontend::SpriteTextures::Showing s{&info, info.pixelSize().x, info.pixelSize().y};  // named, not shown
        for (const auto& sh : shown)
            if (sh.info->name == info.name) s.w = sh.w, s.h = sh.h;
        out.shown.push_back(s);
    }
    return out;
}

// The window's batch at a scene's load, into a fresh cache each time.
void BM_SceneLoadRasters(benchmark::State& state, std::string scene) {
    const SceneDrawings& d = g_scenes[scene];
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        if (frame) SDL_FreeSurface(frame);
        return;
    }
    std::size_t made = 0;
    for (auto _ : state) {
        frontend::SpriteTextures textures(renderer);
        textures.setFrameSize(1280, 720);
        textures.prepare(d.shown);
        made = textures.rasterisations();
    }
    state.counters["drawings"] = static_cast<double>(made);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}

// The same drawings rasterised one after the other on one thread.
void BM_RasteriseDrawingsOneByOne(benchmark::State& state, std::string scene) {
    const SceneDrawings& d = g_scenes[scene];
    for (auto _ : state) {
        for (const auto& sh : d.shown) {
            engine::Vector2 view = sh.info->pixelSize();
            float scale = frontend::coverScale(view.x, view.y, sh.w, sh.h);
            SDL_Surface* s = frontend::rasteriseDrawing(d.svg.at(sh.info->name), view.x, view.y, scale, nullptr);
            benchmark::DoNotOptimize(s);
            if (s) SDL_FreeSurface(s);
        }
    }
    state.counters["drawings"] = static_cast<double>(d.shown.size());
}

bool haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// A folder holding only the sprite catalogue: every sprite is its placeholder there.
std::filesystem::path placeholderAssets() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("art_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        std::filesystem::copy_file(engine::assetsDir() / "sprites.json", d / "sprites.json",
                                   std::filesystem::copy_options::overwrite_existing);
        return d;
    }();
    return dir;
}

void BM_WindowFrame(benchmark::State& state, std::string scene, bool drawings) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    std::filesystem::path before = engine::assetsDir();
    if (!drawings) engine::setAssetsDir(placeholderAssets());
    {
        engine::testing::Sim sim(scene);
        std::unique_ptr<frontend::Window> window;
        for (int attempt = 0; attempt < 50; ++attempt) {
            window = std::make_unique<frontend::Window>();
            if (window->open(1280, 720, "art bench")) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!window->isOpen()) {
            state.SkipWithError(window->error().c_str());
        } else {
            sim.frames(120);  // past the opening slides and pop-ins
            window->draw(sim.world());  // rasterised once, outside the timing
            for (auto _ : state) {
                window->pumpEvents(sim.world());
                window->draw(sim.world());
            }
        }
    }
    engine::setAssetsDir(before);
}

}  // namespace

int main(int argc, char** argv) {
    engine::LogCapture quiet;  // the games' log lines would drown the table
    engine::Prefs::setCurrent(nullptr);
    engine::registerEngine();
    app::registerGames();
    std::vector<std::string> scenes = engine::SceneCatalog::load("scenes").scenes;
    for (const std::string& s : scenes) {
        g_scenes[s] = drawingsOf(s);
        benchmark::RegisterBenchmark(("BM_SceneLoadRasters/" + s).c_str(), BM_SceneLoadRasters, s)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_RasteriseDrawingsOneByOne/" + s).c_str(), BM_RasteriseDrawingsOneByOne, s)
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::string& s : scenes)
        for (bool drawings : {true, false})
            benchmark::RegisterBenchmark(
                ((drawings ? "BM_WindowFrameDrawn/" : "BM_WindowFramePlaceholders/") + s).c_str(), BM_WindowFrame, s,
                drawings)
                ->UseRealTime()
                ->Unit(benchmark::kMicrosecond);
    int rc = bench::run(argc, argv, [&](const bench::Times& t) {
        std::string heaviest;
        for (const std::string& s : scenes) {
            const SceneDrawings& d = g_scenes[s];
            double ms = t["BM_SceneLoadRasters/" + s];  // ms per iteration
            std::printf("%s: %zu drawings of %zu sprites rasterised at load in %.2f ms (one by one: %.2f ms)\n",
                        s.c_str(), d.shown.size(), d.sprites.size(), ms, t["BM_RasteriseDrawingsOneByOne/" + s]);
            if (heaviest.empty() || ms > t["BM_SceneLoadRasters/" + heaviest]) heaviest = s;
            std::string drawn = "BM_WindowFrameDrawn/" + s, plain = "BM_WindowFramePlaceholders/" + s;
            if (t.has(drawn) && t.has(plain))
                std::printf("%s: window frame %.1f us drawn, %.1f us with placeholders (ratio %.2f); the program's "
                            "own CPU %.1f us against %.1f us\n",
                            s.c_str(), t[drawn], t[plain], t.ratio(drawn, plain), t.cpu(drawn), t.cpu(plain));
        }
        if (!heaviest.empty()) {
            double ms = t["BM_SceneLoadRasters/" + heaviest];
            std::printf("heaviest: %s, %.2f ms to rasterise every drawing at load (budget %.0f ms): %s\n", heaviest.c_str(), ms,
                        kRasterBudgetMs, ms <= kRasterBudgetMs ? "within" : "OVER");
        }
    });
    std::filesystem::remove_all(placeholderAssets());
    return rc;
}
