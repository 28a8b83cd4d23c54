#pragma once

namespace kitchen {

// Registers every component of the kitchen folder (and what it builds on).
void registerKitchen();

}  // namespace kitchen
