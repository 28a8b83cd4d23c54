#pragma once

namespace checkup_learning {

// Registers every component of the check-up and learning folder (and what it builds on).
void registerCheckupLearning();

}  // namespace checkup_learning
