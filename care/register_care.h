// Registers the character care games' component types (idempotent).
#pragma once

namespace care {
void registerCare();
}
