// The learning scene's manager on small fixture scenes: the once-per-visit interstitial on start.
#include "checkup_learning/learning/learning_manager.h"

#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "checkup_learning/register_checkup_learning.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"

namespace {

using checkup_learning::LearningManager;
using engine::Json;
using engine::testing::Sim;

// The ads controller needs an SDK; the test double completes nothing by itself.
struct FakeSdk {
    FakeSdk() { engine::ads::setCurrent(std::make_shared<engine::ads::FakeAds>()); }
    ~FakeSdk() { engine::ads::setCurrent(nullptr); }
};

Json learningScene(bool withAds) {
    Json objects = Json::array({{{"name", "Manager"}, {"components", Json::array({{{"type", "LearningManager"}}})}}});
    if (withAds)
        objects.push_back({{"name", "Ads"}, {"components", Json::array({{{"type", "GoogleAdMobController"}}})}});
    return {{"name", "Learning"}, {"camera", {{"size", 5}}}, {"objects", objects}};
}

TEST(LearningManager, StartAsksForAnInterstitialOncePerVisit) {
    checkup_learning::registerCheckupLearning();
    FakeSdk sdk;
    struct Case {
        const char* what;
        std::optional<int> stored;
        bool withAds;
        bool asks;
    };
    const Case cases[] = {
        {"first visit, controller", std::nullopt, true, true},
        {"flag 0, controller", 0, true, true},
        {"flag 0, no controller", 0, false, false},
        {"flag 1, controller", 1, true, false},
        {"flag 2, controller", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stored flag goes into the file the scene's preferences read from.
        const auto file = std::filesystem::temp_directory_path() / "learning_manager_test_prefs.json";
        std::filesystem::remove(file);
        if (c.stored) engine::Preferences(file).setInt("eat234", *c.stored);
        Sim sim(learningScene(c.withAds), 1, {.prefsFile = file});
        sim.frame();
        EXPECT_FALSE(sim.log().has("Exception in"));
        EXPECT_EQ(LearningManager::instance.get(), &sim.get<LearningManager>("Manager"));
        EXPECT_EQ(sim.log().has("Interstitial ad is not ready yet."), c.asks);
        // Written with 1 whenever it read 0, also with no controller; any other value stays.
        EXPECT_EQ(engine::Prefs::getInt("eat234"), c.stored.value_or(0) == 0 ? 1 : *c.stored);
    }
}

}  // namespace
