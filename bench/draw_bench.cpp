// Drawing a frame of a 300-sprite scene through the window (sorting, transforms, the sprites'
// drawings as textures, tints, the off-screen frame scaled into the window) against a bare SDL2
// loop that clears, copies the same drawings' textures onto 300 tinted rectangles of the sprites'
// size with SDL_RenderCopyF (unrotated: the cheapest textured copy there is) and presents. Both
// use SDL's software renderer unless SDL_RENDER_DRIVER names another. Needs a display: run it from the repository root
// under xvfb-run (xvfb-run -a -s '-screen 0 1280x720x24 -noreset' build/default/bench/draw_bench);
// without one the runs report an error.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/summary.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"
#include "frontend/sprite_textures.h"
#include "frontend/window.h"

namespace {

using engine::Json;

constexpr int kSprites = 300;
constexpr int kColumns = 20;

bool haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

const char* const kNames[] = {"square", "circle", "button", "star", "tissue", "bottle"};

// 20 x 15 sprites of mixed shapes over the 17.8 x 10 unit view, with mixed sorting orders.
Json spriteScene() {
    Json objects = Json::array();
    for (int i = 0; i < kSprites; ++i) {
        float x = -8.4f + 0.85f * static_cast<float>(i % kColumns);
        float y = -4.5f + 0.62f * static_cast<float>(i / kColumns);
        Json sr{{"type", "SpriteRenderer"},
                {"sprite", kNames[i % 6]},
                {"sortingOrder", (i * 7) % 5},
                {"size", {0.7, 0.55}},
                {"color", {0.5 + 0.5 * ((i * 37) % 10) / 10.0, 0.4 + 0.6 * ((i * 11) % 7) / 7.0, 0.8, 1}}};
        objects.push_back(Json{{"name", bench::numbered("S", i)},
                               {"position", {x, y, static_cast<float>(i % 3)}},
                               {"rotation", (i * 13) % 30},
                               {"components", Json::array({sr})}});
    }
    return Json{{"name", "DrawBench"}, {"camera", Json{{"size", 5}}}, {"objects", objects}};
}

void BM_WindowDraw300Sprites(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    engine::registerEngine();
    engine::testing::Sim sim(spriteScene());
    frontend::Window window;
    if (!window.open(1280, 720, "draw bench")) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    sim.frame();
    window.draw(sim.world());  // textures are made once, outside the timing
    for (auto _ : state) {
        window.pumpEvents(sim.world());
        window.draw(sim.world());
    }
    state.counters["sprites"] = kSprites;
}
BENCHMARK(BM_WindowDraw300Sprites)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_BareSdl300TexturedRects(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the window filters its textures
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) {
        state.SkipWithError(SDL_GetError());
        if (w) SDL_DestroyWindow(w);
        SDL_Quit();
        return;
    }
    // The six drawings rasterised at the size they are shown at (0.7 x 0.55 units of a 10-unit
    // high view in 720 rows: 50 x 40 pixels).
    engine::registerEngine();
    SDL_Texture* textures[6] = {};
    for (int k = 0; k < 6; ++k) {
        const engine::SpriteInfo& info = engine::SpriteCatalog::global().get(kNames[k]);
        std::optional<std::filesystem::path> file = frontend::findDrawing(info);
        std::ifstream in(file ? *file : std::filesystem::path(), std::ios::binary);
        std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::Vector2 view = info.pixelSize();
        SDL_Surface* s =
            frontend::rasteriseDrawing(svg, view.x, view.y, frontend::coverScale(view.x, view.y, 50, 40), nullptr);
        if (!s) s = SDL_CreateRGBSurfaceWithFormat(0, 50, 40, 32, SDL_PIXELFORMAT_RGBA32);  // no drawing
        textures[k] = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(textures[k], SDL_BLENDMODE_BLEND);
    }
    SDL_FRect rects[kSprites];
    SDL_Color colours[kSprites];
    for (int i = 0; i < kSprites; ++i) {
        rects[i] = {20.0f + 61.0f * static_cast<float>(i % kColumns), 700.0f - 45.0f * static_cast<float>(i / kColumns) - 40,
                    50, 40};
        colours[i] = {static_cast<Uint8>(128 + (i * 37) % 128), static_cast<Uint8>(100 + (i * 11) % 150), 200,
                      255};
    }
    for (auto _ : state) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
        SDL_RenderClear(r);
        for (int i = 0; i < kSprites; ++i) {
            SDL_Texture* t = textures[i % 6];
            SDL_SetTextureColorMod(t, colours[i].r, colours[i].g, colours[i].b);
            SDL_RenderCopyF(r, t, nullptr, &rects[i]);
        }
        SDL_RenderPresent(r);
    }
    state.counters["sprites"] = kSprites;
    for (SDL_Texture* t : textures)
        if (t) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
}
BENCHMARK(BM_BareSdl300TexturedRects)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // SDL's software renderer, for a figure that does not depend on the display's GL driver,
    // unless SDL_RENDER_DRIVER names another. (An environment variable rather than a hint: each
    // window's SDL_Quit clears the hints.)
    setenv("SDL_RENDER_DRIVER", "software", 0);
    return bench::run(argc, argv, [](const bench::Times& t) {
        const char* ours = "BM_WindowDraw300Sprites";
        const char* bare = "BM_BareSdl300TexturedRects";
        if (!t.has(ours) || !t.has(bare)) return;
        std::printf("window draw: %.1f us per frame of %d sprites; ratio to the bare SDL loop = %.2f\n", t[ours],
                    kSprites, t.ratio(ours, bare));
    });
}
