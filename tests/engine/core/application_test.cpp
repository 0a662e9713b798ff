/*
 * Checks the application-wide settings: where the data folder lies and who may read it, which
 * addresses OpenURL passes on, and what is left once the player is gone. These settings are
 * static, so most tests hold a Harness whose lifetime bounds them, and the test that changes an
 * environment variable puts it back.
 */
#include "engine/core/application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>

#include "engine/host/player.h"
#include "engine/testing/harness.h"
#include "engine/testing/scoped_temp_dir.h"

namespace {

using engine::Application;
using engine::testing::Harness;

TEST(Application, DataFolderIsCreatedOwnerOnly) {
    Harness h;
    EXPECT_EQ(Application::persistentDataPath(), h.dataPath());
    struct stat st {};
    ASSERT_EQ(::stat(h.dataPath().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask drops the file type bits and keeps the permissions: the owner may do everything,
    // group and others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Application, DataFolderFromTheEnvironment) {
    engine::testing::ScopedTempDir temp;
    const char* old = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate the pointer getenv gave. `old` itself is
    // used later only to tell an unset variable from an empty one.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
    EXPECT_EQ(Application::ResolveDataPath(""), temp.path() + "/zeltor");
    EXPECT_EQ(Application::ResolveDataPath("/given/path"), "/given/path");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is ignored, so the path falls back to the home folder; without HOME
    // there is nothing to compare.
    std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (!home.empty()) {
        EXPECT_EQ(Application::ResolveDataPath(""), home + "/.local/share/zeltor");
    }
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

struct UrlCase {
    const char* url;
    bool opened;
};
// GoogleTest finds this by its name and prints the address for a failing case instead of raw
// bytes.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }

class ApplicationOpenUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ApplicationOpenUrl, OnlyHttpAndHttps) {
    Harness h;
    std::vector<std::string> opened;
    // The opener records the address instead of starting a browser, so the test can see that a
    // refused address never gets this far.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    if (!GetParam().opened) h.ExpectLog(engine::LogLevel::Error, "only http and https addresses are opened");
    EXPECT_EQ(Application::OpenURL(GetParam().url), GetParam().opened);
    EXPECT_EQ(opened.size(), GetParam().opened ? 1u : 0u);
}

// The scheme is matched in any case, but a right scheme is not enough: a space, a missing host or
// a leading dash is refused too.
INSTANTIATE_TEST_SUITE_P(Cases, ApplicationOpenUrl,
                         ::testing::Values(UrlCase{"https://example.org/a?b=c", true},
                                           UrlCase{"HTTP://example.org", true}, UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"javascript:alert(1)", false}, UrlCase{"https://a b", false},
                                           UrlCase{"https://", false}, UrlCase{"-https://x", false}));

TEST(Application, SettingsAndQuitAreResetWithThePlayer) {
    {
        engine::testing::HarnessOptions o;
        o.version = "2.3.4";
        o.runningInDevelopment = true;
        // The inner block ends the player; the checks after it read the values left behind by its
        // shutdown.
        Harness h(o);
        EXPECT_EQ(Application::version(), "2.3.4");
        EXPECT_TRUE(Application::runningInDevelopment());
        Application::SetTargetFrameRate(60);
        Application::Quit();
        EXPECT_TRUE(Application::quitRequested());
    }
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_EQ(Application::persistentDataPath(), "");
}

TEST(Application, OpenUrlWithoutAnOpenerWarns) {
    Harness h;
    h.ExpectLog(engine::LogLevel::Warning, "no browser opener is installed");
    // The address itself is acceptable, so the false result comes from the missing opener alone.
    EXPECT_FALSE(Application::OpenURL("https://example.org"));
}

}  // namespace
