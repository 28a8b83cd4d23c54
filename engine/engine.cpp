#include "engine/engine.h"

namespace engine {

void registerEngine() {
    static bool done = false;
    if (done) return;
    done = true;
}

}  // namespace engine
