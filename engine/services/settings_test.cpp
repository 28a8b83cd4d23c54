/*
 * Checks settings from text and file through to the process-wide copy: defaults, overrides, logged
 * warnings, errors and the search for the default file. Bad input is run from tables of cases,
 * each parsed on its own and compared with the log lines or the error it should give. Two tests
 * change state of the whole process, the current settings and the working directory, and put it
 * back before they end.
 */
#include "engine/services/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// MG_SOURCE_DIR lets the tests run from a folder other than the source root; without it the
// working directory is taken as that root.
fs::path sourceDir() {
    const char* dir = std::getenv("MG_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::current_path();
}

TEST(Settings, TheShippedFileHasEveryKeyWithTheBuiltInValues) {
    fs::path shipped = sourceDir() / "config" / "settings.json";
    Settings loaded = Settings::load(shipped);
    Settings builtIn;
    // Goes through the key table, so a setting added there is compared here without a change, and
    // a mismatch prints its key.
    for (std::string_view key : Settings::keys()) EXPECT_EQ(loaded.get(key), builtIn.get(key)) << key;

    // The file spells out every key, so it documents them all.
    std::ifstream in(shipped);
    // Read again as raw JSON because load fills a missing key from the defaults, which the
    // comparison above cannot tell from a key that is present.
    nlohmann::json doc = nlohmann::json::parse(in);
    std::vector<std::string> inFile;
    for (const auto& [key, value] : doc.items()) inFile.push_back(key);
    std::vector<std::string> known(Settings::keys().begin(), Settings::keys().end());
    // The two lists come in different orders, so both are sorted before they are compared.
    std::sort(inFile.begin(), inFile.end());
    std::sort(known.begin(), known.end());
    EXPECT_EQ(inFile, known);
    EXPECT_EQ(loaded.childDirectedTreatment, "unspecified");
}

TEST(Settings, GivenKeysOverrideAndMissingKeysKeepTheDefaults) {
    Settings s = Settings::parse(R"({"adKeyword": "toddler", "packageId": "org.test.app"})", "custom.json");
    EXPECT_EQ(s.adKeyword, "toddler");
    EXPECT_EQ(s.get("packageId"), "org.test.app");
    EXPECT_EQ(s.bannerAdUnitId, Settings{}.bannerAdUnitId);
    EXPECT_EQ(Settings::parse("{}", "empty.json").storeHost, "play.google.com");
}

TEST(Settings, DoubtfulValuesAreReportedWhenRead) {
    // `lines` is the complete expected log in order; an empty list means nothing may be logged.
    // The first case shows that an empty adKeyword passes silently, as its key does not end in
    // AdUnitId.
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {R"({"childDirectedTreatment": "true", "adKeyword": ""})", {}},
        {R"({"childDirectedTreatment": "yes"})",
         {"my.json: childDirectedTreatment \"yes\" is not unspecified, true or false; ads will use "
          "unspecified"}},
        {R"({"bannerAdUnitId": "", "appOpenAdUnitId": ""})",
         {"my.json: bannerAdUnitId is empty; that kind of ad will not load",
          "my.json: appOpenAdUnitId is empty; that kind of ad will not load"}},
    };
    for (const Case& c : cases) {
        // A capture per case, created before parsing, so that lines from the previous case are not
        // counted.
        LogCapture log;
        Settings s = Settings::parse(c.text, "my.json");
        EXPECT_EQ(log.lines(), c.lines) << c.text;
    }
}

