#include "shell/register_shell.h"

#include "engine/core/registry.h"
#include "engine/engine.h"
#include "shell/ads_controller.h"
#include "shell/hand.h"
#include "shell/small_behaviours.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace shell {

// One line per source file of the toolkit; each file's register function adds its classes.
void registerShell() {
    engine::registerEngine();
    registerTweenHelpers(engine::Registry::global());
    registerSmallBehaviours(engine::Registry::global());
    registerHand(engine::Registry::global());
    registerSoundRegistries(engine::Registry::global());
    registerAds(engine::Registry::global());
}

}  // namespace shell
