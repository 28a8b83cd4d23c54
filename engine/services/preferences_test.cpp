/*
 * Exercises the Preferences store and the static Prefs calls, mostly against real files. The
 * fixture gives each file test its own folder. The usual path is to change values through one
 * object and then open a second on the same path, so what is compared came back from disk and not
 * from memory. A LogCapture is created before the store it watches, because loading happens in the
 * constructor and its log lines would otherwise be missed. The environment and the current Prefs
 * store are process-wide, so the tests that change them put them back or reset them before they
 * end.
 */
#include "engine/services/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// "f" and 3 give "f3"; appending keeps GCC 12 at -O3 from a false -Wrestrict on "f" + to_string.
std::string floatKey(std::size_t i) {
    std::string key = "f";
    key += std::to_string(i);
    return key;
}

// A fresh folder under the system's temporary folder, removed with its contents afterwards.
class PreferencesFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place, so the pattern has to be a writable string, and
        // dir can only be taken from it after the call. A fatal failure here keeps the test body
        // from running.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    // Binary mode keeps the bytes as they are, so contents can be compared exactly. A missing file
    // reads as an empty string, so a check that some text is absent needs separate proof that the
    // file exists.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces any old content. The stream is closed on return, so a store opened next sees the
    // whole text.
    static void write(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary);
        out << text;
    }
    // Lists only the top level of the folder. Directory order is unspecified, hence the sort;
    // comparing the full list also catches files that should not be there.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
    // Only a path: SetUp does not create the file, so a test starts with a missing store unless it
    // writes one.
    fs::path file;
};

