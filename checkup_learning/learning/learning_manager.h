// LearningManager: the manager of the scene "Learning". Its static `instance` is published when
// the scene starts (a weak handle: it reads as absent once the scene is gone). On start it asks
// for an interstitial once per visit: while "eat234" reads 0 the ads controller (when there is
// one) shows it, and "eat234" is written with 1 either way.
#pragma once

#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace checkup_learning {

class LearningManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<LearningManager> instance;

    // Letters trace in a cycle of six and numbers in one of five, so the scene fails to load
    // with fewer; entry i of SideA and of SideB form a pair, so the lists match in length.
    static constexpr int kLetters = 6;
    static constexpr int kNumbers = 5;

    std::vector<ObjectRef> FullEffects;
    ObjectRef AlphabetsParent;
    ObjectRef NumberParent;
    std::vector<ObjectRef> SideA;
    std::vector<ObjectRef> SideB;

    // The strand template the slime line copies, and the left-hand item whose strand is drawn.
    ObjectRef slime;
    ObjectRef CurrentA;

    void start() override;

    static void describe(engine::Describer<LearningManager>& d);
};

void registerLearning(engine::Registry& registry);

}  // namespace checkup_learning
