// The common main of the benchmarks: runs them with the console table, keeps each benchmark's
// time per iteration (the mean when repeated) by its function name, and then hands the times to
// the program's summary, which prints our cost and its ratio to the bare baseline.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace bench {

// "C" and 12 give "C12". Appending (rather than "C" + std::to_string(i)) keeps GCC 12's -O3
// from a false -Wrestrict on the string insert.
inline std::string numbered(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// Real time per iteration, in the benchmark's time unit (ns unless it sets another), by function
// name ("BM_Frame"): the mean when repeated, or the fastest repetition for a benchmark that
// computes a "min" statistic; also the program's own CPU time per iteration (without the time
// other processes such as a display server spend on its behalf).
class Times {
public:
    bool has(const std::string& name) const { return times_.count(name) > 0; }
    double operator[](const std::string& name) const { return has(name) ? times_.at(name) : 0.0; }
    double cpu(const std::string& name) const { return has(name) ? cpu_.at(name) : 0.0; }
    // ours / bare, or 0 when either is missing.
    double ratio(const std::string& ours, const std::string& bare) const {
        return has(ours) && has(bare) && (*this)[bare] > 0 ? (*this)[ours] / (*this)[bare] : 0.0;
    }
    void set(const std::string& name, double t, double cpu = 0) {
        times_[name] = t;
        cpu_[name] = cpu;
    }

private:
    std::map<std::string, double> times_, cpu_;
};

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    explicit SummaryReporter(std::function<void(const Times&)> summary) : summary_(std::move(summary)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // A "min" statistic, where a benchmark asks for one, wins over the mean: on a shared machine
        // the fastest of the repetitions is the one least disturbed by other work.
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations == 0) continue;
            const std::string& name = r.run_name.function_name;
            if (r.aggregate_name == "min") {
                times_.set(name, r.GetAdjustedRealTime(), r.GetAdjustedCPUTime());
                fromMin_[name] = true;
            } else if ((r.aggregate_name.empty() || r.aggregate_name == "mean") && !fromMin_[name]) {
                times_.set(name, r.GetAdjustedRealTime(), r.GetAdjustedCPUTime());
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        summary_(times_);
    }

private:
    std::function<void(const Times&)> summary_;
    Times times_;
    std::map<std::string, bool> fromMin_;
};

// Runs one 1/60 s frame of the world per iteration, records the 95th percentile of the frame times
// as the counter "p95_us", and returns it (microseconds).
inline double timeFrames(benchmark::State& state, engine::World& world) {
    std::vector<double> samples;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        world.frame(1.0f / 60);
        samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(samples.begin(), samples.end());
    double p95 = samples.empty() ? 0.0 : samples[samples.size() * 95 / 100];
    state.counters["p95_us"] = p95;
    return p95;
}

// The bare baseline of a tween: a struct with two ends, a clock and a ping-pong leg.
struct PlainTween {
    engine::Vector3 from, to;
    float elapsed, time;
    bool forward;
};

// One frame of plain interpolations, written to `out` (as long as `tweens`).
inline void stepPlainTweens(std::vector<PlainTween>& tweens, std::vector<engine::Vector3>& out, float dt) {
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        PlainTween& p = tweens[i];
        p.elapsed += dt;
        if (p.elapsed >= p.time) {
            p.elapsed -= p.time;
            p.forward = !p.forward;
        }
        float t = p.elapsed / p.time;
        out[i] = engine::Vector3::LerpUnclamped(p.from, p.to, p.forward ? t : 1.0f - t);
    }
}

inline int run(int argc, char** argv, std::function<void(const Times&)> summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
