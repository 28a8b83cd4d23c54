// Registers the shared drag-script pattern's component types (idempotent).
#pragma once

namespace common {
void registerCommon();
}
