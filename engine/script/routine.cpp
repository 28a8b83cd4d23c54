#include "engine/script/routine.h"

namespace engine {

void Routine::destroyChain(Handle h) {
    while (h) {
        Handle child = h.promise().waitKind == WaitKind::Child ? h.promise().child : Handle{};
        h.promise().child = {};
        h.destroy();
        h = child;
    }
}

}  // namespace engine
