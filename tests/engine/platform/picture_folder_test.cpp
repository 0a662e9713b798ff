/*
 * Checks how PictureFolder finds a user's pictures folder, lists the pictures and subfolders in
 * it, steps up to a parent, loads image files and makes thumbnails. The tests that need files
 * build a small tree under the harness's temporary path. Locate takes its environment as a lookup
 * function, so the tests hand it a map and leave the process environment alone. The picture files
 * are encoded from textures at run time, which ties the loading checks to the engine's own PNG and
 * JPEG encoders.
 */
#include "engine/platform/picture_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/harness.h"

namespace engine::platform {
namespace {

using engine::testing::Harness;

// Binary mode keeps the encoded bytes exact on platforms that translate line ends. The parent
// folder has to exist already, since ofstream creates files but not folders.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The data is PNG whatever extension the path has, so a.JPG and c.jpeg in the listing test hold
// PNG bytes.
void WritePng(const std::string& path, int w, int h) { WriteBytes(path, media::Texture2D::Create(w, h)->EncodeToPNG()); }

// The map is captured by value, so the lookup stays usable after the argument is gone. A missing
// name gives an empty string, which makes an unset variable and an empty one look the same to
// Locate.
PictureFolder::Environment EnvOf(std::map<std::string, std::string> values) {
    return [values](const std::string& name) {
        auto it = values.find(name);
        return it == values.end() ? std::string() : it->second;
    };
}

// The expected order is the variable, then user-dirs.dirs, then a Pictures folder in the home,
// then the home itself, and an empty string when none of them exists.
TEST(PictureFolder, LocatesThePicturesFolderThenHome) {
    Harness h;
    namespace fs = std::filesystem;
    const std::string home = h.tempPath() + "/home";
    // The folder is deliberately not called Pictures: it can be found only through the variable or
    // a user-dirs.dirs file, not through the fallback to a Pictures folder in the home.
    const std::string pictures = home + "/Bilder";
    const std::string config = h.tempPath() + "/config";
    fs::create_directories(pictures);
    fs::create_directories(config);
    fs::create_directories(home + "/.config");
    fs::create_directories(h.tempPath() + "/plain/Pictures");
    // A comment and another key come before the wanted line, so the reader has to pass over both.
    // $HOME is literal text in the file and must be expanded from the HOME that the lookup gives.
    std::ofstream(config + "/user-dirs.dirs") << "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                 "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << pictures << "\"\n";

    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // The path ending in /empty is never created. With XDG_CONFIG_HOME set to it the answer is the
    // home, although ~/.config/user-dirs.dirs names Bilder, so a set XDG_CONFIG_HOME replaces
    // ~/.config even when nothing is there.
    const std::vector<Case> cases = {
        {"the variable names an existing folder", {{"XDG_PICTURES_DIR", pictures}, {"HOME", home}}, pictures},
        {"user-dirs.dirs under XDG_CONFIG_HOME, $HOME expanded",
         {{"XDG_CONFIG_HOME", config}, {"HOME", home}},
         pictures},
        {"user-dirs.dirs under ~/.config with a full path", {{"HOME", home}}, pictures},
        {"a variable naming a missing folder falls to user-dirs.dirs",
         {{"XDG_PICTURES_DIR", home + "/none"}, {"HOME", home}},
         pictures},
        {"no pictures folder: home", {{"XDG_CONFIG_HOME", h.tempPath() + "/empty"}, {"HOME", home}}, home},
        {"no file names it: the Pictures folder of a home that has one",
         {{"XDG_CONFIG_HOME", h.tempPath() + "/empty"}, {"HOME", h.tempPath() + "/plain"}},
         h.tempPath() + "/plain/Pictures"},
        {"nothing at all", {}, ""},
        {"a home that does not exist", {{"HOME", h.tempPath() + "/gone"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureFolder::Locate(EnvOf(c.env)), c.expected);
    }
}

TEST(PictureFolder, ListsOnlyPicturesSortedByName) {
    Harness h;
    namespace fs = std::filesystem;
    const std::string folder = h.tempPath() + "/pics";
    fs::create_directories(folder + "/inner.png");  // a folder with a picture's name
    WritePng(folder + "/b.png", 2, 2);
    // An upper-case extension has to count as a picture too.
    WritePng(folder + "/a.JPG", 2, 2);
    WritePng(folder + "/c.jpeg", 2, 2);
    WritePng(folder + "/.hidden.png", 2, 2);
    std::ofstream(folder + "/notes.txt") << "x";
    // A name equal to an extension but without a dot is not a picture.
    std::ofstream(folder + "/png") << "x";
    WritePng(h.tempPath() + "/outside.png", 2, 2);

    const std::vector<PictureFile> all = PictureFolder::List(folder);
    std::vector<std::string> names;
    for (const PictureFile& f : all) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a.JPG", "b.png", "c.jpeg"}));
    // Stops the test here on an empty list, because the next check reads all[0].
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all[0].path, folder + "/a.JPG");

    // The second argument caps the list: three pictures are there, two come back.
    EXPECT_EQ(PictureFolder::List(folder, 2).size(), 2u);
    EXPECT_TRUE(PictureFolder::List(h.tempPath() + "/missing").empty());
    EXPECT_TRUE(PictureFolder::List("").empty());
}

TEST(PictureFolder, ListsSubfoldersAndGoesUp) {
    Harness h;
    namespace fs = std::filesystem;
    const std::string folder = h.tempPath() + "/pics";
    // Creates trips and sea in one call. Only direct children are expected below, so sea must not
    // show up.
    fs::create_directories(folder + "/trips/sea");
    fs::create_directories(folder + "/animals");
    fs::create_directories(folder + "/.cache");
    WritePng(folder + "/a.png", 2, 2);

    const std::vector<PictureFile> inner = PictureFolder::Subfolders(folder);
    std::vector<std::string> names;
    for (const PictureFile& f : inner) names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"animals", "trips"}));
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_EQ(inner[1].path, folder + "/trips");
    EXPECT_TRUE(inner[1].folder);
    // A path to a file gives an empty list, just as a missing folder does.
    EXPECT_TRUE(PictureFolder::Subfolders(folder + "/a.png").empty());
    EXPECT_TRUE(PictureFolder::Subfolders(h.tempPath() + "/missing").empty());
    EXPECT_FALSE(PictureFolder::List(folder).at(0).folder);