TEST(Preferences, AbsentKeysAndTypesGiveTheDefault) {
    Preferences p;
    EXPECT_EQ(p.getInt("none"), 0);
    EXPECT_EQ(p.getFloat("none"), 0.0f);
    EXPECT_EQ(p.getString("none"), "");
    EXPECT_EQ(p.getInt("none", 7), 7);
    EXPECT_EQ(p.getFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(p.getString("none", "x"), "x");
    EXPECT_FALSE(p.hasKey("none"));

    p.setInt("i", 3);
    p.setFloat("f", 2.5f);
    p.setString("s", "text");
    // Each key answers only in its own type.
    EXPECT_EQ(p.getInt("i"), 3);
    // The default of -1 differs both from the stored 3 and from the built-in 0, so a converted
    // value or an ignored argument would show.
    EXPECT_EQ(p.getFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(p.getString("i", "d"), "d");
    EXPECT_EQ(p.getFloat("f"), 2.5f);
    EXPECT_EQ(p.getInt("f", -1), -1);
    EXPECT_EQ(p.getString("s"), "text");
    EXPECT_EQ(p.getInt("s", -1), -1);
    EXPECT_EQ(p.getFloat("s", -1.0f), -1.0f);

    // Setting another type replaces the value.
    p.setString("i", "now text");
    EXPECT_EQ(p.getInt("i", -1), -1);
    EXPECT_EQ(p.getString("i"), "now text");

    p.deleteKey("f");
    EXPECT_FALSE(p.hasKey("f"));
    EXPECT_TRUE(p.hasKey("s"));
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("s"));
    EXPECT_FALSE(p.hasKey("i"));
}

TEST_F(PreferencesFileTest, ValuesSurviveAReopenExactly) {
    // Values that a careless text form would change: 0.1f is not exact in binary, -0.0f can lose
    // its sign, 1e-38f lies below the smallest normal float, and 16777217 is 2^24 + 1, which
    // already rounds to 16777216 as a float.
    const float tricky[] = {0.1f,
                            -0.0f,
                            1e-38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            16777217.0f,
                            0.97f};
    {
        Preferences p(file);
        p.setInt("max", INT_MAX);
        p.setInt("min", INT_MIN);
        for (std::size_t i = 0; i < std::size(tricky); ++i) p.setFloat(floatKey(i), tricky[i]);
        // JSON has no number for NaN or the infinities, so they check that the file has some other
        // form for them.
        p.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        p.setFloat("inf", std::numeric_limits<float>::infinity());
        p.setFloat("-inf", -std::numeric_limits<float>::infinity());
        // The quotes, newline and backslash need escaping in JSON; the last bytes are two UTF-8
        // characters of two and three bytes.
        p.setString("quote", "a \"quoted\"\n\\ line \xC3\xA9\xE2\x82\xAC");
        p.setString("empty", "");
        p.setString("gone", "x");
        p.deleteKey("gone");
    }
    LogCapture log;
    Preferences p(file);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(p.getInt("max"), INT_MAX);
    EXPECT_EQ(p.getInt("min"), INT_MIN);
    for (std::size_t i = 0; i < std::size(tricky); ++i) {
        // 123 is not among the values, so a key lost on the way shows up as a mismatch.
        float back = p.getFloat(floatKey(i), 123.0f);
        // Compared as bits because == takes -0.0f and 0.0f as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(tricky[i])) << tricky[i];
    }
    EXPECT_TRUE(std::isnan(p.getFloat("nan")));
    EXPECT_EQ(p.getFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(p.getFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(p.getString("quote"), "a \"quoted\"\n\\ line \xC3\xA9\xE2\x82\xAC");
    // getString would give "" for a missing key too, so only hasKey can tell that the empty string
    // was kept.
    EXPECT_TRUE(p.hasKey("empty"));
    EXPECT_FALSE(p.hasKey("gone"));

    p.deleteAll();
    // A new object reads the file again, which shows that the deletion reached the disk and not
    // just p.
    EXPECT_FALSE(Preferences(file).hasKey("max"));
}

TEST_F(PreferencesFileTest, EveryChangeReplacesTheFileThroughARename) {
    Preferences p(file);
    EXPECT_FALSE(fs::exists(file));  // nothing is written before the first change
    p.setInt("a", 1);
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    p.setInt("a", 2);
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    // A new inode: the old file was replaced whole, not rewritten in place.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(Preferences(file).getInt("a"), 2);
    // No temporary file is left beside the store.
    EXPECT_EQ(entries(), std::vector<std::string>{"prefs.json"});

    // An unchanged value is not written again.
    p.setInt("a", 2);
    struct stat same {};
    ASSERT_EQ(stat(file.c_str(), &same), 0);
    // Another write would have renamed a new file into place, and with it a new inode number.
    EXPECT_EQ(same.st_ino, after.st_ino);
}

TEST_F(PreferencesFileTest, MissingFoldersAreCreated) {
    fs::path deep = dir / "a" / "b" / "prefs.json";
    // The temporary object is gone at the end of this statement, so the next line can only get the
    // value from the file.
    Preferences(deep).setString("k", "v");
    EXPECT_EQ(Preferences(deep).getString("k"), "v");
}

TEST_F(PreferencesFileTest, AFailedWriteIsLoggedOnceAndPlayGoesOn) {
    // A regular file in the place of a parent folder makes creating that folder fail for every
    // user, even root, which a read-only folder would not.
    write(dir / "blocker", "a file where a folder should be");
    fs::path blocked = dir / "blocker" / "prefs.json";
    LogCapture log;
    Preferences p(blocked);
    p.setInt("a", 1);
    p.setInt("b", 2);
    // Both set calls fail to write, yet one line is logged. The assert also guards the [0] below.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Preferences: could not save"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(p.getInt("a"), 1);
    EXPECT_EQ(p.getInt("b"), 2);

    // Once the folder can be made, save() writes everything kept meanwhile.
    fs::remove(dir / "blocker");
    // No value changes between the failure and this call, so save() alone has to bring both "a"
    // and "b" to disk.
    p.save();
    EXPECT_EQ(Preferences(blocked).getInt("a"), 1);
    EXPECT_EQ(Preferences(blocked).getInt("b"), 2);
}

TEST_F(PreferencesFileTest, AnUnreadableStoreIsSetAsideAndPlayStartsFresh) {
    const std::string cases[] = {
        "",
        "{\"a\": {\"int\": 1}",                      // cut short
        "[1, 2]",                                    // not an object
        "\x89PNG garbage \xff\xfe",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        // Each case starts with an empty folder; otherwise the file set aside by the case before
        // would be counted in entries().
        fs::remove_all(dir);
        fs::create_directories(dir);
        write(file, text);
        LogCapture log;
        Preferences p(file);
        EXPECT_FALSE(p.hasKey("a"));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("moved it to"), std::string::npos) << log.lines()[0];

        // The bad file is kept, unchanged, under a new name; the store's own name is free again.
        std::vector<std::string> names = entries();
        ASSERT_EQ(names.size(), 1u);
        // rfind with position 0 matches only at the start, so this is a prefix test; the rest of
        // the name varies with the time.
        EXPECT_EQ(names[0].rfind("prefs.json.corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(read(dir / names[0]), text);

        p.setInt("b", 5);
        EXPECT_EQ(Preferences(file).getInt("b"), 5);
    }
}

// An entry that is not one we write is dropped alone: the other saved values stay, the file is
// not set aside, and the next write leaves the bad entry out.
TEST_F(PreferencesFileTest, ABadEntryIsDroppedAloneWithALogLine) {
    const std::string cases[] = {
        "{\"a\": 1}",                                // untyped value
        "{\"a\": {\"int\": 3.0}}",                   // wrong kind for the type
        "{\"a\": {\"int\": 1.5}}",                   //
        "{\"a\": {\"int\": 4294967296}}",            // outside int
        "{\"a\": {\"float\": 1e300}}",               // outside float
        "{\"a\": {\"float\": \"fast\"}}",            //
        "{\"a\": {\"string\": 3}}",                  //
        "{\"a\": {\"bool\": true}}",                 // unknown type
        "{\"a\": {\"int\": 1, \"string\": \"x\"}}",  // two values
    };
    // Taken by value, because the text is edited below.
    for (std::string text : cases) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Index 1 is just after the opening brace, so {"a": 1} becomes {"keep": {"int": 7},
        // "name": {"string": "Ana"}, "a": 1}: two good entries beside the bad one.
        text.insert(1, "\"keep\": {\"int\": 7}, \"name\": {\"string\": \"Ana\"}, ");
        write(file, text);
        LogCapture log;
        Preferences p(file);
        EXPECT_FALSE(p.hasKey("a"));
        EXPECT_EQ(p.getInt("keep"), 7);
        EXPECT_EQ(p.getString("name"), "Ana");
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("dropped one entry of " + file.string() + ": entry \"a\""), std::string::npos)
            << log.lines()[0];
        EXPECT_EQ(entries(), std::vector<std::string>{"prefs.json"}) << "nothing set aside";
        // Every write puts out the whole store, so setting an unrelated key is enough to clear the
        // bad entry from the file.
        p.setInt("b", 5);
        Preferences again(file);
        EXPECT_EQ(again.getInt("keep"), 7);
        EXPECT_EQ(again.getInt("b"), 5);
        // The reopened store above has already shown that the file exists and holds the good
        // entries, so an empty read cannot pass here.
        EXPECT_EQ(read(file).find("\"a\""), std::string::npos);
    }
}

// A path that names a folder, a device or a pipe is an error on opening; nothing is moved or
// written.
TEST_F(PreferencesFileTest, APathThatIsNoRegularFileIsAnErrorAndIsLeftAlone) {
    fs::path folder = dir / "home";
    fs::create_directories(folder / "photos");
    write(folder / "photos" / "a.txt", "mine");
    fs::path fifo = dir / "pipe";
    // Opening a pipe for reading blocks while nobody writes to it, so this case would hang, not
    // fail, if the path were opened before its kind is checked.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& p : {folder, fifo, fs::path("/dev/null")}) {
        SCOPED_TRACE(p.string());
        LogCapture log;
        try {
            Preferences store(p);
            // Reached only when the constructor does not throw. The try block is used so that the
            // message can be checked too; an exception of another type escapes and fails the test.
            ADD_FAILURE() << "opened";
        } catch (const PreferencesError& e) {
            EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("nothing was changed"), std::string::npos) << e.what();
        }
        // symlink_status looks at the name itself without following a link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(p)));
    }
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(read(folder / "photos" / "a.txt"), "mine");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entries(), (std::vector<std::string>{"home", "pipe"})) << "nothing set aside or created";
}

