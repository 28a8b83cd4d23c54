// The learning scene's manager on small fixture scenes: the once-per-visit interstitial on start.
#include "checkup_learning/learning/learning_manager.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

// An object `name` with `count` empty children.
Json parentOf(const std::string& name, int count) {
    // Children are named after the parent plus an index: parentOf("A", 2) holds A0 and A1. The
    // paths built in learningScene depend on this naming.
    Json children = Json::array();
    for (int i = 0; i < count; ++i) children.push_back({{"name", name + std::to_string(i)}});
    return {{"name", name}, {"children", children}};
}

// The defaults make a scene that loads, so a case overrides just the size it is about.
struct Sizes {
    int letters = 6;
    int numbers = 5;
    int sideA = 4;
    int sideB = 4;
    int effects = 1;
};

// The manager with `sizes` letters, numbers, matching items and effects, and an ads controller
// when `withAds`.
Json learningScene(bool withAds, Sizes sizes = {}) {
    // Lists the paths of the children parentOf makes, such as "/A/A0" and "/A/A1" for a count of
    // 2. The count must be the one given to parentOf, or a path would name no object.
    auto paths = [](const std::string& parent, int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back("/" + parent + "/" + parent + std::to_string(i));
        return list;
    };
    // Sets only what the load checks look at; the popup, tool and button stay unset, which is
    // enough while no activity is started.
    Json manager = {{"type", "LearningManager"},
                    {"AlphabetsParent", "/Letters"},
                    {"NumberParent", "/Numbers"},
                    {"SideA", paths("A", sizes.sideA)},
                    {"SideB", paths("B", sizes.sideB)},
                    {"FullEffects", paths("Effects", sizes.effects)}};
    Json objects = Json::array({parentOf("Letters", sizes.letters), parentOf("Numbers", sizes.numbers),
                                parentOf("A", sizes.sideA), parentOf("B", sizes.sideB),
                                parentOf("Effects", sizes.effects),
                                {{"name", "Manager"}, {"components", Json::array({manager})}}});
    // Left out, there is no controller object in the scene, which is the branch of start() that
    // writes the flag without asking for an ad.
    if (withAds)
        objects.push_back({{"name", "Ads"}, {"components", Json::array({{{"type", "GoogleAdMobController"}}})}});
    return {{"name", "Learning"}, {"camera", {{"size", 5}}}, {"objects", objects}};
}

// The letter and number cycles and the pairs index these lists: a scene that could index past
// one fails to load, naming it.
TEST(LearningManager, SceneWhoseCyclesWouldOverrunItsListsFailsToLoad) {
    // Must run before a Sim is built, because the scene refers to its components by their
    // registered type names.
    checkup_learning::registerCheckupLearning();
    struct Case {
        const char* what;
        Sizes sizes;
        const char* error;  // nullptr: loads
    };
    const Case cases[] = {
        {"the least it needs", {}, nullptr},
        {"more of each", {.letters = 26, .numbers = 10, .sideA = 5, .sideB = 5, .effects = 3}, nullptr},
        {"five letters", {.letters = 5}, "'AlphabetsParent' needs at least six letters"},
        {"four numbers", {.numbers = 4}, "'NumberParent' needs at least five numbers"},
        {"SideB shorter", {.sideB = 3}, "lists 'SideA' and 'SideB' differ in length"},
        {"SideA shorter", {.sideA = 3}, "lists 'SideA' and 'SideB' differ in length"},
        {"no effects", {.effects = 0}, "FullEffects"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Covers both building the scene and its first frame, so an exception from either counts
        // as a failure to load.
        try {
            Sim sim(learningScene(false, c.sizes));
            sim.frame();
            // Reached only when nothing was thrown, so a case that expects an error fails here.
            EXPECT_EQ(c.error, nullptr) << "loaded";
            EXPECT_FALSE(sim.log().has("Exception in"));
        } catch (const std::exception& e) {
            // Has to be an ASSERT: it leaves the test before the next line would pass a null
            // pointer to find(), and prints the unexpected message.
            ASSERT_NE(c.error, nullptr) << e.what();
            // A substring match, so the "no effects" case needs just the field's name and not the
            // engine's full wording.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

// Each case is a single visit starting from its own stored flag. Repeat visits are covered by the
// cases whose flag is already nonzero.
TEST(LearningManager, StartAsksForAnInterstitialOncePerVisit) {
    checkup_learning::registerCheckupLearning();
    engine::ads::FakeAdsInstalled sdk;
    struct Case {
        const char* what;
        // nullopt means nothing is stored at all, as distinct from a stored 0; both must lead to a
        // request.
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
        // The case before leaves its flag in this file, so without the removal "first visit" could
        // start with a value already stored.
        std::filesystem::remove(file);
        // The temporary object writes the flag and is gone by the end of the statement, before the
        // Sim opens the same file.
        if (c.stored) engine::Preferences(file).setInt("eat234", *c.stored);
        Sim sim(learningScene(c.withAds), 1, {.prefsFile = file});
        // Runs the manager's start(), whose effects are checked below.
        sim.frame();
        EXPECT_FALSE(sim.log().has("Exception in"));
        // Each case builds a new scene, so this also shows that the handle was replaced and does
        // not still refer to the manager of the case before.
        EXPECT_EQ(LearningManager::instance.get(), &sim.get<LearningManager>("Manager"));
        // The controller's "not ready" message serves as the sign that start() asked it for an ad;
        // no ad has to be shown.
        EXPECT_EQ(sim.log().has("Interstitial ad is not ready yet."), c.asks);
        // Written with 1 whenever it read 0, also with no controller; any other value stays.
        EXPECT_EQ(engine::Prefs::getInt("eat234"), c.stored.value_or(0) == 0 ? 1 : *c.stored);
    }
}

}  // namespace
