#include "engine/engine.h"

#include "engine/input/input.h"
#include "engine/playback/input_player.h"
#include "engine/tween/tween.h"

namespace engine {

void registerEngine() {
    registerInput();  // with physics and presentation
    registerTween();
    playback::registerInputVerbs();
}

}  // namespace engine