// A symlinked store is read and written through to its target; the link stays a link.
TEST_F(PreferencesFileTest, ASymlinkedStoreIsWrittenThroughToItsTarget) {
    fs::create_directories(dir / "real");
    fs::path real = dir / "real" / "store.json";
    write(real, "{\"a\": {\"int\": 1}}");
    // Link and target lie in different folders, so a store that renamed its new file onto the
    // link's own path would be caught.
    fs::create_symlink(real, file);
    {
        Preferences p(file);
        EXPECT_EQ(p.getInt("a"), 1);
        p.setInt("b", 2);
    }
    // A rename onto the link would have left a regular file here and the old content in the
    // target.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(Preferences(real).getInt("b"), 2);
    EXPECT_EQ(Preferences(file).getInt("b"), 2);
    // A link whose target does not exist yet gets it on the first write.
    fs::path dangling = dir / "later.json";
    // Following this link finds nothing, so the store opens empty, as with a missing file.
    fs::create_symlink(dir / "real" / "later-target.json", dangling);
    Preferences(dangling).setInt("c", 3);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dangling)));
    EXPECT_EQ(Preferences(dir / "real" / "later-target.json").getInt("c"), 3);
}

// Temporary files of killed writes are removed when the store opens; those of a running process
// and other files are kept.
TEST_F(PreferencesFileTest, TemporaryFilesOfKilledWritesAreRemovedOnOpening) {
    write(file, "{\"a\": {\"int\": 1}}");
    // The child exits at once, which yields the id of a process that existed and is now gone.
    // _exit skips the exit handlers and stream flushing that the child copied from the test
    // process.
    pid_t dead = fork();
    ASSERT_GE(dead, 0);
    if (dead == 0) _exit(0);
    // Until it is waited for, an ended child still holds its process id and could pass for a
    // running one.
    ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
    const std::string stale = "prefs.json.tmp-" + std::to_string(dead);
    // The parent process is still running and is not the test process itself, so its file stands
    // for another program's write in progress.
    const std::string live = "prefs.json.tmp-" + std::to_string(getppid());
    // Only the first two should go: they carry this store's name and the id of no running process
    // (999999999 is above the largest id Linux gives out). The others have a running id, another
    // store's name, or no number at all.
    for (const std::string& name : {stale, std::string("prefs.json.tmp-999999999"), live,
                                    std::string("other.json.tmp-999999999"), std::string("prefs.json.tmp-x")})
        write(dir / name, "{\"half");
    LogCapture log;
    Preferences p(file);
    EXPECT_EQ(p.getInt("a"), 1);
    std::vector<std::string> expected{"other.json.tmp-999999999", "prefs.json", live, "prefs.json.tmp-x"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(), expected);
    ASSERT_EQ(log.lines().size(), 1u);
    // One line covers both removals, the ended child's file and the 999999999 one.
    EXPECT_NE(log.lines()[0].find("removed 2 temporary files"), std::string::npos) << log.lines()[0];
}

