#include "common/register_common.h"

#include "common/drag.h"
#include "engine/core/registry.h"
#include "shell/register_shell.h"

namespace common {

// One line per source file of this folder.
void registerCommon() {
    shell::registerShell();
    registerDrag(engine::Registry::global());
}

}  // namespace common
