/*
 * Checks the desktop services for browser, deep links, screen capture, image picking and
 * clipboard, and the call that installs them together. Where a service would reach outside the
 * process, most tests hand it a callable that records or counts instead, then compare what it was
 * given. Deep-link and picker answers arrive through the frame loop, so those tests look before
 * StepFrame, step, and look again. An expected error or warning is announced with ExpectLog before
 * the call that logs it. Files that a service writes are read back through the helpers in
 * desktop_files.h.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/platform/desktop/desktop_clipboard.h"
#include "engine/platform/desktop/desktop_deep_link_client.h"
#include "engine/platform/desktop/desktop_image_picker.h"
#include "engine/platform/desktop/desktop_platform.h"
#include "engine/platform/desktop/desktop_screen_capture.h"
#include "engine/platform/desktop/desktop_system_browser.h"
#include "engine/platform/services.h"
#include "engine/testing/harness.h"
#include "tests/engine/platform/desktop_files.h"

namespace engine::platform {
namespace {

using engine::testing::Harness;
using Argv = std::vector<std::string>;

// Each row checks two things together: the returned value and what reached the launcher. A refused
// address must return false and start nothing; an accepted one must arrive unchanged as the second
// argument, even with an upper-case scheme.
TEST(DesktopSystemBrowser, OpensHttpAndHttpsOnlyThroughAnArgvVector) {
    struct Case {
        std::string url;
        bool opened;
    };
    // The last row passes a length because a plain literal would end at the zero byte. The address
    // up to its final slash is 24 characters, so 25 takes in the zero byte and leaves out the x.
    const std::vector<Case> cases = {
        {"https://example.invalid/feedback?a=1&b=2", true},
        {"http://example.invalid", true},
        {"HTTPS://EXAMPLE.INVALID/", true},
        {"https://example.invalid/$(touch /tmp/x);`id`|cat", true},  // a plain argument, never a command
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.invalid", false},
        {"ftp://example.invalid/file", false},
        {"-https://example.invalid", false},
        {"https://", false},
        {"https:///path-only", false},
        {"example.invalid", false},
        {"", false},
        {"https://example.invalid/\nsecond-line", false},
        {std::string("https://example.invalid/\0x", 25), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("url: " + c.url);
        Harness h;
        std::vector<Argv> spawned;
        // Stands in for starting a process: it records the argument vector and reports success,
        // which OpenURL then returns.
        desktop::DesktopSystemBrowser browser([&](const Argv& argv) {
            spawned.push_back(argv);
            return true;
        });
        if (!c.opened) h.ExpectLog(LogLevel::Error, "OpenURL: refused");
        EXPECT_EQ(browser.OpenURL(c.url), c.opened);
        if (c.opened) {
            // Comparing the whole list shows that there was exactly one launch, with exactly two
            // arguments.
            EXPECT_EQ(spawned, (std::vector<Argv>{{"xdg-open", c.url}}));
        } else {
            EXPECT_TRUE(spawned.empty()) << "nothing is started for a refused address";
        }
    }
}

// Runs the default launcher against a script on PATH. The address holds shell syntax that would
// create a marker file if a shell ever interpreted it, so a missing marker and an unchanged
// argument together show that none did.
TEST(DesktopSystemBrowser, TheRealOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    Harness h;
    // A stand-in "xdg-open" first on PATH writes the arguments it got, one per line.
    std::string bin = h.tempPath() + "/bin";
    ASSERT_EQ(::mkdir(bin.c_str(), 0700), 0);
    std::string out = h.tempPath() + "/args.txt";
    std::string marker = h.tempPath() + "/marker";
    {
        std::ofstream script(bin + "/xdg-open");
        // The script writes to a .tmp file and then renames it. The wait below polls for the final
        // name, so it can't see a half-written file. printf repeats its format for each argument,
        // so an address split in two would show up as two lines.
        script << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << out << ".tmp\" && mv \"" << out << ".tmp\" \"" << out
               << "\"\n";
    }
    ASSERT_EQ(::chmod((bin + "/xdg-open").c_str(), 0700), 0);
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // the setenv below.
    const char* oldPath = std::getenv("PATH");
    std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (bin + ":" + savedPath).c_str(), 1);

    // Both forms of command substitution are present, $(...) and backticks, each after a character
    // that a shell treats specially.
    std::string url = "https://example.invalid/a?b=1&c=$(touch " + marker + ");`touch " + marker + "`";
    bool opened = false;
    {
        desktop::DesktopSystemBrowser browser;
        // OpenURL returns without waiting for the script, so the loop below polls until ModeOf
        // stops returning -1. At 500 rounds of 10 ms it gives up after about 5 seconds, and the
        // comparison with the output then fails.
        opened = browser.OpenURL(url);
        // The opener runs on its own; wait (bounded) for what it wrote.
        for (int i = 0; i < 500 && ModeOf(out) < 0; ++i) ::usleep(10000);
    }
    ::setenv("PATH", savedPath.c_str(), 1);
    // Asserted only after PATH is restored: a failed ASSERT leaves the test at once and would
    // otherwise pass the changed PATH on to later tests.
    ASSERT_TRUE(opened);
    EXPECT_EQ(ReadLines(out), std::vector<std::string>{url});
    EXPECT_EQ(ModeOf(marker), -1) << "nothing in the address was run";
}

// The address itself is acceptable here, so the false comes from the launcher, and the log names
// the failed start instead of a refusal.
TEST(DesktopSystemBrowser, AFailedStartIsReported) {
    Harness h;
    desktop::DesktopSystemBrowser browser([](const Argv&) { return false; });
    h.ExpectLog(LogLevel::Error, "OpenURL: cannot start the system browser (xdg-open)");
    EXPECT_FALSE(browser.OpenURL("https://example.invalid"));
}

TEST(DesktopSystemBrowser, ApplicationOpenUrlGoesThroughTheInstalledBrowser) {
    Harness h;
    std::vector<Argv> spawned;
    Services::SetBrowser(std::make_shared<desktop::DesktopSystemBrowser>([&](const Argv& argv) {
        spawned.push_back(argv);
        return true;
    }));
    EXPECT_TRUE(Application::OpenURL("https://example.invalid/help"));
    EXPECT_EQ(spawned, (std::vector<Argv>{{"xdg-open", "https://example.invalid/help"}}));
}

TEST(DeepLinkClient, ParametersParsedFromALink) {
    struct Case {
        std::string link;
        LinkParameters expected;
    };
    // The rows fix the parsing rules. A fragment is cut off, plus becomes a space, and a name
    // without "=" gets an empty value. A repeated name keeps its last value, so a=1&a=2 gives 2. A
    // bad escape or a missing name drops just that pair, so "bad=%zz&good=1&=nameless" still
    // yields good=1.
    const std::vector<Case> cases = {
        {"zeltor://open?$game=3&$resourceID=1200", {{"$game", "3"}, {"$resourceID", "1200"}}},
        {"https://zeltor.example.invalid/?%24game=15", {{"$game", "15"}}},
        {"zeltor://open?$game=3#fragment=x", {{"$game", "3"}}},
        {"zeltor://open?title=Hello+World%21&empty=&flag", {{"title", "Hello World!"}, {"empty", ""}, {"flag", ""}}},
        {"zeltor://open?a=1&a=2", {{"a", "2"}}},
        {"zeltor://open?&&a=1&", {{"a", "1"}}},
        {"zeltor://open?bad=%zz&good=1&=nameless", {{"good", "1"}}},
        {"zeltor://open?text=caf%C3%A9", {{"text", "caf\xC3\xA9"}}},
        {"zeltor://open", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(DeepLinkClient::ParseLink(c.link), c.expected);
    }
}

TEST(DeepLinkClient, ABuiltLinkParsesBackToItsParameters) {
    // The last value is itself an address with "?", "&" and "=" in it. Unless BuildLink escapes
    // these, parsing would split off gameID and id as parameters of their own and the round trip
    // would fail.
    LinkParameters parameters{{"$game", "12"},
                              {"$resourceID", "77"},
                              {"$desktop_url", "https://example.invalid/en/games?action=play&gameID=12&id=77"}};
    ShareContent content{"gameID/12/id/77", "Zeltor Korvo Games - Quizmore", "A title", "", 1};
    std::string link = DeepLinkClient::BuildLink(content, parameters);
    // rfind with position 0 can match only at the start, so this is a prefix check: the content's
    // identifier becomes the path and the parameters follow the "?".
    EXPECT_EQ(link.rfind("zeltor://gameID/12/id/77?", 0), 0u) << link;
    EXPECT_EQ(DeepLinkClient::ParseLink(link), parameters);
}

TEST(DesktopDeepLinkClient, TheLaunchLinkOpensTheSession) {
    Harness h;
    desktop::DesktopDeepLinkClient client("zeltor://open?$game=3&$resourceID=1200");
    // The launch parameters can be read before any session is opened.
    EXPECT_EQ(client.GetLatestReferringParams().at("$game"), "3");
    LinkParameters got;
    int calls = 0;
    client.InitSession([&](const LinkParameters& p, const std::string& error) {
        got = p;
        ++calls;
        EXPECT_EQ(error, "");
    });
    // InitSession must return before its callback runs; the answer is delivered by the next frame.
    EXPECT_EQ(calls, 0);
    h.StepFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, (LinkParameters{{"$game", "3"}, {"$resourceID", "1200"}}));

    desktop::DesktopDeepLinkClient plain;
    // Starts non-empty on purpose: it can only end up empty if the callback ran and assigned an
    // empty map.
    LinkParameters none{{"x", "y"}};
    plain.InitSession([&](const LinkParameters& p, const std::string&) { none = p; });
    h.StepFrame();
    EXPECT_TRUE(none.empty()) << "no link, no parameters";
}

TEST(DesktopDeepLinkClient, ShareWritesTheTextToTheLogAndAnswersWithTheLink) {
    Harness h;
    desktop::DesktopDeepLinkClient client;
    LinkParameters result;
    ShareContent content{"gameID/12/id/77", "Title", "Description", "https://example.invalid/static/images/q.512.png", 1};
    client.ShowShareSheet(content, {{"$game", "12"}, {"$resourceID", "77"}}, "Play this!",
                          [&](const LinkParameters& r, const std::string& error) {
                              result = r;
                              EXPECT_EQ(error, "");
                          });
    // The "$" of each name is escaped to %24, so the text differs from the hand-written launch
    // links above, which carry a bare "$"; ParseLink accepts both.
    std::string link = "zeltor://gameID/12/id/77?%24game=12&%24resourceID=77";
    // The log line is written during the call, while the callback's result waits for the frame.
    EXPECT_TRUE(h.LogContains(LogLevel::Info, "Share: Play this! " + link));
    EXPECT_TRUE(result.empty());
    h.StepFrame();
    EXPECT_EQ(result.at("sharedLink"), link);
    EXPECT_EQ(result.at("sharedChannel"), "log") << "no SDL video here, so no clipboard";
}

TEST(ScreenCapture, PathsAreKeptUnderTheDataFolder) {
    struct Case {
        std::string name;
        std::string resolved;  // empty: refused
    };
    const std::string root = "/data";
    // Dot segments are resolved before the decision. "a/../b.png" steps back to the root and is
    // kept, while "a/../../b.png" climbs one level above it and is refused. "a/.." lands on the
    // root itself and so names no file. The last row's length of 7 covers the zero byte in the
    // middle: a, zero, then the five characters of b.png.
    const std::vector<Case> cases = {
        {"shot.png", "/data/shot.png"},
        {"Screenshots/screenshot1.png", "/data/Screenshots/screenshot1.png"},
        {"./a/./b.png", "/data/a/b.png"},
        {"a/../b.png", "/data/b.png"},
        {"../b.png", ""},
        {"a/../../b.png", ""},
        {"a/..", ""},
        {"/etc/passwd", ""},
        {"C:\\Screenshots\\screenshot1.png", ""},
        {"shots/", ""},
        {".", ""},
        {"", ""},
        {std::string("a\0b.png", 7), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = ScreenCapture::ResolvePath(root, c.name);
        // An accepted path always starts with the root, so the empty string can stand for a
        // refusal without being mistaken for a result.
        EXPECT_EQ(path.value_or(""), c.resolved);
    }
}

TEST(DesktopScreenCapture, WritesTheFrameAsAnOwnerOnlyPngInsideTheDataFolder) {
    Harness h;
    auto frame = media::Texture2D::Create(4, 2);
    frame->Fill(Color32(10, 20, 30, 255));
    int frames = 0;
    // Counts how often a picture is asked for, so that the end of the test can show that the name
    // is checked before the frame is fetched.
    desktop::DesktopScreenCapture capture(h.dataPath(), [&] {
        ++frames;
        return frame;
    });
    ASSERT_TRUE(capture.CaptureScreenshot("Screenshots/screenshot1.png"));
    std::string path = h.dataPath() + "/Screenshots/screenshot1.png";
    EXPECT_EQ(ModeOf(path), 0600);
    // The folder has the owner's execute bit as well, which is needed to enter it; the picture
    // inside has only read and write.
    EXPECT_EQ(ModeOf(h.dataPath() + "/Screenshots"), 0700);
    auto back = media::Texture2D::FromEncoded(ReadBytes(path));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 4);
    // With indices from zero, (3, 1) is the far corner of a 4 by 2 picture. PNG is lossless, so
    // the colour must match exactly.
    EXPECT_EQ(back->GetPixel32(3, 1), Color32(10, 20, 30, 255));

    h.ExpectLog(LogLevel::Error, "CaptureScreenshot: refused \"../escape.png\"");
    EXPECT_FALSE(capture.CaptureScreenshot("../escape.png"));
    // ModeOf returns -1 when stat fails, which here means that no file was created at that path.
    EXPECT_EQ(ModeOf(h.tempPath() + "/escape.png"), -1);
    EXPECT_EQ(frames, 1) << "a refused name takes no picture";
}

TEST(DesktopScreenCapture, NoPictureOfTheScreenIsAnError) {
    Harness h;
    desktop::DesktopScreenCapture capture(h.dataPath());  // the null renderer keeps no pixels
    h.ExpectLog(LogLevel::Error, "CaptureScreenshot: there is no picture of the screen");
    EXPECT_FALSE(capture.CaptureScreenshot("shot.png"));
    EXPECT_EQ(ModeOf(h.dataPath() + "/shot.png"), -1);
}

TEST(DesktopImagePicker, PicksTheFileTheUserNamed) {
    Harness h;
    // Unequal sides, so swapped width and height would be noticed.
    auto picture = media::Texture2D::Create(5, 3);
    std::string path = h.tempPath() + "/pick.png";
    {
        std::vector<std::uint8_t> png = picture->EncodeToPNG();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    std::string notPicture = h.tempPath() + "/notes.txt";
    // The temporary stream is destroyed at the end of this statement, so the text is on disk
    // before a case reads it.
    std::ofstream(notPicture) << "hello";

    struct Case {
        const char* name;
        std::string setting;
        const char* environment;  // nullptr: unset
        bool success;
        const char* warning;
    };
    // In the row where both are given, the environment names the text file, which could not be
    // picked. Success there proves that the setting was used.
    const std::vector<Case> cases = {
        {"setting", path, nullptr, true, nullptr},
        {"environment variable", "", path.c_str(), true, nullptr},
        {"setting wins over the environment", path, notPicture.c_str(), true, nullptr},
        {"nothing named", "", nullptr, false, "Image picker: no picture to pick; set ZELTOR_PICK_IMAGE"},
        {"missing file", h.tempPath() + "/none.png", nullptr, false, "Image picker: cannot read"},
        {"not a picture", notPicture, nullptr, false, "is not a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set or cleared in every round, because the variable belongs to the process and would
        // otherwise carry over from the row before.
        if (c.environment) {
            ::setenv("ZELTOR_PICK_IMAGE", c.environment, 1);
        } else {
            ::unsetenv("ZELTOR_PICK_IMAGE");
        }
        if (c.warning) h.ExpectLog(LogLevel::Warning, c.warning);
        desktop::DesktopImagePicker desktopPicker(c.setting);
        ImagePicker& picker = desktopPicker;
        std::vector<ImagePickResult> results;
        // PickImage is called without a callback, so the event is the only way this test gets the
        // result.
        auto token = picker.imagePicked.Add([&](const ImagePickResult& r) { results.push_back(r); });
        picker.PickImage();
        EXPECT_TRUE(results.empty());
        h.StepFrame();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].success, c.success);
        if (c.success) {
            ASSERT_TRUE(results[0].texture);
            EXPECT_EQ(results[0].texture->Width(), 5);
            EXPECT_EQ(results[0].texture->Height(), 3);
        }
        // The handler refers to this round's results vector, so it is taken off the event before
        // that vector goes away.
        picker.imagePicked.Remove(token);
    }
    ::unsetenv("ZELTOR_PICK_IMAGE");
}

TEST(DesktopImagePicker, TheCameraWithNothingNamedSaysTheMachineHasNone) {
    Harness h;
    ::unsetenv("ZELTOR_PICK_IMAGE");
    auto picture = media::Texture2D::Create(4, 2);
    std::string path = h.tempPath() + "/camera.png";
    {
        std::vector<std::uint8_t> png = picture->EncodeToPNG();
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    struct Case {
        const char* name;
        std::string setting;
        bool success;
        bool deviceMissing;
    };
    // deviceMissing tells "there is no camera" apart from an ordinary failed pick. It is set only
    // in the row that names no file; with one named, the camera request succeeds with that
    // picture.
    const std::vector<Case> cases = {
        {"no camera and nothing named", "", false, true},
        {"a named file stands in for the camera", path, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.deviceMissing) h.ExpectLog(LogLevel::Warning, "Image picker: this machine has no camera");
        desktop::DesktopImagePicker desktopPicker(c.setting);
        ImagePicker& picker = desktopPicker;
        std::vector<ImagePickResult> results;
        picker.TakePicture([&](const ImagePickResult& r) { results.push_back(r); });
        EXPECT_TRUE(results.empty()) << "the answer comes on a later frame";
        h.StepFrame();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].success, c.success);
        EXPECT_EQ(results[0].deviceMissing, c.deviceMissing);
        EXPECT_EQ(results[0].texture != nullptr, c.success);
    }
}

TEST(DesktopImagePicker, APickerGoneBeforeTheAnswerAnswersNothing) {
    Harness h;
    int answers = 0;
    {
        // The picker is destroyed at the closing brace with its answer still pending. That answer
        // must be dropped, not run against the dead picker.
        desktop::DesktopImagePicker desktopPicker("/nowhere.png");
        ImagePicker& picker = desktopPicker;
        picker.TakePicture([&](const ImagePickResult&) { ++answers; });
    }
    // An answer would have come on the first frame; the second leaves room for a late one.
    h.StepFrames(2);
    EXPECT_EQ(answers, 0);
}

// Offscreen there is no window system to copy to: the copy is refused, never reported done.
TEST(DesktopClipboard, WithoutAWindowSystemNothingIsCopied) {
    Harness h;
    desktop::DesktopClipboard clipboard;
    EXPECT_FALSE(clipboard.SetText("User name: ana1"));
}

// The clipboard is the installed one until the run ends; before that, and after, nothing is copied.
TEST(Services, TheClipboardIsTheInstalledOneUntilTheRunEnds) {
    // Keeps each copied text, so the test can tell which calls reached the installed clipboard and
    // not only what they returned.
    struct Recording final : Clipboard {
        bool SetText(const std::string& text) override {
            copied.push_back(text);
            return true;
        }
        std::vector<std::string> copied;
    };
    // Created outside the Harness scope and held by shared_ptr, so its record can still be read
    // after the run has ended.
    auto recording = std::make_shared<Recording>();
    {
        Harness h;
        // With nothing installed, the accessor still returns a usable clipboard, one that refuses
        // the copy.
        EXPECT_FALSE(Services::clipboard().SetText("before"));
        Services::SetClipboard(recording);
        EXPECT_TRUE(Services::clipboard().SetText("during"));
    }
    EXPECT_FALSE(Services::clipboard().SetText("after"));
    // One entry shows that neither the earlier nor the later text reached this clipboard.
    EXPECT_EQ(recording->copied, std::vector<std::string>{"during"});
}

// Touches the services one by one through Services, as the application would, to show that a
// single install call put the desktop versions in place.
TEST(DesktopPlatform, InstallsEveryDesktopService) {
    Harness h;
    desktop::InstallDesktopPlatform({h.dataPath(), "zeltor://open?$game=7", ""});
    // No request was made first: on the desktop the permission already counts as granted.
    EXPECT_TRUE(Services::permissions().HasUserAuthorizedPermission(Permission::kMicrophone));
    EXPECT_EQ(Services::deepLinks().GetLatestReferringParams().at("$game"), "7");
    Services::analytics().ScreenVisit("start");
    EXPECT_EQ(ReadLines(h.dataPath() + "/analytics.jsonl").size(), 1u);
    // Opening the on-screen keyboard is accepted but has no effect here, so callers can't rely on
    // it becoming visible.
    Services::keyboard().Open("x");
    EXPECT_FALSE(Services::keyboard().visible());
    h.ExpectLog(LogLevel::Error, "OpenURL: refused");
    EXPECT_FALSE(Application::OpenURL("ftp://example.invalid")) << "refused before anything starts";
}

}  // namespace
}  // namespace engine::platform
