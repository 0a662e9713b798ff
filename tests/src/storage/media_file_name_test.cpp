/*
 * Pins down how an address becomes the name of a stored media file. A table of addresses runs
 * through one parameterised test, which compares the full name and the name without its extension;
 * an empty optional stands for a refused address. A separate test covers the extension, where an
 * empty string stands for none.
 */
#include "src/storage/media_file_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Storage::MediaFileName;

// The two expectations are separate because only one of them may be refused. "...mp3" is accepted
// as a name, but cutting its last extension leaves "..", which is refused.
struct NameCase {
    const char* address;
    std::optional<std::string> name;
    std::optional<std::string> withoutExtension;
};

// GoogleTest finds this by argument lookup and uses it to show the failing address; without it the
// struct would be printed as raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.address << '"'; }

class MediaFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(MediaFileNameTest, TakesTheLastSegmentAndRefusesNamesThatLeaveTheFolder) {
    const NameCase& c = GetParam();
    EXPECT_EQ(MediaFileName::FromAddress(c.address), c.name);
    EXPECT_EQ(MediaFileName::WithoutExtension(c.address), c.withoutExtension);
}

const std::nullopt_t kRefused = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Addresses, MediaFileNameTest,
    ::testing::Values(
        NameCase{"http://host/media/q1.png", "q1.png", "q1"},
        NameCase{"http://host/media/s1.mp3?v=3#t", "s1.mp3", "s1"},
        NameCase{"https://host/media/My%20Picture.JPG", "My Picture.JPG", "My Picture"},
        NameCase{"/data/Images/_QuestionImage_638712.jpeg", "_QuestionImage_638712.jpeg", "_QuestionImage_638712"},
        NameCase{"plain.wav", "plain.wav", "plain"},
        NameCase{"noextension", "noextension", "noextension"},
        NameCase{"a.b.c.ogg", "a.b.c.ogg", "a.b.c"},
        // A hostile path keeps only its last segment, which stays inside the folder.
        NameCase{"../../prefs.json", "prefs.json", "prefs"},
        NameCase{"http://host/media/../../../etc/passwd", "passwd", "passwd"},
        // Encoded separators and dots are decoded and then refused.
        NameCase{"%2e%2e%2fx", kRefused, kRefused},
        NameCase{"http://host/media/%2E%2E", kRefused, kRefused},
        NameCase{"http://host/media/..%5Cwin.ini", kRefused, kRefused},
        NameCase{"http://host/media/a%00b.png", kRefused, kRefused},
        NameCase{"http://host/media/bad%zz.png", kRefused, kRefused},
        NameCase{"http://host/media/", kRefused, kRefused},
        NameCase{"http://host/media/?name=x.png", kRefused, kRefused},
        NameCase{"", kRefused, kRefused},
        NameCase{".", kRefused, kRefused},
        NameCase{"..", kRefused, kRefused},
        NameCase{"dir\\file.png", kRefused, kRefused},
        // A name that is only an extension has nothing left for the sound file.
        NameCase{"http://host/media/...mp3", "...mp3", kRefused}));

TEST(MediaFileNameExtensionTest, IsTheStoredNamesLastExtension) {
    EXPECT_EQ(MediaFileName::Extension("http://h/m/q1.PNG?x=1"), "PNG");
    EXPECT_EQ(MediaFileName::Extension("http://h/m/q1"), "");
    // A dot at the very start opens the name and not an extension.
    EXPECT_EQ(MediaFileName::Extension("http://h/m/.hidden"), "");
    // The address decodes to "../x.png", which is refused because of its separator, so the visible
    // ".png" does not count.
    EXPECT_EQ(MediaFileName::Extension("%2e%2e%2fx.png"), "");
}

}  // namespace