TEST_F(PreferencesFileTest, RepeatedCorruptionKeepsEveryBadFile) {
    write(file, "bad one");
    Preferences first(file);
    // Opening the first store moved the bad file away, so this creates a new file under the same
    // name.
    write(file, "bad two");
    // Both files are set aside back to back, so the time may be the same for both; the second must
    // still get a name of its own and not overwrite the first.
    Preferences second(file);
    std::vector<std::string> names = entries();
    ASSERT_EQ(names.size(), 2u);
    std::vector<std::string> contents{read(dir / names[0]), read(dir / names[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"bad one", "bad two"}));
}

TEST_F(PreferencesFileTest, DumpHasTheFileForm) {
    Preferences p(file);
    p.setInt("i", 4);
    p.setFloat("f", 0.5f);
    p.setString("s", "x");
    // 0.5 is exact in float and double alike, so the stored float equals this literal; 0.1 would
    // not.
    nlohmann::json expected = {{"i", {{"int", 4}}}, {"f", {{"float", 0.5}}}, {"s", {{"string", "x"}}}};
    EXPECT_EQ(p.toJson(), expected);
    // Comparing parsed values keeps the test independent of spacing and key order in the file.
    EXPECT_EQ(nlohmann::json::parse(read(file)), expected);
}

// Sets or clears an environment variable for the life of the object.
class EnvVar {
  public:
    // A null value unsets the variable, while "" sets it to empty. The name is kept as a pointer,
    // so it must outlive the object; string literals do.
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    // Empty when the variable was not set, which the destructor restores by unsetting it, not by
    // setting it to "".
    std::optional<std::string> old_;
};

