/*
 * Checks the text conversions, the order in which Event calls its handlers, and who owns the
 * process-wide SDK, using FakeAds as the installed object.
 */
#include "engine/ads/ads.h"

#include <gtest/gtest.h>

#include "engine/ads/fake_ads.h"
#include "engine/core/errors.h"

namespace engine::ads {
namespace {

TEST(AdsValues, ChildDirectedTreatmentTextsRoundTrip) {
    const std::pair<const char*, ChildDirectedTreatment> table[] = {
        {"unspecified", ChildDirectedTreatment::Unspecified},
        {"true", ChildDirectedTreatment::True},
        {"false", ChildDirectedTreatment::False},
    };
    for (const auto& [text, value] : table) {
        EXPECT_EQ(parseChildDirectedTreatment(text), value) << text;
        EXPECT_EQ(childDirectedTreatmentName(value), text);
    }
    // Matching is exact: empty text, other case and a trailing space are all refused.
    for (const char* bad : {"", "True", "yes", "unspecified "})
        EXPECT_THROW(parseChildDirectedTreatment(bad), FormatError) << '"' << bad << '"';
}

TEST(AdsValues, AppStateNames) {
    EXPECT_EQ(appStateName(AppState::Foreground), "Foreground");
    EXPECT_EQ(appStateName(AppState::Background), "Background");
}

TEST(AdsEvent, EachHandlerRunsOncePerRaiseInOrder) {
    Event<const AdError&> event;
    std::vector<std::string> seen;
    event += [&](const AdError& e) { seen.push_back("a:" + e.message); };
    event.add([&](const AdError& e) {
        seen.push_back("b:" + e.message);
        // Subscribed during a raise: runs from the next raise on, not in this one.
        if (event.handlerCount() == 2) event += [&](const AdError& e2) { seen.push_back("c:" + e2.message); };
    });
    // The first raise works on a copy holding a and b; b sees two handlers and adds c. In the
    // second raise the count is 3, so c runs once and isn't added again.
    event.raise(AdError{"1"});
    event.raise(AdError{"2"});
    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2", "c:2"}));
}

TEST(AdsCurrent, HoldsTheInstalledSdkUntilReplaced) {
    // The slot is shared by the whole process, so the test empties it before relying on it.
    setCurrent(nullptr);
    EXPECT_EQ(current(), nullptr);
    auto first = std::make_shared<FakeAds>();
    auto second = std::make_shared<FakeAds>();
    setCurrent(first);
    EXPECT_EQ(current(), first);
    setCurrent(second);
    EXPECT_EQ(current(), second);
    // A count of 1 means that only the local pointer is left.
    EXPECT_EQ(first.use_count(), 1);  // the replaced SDK is released
    // Leaves no SDK behind for later tests.
    setCurrent(nullptr);
    EXPECT_EQ(second.use_count(), 1);
}

}  // namespace
}  // namespace engine::ads
