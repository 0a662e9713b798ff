/*
 * Checks that Prefs keeps int, float and string settings in prefs.json inside a given folder, and
 * what it does when that file is missing, damaged, unreadable or cannot be written. Setters change
 * memory only; Save, Flush or the destructor carries the changes to disk, and a later Prefs on the
 * same folder reads them back. Many tests therefore put the first instance in an inner block, so
 * that its destructor has run before the next one loads. The fixture supplies a temporary folder
 * and collects log entries, which lets a test check the files and the exact number of warnings
 * together.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using engine::LogEntry;
using engine::LogLevel;
using engine::Prefs;

// A fresh folder per test, removed afterwards, and every log entry written meanwhile.
class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and dir_
        // can be set only after the call.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        sink_ = engine::Log::AddSink([this](const LogEntry& e) { log_.push_back(e); });
        // Console output is a process-wide switch: it is turned off so that expected warnings do
        // not fill the test output, and TearDown turns it back on for the tests that follow.
        engine::Log::SetConsoleEnabled(false);
    }
    void TearDown() override {
        engine::Log::SetConsoleEnabled(true);
        engine::Log::RemoveSink(sink_);
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void WriteFile(const fs::path& path, const std::string& text) {
        std::ofstream out(path, std::ios::binary);
        out << text;
    }
    // A file that cannot be opened reads as an empty string, so use fs::exists where absence
    // matters.
    std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<std::string> FolderNames() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            names.push_back(e.path().filename().string());
        }
        // directory_iterator gives no fixed order; sorting makes the result comparable with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Counts entries of exactly this level whose message contains the given part, so a test
    // depends on a few words and not on the full wording.
    int Count(LogLevel level, const std::string& part) {
        int n = 0;
        for (const auto& e : log_) {
            if (e.level == level && e.message.find(part) != std::string::npos) {
                ++n;
            }
        }
        return n;
    }

    fs::path dir_;
    std::vector<LogEntry> log_;
    engine::Log::SinkId sink_ = 0;
};

TEST_F(PrefsTest, ValuesSurviveAReloadFromDisk) {
    struct IntCase {
        std::string key;
        int value;
    };
    struct FloatCase {
        std::string key;
        float value;
    };
    struct StringCase {
        std::string key;
        std::string value;
    };
    const IntCase ints[] = {{"SELECTED_CLASS", 7}, {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"neg", -10}};
    // The values are compared exactly after the reload, so the file must carry enough digits for
    // 0.1f to come back as the same float. 3.4e38f is close to the largest float, and 1e-40f is
    // subnormal, below the smallest normal float of about 1.18e-38.
    const FloatCase floats[] = {{"volume", 0.1f}, {"big", 3.4e38f}, {"tiny", 1e-40f}, {"negative", -2.5f}};
    // Quotes, backslashes and line breaks need escaping in JSON, in keys as well as in values. The
    // empty string must come back as a stored value and not as the default.
    const StringCase strings[] = {{"language", "en"},
                                  {"empty", ""},
                                  {"quotes \"and\" \\slashes", "line\nbreak\ttab"},
                                  {"unicode", "Ni\xc3\xb1o \xe2\x9c\x93"}};
    {
        Prefs prefs(dir_);
        for (const auto& c : ints) prefs.SetInt(c.key, c.value);
        for (const auto& c : floats) prefs.SetFloat(c.key, c.value);
        for (const auto& c : strings) prefs.SetString(c.key, c.value);
        ASSERT_TRUE(prefs.Save());
        EXPECT_FALSE(prefs.HasUnsavedChanges());
    }
    // The defaults passed below differ from every stored value, so a lost key shows up as a
    // mismatch.
    Prefs reloaded(dir_);
    for (const auto& c : ints) EXPECT_EQ(reloaded.GetInt(c.key, 99), c.value) << c.key;
    for (const auto& c : floats) EXPECT_EQ(reloaded.GetFloat(c.key, 99.0f), c.value) << c.key;
    for (const auto& c : strings) EXPECT_EQ(reloaded.GetString(c.key, "default"), c.value) << c.key;
    EXPECT_EQ(log_.size(), 0u);
}

TEST_F(PrefsTest, DestructorWritesUnsavedChanges) {
    {
        Prefs prefs(dir_);
        prefs.SetInt("index", 3);
        EXPECT_TRUE(prefs.HasUnsavedChanges());
        // Setting a value does not touch the disk; the file appears only when the block ends and
        // the destructor runs.
        EXPECT_FALSE(fs::exists(dir_ / "prefs.json"));
    }
    Prefs reloaded(dir_);
    EXPECT_EQ(reloaded.GetInt("index"), 3);
}

TEST_F(PrefsTest, FlushWritesOnlyWhenSomethingChanged) {
    Prefs prefs(dir_);
    // With nothing changed, Flush must not even create the file.
    prefs.Flush();
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json"));
    prefs.SetString("username", "ana");
    prefs.Flush();
    EXPECT_TRUE(fs::exists(dir_ / "prefs.json"));
    EXPECT_FALSE(prefs.HasUnsavedChanges());
    // A second instance reads the file while the first is still alive, so the value can only have
    // come from Flush.
    EXPECT_EQ(Prefs(dir_).GetString("username"), "ana");
}

TEST_F(PrefsTest, MissingFileStartsEmptyWithoutWarnings) {
    Prefs prefs(dir_);
    EXPECT_FALSE(prefs.HasKey("anything"));
    EXPECT_EQ(prefs.GetInt("grade", -10), -10);
    EXPECT_EQ(prefs.GetString("language", "en"), "en");
    EXPECT_FLOAT_EQ(prefs.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.FilePath(), dir_ / "prefs.json");
    EXPECT_TRUE(log_.empty());
}

// A folder, a pipe or an oversized file where the preferences should be: defaults, one
// warning, and the thing left as it is until a setting changes.
TEST_F(PrefsTest, UnreadableFileStartsFromDefaultsAndIsLeftAlone) {
    const fs::path file = dir_ / "prefs.json";
    // This is valid JSON that does hold the key k, so only its size of over 5 MiB can be the
    // reason for refusing it, and HasKey("k") would be true if it were read.
    const std::string big = "{\"string\": {\"k\": \"" + std::string(5 * 1024 * 1024, 'x') + "\"}}";
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<bool()> untouched;
    };
    // Opening a pipe for reading normally waits for a writer, so the second case would hang if
    // Prefs opened it like an ordinary file.
    const std::vector<Case> cases = {
        {"a folder",
         [&] {
             fs::create_directory(file);
             WriteFile(file / "inside.txt", "keep");
         },
         [&] { return fs::is_directory(file) && ReadFile(file / "inside.txt") == "keep"; }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, [&] { return fs::is_fifo(file); }},
        {"a file too large", [&] { WriteFile(file, big); }, [&] { return fs::file_size(file) == big.size(); }},
    };
    for (const Case& c : cases) {
        std::error_code ec;
        // The name has to be free before the next case is made, and remove_all is needed because
        // the folder case has a file inside.
        fs::remove_all(file, ec);
        log_.clear();
        c.make();
        {
            Prefs prefs(dir_);
            EXPECT_FALSE(prefs.HasKey("k")) << c.name;
            EXPECT_EQ(prefs.GetString("language", "en"), "en") << c.name;
            // With no changes Save reports success without writing, which is what leaves the thing
            // in place.
            EXPECT_TRUE(prefs.Save()) << c.name;
            prefs.Flush();
        }
        // Counted after the block, so the load, Save, Flush and the destructor together may log
        // just this one warning.
        EXPECT_EQ(Count(LogLevel::Warning, "cannot read"), 1) << c.name;
        EXPECT_EQ(log_.size(), 1u) << c.name;
        EXPECT_TRUE(c.untouched()) << c.name;
        // Unlike a damaged file, an unreadable one is not moved aside.
        EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt")) << c.name;
    }
    // Once a setting changes, the file is replaced by the new settings.
    {
        // The oversized file of the last case is still on disk here, and it is the one that gets
        // replaced.
        Prefs prefs(dir_);
        prefs.SetString("language", "es");
        EXPECT_TRUE(prefs.Save());
    }
    Prefs reread(dir_);
    EXPECT_EQ(reread.GetString("language"), "es");
}

TEST_F(PrefsTest, CorruptFileStartsEmptyAndIsKeptAside) {
    // An empty file counts as damaged, whereas a missing one is a normal first start and logs
    // nothing.
    const std::string cases[] = {
        "{\"int\": {\"a\": 1",     // cut off mid-write
        "",                        // empty
        "[1, 2, 3]",               // not an object
        "{\"int\": 5}",            // section of the wrong kind
        "\x01\x02garbage\xff",     // binary noise
    };
    for (const auto& text : cases) {
        log_.clear();
        std::error_code ec;
        // Clears the copy left by the previous case; otherwise the next damaged file would get a
        // numbered name and not plain prefs.json.corrupt.
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path(), ec);
        WriteFile(dir_ / "prefs.json", text);
        {
            Prefs prefs(dir_);
            EXPECT_FALSE(prefs.HasKey("a")) << text;
            EXPECT_EQ(Count(LogLevel::Warning, "damaged"), 1) << text;
            EXPECT_EQ(Count(LogLevel::Warning, "prefs.json.corrupt"), 1) << text;
            // The damaged file is moved at load, not copied, so its old name is free for the next
            // save.
            EXPECT_FALSE(fs::exists(dir_ / "prefs.json")) << text;
            EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt"), text);
            prefs.SetInt("fresh", 1);
            ASSERT_TRUE(prefs.Save());
        }
        EXPECT_EQ(Prefs(dir_).GetInt("fresh"), 1) << text;
    }
}

// Loading alone is enough to move a damaged file aside. The first keeps the plain .corrupt name
// and later ones take .1 and .2, so the oldest copy is never replaced.
TEST_F(PrefsTest, EarlierDamagedFilesAreNotOverwritten) {
    WriteFile(dir_ / "prefs.json", "first {");
    { Prefs prefs(dir_); }
    WriteFile(dir_ / "prefs.json", "second {");
    { Prefs prefs(dir_); }
    WriteFile(dir_ / "prefs.json", "third {");
    { Prefs prefs(dir_); }
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt"), "first {");
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt.1"), "second {");
    EXPECT_EQ(ReadFile(dir_ / "prefs.json.corrupt.2"), "third {");
}

TEST_F(PrefsTest, BadEntriesAreSkippedAndGoodOnesKept) {
    // In the int section 10000000000 is beyond the largest int, 2147483647, and 1.5 has a
    // fraction, so both are dropped and not rounded or cut. A whole number such as 2 is accepted
    // as a float.
    WriteFile(dir_ / "prefs.json",
              R"({"int": {"ok": 4, "text": "x", "huge": 10000000000, "real": 1.5},
                  "float": {"f": 2, "g": 0.25, "h": null, "bad": [1]},
                  "string": {"s": "hi", "n": 5},
                  "other": 1})");
    Prefs prefs(dir_);
    EXPECT_EQ(prefs.GetInt("ok"), 4);
    EXPECT_FALSE(prefs.HasKey("text"));
    EXPECT_FALSE(prefs.HasKey("huge"));
    EXPECT_FALSE(prefs.HasKey("real"));
    EXPECT_FLOAT_EQ(prefs.GetFloat("f"), 2.0f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("g"), 0.25f);
    EXPECT_FALSE(prefs.HasKey("h"));
    EXPECT_FALSE(prefs.HasKey("bad"));
    EXPECT_EQ(prefs.GetString("s"), "hi");
    EXPECT_FALSE(prefs.HasKey("n"));
    // Six of the keys checked above are absent, yet five of these warnings are expected, so the
    // count is not simply one per missing key.
    EXPECT_EQ(Count(LogLevel::Warning, "wrong type"), 5);
    // Bad entries cost only themselves; the file as a whole is not treated as damaged.
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.corrupt"));
}

// Values are not converted between types: the int 5 is not readable as a float, and the string "7"
// is not parsed as an int.
TEST_F(PrefsTest, ReadingWithAnotherTypeReturnsTheDefault) {
    Prefs prefs(dir_);
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "7");
    struct Case {
        std::string key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"i", 5, -1.0f, "def"},
        {"f", -1, 2.5f, "def"},
        {"s", -1, -1.0f, "7"},
        {"absent", -1, -1.0f, "def"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prefs.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(prefs.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(prefs.GetString(c.key, "def"), c.asString) << c.key;
    }
    // A key has one type at a time, so storing text under "i" drops the int. The reload checks
    // that the old int has not stayed behind in the file either.
    prefs.SetString("i", "now text");
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    EXPECT_EQ(prefs.GetString("i"), "now text");
    ASSERT_TRUE(prefs.Save());
    Prefs reloaded(dir_);
    EXPECT_EQ(reloaded.GetInt("i", -1), -1);
    EXPECT_EQ(reloaded.GetString("i"), "now text");
    EXPECT_EQ(reloaded.GetFloat("f"), 2.5f);
}

TEST_F(PrefsTest, ValuesJsonCannotHoldStillSave) {
    {
        Prefs prefs(dir_);
        // JSON has no form for NaN or infinity. They stay readable in memory, but after a reload
        // the key gives the caller's default.
        prefs.SetFloat("nan", std::nanf(""));
        prefs.SetFloat("inf", HUGE_VALF);
        prefs.SetString("bytes", "ok\xff\xfe");
        prefs.SetInt("kept", 9);
        EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
        ASSERT_TRUE(prefs.Save());
    }
    Prefs reloaded(dir_);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("nan", 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(reloaded.GetFloat("inf", 1.0f), 1.0f);
    // The bytes ff and fe cannot occur in UTF-8; each one comes back as the replacement character
    // U+FFFD, which is ef bf bd.
    EXPECT_EQ(reloaded.GetString("bytes"), "ok\xef\xbf\xbd\xef\xbf\xbd");
    EXPECT_EQ(reloaded.GetInt("kept"), 9);
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    {
        Prefs prefs(dir_);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetString("c", "3");
        ASSERT_TRUE(prefs.Save());
        // The key is already on disk from the first Save, so the second Save has to take it out of
        // the file and not merely leave it unwritten. Deleting a key that is not there is
        // harmless.
        prefs.DeleteKey("a");
        prefs.DeleteKey("missing");
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.Save());
    }
    {
        Prefs prefs(dir_);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("b"), 2);
        // There is no Save after this: the destructor must treat the clearing as a change and
        // write it.
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_FALSE(prefs.HasKey("c"));
    }
    Prefs prefs(dir_);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PrefsTest, SaveIsAtomicAndOwnerOnly) {
    Prefs prefs(dir_);
    prefs.SetInt("x", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("x", 2);
    ASSERT_TRUE(prefs.Save());
    // After two saves no temporary file may remain beside the real one.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"prefs.json"});
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "prefs.json").c_str(), &st), 0);
    // The mask removes the file type bits and leaves the permissions: read and write for the
    // owner, nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The file holds the values as plain JSON sections.
    std::string text = ReadFile(dir_ / "prefs.json");
    EXPECT_NE(text.find("\"int\""), std::string::npos);
    EXPECT_NE(text.find("\"x\": 2"), std::string::npos);
}

TEST_F(PrefsTest, ReplacingAnOpenFileKeepsOwnerOnlyMode) {
    WriteFile(dir_ / "prefs.json", R"({"int": {"x": 1}})");
    // Starts from mode 0777, so ending at 0600 shows that a save does not carry over the mode of
    // the file it replaces.
    fs::permissions(dir_ / "prefs.json", fs::perms::all);
    Prefs prefs(dir_);
    prefs.SetInt("x", 2);
    ASSERT_TRUE(prefs.Save());
    struct stat st {};
    ASSERT_EQ(::stat((dir_ / "prefs.json").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(PrefsTest, LeftoverTemporaryFilesAreRemovedAtLoad) {
    WriteFile(dir_ / "prefs.json", R"({"string": {"k": "v"}})");
    // A name of the kind an interrupted save leaves behind. Loading removes it and takes the
    // values from prefs.json alone.
    WriteFile(dir_ / "prefs.json.tmp-abc123", "half written");
    Prefs prefs(dir_);
    EXPECT_EQ(prefs.GetString("k"), "v");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"prefs.json"});
}

TEST_F(PrefsTest, MissingFolderIsCreatedOwnerOnly) {
    // Two levels are missing, so both have to be created on the way to the file.
    fs::path folder = dir_ / "data" / "zeltor";
    {
        Prefs prefs(folder);
        prefs.SetInt("k", 1);
        ASSERT_TRUE(prefs.Save());
    }
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Prefs(folder).GetInt("k"), 1);
}

TEST_F(PrefsTest, FailedSaveReportsAndKeepsValues) {
    // A regular file in the middle of the path makes creating the folder fail for any user, root
    // included, which removing permissions would not.
    WriteFile(dir_ / "blocker", "a file where a folder should be");
    Prefs prefs(dir_ / "blocker" / "sub");
    prefs.SetString("k", "v");
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(Count(LogLevel::Error, "Prefs::Save"), 1);
    EXPECT_EQ(prefs.GetString("k"), "v");
    // The change stays marked as unsaved, so a later Save or Flush tries again.
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    log_.clear();
    prefs.DeleteAll();
    prefs.Flush();
    // Flush has no result checked here, so the log entry is the sign of its failure. The
    // destructor runs after this count and cannot add to it.
    EXPECT_EQ(Count(LogLevel::Error, "Prefs::Save"), 1);
}

TEST_F(PrefsTest, CurrentIsTheInstanceTheOwnerSet) {
    // The current instance is shared by the whole process, so the test first clears whatever may
    // have been set before.
    Prefs::SetCurrent(nullptr);
    EXPECT_FALSE(Prefs::HasCurrent());
    // Without an owner: an error and a memory-only stand-in that never reaches disk.
    Prefs::Current().SetInt("stray", 1);
    EXPECT_EQ(Count(LogLevel::Error, "Prefs::Current"), 1);
    EXPECT_FALSE(Prefs::Current().Save());
    {
        Prefs prefs(dir_);
        Prefs::SetCurrent(&prefs);
        EXPECT_TRUE(Prefs::HasCurrent());
        EXPECT_EQ(&Prefs::Current(), &prefs);
        Prefs::Current().SetInt("owned", 2);
        EXPECT_EQ(prefs.GetInt("owned"), 2);
    }
    // Destroying the current instance clears it rather than leaving it dangling.
    EXPECT_FALSE(Prefs::HasCurrent());
    log_.clear();
    EXPECT_FALSE(Prefs::Current().HasKey("stray"));
    EXPECT_EQ(Count(LogLevel::Error, "Prefs::Current"), 1);
    // Nothing called Save, so this value reached the disk through the destructor of the owned
    // instance.
    EXPECT_EQ(Prefs(dir_).GetInt("owned"), 2);
}

}  // namespace