TEST(Preferences, DefaultPathFollowsTheDataFolderRules) {
    {
        // Both variables get their former values back at the end of each block, so no case sees
        // the settings of the one before.
        EnvVar xdg("XDG_DATA_HOME", "/data/xdg");
        EnvVar home("HOME", "/home/kid");
        EXPECT_EQ(Preferences::defaultPath(), fs::path("/data/xdg/minigames/prefs.json"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", "relative/ignored");
        EnvVar home("HOME", "/home/kid");
        EXPECT_EQ(Preferences::defaultPath(), fs::path("/home/kid/.local/share/minigames/prefs.json"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", "/home/kid");
        EXPECT_EQ(Preferences::defaultPath(), fs::path("/home/kid/.local/share/minigames/prefs.json"));
    }
    {
        // An empty value counts as unusable, and with HOME unset as well there is nothing to fall
        // back on.
        EnvVar xdg("XDG_DATA_HOME", "");
        EnvVar home("HOME", nullptr);
        EXPECT_EQ(Preferences::defaultPath(), std::nullopt);
        LogCapture log;
        // openDefault() is called only here, where no path exists, so the test never opens a store
        // in the user's own data folder.
        EXPECT_FALSE(Preferences::openDefault()->persistent());
        EXPECT_EQ(log.lines().size(), 1u);
    }
}

TEST_F(PreferencesFileTest, StaticHelpersActOnTheCurrentStore) {
    Prefs::setCurrent(nullptr);
    EXPECT_FALSE(Prefs::current().persistent());
    Prefs::setInt("level", 3);
    EXPECT_EQ(Prefs::getInt("level"), 3);

    // The in-memory store is destroyed here and its "level" of 3 goes with it; nothing is carried
    // over.
    Prefs::setCurrent(std::make_unique<Preferences>(file));
    EXPECT_FALSE(Prefs::hasKey("level"));  // a different store now
    Prefs::setInt("level", 4);
    Prefs::setFloat("volume", 0.25f);
    Prefs::setString("name", "Ann");
    Prefs::deleteKey("name");
    EXPECT_EQ(Prefs::getInt("level"), 4);
    EXPECT_EQ(Prefs::getFloat("volume"), 0.25f);
    // The default differs from the name set above, so getting it back proves the deletion.
    EXPECT_EQ(Prefs::getString("name", "none"), "none");
    EXPECT_EQ(Preferences(file).getInt("level"), 4);

    // Lets go of the file store before TearDown removes its folder; otherwise later code in the
    // process could write through to a deleted path.
    Prefs::setCurrent(nullptr);
    EXPECT_FALSE(Prefs::hasKey("level"));
}

}  // namespace
}  // namespace engine
