// Hand-over of work from other threads to the engine's main thread. Any thread may post; the
// world drains the queue once per frame, at the start of the frame's input phase, and runs each
// action inside the failure guard. Actions posted while draining run in the next frame.
#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    void post(std::function<void()> action);
    // Runs every action posted before the call; returns how many ran.
    int drain();
    std::size_t pending() const;

    // The main thread is the one that first drained the queue or called markMainThread.
    void markMainThread() { mainThread_ = std::this_thread::get_id(); }
    bool onMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace engine
