/*
 * Checks the application services through their public calls, first without a backend and then
 * with one that writes into the test's own variables. The state is global, so the fixture resets
 * it around each test.
 */
#include "engine/services/application.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/services/settings.h"

namespace engine {
namespace {

// Writes through pointers because Application owns the backend and destroys it on reset, while the
// test still reads the results afterwards. The variables pointed to must outlive the backend.
struct RecordingBackend : ApplicationBackend {
    std::vector<std::string>* urls;
    int* vibrations;
    RecordingBackend(std::vector<std::string>* u, int* v) : urls(u), vibrations(v) {}
    void openURL(const std::string& url) override { urls->push_back(url); }
    void vibrate() override { ++*vibrations; }
};

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override { Application::reset(); }
    // The settings are not part of Application's state, so reset() leaves them alone and they are
    // put back separately.
    void TearDown() override {
        Application::reset();
        Settings::setCurrent(Settings{});
    }
};

TEST_F(ApplicationTest, HeadlessRequestsAreRecordedAndLogged) {
    LogCapture log;
    EXPECT_FALSE(Application::quitRequested());
    Application::openURL("https://play.google.com/store/apps/details?id=com.example.moregames");
    Application::openURL("market://details?id=x");
    Application::vibrate();
    Application::vibrate();
    EXPECT_EQ(Application::openedUrls(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.moregames",
                                        "market://details?id=x"}));
    EXPECT_EQ(Application::vibrationCount(), 2);
    EXPECT_TRUE(log.has("Open URL: market://details?id=x"));
    EXPECT_EQ(log.count("Vibrate"), 2);

    Application::quit(3);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 3);

    Application::reset();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
    EXPECT_TRUE(Application::openedUrls().empty());
    EXPECT_EQ(Application::vibrationCount(), 0);
}

TEST_F(ApplicationTest, ABackendGetsTheRequestsAsWell) {
    LogCapture log;
    std::vector<std::string> urls;
    int vibrations = 0;
    Application::setBackend(std::make_unique<RecordingBackend>(&urls, &vibrations));
    Application::openURL("https://example.org/");
    Application::vibrate();
    EXPECT_EQ(urls, std::vector<std::string>{"https://example.org/"});
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(Application::openedUrls().size(), 1u);

    Application::reset();  // the backend goes too
    Application::openURL("https://example.org/2");
    // Still one: the second URL was requested after the reset and did not reach the old backend's
    // list.
    EXPECT_EQ(urls.size(), 1u);
}

TEST_F(ApplicationTest, PackageIdentifierFollowsTheCurrentSettings) {
    // This is the id in the default settings. SetUp does not restore those, so the check relies on
    // earlier tests having cleaned up.
    EXPECT_EQ(Application::packageIdentifier(), "com.example.minigames");
    Settings s;
    s.packageId = "org.test.kids";
    Settings::setCurrent(s);
    EXPECT_EQ(Application::packageIdentifier(), "org.test.kids");
}

}  // namespace
}  // namespace engine
