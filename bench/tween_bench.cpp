// 2,000 concurrent tweens per frame against a bare baseline of 2,000 plain interpolations (a
// struct with two ends, a clock and a ping-pong leg, written to a plain array). The tween cost is
// a frame with the tweens minus the same frame without them, so the world's own per-frame work
// is not counted. Run: build/default/bench/tween_bench
#include <benchmark/benchmark.h>

#include "bench/summary.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

constexpr int kTweens = 2000;
constexpr float kDt = 1.0f / 60.0f;

void BM_PlainInterpolations(benchmark::State& state) {
    std::vector<bench::PlainTween> v;
    std::vector<Vector3> out(kTweens);
    for (int i = 0; i < kTweens; ++i)
        v.push_back({Vector3(0, 0, 0), Vector3(1.0f + i % 7, 2, 0), 0.0f, 0.5f + (i % 5) * 0.25f, true});
    for (auto _ : state) {
        bench::stepPlainTweens(v, out, kDt);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainInterpolations);

// 2,000 objects, each with one looping tween of the given mix (0: all local moves; 1: moves,
// scales, rotations and position punches in equal parts), or none.
void setUp(World& world, int mix, bool withTweens) {
    for (int i = 0; i < kTweens; ++i) {
        GameObject* g = world.createObject("Obj" + std::to_string(i));
        g->transform().setPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
        if (!withTweens) continue;
        float time = 0.5f + (i % 5) * 0.25f;
        int kind = mix == 0 ? 0 : i % 4;
        switch (kind) {
            case 0:
                Tween::moveTo(*g, {.position = {1.0f + i % 7, 2, 0},
                                   .time = time,
                                   .ease = Ease::linear,
                                   .loop = LoopType::pingPong,
                                   .isLocal = true});
                break;
            case 1:
                Tween::scaleTo(*g, {.scale = {1.2f, 1.2f, 1},
                                    .time = time,
                                    .ease = Ease::easeInOutSine,
                                    .loop = LoopType::pingPong});
                break;
            case 2:
                Tween::rotateTo(*g, {.rotation = {0, 0, 45}, .time = time, .loop = LoopType::pingPong});
                break;
            default:
                Tween::punchPosition(*g, {.amount = {0, 0.5f, 0}, .time = time, .loop = LoopType::loop});
                break;
        }
    }
    world.frame(kDt);  // every tween has started
}

void runFrames(benchmark::State& state, int mix, bool withTweens) {
    registerTween();
    World world;
    setUp(world, mix, withTweens);
    for (auto _ : state) world.frame(kDt);
    state.counters["tweens"] = withTweens ? kTweens : 0;
}

void BM_FrameWithoutTweens(benchmark::State& state) {
    runFrames(state, 0, false);
}
void BM_FrameWithMoveTweens(benchmark::State& state) {
    runFrames(state, 0, true);
}
void BM_FrameWithMixedTweens(benchmark::State& state) {
    runFrames(state, 1, true);
}
BENCHMARK(BM_FrameWithoutTweens);
BENCHMARK(BM_FrameWithMoveTweens);
BENCHMARK(BM_FrameWithMixedTweens);

}  // namespace

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Times& t) {
        const char* bare = "BM_PlainInterpolations";
        const char* empty = "BM_FrameWithoutTweens";
        if (!t.has(bare) || !t.has(empty) || t[bare] <= 0) return;
        for (const char* ours : {"BM_FrameWithMoveTweens", "BM_FrameWithMixedTweens"}) {
            if (!t.has(ours)) continue;
            double cost = t[ours] - t[empty];
            std::printf("%s: tweens cost %.1f us per frame of %d tweens; ratio to %s = %.1f\n", ours, cost / 1000.0,
                        kTweens, bare, cost / t[bare]);
        }
    });
}