TEST(Settings, BadFilesAreErrorsNamingTheFileAndKey) {
    struct Case {
        const char* text;
        const char* key;     // the key the error names ("" for none)
        const char* phrase;  // a part of the message
    };
    // The cases cover a cut-off object, empty text, a top-level array, three values of the wrong
    // type, and a key that differs from a known one in the case of its last letter, which must
    // count as unknown.
    const Case cases[] = {
        {"{\"adKeyword\": \"kids\"", "", "malformed JSON"},
        {"", "", "malformed JSON"},
        {"[\"adKeyword\"]", "", "expected an object"},
        {"{\"adKeyword\": 3}", "adKeyword", "must be a string, got number"},
        {"{\"storeHost\": null}", "storeHost", "must be a string, got null"},
        {"{\"testDeviceId\": [\"a\"]}", "testDeviceId", "must be a string, got array"},
        {"{\"bannerAdUnitID\": \"x\"}", "bannerAdUnitID", "unknown setting \"bannerAdUnitID\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Settings::parse(c.text, "my/settings.json");
            // Reached when parse returns instead of throwing. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& e) {
            EXPECT_EQ(e.file(), "my/settings.json");
            EXPECT_EQ(e.key(), c.key);
            std::string what = e.what();
            // rfind with position 0 can match at the very start alone, so this checks that the
            // message begins with the file name.
            EXPECT_EQ(what.rfind("my/settings.json: ", 0), 0u) << what;
            EXPECT_NE(what.find(c.phrase), std::string::npos) << what;
        }
    }

    try {
        Settings::load("/nonexistent/settings.json");
        ADD_FAILURE() << "no error";
    } catch (const SettingsError& e) {
        EXPECT_EQ(e.file(), "/nonexistent/settings.json");
        // The phrase comes from the system's text for the errno value that load saved.
        EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Settings{}.get("noSuchKey"), SettingsError);
}

TEST(Settings, CurrentHoldsTheDefaultsUntilReplaced) {
    // Relies on nothing earlier in the process having left other settings installed, which is why
    // the last line of this test puts the defaults back.
    EXPECT_EQ(Settings::current().packageId, "com.example.minigames");
    Settings s;
    s.packageId = "org.test.other";
    Settings::setCurrent(s);
    EXPECT_EQ(Settings::current().get("packageId"), "org.test.other");
    Settings::setCurrent(Settings{});
}

TEST(Settings, TheDefaultFileIsFoundFromTheWorkingFolderOrBesideTheExecutable) {
    // mkdtemp replaces the six X's in place, so afterwards `pattern` holds the real folder name.
    std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "config");
    // These folders have to exist, because the system walks through bin/x to resolve the \"..\"
    // parts after it.
    fs::create_directories(root / "bin" / "x");                  // bin/x/../../config
    fs::create_directories(root / "build" / "default" / "app");  // build/default/app/../../../config
    // Deep enough that neither climb reaches the root: two levels up is e/f and three is e, and
    // neither has a config folder.
    fs::create_directories(root / "e" / "f" / "g" / "h");
    std::ofstream(root / "config" / "settings.json") << "{}";
    const fs::path expected = root / "config" / "settings.json";

    const fs::path old = fs::current_path();
    fs::current_path(root);
    auto fromWorkingFolder = Settings::findDefaultFile(root / "e" / "f" / "g" / "h");
    // Leaves the root so that the relative candidate no longer matches and the executable's folder
    // alone decides the next three results.
    fs::current_path(root / "e" / "f" / "g" / "h");
    auto nearExecutable = Settings::findDefaultFile(root / "bin" / "x");
    auto inBuildTree = Settings::findDefaultFile(root / "build" / "default" / "app");
    auto none = Settings::findDefaultFile(root / "e" / "f" / "g" / "h");
    // Restored before the assertions, since a failing ASSERT returns at once and would leave later
    // tests in the temporary folder.
    fs::current_path(old);

    ASSERT_TRUE(fromWorkingFolder);
    EXPECT_EQ(*fromWorkingFolder, fs::path("config") / "settings.json");
    ASSERT_TRUE(nearExecutable);
    // Compares the files and not the text, as the path found still contains \"..\" parts.
    EXPECT_TRUE(fs::equivalent(*nearExecutable, expected));
    ASSERT_TRUE(inBuildTree);
    EXPECT_TRUE(fs::equivalent(*inBuildTree, expected));
    EXPECT_FALSE(none);
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
