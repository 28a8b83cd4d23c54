#include "checkup_learning/learning/learning_manager.h"

#include <optional>
#include <string>

#include "engine/services/preferences.h"
#include "shell/ads_controller.h"

namespace checkup_learning {

void LearningManager::start() {
    instance = this;
    if (engine::Prefs::getInt("eat234") != 0) return;
    if (shell::GoogleAdMobController* ads = shell::GoogleAdMobController::Instance.get())
        ads->ShowInterstitialAd();
    engine::Prefs::setInt("eat234", 1);
}

void LearningManager::describe(engine::Describer<LearningManager>& d) {
    using M = LearningManager;
    d.field("FullEffects", &M::FullEffects);
    d.field("AlphabetsParent", &M::AlphabetsParent);
    d.field("NumberParent", &M::NumberParent);
    d.field("SideA", &M::SideA);
    d.field("SideB", &M::SideB);
    d.field("slime", &LearningManager::slime);
    d.minSize("FullEffects", &M::FullEffects, 1);
    d.require([](const M& m) -> std::optional<std::string> {
        if (!m.AlphabetsParent || m.AlphabetsParent->transform().childCount() < kLetters)
            return "'AlphabetsParent' needs at least six letters";
        if (!m.NumberParent || m.NumberParent->transform().childCount() < kNumbers)
            return "'NumberParent' needs at least five numbers";
        if (m.SideA.size() != m.SideB.size()) return "lists 'SideA' and 'SideB' differ in length";
        return std::nullopt;
    });
    d.field("CurrentA", &LearningManager::CurrentA);
}

void registerLearning(engine::Registry& registry) {
    registry.add<LearningManager>("LearningManager");
}

}  // namespace checkup_learning
