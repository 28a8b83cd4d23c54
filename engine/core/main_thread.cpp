/*
 * Collects actions from any thread in one locked list and runs them in posting order when drained.
 */
#include "engine/core/main_thread.h"

#include "engine/core/errors.h"

namespace engine {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue q;
    return q;
}

void MainThreadQueue::post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    actions_.push_back(std::move(action));
}

int MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Swapping empties the queue and lets the lock go before anything runs, so an action can
        // call post without deadlocking.
        batch.swap(actions_);
    }
    // An action that throws a std::exception is logged, still counted, and does not stop the rest.
    for (auto& a : batch) guard("main thread action", a);
    return static_cast<int>(batch.size());
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return actions_.size();
}

}  // namespace engine