    struct Case {
        std::string path, parent;
    };
    // A trailing slash does not count as a level of its own. The root has no parent and gives an
    // empty string, which is where going up ends.
    for (const Case& c : std::vector<Case>{{"/home/mika/Pictures", "/home/mika"},
                                           {"/home/mika/Pictures/", "/home/mika"},
                                           {"/home", "/"},
                                           {"/", ""},
                                           {"", ""}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PictureFolder::Parent(c.path), c.parent);
    }
}

TEST(PictureFolder, LoadsPicturesAndRefusesOthers) {
    Harness h;
    const std::string png = h.tempPath() + "/cat.png";
    // Unequal sides make a swap of width and height show up.
    WritePng(png, 30, 20);
    const std::string jpg = h.tempPath() + "/dog.jpg";
    WriteBytes(jpg, media::Texture2D::Create(8, 6)->EncodeToJPG());
    // The extension says PNG and the content does not, so the refusal has to come from reading the
    // data.
    const std::string text = h.tempPath() + "/fake.png";
    std::ofstream(text) << "not a picture";

    auto cat = PictureFolder::Load(png);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->Width(), 30);
    EXPECT_EQ(cat->Height(), 20);
    // The texture is named after the file without its folder and extension.
    EXPECT_EQ(cat->name, "cat");
    auto dog = PictureFolder::Load(jpg);
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->Width(), 8);

    std::string error;
    EXPECT_FALSE(PictureFolder::Load(text, &error));
    EXPECT_NE(error.find("is not a PNG or JPEG picture"), std::string::npos) << error;
    // Without this the last check could pass on the message left by the previous load.
    error.clear();
    EXPECT_FALSE(PictureFolder::Load(h.tempPath() + "/none.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST(PictureFolder, ThumbnailsKeepTheShapeWithinTheSide) {
    struct Case {
        int w, h, side, tw, th;
    };
    // The longer side is brought down to the limit and the other follows: 400x200 within 100 is
    // scaled by 0.25 to 100x50. A 40x20 picture already fits and is not enlarged. For 1000x3 the
    // scale of 0.1 would leave a height of 0.3, so the result is held at 1 pixel.
    const std::vector<Case> cases = {
        {400, 200, 100, 100, 50}, {200, 400, 100, 50, 100}, {300, 300, 96, 96, 96}, {40, 20, 100, 40, 20},
        {1000, 3, 100, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto picture = media::Texture2D::Create(c.w, c.h);
        auto thumb = PictureFolder::Thumbnail(*picture, c.side);
        ASSERT_TRUE(thumb);
        EXPECT_EQ(thumb->Width(), c.tw);
        EXPECT_EQ(thumb->Height(), c.th);
        // Even when the size does not change, as with 40x20, the caller gets a separate texture.
        EXPECT_NE(thumb.get(), picture.get());
    }
}

}  // namespace
}  // namespace engine::platform
