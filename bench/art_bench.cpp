// The drawings' cost. Rasterising: every drawing that a scene of scenes/build.json names, through
// SDL2_image as the window does, at the size it is shown at in a 1280 x 720 frame (the largest of
// its showings, on active and inactive objects alike, scaled-down pop-ins at their full size);
// the heaviest scene against its budget of 50 ms. Drawing: a frame of each scene in the window
// with its drawings against the same frame with today's placeholders (an assets folder holding
// only the catalogue). The window runs need a display: run from the repository root under
// xvfb-run (xvfb-run -a build/default/bench/art_bench); without one those runs report an error.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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
#include "frontend/sprite_textures.h"
#include "frontend/window.h"

namespace {

constexpr double kRasterBudgetMs = 50;

struct Drawing {
    std::string svg;
    engine::Vector2 view;  // catalogue pixels
    float scale = 1;       // raster pixels per catalogue pixel when shown
};

struct SceneDrawings {
    std::vector<Drawing> drawings;
    std::size_t sprites = 0;  // sprites the scene names (some may have no drawing yet)
};
std::map<std::string, SceneDrawings> g_scenes;

// The largest size, in pixels of a 1280 x 720 frame, that each sprite is shown at by a renderer,
// mask or interface image of the world.
std::map<std::string, engine::Vector2> shownSizes(engine::World& world) {
    const engine::Camera* camera = engine::Camera::main();
    float perUnit = 720.0f / (2 * (camera ? camera->orthographicSize : 5.0f));
    std::map<std::string, engine::Vector2> out;
    auto show = [&](const engine::Sprite& sprite, engine::Vector2 px) {
        if (sprite.empty()) return;
        engine::Vector2& most = out[sprite.name()];
        most = {std::max(most.x, px.x), std::max(most.y, px.y)};
    };
    auto quad = [&](const engine::Vector3 c[4], engine::Vector2 size) {
        engine::Vector2 px{(c[3] - c[0]).magnitude() * perUnit, (c[1] - c[0]).magnitude() * perUnit};
        // Scaled down to nothing (waiting to pop in): its unscaled size.
        return px.x > 0 && px.y > 0 ? px : size * perUnit;
    };
    for (engine::GameObject* o : world.objects())
        for (const auto& c : o->components()) {
            engine::Vector3 corners[4];
            if (auto* sr = dynamic_cast<engine::SpriteRenderer*>(c.get())) {
                sr->worldCorners(corners);
                show(sr->sprite, quad(corners, sr->drawSize()));
            } else if (auto* m = dynamic_cast<engine::SpriteMask*>(c.get())) {
                m->worldCorners(corners);
                show(m->sprite, quad(corners, m->drawSize()));
            } else if (auto* image = dynamic_cast<engine::Image*>(c.get())) {
                engine::Rect r = image->localRect();  // canvas pixels of the 1280 x 720 reference
                show(image->sprite, {std::fabs(r.width), std::fabs(r.height)});
            }
        }
    return out;
}

SceneDrawings drawingsOf(const std::string& scene) {
    engine::testing::Sim sim(scene);
    sim.frame();  // the interface laid out
    std::map<std::string, engine::Vector2> shown = shownSizes(sim.world());
    SceneDrawings out;
    for (const std::string& name : engine::catalogueSpritesNamedIn(sim.world())) {
        ++out.sprites;
        const engine::SpriteInfo& info = engine::SpriteCatalog::global().get(name);
        std::optional<std::filesystem::path> file = frontend::findDrawing(info);
        if (!file || !frontend::isSvgFile(*file)) continue;
        std::ifstream in(*file, std::ios::binary);
        Drawing d{std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), info.pixelSize()};
        engine::Vector2 px = shown.count(name) ? shown[name] : d.view;  // named but not shown: its own size
        d.scale = frontend::coverScale(d.view.x, d.view.y, px.x, px.y);
        out.drawings.push_back(std::move(d));
    }
    return out;
}

void BM_RasteriseDrawings(benchmark::State& state, std::string scene) {
    const SceneDrawings& d = g_scenes[scene];
    for (auto _ : state) {
        for (const Drawing& drawing : d.drawings) {
            SDL_Surface* s = frontend::rasteriseDrawing(drawing.svg, drawing.view.x, drawing.view.y, drawing.scale, nullptr);
            benchmark::DoNotOptimize(s);
            if (s) SDL_FreeSurface(s);
        }
    }
    state.counters["drawings"] = static_cast<double>(d.drawings.size());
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
        frontend::Window window;
        if (!window.open(1280, 720, "art bench")) {
            state.SkipWithError(window.error().c_str());
        } else {
            sim.frames(120);  // past the opening slides and pop-ins
            window.draw(sim.world());  // rasterised once, outside the timing
            for (auto _ : state) {
                window.pumpEvents(sim.world());
                window.draw(sim.world());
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
        benchmark::RegisterBenchmark(("BM_RasteriseDrawings/" + s).c_str(), BM_RasteriseDrawings, s)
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
            double ms = t["BM_RasteriseDrawings/" + s];  // ms per iteration
            std::printf("%s: %zu drawings of %zu sprites rasterised in %.2f ms\n", s.c_str(), d.drawings.size(),
                        d.sprites, ms);
            if (heaviest.empty() || ms > t["BM_RasteriseDrawings/" + heaviest]) heaviest = s;
            std::string drawn = "BM_WindowFrameDrawn/" + s, plain = "BM_WindowFramePlaceholders/" + s;
            if (t.has(drawn) && t.has(plain))
                std::printf("%s: window frame %.1f us drawn, %.1f us with placeholders (ratio %.2f); the program's "
                            "own CPU %.1f us against %.1f us\n",
                            s.c_str(), t[drawn], t[plain], t.ratio(drawn, plain), t.cpu(drawn), t.cpu(plain));
        }
        if (!heaviest.empty()) {
            double ms = t["BM_RasteriseDrawings/" + heaviest];
            std::printf("heaviest: %s, %.2f ms to rasterise every drawing (budget %.0f ms): %s\n", heaviest.c_str(), ms,
                        kRasterBudgetMs, ms <= kRasterBudgetMs ? "within" : "OVER");
        }
    });
    std::filesystem::remove_all(placeholderAssets());
    return rc;
}
