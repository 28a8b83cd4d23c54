// Drawing a frame of a 300-sprite scene through the window (sorting, transforms, placeholder
// textures with their names, the off-screen frame scaled into the window) against a bare SDL2 loop
// that clears and fills the same 300 rectangles and presents. Needs a display: run it under
// xvfb-run (xvfb-run -a build/default/bench/draw_bench); without one the runs report an error.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/summary.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/engine.h"
#include "engine/present/present.h"
#include "engine/testing/sim.h"
#include "frontend/window.h"

namespace {

using engine::Json;

constexpr int kSprites = 300;
constexpr int kColumns = 20;

bool haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// 20 x 15 sprites of mixed shapes over the 17.8 x 10 unit view, with mixed sorting orders.
Json spriteScene() {
    const char* names[] = {"square", "circle", "button", "star", "tissue", "bottle"};
    Json objects = Json::array();
    for (int i = 0; i < kSprites; ++i) {
        float x = -8.4f + 0.85f * static_cast<float>(i % kColumns);
        float y = -4.5f + 0.62f * static_cast<float>(i / kColumns);
        Json sr{{"type", "SpriteRenderer"},
                {"sprite", names[i % 6]},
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

void BM_BareSdl300Rects(benchmark::State& state) {
    if (!haveDisplay()) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) {
        state.SkipWithError(SDL_GetError());
        if (w) SDL_DestroyWindow(w);
        SDL_Quit();
        return;
    }
    SDL_Rect rects[kSprites];
    SDL_Color colours[kSprites];
    for (int i = 0; i < kSprites; ++i) {
        rects[i] = {20 + 61 * (i % kColumns), 700 - 45 * (i / kColumns) - 40, 50, 40};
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
            SDL_SetRenderDrawColor(r, colours[i].r, colours[i].g, colours[i].b, colours[i].a);
            SDL_RenderFillRect(r, &rects[i]);
        }
        SDL_RenderPresent(r);
    }
    state.counters["sprites"] = kSprites;
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
}
BENCHMARK(BM_BareSdl300Rects)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Times& t) {
        const char* ours = "BM_WindowDraw300Sprites";
        const char* bare = "BM_BareSdl300Rects";
        if (!t.has(ours) || !t.has(bare)) return;
        std::printf("window draw: %.1f us per frame of %d sprites; ratio to the bare SDL loop = %.2f\n", t[ours],
                    kSprites, t.ratio(ours, bare));
    });
}
