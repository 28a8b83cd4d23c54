#include "engine/engine.h"

#include "engine/input/input.h"
#include "engine/testing/sim_input.h"
#include "engine/tween/tween.h"

namespace engine {

void registerEngine() {
    static bool done = false;
    if (done) return;
    done = true;
    registerInput();  // with physics and presentation
    registerTween();
    testing::registerInputVerbs();
}

}  // namespace engine
