#include "checkup_learning/learning/learning_manager.h"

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
    d.field("slime", &LearningManager::slime);
    d.field("CurrentA", &LearningManager::CurrentA);
}

void registerLearning(engine::Registry& registry) {
    registry.add<LearningManager>("LearningManager");
}

}  // namespace checkup_learning
